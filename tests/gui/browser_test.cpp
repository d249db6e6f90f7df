/*
 * GUI tests of View in Browser: F9 previews the active document in the default browser, and
 * Ctrl+F9 in the designated external browser. StandInBrowser copies a recording program into a
 * temporary folder, and HtmAssociation registers it for ".htm" and restores the old association
 * afterwards. Each test reads the arguments the program was started with. An untitled document is
 * written as kPage in the program folder, a modified one as kPage beside it, and a clean one is
 * handed over as its own file. Expected prompts are queued on `prompts` before the key that raises
 * them is pressed.
 */
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/configuration/configuration.h"
#include "app/documents/myr.h"
#include "html/browser_logic.h"
#include "tests/case_name.h"
#include "tests/gui/harness.h"

using testing_support::kCtrl;
using testing_support::MainWindowTest;
using testing_support::PressKey;
using testing_support::Pump;
using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::TypeText;

namespace {

// kPage is the file name of the preview page, written either in the program folder or in the
// document's folder.
constexpr char kPage[] = "tp~_~$0.htm";

// The stand-in browser built beside the tests, copied under another name into a folder of its
// own; each start appends its arguments to "arguments.txt" there.
class StandInBrowser {
 public:
  // The program is copied from the test executable's own folder under the given name. FALSE lets
  // the copy overwrite an existing file, and Ready reports whether the copy succeeded.
  explicit StandInBrowser(const std::string& name) {
    CreateDirectoryA(folder_.c_str(), nullptr);
    char self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string built = self;
    built.resize(built.find_last_of('\\') + 1);
    built += "browser_stand_in.exe";
    path_ = folder_ + name;
    copied_ = CopyFileA(built.c_str(), path_.c_str(), FALSE) != 0;
  }
  bool Ready() const { return copied_; }
  const std::string& Path() const { return path_; }

  // The arguments of the next start, waiting for it as long as a slow machine may need.
  std::vector<std::string> NextArguments() {
    // The record is polled every 50 ms for up to 20000 ms, which is 400 rounds.
    for (int waited = 0; waited < 20000; waited += 50) {
      const std::string record = ReadFile(folder_ + "arguments.txt");
      size_t begin = 0;
      // Each start's record ends with "<end>\n", which is 6 bytes, so this moves past the records
      // already returned; starts_ counts them.
      for (int start = 0; start < starts_; ++start) begin = record.find("<end>\n", begin) + 6;
      const size_t end = record.find("<end>\n", begin);
      // A start counts only once its "<end>" line is present, so a record still being written is
      // not read half-way.
      if (end != std::string::npos) {
        ++starts_;
        std::vector<std::string> arguments;
        // Each argument is one line, so the lines between begin and the terminator are cut at each
        // '\n'.
        for (size_t at = begin; at < end;) {
          const size_t line = record.find('\n', at);
          arguments.push_back(record.substr(at, line - at));
          at = line + 1;
        }
        return arguments;
      }
      // The wait ends early when input arrives, and Pump lets the editor's windows handle their
      // messages while the browser starts.
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
      Pump();
    }
    ADD_FAILURE() << "the browser was not started";
    return {};
  }

 private:
  // holder_ must be declared before folder_, because folder_'s initializer calls holder_.Path().
  TempFolder holder_;
  std::string folder_ = holder_.Path() + "my browsers\\";
  std::string path_;
  bool copied_ = false;
  int starts_ = 0;
};

// Puts a command for ".htm" files in the registry and gives the old association back after.
class HtmAssociation {
 public:
  // The current default value of ".htm" is saved first, and had_ records whether it existed. The
  // command is written with size + 1 so that its terminator is stored too.
  explicit HtmAssociation(const std::string& command) {
    had_ = Read(".htm", saved_);
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CLASSES_ROOT, (std::string(kType) + "\\shell\\open\\command").c_str(),
                        0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) == ERROR_SUCCESS) {
      RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                     static_cast<DWORD>(command.size() + 1));
      RegCloseKey(key);
    }
    Write(".htm", kType);
  }
  ~HtmAssociation() {
    if (had_) {
      Write(".htm", saved_);
    } else if (HKEY key = nullptr;
               RegOpenKeyExA(HKEY_CLASSES_ROOT, ".htm", 0, KEY_WRITE, &key) == ERROR_SUCCESS) {
      RegDeleteValueA(key, nullptr);
      RegCloseKey(key);
    }
    // Keys are deleted deepest first, because RegDeleteKeyA does not remove a key that still has
    // subkeys.
    for (const char* sub : {"\\shell\\open\\command", "\\shell\\open", "\\shell", ""})
      RegDeleteKeyA(HKEY_CLASSES_ROOT, (std::string(kType) + sub).c_str());
    std::string left;
    EXPECT_FALSE(Read(std::string(kType) + "\\shell\\open\\command", left)) << "still registered";
  }
  HtmAssociation(const HtmAssociation&) = delete;
  HtmAssociation& operator=(const HtmAssociation&) = delete;

 private:
  // kType is the name of the file type key that this class creates and deletes.
  static constexpr char kType[] = "QuilloryTests.Page";
  static bool Read(const std::string& name, std::string& value) {
    char buffer[1024] = {};
    LONG size = sizeof(buffer);
    if (RegQueryValueA(HKEY_CLASSES_ROOT, name.c_str(), buffer, &size) != ERROR_SUCCESS)
      return false;
    value = buffer;
    return true;
  }
  static void Write(const std::string& name, const std::string& value) {
    RegSetValueA(HKEY_CLASSES_ROOT, name.c_str(), REG_SZ, value.c_str(),
                 static_cast<DWORD>(value.size()));
  }
  bool had_ = false;
  std::string saved_;
};

class ViewInBrowser : public MainWindowTest {
 protected:
  // The configuration dialog, which must open on its HTML page; closed with Cancel.
  void ExpectConfigurationOnHtml() {
    // Both branches return Cancel, so the dialog closes whether or not it is the configuration
    // form.
    prompts->Expect(ui::PromptKind::Form, [](ui::PromptRequest& request) -> INT_PTR {
      auto* dialog = dynamic_cast<TfrmConf*>(static_cast<ui::Form*>(request.dialog));
      if (!dialog) {
        ADD_FAILURE() << "another form came: " << request.caption;
        return ui::mrCancel;
      }
      EXPECT_EQ(dialog->pcConf->ActivePage(), dialog->tbsHtml);
      return ui::mrCancel;
    });
  }
  void SetUp() override {
    MainWindowTest::SetUp();
    pages = docs->Path() + "my pages\\";
    CreateDirectoryA(pages.c_str(), nullptr);
  }

  // A document of the folder with a blank in its name, open and unmodified.
  TmyR* OpenPage(const std::string& bytes) {
    return OpenNew("my pages\\a.htm", bytes);
  }
  // Types at the start of the document, as the user does.
  void TypeAtStart(TmyR* editor, const std::string& text) {
    // Select(0, 0) puts the caret at the start, so the typed text comes before the existing bytes,
    // as in "<b><p>disk</p>".
    editor->SetFocus();
    editor->Select(0, 0);
    TypeText(text);
  }
  bool Exists(const std::string& path) const {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
  }
  // The preview page has two possible places: the program folder for untitled documents and the
  // document's own folder otherwise.
  std::string ProgramPage() const { return program->Path() + kPage; }
  std::string FolderPage() const { return pages + kPage; }

  std::string pages;
};

// Untitled is a new document, Modified is a file opened and then edited without saving, and Clean
// is a file opened and left unchanged.
enum class Document { Untitled, Modified, Clean };

struct PreviewCase {
  const char* name;
  bool external;
  Document document;
};

class Preview : public ViewInBrowser, public testing::WithParamInterface<PreviewCase> {};

TEST_P(Preview, WritesThePageWhereTheDocumentNeedsItAndHandsTheBrowserOneArgument) {
  const PreviewCase& c = GetParam();
  // The external case designates its copy by path. The default case designates "(none)" and is
  // reached only through the ".htm" association.
  StandInBrowser browser(c.external ? "viewer.exe" : "iexplore.exe");
  ASSERT_TRUE(browser.Ready());
  // The quoted "%1" is replaced by the file path when the association starts the program.
  HtmAssociation association("\"" + browser.Path() + "\" \"%1\"");
  form->DesignatedBrowser = c.external ? browser.Path() : "(none)";
  TmyR* editor = nullptr;
  if (c.document == Document::Untitled) {
    form->mnuNewClick(form);
    editor = Active();
    editor->SetFocus();
    TypeText("<p>new</p>");
  } else {
    editor = OpenPage("<p>disk</p>");
    if (c.document == Document::Modified) TypeAtStart(editor, "<b>");
  }
  // F9 alone uses the default browser, and Ctrl+F9 uses the external one.
  PressKey(VK_F9, c.external ? kCtrl : 0);
  const std::vector<std::string> arguments = browser.NextArguments();
  std::string expected;
  switch (c.document) {
    case Document::Untitled:
      EXPECT_EQ(ReadFile(ProgramPage()), "<p>new</p>");
      EXPECT_FALSE(Exists(FolderPage()));
      expected = ProgramPage();
      break;
    case Document::Modified:
      EXPECT_EQ(ReadFile(FolderPage()), "<b><p>disk</p>");
      EXPECT_FALSE(Exists(ProgramPage()));
      EXPECT_EQ(ReadFile(editor->FileName), "<p>disk</p>") << "the file itself is not saved";
      expected = FolderPage();
      break;
    case Document::Clean:
      EXPECT_FALSE(Exists(FolderPage()));
      EXPECT_FALSE(Exists(ProgramPage()));
      // Wine hands the association the plain path of a "file:///" address.
      expected = (c.external ? "file:///" : "") + editor->FileName;
      break;
  }
  // Exactly one argument is expected: the path of the page or of the document.
  EXPECT_EQ(arguments, std::vector<std::string>{expected});
}

INSTANTIATE_TEST_SUITE_P(
    Documents, Preview,
    testing::Values(PreviewCase{"DefaultUntitled", false, Document::Untitled},
                    PreviewCase{"DefaultModified", false, Document::Modified},
                    PreviewCase{"DefaultClean", false, Document::Clean},
                    PreviewCase{"ExternalUntitled", true, Document::Untitled},
                    PreviewCase{"ExternalModified", true, Document::Modified},
                    PreviewCase{"ExternalClean", true, Document::Clean}),
    CaseName<PreviewCase>);

// The page written for a modified document is removed once the document is saved with Ctrl+S.
TEST_F(ViewInBrowser, ThePreviewPageNextToADocumentGoesWhenTheDocumentIsSaved) {
  StandInBrowser browser("iexplore.exe");
  ASSERT_TRUE(browser.Ready());
  HtmAssociation association("\"" + browser.Path() + "\" \"%1\"");
  TmyR* editor = OpenPage("<p>disk</p>");
  TypeAtStart(editor, "<i>");
  PressKey(VK_F9);
  browser.NextArguments();
  ASSERT_TRUE(Exists(FolderPage()));
  PressKey('S', kCtrl);
  EXPECT_FALSE(Exists(FolderPage()));
  EXPECT_EQ(ReadFile(editor->FileName), "<i><p>disk</p>");
}

TEST_F(ViewInBrowser, StaleUntitledPageIsLookedForInTheCurrentFolderAndWithoutDocumentsInTheProgramFolder) {
  char previous[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, previous);
  // The folder page is looked for in the current directory, so that directory is switched to the
  // document folder and switched back at the end.
  SetCurrentDirectoryA(pages.c_str());
  docs->Write(std::string("my pages\\") + kPage, "stale");
  program->Write(kPage, "stale");
  form->mnuNewClick(form);
  prompts->ExpectFileDialog(ui::PromptKind::OpenFile, {});
  // With an untitled document open, an open command removes the stale page in the current folder
  // but keeps the program folder's page.
  PressKey('O', kCtrl);
  EXPECT_FALSE(Exists(FolderPage()));
  EXPECT_TRUE(Exists(ProgramPage()));
  PressKey(VK_F4, kCtrl);
  ASSERT_EQ(form->pc1->PageCount(), 0);
  prompts->ExpectFileDialog(ui::PromptKind::OpenFile, {});
  // Once every document is closed, the program folder's stale page goes too.
  PressKey('O', kCtrl);
  EXPECT_FALSE(Exists(ProgramPage()));
  SetCurrentDirectoryA(previous);
}

// No association is registered here, so the platform's own default browser is found and refused.
// Answering Yes opens the configuration dialog, which leaves LastConfigPage at 1, and no page is
// written.
TEST_F(ViewInBrowser, WinesOwnBrowserIsRefusedAndYesOpensTheConfigurationOnItsHtmlPage) {
  TmyR* editor = OpenPage("<p>x</p>");
  TypeAtStart(editor, "y");
  prompts->ExpectMessage(
      "Something's wrong with the default browser.\nHowever, you can view it through various "
      "external browsers ofyour choice. Bring up the'Configuration' dialog boxnow for you to "
      "choose the right one for HTML?",
      "View in Browser - Quillory", IDYES);
  ExpectConfigurationOnHtml();
  PressKey(VK_F9);
  EXPECT_EQ(form->LastConfigPage, 1);
  EXPECT_FALSE(Exists(FolderPage()));
}

TEST_F(ViewInBrowser, DefaultWithoutDocumentsDoesNothing) {
  PressKey(VK_F9);
  EXPECT_EQ(form->LastConfigPage, 0);
  EXPECT_FALSE(Exists(ProgramPage()));
}

// designated is the value given to DesignatedBrowser, answer is the reply to the prompt, and
// configPage is the expected LastConfigPage afterwards.
struct NoBrowserCase {
  const char* name;
  const char* designated;
  int answer;
  int configPage;
};

class NoExternalBrowser : public ViewInBrowser,
                          public testing::WithParamInterface<NoBrowserCase> {};

// Both "(none)" and an empty name count as having no external browser. Only a Yes answer opens the
// configuration dialog, on its HTML page.
TEST_P(NoExternalBrowser, CtrlF9AsksEvenWithoutDocuments) {
  form->DesignatedBrowser = GetParam().designated;
  prompts->ExpectMessage(
      "No external browser is on the browser list. Various browsers could be listed on the "
      "Quillory 'Configuration'.\n\nBring it up now?",
      "View in external browser - Quillory", GetParam().answer);
  if (GetParam().answer == IDYES) ExpectConfigurationOnHtml();
  PressKey(VK_F9, kCtrl);
  EXPECT_EQ(form->LastConfigPage, GetParam().configPage);
}

INSTANTIATE_TEST_SUITE_P(Answers, NoExternalBrowser,
                         testing::Values(NoBrowserCase{"NoneYes", "(none)", IDYES, 1},
                                         NoBrowserCase{"EmptyNo", "", IDNO, 0}),
                         CaseName<NoBrowserCase>);

TEST_F(ViewInBrowser, AMissingExternalBrowserIsReported) {
  form->DesignatedBrowser = program->Path() + "absent\\viewer.exe";
  form->mnuNewClick(form);
  Active()->SetFocus();
  TypeText("<p>u</p>");
  prompts->ExpectMessage("Unable to launch the browser.", "Quillory", IDOK);
  PressKey(VK_F9, kCtrl);
  // The page is written to the program folder before the launch fails, so it is still there
  // afterwards.
  EXPECT_EQ(ReadFile(ProgramPage()), "<p>u</p>");
}

TEST_F(ViewInBrowser, ADefaultBrowserThatCannotStartIsReported) {
  HtmAssociation association("\"" + program->Path() + "absent\\iexplore.exe\" \"%1\"");
  OpenPage("<p>x</p>");
  prompts->ExpectMessage("Unable to launch the browser", "Quillory", IDOK);
  PressKey(VK_F9);
}

// The document is 98 bytes plus the 2 typed ones, which makes 100. With its terminator it needs
// 101 bytes, so room is enough only when more than 101 bytes are free; a reported 101 is refused.
TEST_F(ViewInBrowser, ADriveWithoutRoomGetsTheFreeSpaceMessageAndNoPage) {
  StandInBrowser browser("iexplore.exe");
  ASSERT_TRUE(browser.Ready());
  HtmAssociation association("\"" + browser.Path() + "\" \"%1\"");
  TmyR* editor = OpenPage(std::string(98, 'x'));
  TypeAtStart(editor, "ab");
  int askedDrive = 0;
  // The free-space hook records which drive number it was asked about and reports 101 bytes.
  form->DriveFreeSpace = [&](int drive) -> int64_t {
    askedDrive = drive;
    return 101;
  };
  const std::string drive = editor->FileName.substr(0, 1);
  prompts->ExpectMessage(
      "Unable to create a temporary file !\n\nIf the disk is full, please free up at least 100 "
      "bytes on drive \"" + drive + "\" and try again.\n\nCurrently 101 bytes available.",
      "View in Browser - Quillory", IDOK);
  PressKey(VK_F9);
  EXPECT_EQ(askedDrive, browser::DriveNumber(editor->FileName));
  EXPECT_FALSE(Exists(FolderPage()));
  // One byte more than the text and its terminator is room enough, and so is free space that
  // does not fit in 32 bits.
  for (const int64_t room : {int64_t{102}, (int64_t{1} << 32) + 10}) {
    form->DriveFreeSpace = [room](int) { return room; };
    PressKey(VK_F9);
    EXPECT_EQ(browser.NextArguments(), std::vector<std::string>{FolderPage()});
    EXPECT_EQ(ReadFile(FolderPage()), "ab" + std::string(98, 'x'));
    DeleteFileA(FolderPage().c_str());
  }
}

// external chooses Ctrl+F9 with a designated browser instead of F9 with the ".htm" association.
struct WriteFailureCase {
  const char* name;
  bool external;
};

class PageThatCannotBeWritten : public ViewInBrowser,
                                public testing::WithParamInterface<WriteFailureCase> {};

TEST_P(PageThatCannotBeWritten, IsReportedAndStartsNoBrowser) {
  StandInBrowser browser(GetParam().external ? "viewer.exe" : "iexplore.exe");
  ASSERT_TRUE(browser.Ready());
  HtmAssociation association("\"" + browser.Path() + "\" \"%1\"");
  form->DesignatedBrowser = GetParam().external ? browser.Path() : "(none)";
  // A folder where the page would go: no file of that name can be made.
  ASSERT_TRUE(CreateDirectoryA(FolderPage().c_str(), nullptr));
  TmyR* editor = OpenPage("<p>x</p>");
  TypeAtStart(editor, "y");
  if (GetParam().external) {
    prompts->ExpectMessage(
        "Unable to create a temporary file or launch the browser!\n\nMaybe the disk is full.\nIf "
        "so, please free up some bytes on the current drive and try again.",
        "View in External Browser - Quillory", IDOK);
  } else {
    // The exception display, with the writer's own words.
    prompts->Expect(ui::PromptKind::Message, [&](ui::PromptRequest& request) -> INT_PTR {
      EXPECT_EQ(request.caption, "Quillory");
      // rfind(prefix, 0) == 0 checks that the message starts with the failing path.
      EXPECT_EQ(request.text.rfind("Cannot create file \"" + FolderPage() + "\"", 0), 0u)
          << request.text;
      return IDOK;
    });
  }
  PressKey(VK_F9, GetParam().external ? kCtrl : 0);
  // After half a second, an empty arguments file shows that the browser was never started.
  Sleep(500);
  EXPECT_EQ(ReadFile(browser.Path().substr(0, browser.Path().rfind('\\') + 1) + "arguments.txt"),
            "");
}

INSTANTIATE_TEST_SUITE_P(Browsers, PageThatCannotBeWritten,
                         testing::Values(WriteFailureCase{"Default", false},
                                         WriteFailureCase{"External", true}),
                         CaseName<WriteFailureCase>);

TEST_F(ViewInBrowser, FreeSpaceIsMeasuredOnTheDocumentsDriveAndAnAbsentDriveGivesMinusOne) {
  EXPECT_GT(DiskFreeSpaceOfDrive(browser::DriveNumber(docs->Path())), 0);
  int absent = 0;
  // Drive numbers run from 1 for A to 26 for Z; the first letter from Z downward with no root is
  // used as the absent drive.
  for (int drive = 26; drive >= 1 && !absent; --drive) {
    const char root[] = {static_cast<char>('A' + drive - 1), ':', '\\', '\0'};
    if (GetDriveTypeA(root) == DRIVE_NO_ROOT_DIR) absent = drive;
  }
  ASSERT_NE(absent, 0);
  EXPECT_EQ(DiskFreeSpaceOfDrive(absent), -1);
  // Drive number 0 is also answered with -1.
  EXPECT_EQ(DiskFreeSpaceOfDrive(0), -1);
}

TEST_F(ViewInBrowser, TheBrowserButtonViewsInTheDefaultBrowserAndItsRightButtonInTheExternalOne) {
  ui::ToolButton* button = form->HtmlBar->FindButton("btnVib");
  ASSERT_NE(button, nullptr);
  OpenPage("<p>x</p>");
  form->HtmlBar->SetVisible(true);
  form->DesignatedBrowser = "(none)";
  RECT r{};
  SendMessageA(form->HtmlBar->Handle(), TB_GETRECT, button->Id(), reinterpret_cast<LPARAM>(&r));
  // Clicks are sent to the centre of the button's toolbar rectangle.
  const LPARAM middle = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  prompts->ExpectMessage(
      "No external browser is on the browser list. Various browsers could be listed on the "
      "Quillory 'Configuration'.\n\nBring it up now?",
      "View in external browser - Quillory", IDNO);
  // A right click takes the external path, and with "(none)" designated it asks for the
  // configuration.
  SendMessageA(form->HtmlBar->Handle(), WM_RBUTTONDOWN, MK_RBUTTON, middle);
  SendMessageA(form->HtmlBar->Handle(), WM_RBUTTONUP, 0, middle);
  Pump();
  // VerifyAllShown is called before the left click's prompt is queued, so the first prompt must
  // already have been used by the right click.
  prompts->VerifyAllShown();
  // Wine's own browser is refused.
  prompts->ExpectMessage(
      "Something's wrong with the default browser.\nHowever, you can view it through various "
      "external browsers ofyour choice. Bring up the'Configuration' dialog boxnow for you to "
      "choose the right one for HTML?",
      "View in Browser - Quillory", IDNO);
  SendMessageA(form->HtmlBar->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, middle);
  SendMessageA(form->HtmlBar->Handle(), WM_LBUTTONUP, 0, middle);
  Pump();
}

}  // namespace
