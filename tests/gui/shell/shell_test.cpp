/*
 * Tests the Options menu's shortcut items, the shortcut writer, the Use Default item, F1 help and
 * the registered-owner reader. Each shortcut case points one user shell folder in the registry at
 * a temporary folder, so the program's link is written there. The tests send WM_INITMENUPOPUP for
 * the Options submenu to make the program refresh check marks and hints, click items with
 * WM_COMMAND, and read links back through the shell link COM object. Registry values a test
 * changes are put back afterwards: by ShellFolderRedirect's destructor, or inline in
 * RegisteredOwner.
 */
#include <gtest/gtest.h>
#include <shlobj.h>

#include <cstring>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "tests/gui/harness.h"

using testing_support::FileExists;
using testing_support::MainWindowTest;
using testing_support::TempFolder;
using ui::PromptKind;

namespace {

// Per-user key whose values name the shell folders.
constexpr char kShellFolders[] =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";

// Points one of the user's shell folders somewhere else for the life of the object, so that the
// program never writes into the real ones (Wine's desktop is the Linux home).
class ShellFolderRedirect {
 public:
  // Only the pointer to the value name is kept, so that string must outlive the object. The
  // kPlaces entries are string literals.
  ShellFolderRedirect(const char* value, const std::string& path) : value_(value) {
    // Creates the key when it is missing and opens it otherwise.
    RegCreateKeyExA(HKEY_CURRENT_USER, kShellFolders, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                    &key_, nullptr);
    // When the value cannot be read, old_ stays empty and the destructor deletes the value instead
    // of restoring it.
    char old[1024] = "";
    DWORD size = sizeof(old);
    if (RegQueryValueExA(key_, value, nullptr, &type_, reinterpret_cast<BYTE*>(old), &size) ==
        ERROR_SUCCESS)
      old_ = std::string(old);
    Set(path);
  }
  // Writes the old string back with the type it had, or deletes the value when there was none.
  ~ShellFolderRedirect() {
    if (old_) RegSetValueExA(key_, value_, 0, type_, reinterpret_cast<const BYTE*>(old_->c_str()),
                             static_cast<DWORD>(old_->size() + 1));
    else RegDeleteValueA(key_, value_);
    RegCloseKey(key_);
  }
  // Can be called again mid-test to point the folder elsewhere. The size counts the terminating
  // null.
  void Set(const std::string& path) {
    RegSetValueExA(key_, value_, 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(path.c_str()),
                   static_cast<DWORD>(path.size() + 1));
  }

 private:
  const char* value_;
  HKEY key_ = nullptr;
  DWORD type_ = REG_EXPAND_SZ;
  std::optional<std::string> old_;
};

// registryValue is the User Shell Folders value name. item is a pointer-to-member that picks the
// menu item out of the form. missing is the exact text expected when removal finds no link.
// createHint and removeHint are the item's hints when it is unchecked and when it is checked.
struct Place {
  const char* name;
  const char* registryValue;
  ui::MenuItem* TMenuItems::*item;
  const char* missing;
  const char* createHint;
  const char* removeHint;
  friend void PrintTo(const Place& place, std::ostream* os) { *os << place.name; }
};

// Only the Desktop message has a second line. Tests compare the whole string.
const Place kPlaces[] = {
    {"Desktop", "Desktop", &TMenuItems::mnuDesktop,
     "Desktop shortcut not found.\nThere's nothing to be removed.",
     "Create shortcut on the 'Desktop'", "Remove previously created 'Desktop' shortcut"},
    {"StartMenu", "Start Menu", &TMenuItems::mnuStartmenu, "Start Menu shortcut not found.",
     "Create shortcut in the 'Start' menu", "Remove previously created 'Start' menu shortcut"},
    {"SendTo", "SendTo", &TMenuItems::mnuSendto, "SendTo shortcut not found.",
     "Create Explorer 'Send To' shortcut", "Remove previously created 'Send To' shortcut"},
};

// What a saved shortcut points at.
struct LinkTarget {
  std::string path, workingFolder, iconFile;
  int iconIndex = -1;
};

// When any COM step fails, the fields stay empty and iconIndex stays -1, so a later comparison
// fails instead of crashing.
LinkTarget ReadLink(const std::string& file) {
  LinkTarget target;
  CoInitialize(nullptr);
  IShellLinkA* link = nullptr;
  if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                 reinterpret_cast<void**>(&link)))) {
    IPersistFile* persist = nullptr;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist)))) {
      // IPersistFile::Load takes a wide string. Each char is widened as it is, which leaves ASCII
      // paths unchanged.
      std::wstring wide(file.begin(), file.end());
      if (SUCCEEDED(persist->Load(wide.c_str(), STGM_READ))) {
        char text[MAX_PATH] = "";
        // SLGP_RAWPATH returns the stored path without expanding environment strings.
        link->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH);
        target.path = text;
        link->GetWorkingDirectory(text, MAX_PATH);
        target.workingFolder = text;
        link->GetIconLocation(text, MAX_PATH, &target.iconIndex);
        target.iconFile = text;
      }
      persist->Release();
    }
    link->Release();
  }
  CoUninitialize();
  return target;
}

class Shortcuts : public MainWindowTest, public testing::WithParamInterface<Place> {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    folder = std::make_unique<TempFolder>();
    shellFolder = folder->Path().substr(0, folder->Path().size() - 1);
    redirect = std::make_unique<ShellFolderRedirect>(GetParam().registryValue, shellFolder);
  }
  void TearDown() override {
    // The registry is restored first, and the temporary folder is removed only after the main
    // window's tear-down.
    redirect.reset();
    MainWindowTest::TearDown();
    folder.reset();
  }
  // ->* applies the parameter's member pointer, for example giving form->mnuDesktop.
  ui::MenuItem* Item() const { return form->*(GetParam().item); }
  std::string LinkFile() const { return folder->Path() + "Quillory.lnk"; }
  void OpenOptionsMenu() {
    SendMessageA(form->Handle(), WM_INITMENUPOPUP,
                 reinterpret_cast<WPARAM>(form->Options1->Handle()), 0);
  }
  void Click(ui::MenuItem* item) {
    SendMessageA(form->Handle(), WM_COMMAND, item->CommandId(), 0);
    testing_support::Pump();
  }
  // Besides the text and caption, the handler checks that the box has only an OK button and no
  // icon, and that the cursor sits at the screen centre while it is shown.
  void ExpectMissingMessage() {
    prompts->Expect(PromptKind::Message, [this](ui::PromptRequest& request) -> INT_PTR {
      EXPECT_EQ(request.text, GetParam().missing);
      EXPECT_EQ(request.caption, "Remove Shortcut - Quillory");
      EXPECT_EQ(request.flags, static_cast<UINT>(MB_OK)) << "OK only, no icon";
      POINT at{};
      GetCursorPos(&at);
      // Integer halves: on 1024x768 the cursor must be at (512, 384).
      EXPECT_EQ(at.x, GetSystemMetrics(SM_CXSCREEN) / 2);
      EXPECT_EQ(at.y, GetSystemMetrics(SM_CYSCREEN) / 2);
      return IDOK;
    });
  }

  std::unique_ptr<TempFolder> folder;
  std::string shellFolder;
  std::unique_ptr<ShellFolderRedirect> redirect;
};

TEST_P(Shortcuts, OnWritesTheLinkToTheProgramAndOffDeletesIt) {
  OpenOptionsMenu();
  EXPECT_FALSE(Item()->Checked());
  EXPECT_EQ(Item()->Hint, GetParam().createHint);
  Click(Item());
  ASSERT_TRUE(FileExists(LinkFile()));
  const LinkTarget link = ReadLink(LinkFile());
  // The link must start the program's executable in the program's folder and use icon index 1.
  EXPECT_EQ(link.path, ui::App().ExeName());
  EXPECT_EQ(link.workingFolder, program->Path()) << "the program's folder";
  EXPECT_EQ(link.iconIndex, 1);

  OpenOptionsMenu();
  // The item is checked only because the link file now exists, since the menu was refreshed after
  // the click.
  EXPECT_TRUE(Item()->Checked()) << "read back from disk";
  EXPECT_EQ(Item()->Hint, GetParam().removeHint);
  Click(Item());
  EXPECT_FALSE(FileExists(LinkFile()));
  OpenOptionsMenu();
  EXPECT_FALSE(Item()->Checked());
}

// The check mark goes stale because the file is deleted after the menu was refreshed, so the click
// takes the remove path, finds no link and must report it.
TEST_P(Shortcuts, RemovingALinkDeletedWhileTheMenuWasOpenSaysThereIsNone) {
  Click(Item());
  OpenOptionsMenu();
  ASSERT_TRUE(Item()->Checked());
  DeleteFileA(LinkFile().c_str());
  ExpectMissingMessage();
  Click(Item());
  EXPECT_FALSE(Item()->Checked());
}

TEST_P(Shortcuts, ALinkDeletedOutsideLeavesTheItemUncheckedAtTheNextOpening) {
  Click(Item());
  DeleteFileA(LinkFile().c_str());
  OpenOptionsMenu();
  EXPECT_FALSE(Item()->Checked());
  EXPECT_EQ(Item()->Hint, GetParam().createHint);
}

// The redirect names a folder that does not exist. No link may appear there or at the drive root,
// and a forced removal must report that there is none.
TEST_P(Shortcuts, AFolderTheShellCannotNameGetsNoLinkAndRemoveSaysThereIsNone) {
  redirect->Set(folder->Path() + "missing");
  OpenOptionsMenu();
  EXPECT_FALSE(Item()->Checked());
  Click(Item());
  EXPECT_FALSE(Item()->Checked());
  EXPECT_FALSE(FileExists("\\Quillory.lnk")) << "never at the drive root";
  EXPECT_FALSE(FileExists(folder->Path() + "missing\\Quillory.lnk"));
  // Forcing the check sends the next click down the remove path.
  Item()->SetChecked(true);
  ExpectMissingMessage();
  Click(Item());
  EXPECT_FALSE(Item()->Checked());
}

INSTANTIATE_TEST_SUITE_P(Places, Shortcuts, testing::ValuesIn(kPlaces),
                         [](const testing::TestParamInfo<Place>& info) {
                           return std::string(info.param.name);
                         });

class ShellLinks : public MainWindowTest {};

// Builds a folder path from two 100-character components plus a name, so that the whole link path
// is exactly 300 characters, beyond MAX_PATH.
TEST_F(ShellLinks, ALongLinkNameIsSavedWholeOrNotAtAll) {
  TempFolder base;
  const std::string deep = base.Path() + std::string(100, 'a') + "\\" + std::string(100, 'b') + "\\";
  CreateDirectoryA((base.Path() + std::string(100, 'a')).c_str(), nullptr);
  ASSERT_TRUE(CreateDirectoryA(deep.substr(0, deep.size() - 1).c_str(), nullptr));
  // Leaves four characters for ".lnk", so deep + name + ".lnk" adds up to 300.
  const std::string name(300 - deep.size() - 4, 'c');
  const std::string whole = deep + name + ".lnk";
  ASSERT_EQ(whole.size(), 300u);
  const int result = form->CreateShortcut(ui::App().ExeName(), name, deep);
  // 259 characters is the longest path that fits MAX_PATH with its null. A link written under a
  // cut name would exist there.
  EXPECT_FALSE(FileExists(whole.substr(0, 259))) << "no link under a cut name";
  // A name this long is reached through the wide functions only.
  const std::wstring wideWhole = L"\\\\?\\" + std::wstring(whole.begin(), whole.end());
  // A result of 1 means the link was saved under its whole name. Any other result must be a
  // negative error code.
  if (result == 1) EXPECT_NE(GetFileAttributesW(wideWhole.c_str()), INVALID_FILE_ATTRIBUTES);
  else EXPECT_LT(result, 0);
  DeleteFileW(wideWhole.c_str());
  // The directories are removed innermost first, because each must be empty.
  RemoveDirectoryA(deep.substr(0, deep.size() - 1).c_str());
  RemoveDirectoryA((base.Path() + std::string(100, 'a')).c_str());
}

TEST_F(ShellLinks, AFailedSaveGivesItsErrorCode) {
  const int result =
      form->CreateShortcut(ui::App().ExeName(), "Quillory", docs->Path() + "no such folder\\");
  EXPECT_LT(result, 0);
}

class OptionsMenu : public MainWindowTest {
 protected:
  void Open() {
    SendMessageA(form->Handle(), WM_INITMENUPOPUP,
                 reinterpret_cast<WPARAM>(form->Options1->Handle()), 0);
  }
};

// The item is disabled with no document and for a rich-text document, and enabled only for plain
// text.
TEST_F(OptionsMenu, UseDefaultIsEnabledOnlyForAPlainTextDocument) {
  Open();
  EXPECT_FALSE(form->mnuUseDefault->Enabled()) << "no document";
  OpenNew("plain.txt", "text");
  Open();
  EXPECT_TRUE(form->mnuUseDefault->Enabled());
  form->AddDocumentTab(docs->Write("rich.rtf", "{\\rtf1\\ansi x}"), false, -1, true, false);
  Open();
  EXPECT_FALSE(form->mnuUseDefault->Enabled()) << "rich text";
}

class Help : public MainWindowTest {};

TEST_F(Help, F1AsksForTheFirstTopicOfTheHelpFileInTheProgramFolder) {
  std::string file;
  UINT context = 0;
  // The help request carries the file name in text and the context number in flags.
  prompts->Expect(PromptKind::Help, [&](ui::PromptRequest& request) -> INT_PTR {
    file = request.text;
    context = request.flags;
    return 1;
  });
  SetFocus(form->Handle());
  testing_support::PressKey(VK_F1);
  EXPECT_EQ(file, program->Path() + "Quillory.hlp");
  EXPECT_EQ(context, 1u);
  EXPECT_EQ(ui::App().HelpFile, program->Path() + "Quillory.hlp");
  EXPECT_FALSE(form->mnuTopics->Visible()) << "the Help menu shows About only";
}

TEST_F(Help, F1DoesNothingWhileTheMainMenuIsHidden) {
  // One Show Menu command hides the main menu, as the assertion confirms.
  SendMessageA(form->Handle(), WM_COMMAND, form->mnuShowMenu->CommandId(), 0);
  ASSERT_EQ(GetMenu(form->Handle()), nullptr);
  SetFocus(form->Handle());
  testing_support::PressKey(VK_F1);  // an unexpected help request would fail the test
}

// value is written to the registry. expected is what GetRegisteredOwner must return.
struct OwnerCase {
  const char* name;
  std::string value;
  std::string expected;
  friend void PrintTo(const OwnerCase& c, std::ostream* os) { *os << c.name; }
};

class RegisteredOwner : public MainWindowTest, public testing::WithParamInterface<OwnerCase> {};

TEST_P(RegisteredOwner, IsCutTo51Characters) {
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion", 0,
                          KEY_ALL_ACCESS, &key),
            ERROR_SUCCESS);
  char old[4096] = "";
  DWORD size = sizeof(old);
  const bool had = RegQueryValueExA(key, "RegisteredOwner", nullptr, nullptr,
                                    reinterpret_cast<BYTE*>(old), &size) == ERROR_SUCCESS;
  const std::string& value = GetParam().value;
  RegSetValueExA(key, "RegisteredOwner", 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                 static_cast<DWORD>(value.size() + 1));
  // 52 bytes hold 51 characters plus the null. Prefilling with 'x' makes a missing terminator show
  // up as stray x's in the result.
  char buffer[52];
  std::memset(buffer, 'x', sizeof(buffer));
  EXPECT_EQ(std::string(form->GetRegisteredOwner(buffer)), GetParam().expected);
  // size was set by the query to the old value's byte count, terminator included.
  if (had) RegSetValueExA(key, "RegisteredOwner", 0, REG_SZ, reinterpret_cast<BYTE*>(old), size);
  else RegDeleteValueA(key, "RegisteredOwner");
  RegCloseKey(key);
}

// Sixty has 60 characters and must keep only the first 51. TwoThousand is far longer than the
// buffer.
INSTANTIATE_TEST_SUITE_P(
    Values, RegisteredOwner,
    testing::Values(OwnerCase{"Short", "Ann Smith", "Ann Smith"},
                    OwnerCase{"Sixty", std::string(51, 'o') + "123456789", std::string(51, 'o')},
                    OwnerCase{"TwoThousand", std::string(2000, 'w'), std::string(51, 'w')}),
    [](const testing::TestParamInfo<OwnerCase>& info) { return std::string(info.param.name); });

}  // namespace
