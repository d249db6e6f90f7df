// The Folders page: the lists, their settings, and the popup's Open, Rename and Delete File(s).
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/documents/myr.h"
#include "tests/case_name.h"
#include "tests/gui/harness.h"
#include "tests/gui/layout_check.h"
#include "ui/shell_delete.h"

namespace {

using testing_support::FileExists;
using testing_support::MainWindowTest;
using testing_support::Pump;
using testing_support::ReadFile;

constexpr char kWebFilter[] = "Web pages|*.htm; *.html|Text files|*.txt|All files|*.*";

// A folder path as the system reports it: no trailing backslash.
std::string Bare(std::string path) {
  // A trailing backslash is dropped only past three characters, so a drive root keeps its own. For
  // example, "C:\docs\" becomes "C:\docs", while "C:\" stays as it is.
  if (path.size() > 3 && path.back() == '\\') path.pop_back();
  return path;
}

// Copies every row in list order, so comparing against an expected vector checks both the order
// and the count.
std::vector<std::string> Rows(const ui::ListBox* list) {
  std::vector<std::string> rows;
  for (int i = 0; i < list->Count(); ++i) rows.push_back(list->Items(i));
  return rows;
}

// The combo version of Rows. It copies each entry in order, so a test can search it or compare it
// whole.
std::vector<std::string> ComboRows(const ui::ComboBox* combo) {
  std::vector<std::string> rows;
  for (int i = 0; i < combo->Count(); ++i) rows.push_back(combo->Items(i));
  return rows;
}

// Holds Shift down for GetKeyState.
class ShiftHeld {
 public:
  // The high bit 0x80 marks a key as down in the keyboard state table. The destructor writes 0, so
  // Shift reads as released once the scope ends. The tests wrap only the delete command in that
  // scope.
  ShiftHeld() { Set(0x80); }
  ~ShiftHeld() { Set(0); }

 private:
  // Reads the whole 256-byte table first and changes only the VK_SHIFT entry, so every other key
  // keeps its state when the table is written back for this thread.
  static void Set(BYTE value) {
    BYTE state[256] = {};
    GetKeyboardState(state);
    state[VK_SHIFT] = value;
    SetKeyboardState(state);
  }
};

// Callback for EnumChildWindows. `data` carries a std::vector<HWND>* and gets every child whose
// class is "Edit", compared without regard to case. A class name longer than the 16-byte buffer is
// cut short and does not match. Returning TRUE keeps the enumeration going through all children.
BOOL CALLBACK CollectEdits(HWND child, LPARAM data) {
  char kind[16] = "";
  GetClassNameA(child, kind, sizeof(kind));
  if (lstrcmpiA(kind, "Edit") == 0) reinterpret_cast<std::vector<HWND>*>(data)->push_back(child);
  return TRUE;
}

// SetUp only makes the folders and does not start the program. Each test can therefore write
// settings or files first, then call Start or StartProgram, which reads them.
class Folders : public MainWindowTest {
 protected:
  void SetUp() override { MakeFolders(); }
  // Starts with the documents folder listed under the web filter.
  void Start(int maskIndex = 2) {
    // The filter, folder and mask index are written before StartProgram because start-up reads
    // them. The mask index counts filter pairs: in kWebFilter, 0 is "Web pages", 1 "Text files"
    // and 2 "All files".
    Settings().WriteString("SETTINGS", "Ofilter", kWebFilter);
    Settings().WriteString("CLIPBOX", "DirDir", docs->Path());
    Settings().WriteInteger("CLIPBOX", "MaskIdx", maskIndex);
    StartProgram();
    // The page shows, so that its lists have rows to point at.
    form->mnuFolders->Click();
    Pump();
  }
  std::vector<std::string> Files() const { return Rows(form->FileListBox1); }
  // Select asserts a non-negative result, so a name that is not in the list fails there.
  int Row(const std::string& name) const { return form->FileListBox1->FindExact(name); }
  // Selects exactly these rows, the focus on the last.
  void Select(const std::vector<std::string>& names) {
    // Clears any earlier selection first. Each name is then selected and made the focus row in
    // turn, so the focus ends on the last name. A failed ASSERT returns from Select only, and the
    // test goes on.
    form->FileListBox1->SetItemIndex(-1);
    for (const std::string& name : names) {
      ASSERT_GE(Row(name), 0) << name;
      form->FileListBox1->SetSelected(Row(name), true);
      form->FileListBox1->SetFocusRow(Row(name));
    }
  }
  // The popup as a right click on a list opens it.
  void PreparePopup(ui::Control* list) {
    // Sets the list as the popup's component, then runs OnPopup directly. The menu items' Visible
    // and Enabled then reflect that list without the menu ever being shown.
    form->mnpFiles->PopupComponent = list;
    form->mnpFiles->OnPopup(form->mnpFiles.get());
  }
  void RightClick(ui::ListBox* list, int row) {
    // Scrolling the row to the top makes LB_GETITEMRECT give a point inside the client area. The
    // point is 4 pixels in from the left edge, at mid-height of the row. Only the button-down
    // message is sent.
    list->SetTopIndex(row);  // scrolled into view
    RECT r{};
    SendMessageA(list->Handle(), LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&r));
    // The button's release would open the menu, which waits for the user.
    SendMessageA(list->Handle(), WM_RBUTTONDOWN, MK_RBUTTON,
                 MAKELPARAM(r.left + 4, (r.top + r.bottom) / 2));
    Pump();
  }
  void ClickRow(ui::ListBox* list, int row) {
    // Both the down and the up message go to the same point, 4 pixels into the row at mid-height,
    // as a single left click would.
    list->SetTopIndex(row);  // scrolled into view
    RECT r{};
    SendMessageA(list->Handle(), LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&r));
    const LPARAM at = MAKELPARAM(r.left + 4, (r.top + r.bottom) / 2);
    SendMessageA(list->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(list->Handle(), WM_LBUTTONUP, 0, at);
    Pump();
  }
  // The shell's question for these files, answered; `toRecycleBin` receives what was asked for.
  void ExpectDelete(const std::vector<std::string>& paths, int answer, bool* toRecycleBin) {
    // The lambda copies `paths` and `answer` and keeps the pointer. The bool must therefore
    // outlive the prompt, which it does as a local of the calling test. The answer becomes the
    // dialog's result.
    prompts->Expect(ui::PromptKind::ShellDelete, [=](ui::PromptRequest& request) -> INT_PTR {
      auto* operation = static_cast<ui::ShellFileDelete*>(request.dialog);
      EXPECT_EQ(operation->Paths(), paths);
      *toRecycleBin = operation->ToRecycleBin();
      return answer;
    });
  }
  // The rename dialog, answered: `typed` replaces the new name as the user types it (null types
  // nothing), then OK.
  void ExpectRename(const std::string& current, const char* typed) {
    // Checks the caption, the 500 by 140 outer size, and that there are exactly two edit boxes.
    // Both boxes must show the current name. The writable one is taken as the new-name box, and
    // the dialog's layout must show no faults.
    prompts->Expect(ui::PromptKind::Form, [=](ui::PromptRequest& request) -> INT_PTR {
      auto* dialog = static_cast<ui::Form*>(request.dialog);
      EXPECT_EQ(dialog->Caption(), "Rename File - Quillory");
      const RECT r = dialog->BoundsRect();
      EXPECT_EQ(r.right - r.left, 500);
      EXPECT_EQ(r.bottom - r.top, 140);
      std::vector<HWND> edits;
      EnumChildWindows(dialog->Handle(), CollectEdits, reinterpret_cast<LPARAM>(&edits));
      EXPECT_EQ(edits.size(), 2u);
      HWND newName = nullptr;
      for (HWND edit : edits) {
        char text[512] = "";
        GetWindowTextA(edit, text, sizeof(text));
        EXPECT_EQ(std::string(text), current);
        // Laid out to be read: at 16 pixels, 370 wide, as high as its 10-point font needs.
        RECT box{};
        GetWindowRect(edit, &box);
        // A null source window means screen coordinates. The RECT is passed as two POINTs, so both
        // corners become the dialog's client coordinates before left and width are checked.
        MapWindowPoints(nullptr, dialog->Handle(), reinterpret_cast<POINT*>(&box), 2);
        EXPECT_EQ(box.left, 16);
        EXPECT_EQ(box.right - box.left, 370);
        HDC dc = GetDC(edit);
        // Selects the edit's own font into its DC to read tmHeight. It restores the previous
        // object before releasing the DC.
        HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(edit, WM_GETFONT, 0, 0)));
        TEXTMETRICA metrics{};
        GetTextMetricsA(dc, &metrics);
        SelectObject(dc, old);
        ReleaseDC(edit, dc);
        EXPECT_GE(metrics.tmHeight, 13) << "a 10-point font";
        EXPECT_GT(box.bottom - box.top, metrics.tmHeight) << "the text shows whole";
        // The one box without ES_READONLY is the new name. If both were writable, the last one
        // enumerated would be kept.
        if (!(GetWindowLongA(edit, GWL_STYLE) & ES_READONLY)) newName = edit;
      }
      EXPECT_NE(newName, nullptr);
      EXPECT_EQ(testing_support::Lines(testing_support::LayoutFaults(dialog)), "");
      if (typed && newName) {
        // Selects all of the text and deletes it with Backspace, then sends each character as
        // WM_CHAR. An empty `typed` therefore leaves the box empty, while null skips this block
        // and keeps the current name. The cast to BYTE avoids sign extension for characters above
        // 127.
        SendMessageA(newName, EM_SETSEL, 0, -1);
        SendMessageA(newName, WM_CHAR, VK_BACK, 1);
        for (const char* c = typed; *c; ++c)
          SendMessageA(newName, WM_CHAR, static_cast<BYTE>(*c), 1);
      }
      // Sends the WM_COMMAND that a click on OK sends, carrying the button's handle. The dialog's
      // ModalResult after that is returned as the prompt's result.
      SendMessageA(dialog->Handle(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                   reinterpret_cast<LPARAM>(GetDlgItem(dialog->Handle(), IDOK)));
      return dialog->ModalResult;
    });
  }
};

// The page shows each of its four controls whole and apart, with the filter's longest entry.
TEST_F(Folders, PageShowsEachControlWholeAndApart) {
  // Mask index 0 picks "Web pages", the first pair of kWebFilter.
  Start(0);
  EXPECT_EQ(form->FilterComboBox1->Text(), "Web pages");
  EXPECT_EQ(testing_support::Lines(testing_support::LayoutFaults(form->tsFolders)), "");
  // From the top: the drive box, the folder list with rows of 16, 3 pixels, the file list.
  using testing_support::Place;
  // An empty fault text means each listed control sits where its Place says.
  EXPECT_EQ(testing_support::PlaceFaults({
                Place{form->DirectoryListBox1, 0, 22, -1, 81},
                Place{form->FileListBox1, 0, 106, -1, -1},
            }),
            "");
  EXPECT_EQ(form->DirectoryListBox1->ItemHeight(), 16);
  RECT files{}, filter{};
  GetWindowRect(form->FileListBox1->Handle(), &files);
  GetWindowRect(form->FilterComboBox1->Handle(), &filter);
  // Both rectangles are in screen coordinates, so the difference is the gap between the two
  // controls.
  EXPECT_EQ(filter.top - files.bottom, 3) << "the filter box 3 pixels below the file list";
}

TEST_F(Folders, ListsTheStoredFolderThroughTheChosenFilterInCaseBlindOrder) {
  // Under the mask "*.htm; *.html", only A.html, b.htm and d.HTM are expected. c.txt and e.htmx
  // are not, and the folder "sub.htm" does not appear among the files.
  for (const char* name : {"b.htm", "A.html", "c.txt", "d.HTM", "e.htmx"}) docs->Write(name, "x");
  CreateDirectoryA((docs->Path() + "sub.htm").c_str(), nullptr);
  Start(0);
  EXPECT_EQ(form->FilterComboBox1->Items(0), "Web pages");
  EXPECT_EQ(form->FileListBox1->Mask(), "*.htm; *.html");
  EXPECT_EQ(Files(), (std::vector<std::string>{"A.html", "b.htm", "d.HTM"}));
  EXPECT_EQ(form->DirectoryListBox1->Directory(), Bare(docs->Path()));
  // The tree: the root, the folders down to this one, then its subfolders.
  const std::vector<std::string> tree = Rows(form->DirectoryListBox1);
  ASSERT_GE(tree.size(), 3u);
  // The first row is the drive root, which is the first three characters of the folder path, such
  // as "C:\".
  EXPECT_EQ(tree.front(), Bare(docs->Path()).substr(0, 3));
  EXPECT_EQ(tree.back(), "sub.htm");
  // The only subfolder, "sub.htm", is the last row. The selected current folder is therefore the
  // row just above it.
  EXPECT_EQ(form->DirectoryListBox1->ItemIndex(), static_cast<int>(tree.size()) - 2);
  char current[MAX_PATH] = "";
  GetCurrentDirectoryA(MAX_PATH, current);
  // Listing the folder also made it the process's current directory.
  EXPECT_EQ(std::string(current), Bare(docs->Path()));

  // Another entry of the filter combo, chosen as the user does.
  SendMessageA(form->FilterComboBox1->Handle(), CB_SETCURSEL, 1, 0);
  SendMessageA(GetParent(form->FilterComboBox1->Handle()), WM_COMMAND,
               MAKEWPARAM(GetDlgCtrlID(form->FilterComboBox1->Handle()), CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(form->FilterComboBox1->Handle()));
  Pump();
  EXPECT_EQ(Files(), (std::vector<std::string>{"c.txt"}));
}

struct StoredCase {
  const char* name;
  // When set, DirDir names a subfolder "gone" that is never created.
  bool goneFolder;
  // The stored "FileIdx" row.
  int fileIndex;
  int selected;  // the row selected after start-up, and the "FileIdx" written at
                 // exit
};

// The list holds a.txt, b.txt and c.txt. Row 1 selects b.txt. Row 9 is past the end of three rows,
// so nothing is selected and -1 is written back at exit. A missing folder leaves the list at the
// directory that was current before start-up.
const StoredCase kStored[] = {
    {"FolderAndRowApplied", false, 1, 1},
    {"RowPastTheEndSelectsNone", false, 9, -1},
    {"GoneFolderChangesNothing", true, -1, -1},
};

class FolderSettings : public Folders, public testing::WithParamInterface<StoredCase> {};

// The default -5 in each read tells a missing key apart from a stored value.
TEST_P(FolderSettings, StartUpAppliesThemAndExitWritesTheControlsState) {
  for (const char* name : {"a.txt", "b.txt", "c.txt"}) docs->Write(name, "x");
  char before[MAX_PATH] = "";
  GetCurrentDirectoryA(MAX_PATH, before);
  Settings().WriteString("SETTINGS", "Ofilter", kWebFilter);
  Settings().WriteInteger("CLIPBOX", "MaskIdx", 1);
  Settings().WriteString("CLIPBOX", "DirDir",
                         GetParam().goneFolder ? docs->Path() + "gone" : docs->Path());
  Settings().WriteInteger("CLIPBOX", "FileIdx", GetParam().fileIndex);
  StartProgram();
  // For the missing folder, the expected directory is the process's current directory before
  // start-up, which start-up keeps.
  const std::string folder = GetParam().goneFolder ? std::string(before) : Bare(docs->Path());
  EXPECT_EQ(form->DirectoryListBox1->Directory(), folder);
  EXPECT_EQ(form->FilterComboBox1->ItemIndex(), 1);
  EXPECT_EQ(form->FileListBox1->SelCount(), GetParam().selected >= 0 ? 1 : 0);
  if (GetParam().selected >= 0) {
    EXPECT_TRUE(form->FileListBox1->Selected(GetParam().selected));
  }
  // Drive entries are the lower-case letter plus a colon. For example, "C:\..." expects "c:".
  EXPECT_EQ(form->DriveComboBox1->Items(form->DriveComboBox1->ItemIndex()),
            std::string(1, static_cast<char>(tolower(folder[0]))) + ":");
  const int drive = form->DriveComboBox1->ItemIndex();
  // The settings are read only after Close succeeds, since they are written at exit. "Drive" must
  // equal the combo index seen before closing.
  EXPECT_TRUE(form->Close());
  EXPECT_EQ(Settings().ReadString("CLIPBOX", "DirDir", "?"), folder);
  EXPECT_EQ(Settings().ReadInteger("CLIPBOX", "FileIdx", -5), GetParam().selected);
  EXPECT_EQ(Settings().ReadInteger("CLIPBOX", "MaskIdx", -5), 1);
  EXPECT_EQ(Settings().ReadInteger("CLIPBOX", "Drive", -5), drive);
}

INSTANTIATE_TEST_SUITE_P(Cases, FolderSettings, testing::ValuesIn(kStored), CaseName<StoredCase>);

// A drive letter mapped to a folder that does not exist: listed among the drives, and no folder of
// it can be made current, as a drive that is not ready. Removed again at the end.
class MissingDrive {
 public:
  // GetLogicalDrives sets bit 0 for A, so Q is bit 16. The first unused letter from Q to Y is
  // mapped to a path that does not exist. If mapping fails, letter_ goes back to 0: the test's
  // ASSERT then stops it, and the destructor removes nothing.
  MissingDrive() {
    const DWORD used = GetLogicalDrives();
    for (char letter = 'Q'; letter <= 'Y' && !letter_; ++letter)
      if (!(used & (1u << (letter - 'A')))) letter_ = letter;
    if (letter_ && !DefineDosDeviceA(0, Name().c_str(), "C:\\quillory-no-such-folder")) letter_ = 0;
  }
  ~MissingDrive() {
    // Removes the mapping only if one was made.
    if (letter_) DefineDosDeviceA(DDD_REMOVE_DEFINITION, Name().c_str(), nullptr);
  }
  char Letter() const { return letter_; }
  std::string Name() const { return std::string(1, letter_) + ":"; }

 private:
  // 0 means no letter was mapped.
  char letter_ = 0;
};

TEST_F(Folders, DriveNotReadySaysSoAndTheComboGoesBackToTheListedDrive) {
  MissingDrive drive;
  ASSERT_NE(drive.Letter(), 0);
  docs->Write("a.txt", "a");
  Start();
  HWND combo = form->DriveComboBox1->Handle();
  // The combo lists letters in lower case, so the search uses tolower. An index of -1 searches
  // from the first entry. The temporary string lives to the end of the full expression, so its
  // c_str pointer is valid during the send.
  const int missing = static_cast<int>(SendMessageA(
      combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
      reinterpret_cast<LPARAM>(
          std::string(1, static_cast<char>(tolower(drive.Letter()))).append(":").c_str())));
  ASSERT_GE(missing, 0) << "the drive is listed";
  const int listed = form->DriveComboBox1->ItemIndex();
  prompts->ExpectMessage("Dirve Not Ready!", "Quillory", IDOK);
  // After the not-ready message, the combo must return to the drive it showed before. The folder,
  // the files and the "Drive" value written at exit stay unchanged.
  SendMessageA(combo, CB_SETCURSEL, missing, 0);
  SendMessageA(GetParent(combo), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(combo));
  Pump();
  EXPECT_EQ(form->DriveComboBox1->ItemIndex(), listed);
  EXPECT_EQ(form->DirectoryListBox1->Directory(), Bare(docs->Path()));
  EXPECT_EQ(Files(), (std::vector<std::string>{"a.txt"}));
  EXPECT_TRUE(form->Close());
  EXPECT_EQ(Settings().ReadInteger("CLIPBOX", "Drive", -5), listed);
}

TEST_F(Folders, FileTypeItemsListNormalHiddenAndSystemFiles) {
  docs->Write("normal.txt", "x");
  SetFileAttributesA(docs->Write("hidden.txt", "x").c_str(), FILE_ATTRIBUTE_HIDDEN);
  SetFileAttributesA(docs->Write("system.txt", "x").c_str(), FILE_ATTRIBUTE_SYSTEM);
  // Wine reports a Unix dot-file as hidden.
  docs->Write(".dotted.txt", "x");
  Start();
  EXPECT_TRUE(form->mnfNormal->Checked());
  EXPECT_EQ(Files(), (std::vector<std::string>{"normal.txt"}));
  form->mnfHidden->Click();
  EXPECT_EQ(Files(), (std::vector<std::string>{".dotted.txt", "hidden.txt", "normal.txt"}));
  form->mnfNormal->Click();
  EXPECT_FALSE(form->mnfNormal->Checked());
  EXPECT_EQ(Files(), (std::vector<std::string>{".dotted.txt", "hidden.txt"}));
  form->mnfSystem->Click();
  EXPECT_EQ(Files(), (std::vector<std::string>{".dotted.txt", "hidden.txt", "system.txt"}));
  form->mnfHidden->Click();
  EXPECT_EQ(Files(), (std::vector<std::string>{"system.txt"}));
}

TEST_F(Folders, OpenOpensEverySelectedFileAndReportsAMissingOneAlone) {
  for (const char* name : {"a.txt", "b.txt", "c.txt"}) docs->Write(name, name);
  Start();
  Select({"a.txt", "b.txt", "c.txt"});
  // b.txt is deleted after it was selected, so its row is still listed when Open runs.
  DeleteFileA((docs->Path() + "b.txt").c_str());
  prompts->ExpectOpenFailure(docs->Path() + "b.txt");
  form->mnfOpen->Click();
  ASSERT_EQ(form->pc1->PageCount(), 2);
  EXPECT_EQ(form->EditorOfPage(0)->FileName, docs->Path() + "a.txt");
  EXPECT_EQ(form->EditorOfPage(1)->FileName, docs->Path() + "c.txt");
  // c.txt, opened last, heads the recent-files list at entry 0.
  EXPECT_EQ(form->FindMruEntry(docs->Path() + "c.txt"), 0);
}

TEST_F(Folders, OpenWithOneFileSelectedTakesThatFileNotTheFocusRow) {
  for (const char* name : {"a.txt", "b.txt", "c.txt"}) docs->Write(name, name);
  Start();
  Select({"c.txt"});
  // The focus row is moved to a.txt while c.txt stays the only selected row. Enter must still open
  // c.txt.
  form->FileListBox1->SetFocusRow(Row("a.txt"));
  form->FileListBox1->SetFocus();
  testing_support::PressKey(VK_RETURN);
  ASSERT_EQ(form->pc1->PageCount(), 1);
  EXPECT_EQ(Active()->FileName, docs->Path() + "c.txt");
}

TEST_F(Folders, OneClickOpensAFileAndAFolderWithASingleClick) {
  docs->Write("a.txt", "a");
  docs->Write("b.txt", "b");
  CreateDirectoryA((docs->Path() + "inner").c_str(), nullptr);
  Start();
  form->mnfOneClick->Click();
  ASSERT_TRUE(form->mnfOneClick->Checked());
  // The focus follows the pointer.
  RECT r{};
  SendMessageA(form->FileListBox1->Handle(), LB_GETITEMRECT, Row("b.txt"),
               reinterpret_cast<LPARAM>(&r));
  // A mouse move over b.txt must move the caret to that row before any click.
  SendMessageA(form->FileListBox1->Handle(), WM_MOUSEMOVE, 0,
               MAKELPARAM(4, (r.top + r.bottom) / 2));
  EXPECT_EQ(SendMessageA(form->FileListBox1->Handle(), LB_GETCARETINDEX, 0, 0), Row("b.txt"));
  ClickRow(form->FileListBox1, Row("b.txt"));
  ASSERT_EQ(form->pc1->PageCount(), 1);
  EXPECT_EQ(Active()->FileName, docs->Path() + "b.txt");
  // In one-click mode a single click on a folder enters it. "inner" holds no files, and the mode
  // is saved as "One2" at exit.
  ClickRow(form->DirectoryListBox1, form->DirectoryListBox1->FindExact("inner"));
  EXPECT_EQ(form->DirectoryListBox1->Directory(), docs->Path() + "inner");
  EXPECT_TRUE(Files().empty());
  EXPECT_TRUE(form->Close());
  EXPECT_TRUE(Settings().ReadBool("GENERAL", "One2", false));
}

TEST_F(Folders, RightClickOnAFolderOpensItAndThePopupOffersNoFileCommands) {
  CreateDirectoryA((docs->Path() + "inner").c_str(), nullptr);
  docs->Write("inner\\x.txt", "x");
  Start();
  // Only the button-down is sent, and it is enough to enter the folder.
  RightClick(form->DirectoryListBox1, form->DirectoryListBox1->FindExact("inner"));
  EXPECT_EQ(form->DirectoryListBox1->Directory(), docs->Path() + "inner");
  EXPECT_EQ(Files(), (std::vector<std::string>{"x.txt"}));
  PreparePopup(form->DirectoryListBox1);
  for (ui::MenuItem* item : {form->mnfOpen, form->mnfRename, form->mnfProperties, form->mnfDeletef})
    EXPECT_FALSE(item->Visible()) << item->Caption();
  for (ui::MenuItem* item :
       {form->mnfCurrentFileFolder, form->mnfRefresh, form->mnuPreferences, form->mnfHide})
    EXPECT_TRUE(item->Visible()) << item->Caption();
  // No document: Current File Folder is disabled.
  EXPECT_FALSE(form->mnfCurrentFileFolder->Enabled());
}

TEST_F(Folders, RightClickOnAFileAddsItToTheSelection) {
  for (const char* name : {"a.txt", "b.txt", "c.txt"}) docs->Write(name, name);
  Start();
  Select({"a.txt"});
  PreparePopup(form->FileListBox1);
  EXPECT_TRUE(form->mnfRename->Enabled());
  // With a.txt already selected, the right click on c.txt adds c.txt as a second selected row and
  // makes it the item index. With two rows selected, Rename is disabled and Properties is hidden.
  RightClick(form->FileListBox1, Row("c.txt"));
  EXPECT_EQ(form->FileListBox1->SelCount(), 2);
  EXPECT_EQ(form->FileListBox1->ItemIndex(), Row("c.txt"));
  PreparePopup(form->FileListBox1);
  EXPECT_TRUE(form->mnfOpen->Visible());
  EXPECT_TRUE(form->mnfOpen->Enabled());
  EXPECT_TRUE(form->mnfDeletef->Enabled());
  EXPECT_FALSE(form->mnfRename->Enabled());
  EXPECT_FALSE(form->mnfProperties->Visible());
  // Clearing the selection disables both Open and Delete.
  form->FileListBox1->SetItemIndex(-1);
  PreparePopup(form->FileListBox1);
  EXPECT_FALSE(form->mnfOpen->Enabled());
  EXPECT_FALSE(form->mnfDeletef->Enabled());
}

TEST_F(Folders, DeleteGoesToTheRecycleBinWithoutShiftAndMarksTheActiveDocumentAlone) {
  for (const char* name : {"a.txt", "b.txt", "c.txt"}) docs->Write(name, name);
  Start();
  // Skip Recycle Bin is not asked here.
  form->OptionFlags.DeletePermanently = true;
  form->OpenFile(docs->Path() + "a.txt", true);
  form->OpenFile(docs->Path() + "b.txt", true);
  Pump();
  ASSERT_EQ(form->pc1->ActivePageIndex(), 1);
  Select({"a.txt", "b.txt"});
  bool toRecycleBin = false;
  ExpectDelete({docs->Path() + "a.txt", docs->Path() + "b.txt"}, IDYES, &toRecycleBin);
  form->FileListBox1->SetFocus();
  testing_support::PressKey(VK_DELETE);
  EXPECT_TRUE(toRecycleBin);
  EXPECT_FALSE(FileExists(docs->Path() + "a.txt"));
  EXPECT_FALSE(FileExists(docs->Path() + "b.txt"));
  EXPECT_EQ(Files(), (std::vector<std::string>{"c.txt"}));
  // Pages of deleted files get ImageIndex -1. b.txt, the active document, was among them, so panel
  // 8 reads "DELETED".
  EXPECT_EQ(form->pc1->Pages(0)->ImageIndex(), -1);
  EXPECT_EQ(form->pc1->Pages(1)->ImageIndex(), -1);
  EXPECT_EQ(form->StatusBar1->PanelText(8), "DELETED");

  // The file of a document that is not the active one: the panel keeps the active document's size.
  form->OpenFile(docs->Path() + "c.txt", true);
  // A new untitled document becomes active. The c.txt page, which is not active, is then deleted,
  // so panel 8 must keep its earlier text.
  form->mnuNewClick(nullptr);
  Pump();
  const std::string panel = form->StatusBar1->PanelText(8);
  Select({"c.txt"});
  ExpectDelete({docs->Path() + "c.txt"}, IDYES, &toRecycleBin);
  form->mnfDeletef->Click();
  EXPECT_FALSE(FileExists(docs->Path() + "c.txt"));
  EXPECT_EQ(form->pc1->Pages(2)->ImageIndex(), -1);
  EXPECT_NE(form->pc1->Pages(3)->ImageIndex(), -1) << "untitled documents are not marked";
  EXPECT_EQ(form->StatusBar1->PanelText(8), panel);
}

TEST_F(Folders, DeleteWithShiftHeldDeletesForGoodAndNoKeepsTheFiles) {
  docs->Write("a.txt", "a");
  Start();
  Select({"a.txt"});
  bool toRecycleBin = true;
  // The answer IDNO keeps the file. The handler records what was asked, which is the Recycle Bin
  // without Shift.
  ExpectDelete({docs->Path() + "a.txt"}, IDNO, &toRecycleBin);
  form->mnfDeletef->Click();
  EXPECT_TRUE(toRecycleBin);
  EXPECT_TRUE(FileExists(docs->Path() + "a.txt"));
  EXPECT_EQ(Files(), (std::vector<std::string>{"a.txt"}));
  // The selection is set again before the second delete.
  Select({"a.txt"});
  {
    // Shift counts as held only for the Click. The destructor releases it before the checks that
    // follow.
    ShiftHeld shift;
    ExpectDelete({docs->Path() + "a.txt"}, IDYES, &toRecycleBin);
    form->mnfDeletef->Click();
  }
  EXPECT_FALSE(toRecycleBin);
  EXPECT_FALSE(FileExists(docs->Path() + "a.txt"));
  EXPECT_TRUE(Files().empty());
}

TEST_F(Folders, PathsPastTheSystemLimitAreJoinedFromFolderAndName) {
  // A folder of 238 characters holding a file whose name has 31: 270 in all.
  std::string folder = Bare(docs->Path());
  while (folder.size() < 238) {
    // Each piece is at most 60 characters and leaves room for its backslash. For example, at
    // length 200 the piece is 37, and 200 + 1 + 37 = 238, which ends the loop exactly.
    const size_t piece = std::min<size_t>(60, 238 - folder.size() - 1);
    folder += "\\" + std::string(piece, 'f');
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr)) << folder.size();
  }
  ASSERT_EQ(folder.size(), 238u);
  // 27 letters plus ".txt" make 31. With the folder of 238 and one backslash, the path is 270
  // characters, over MAX_PATH's 260.
  const std::string name = std::string(27, 'n') + ".txt";
  const std::string path = folder + "\\" + name;
  {
    // Widening each char one by one holds here because the path is plain ASCII. CREATE_NEW fails
    // if the file already exists.
    const std::wstring wide(path.begin(), path.end());
    HANDLE file = CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(file, "long", 4, &written, nullptr);
    CloseHandle(file);
  }
  Settings().WriteString("CLIPBOX", "DirDir", folder);
  StartProgram();
  ASSERT_EQ(form->DirectoryListBox1->Directory(), folder);
  ASSERT_EQ(Files(), (std::vector<std::string>{name}));
  // The full path must come out exactly as folder, backslash and name joined.
  EXPECT_EQ(form->FileListBox1->FullPath(0), path);
  Select({name});
  bool toRecycleBin = false;
  ExpectDelete({path}, IDYES, &toRecycleBin);
  {
    ShiftHeld shift;
    form->mnfDeletef->Click();
  }
  EXPECT_TRUE(Files().empty());
  const std::wstring wide(path.begin(), path.end());
  // INVALID_FILE_ATTRIBUTES means the long path no longer exists.
  EXPECT_EQ(GetFileAttributesW(wide.c_str()), INVALID_FILE_ATTRIBUTES);
}

struct RenameCase {
  const char* name;
  // With fails set, the error message is expected as well.
  const char* typed;  // null: OK without typing
  bool fails;
};

// Renaming onto the existing other.txt is refused with a message. An empty name and an unchanged
// name both just close the dialog.
const RenameCase kRenames[] = {
    {"OntoAnExistingFileFails", "other.txt", true},
    {"ToAnEmptyNameRenamesNothing", "", false},
    {"UnchangedRenamesNothing", nullptr, false},
};

class RenameRefused : public Folders, public testing::WithParamInterface<RenameCase> {};

// Both contents, both rows and the selection on file.txt must be the same afterwards.
TEST_P(RenameRefused, LeavesBothFilesAsTheyWere) {
  docs->Write("file.txt", "mine");
  docs->Write("other.txt", "theirs");
  Start();
  Select({"file.txt"});
  ExpectRename("file.txt", GetParam().typed);
  if (GetParam().fails)
    prompts->ExpectMessage("Error!\n\nCannot rename the file.", "Reame - Quillory", IDOK);
  form->mnfRename->Click();
  EXPECT_EQ(ReadFile(docs->Path() + "file.txt"), "mine");
  EXPECT_EQ(ReadFile(docs->Path() + "other.txt"), "theirs");
  EXPECT_EQ(Files(), (std::vector<std::string>{"file.txt", "other.txt"}));
  EXPECT_EQ(form->FileListBox1->ItemIndex(), Row("file.txt"));
}

INSTANTIATE_TEST_SUITE_P(Cases, RenameRefused, testing::ValuesIn(kRenames), CaseName<RenameCase>);

TEST_F(Folders, RenameRenamesTheOpenDocumentAndMakesItActive) {
  docs->Write("page.txt", "text");
  docs->Write("z.txt", "z");
  Start();
  // page.txt is on page 0, and z.txt on page 1 is active. Renaming page.txt must activate page 0
  // and retitle it.
  form->OpenFile(docs->Path() + "page.txt", true);
  form->OpenFile(docs->Path() + "z.txt", true);
  Pump();
  ASSERT_EQ(form->pc1->ActivePageIndex(), 1);
  Select({"page.txt"});
  ExpectRename("page.txt", "Renamed.txt");
  form->mnfRename->Click();
  EXPECT_FALSE(FileExists(docs->Path() + "page.txt"));
  EXPECT_EQ(ReadFile(docs->Path() + "Renamed.txt"), "text");
  EXPECT_EQ(form->pc1->ActivePageIndex(), 0);
  EXPECT_EQ(Active()->FileName, docs->Path() + "Renamed.txt");
  EXPECT_EQ(form->pc1->Pages(0)->Caption(), "Renamed.txt");
  EXPECT_EQ(Files(), (std::vector<std::string>{"Renamed.txt", "z.txt"}));
}

TEST_F(Folders, RenameWithOneFileSelectedTakesThatFileNotTheFocusRow) {
  for (const char* name : {"a.txt", "b.txt"}) docs->Write(name, name);
  Start();
  Select({"b.txt"});
  form->FileListBox1->SetFocusRow(Row("a.txt"));
  // The focus row is a.txt while b.txt is selected, so b.txt becomes c.txt. Its content is "b.txt"
  // because each file was written with its own name.
  ExpectRename("b.txt", "c.txt");
  form->mnfRename->Click();
  EXPECT_EQ(Files(), (std::vector<std::string>{"a.txt", "c.txt"}));
  EXPECT_EQ(ReadFile(docs->Path() + "c.txt"), "b.txt");
}

TEST_F(Folders, RenameOfLetterCaseAloneRenamesTheFile) {
  docs->Write("page.txt", "text");
  Start();
  Select({"page.txt"});
  // Only the letter case changes, and the list must then show the new spelling alone.
  ExpectRename("page.txt", "PAGE.txt");
  form->mnfRename->Click();
  EXPECT_EQ(Files(), (std::vector<std::string>{"PAGE.txt"}));
  EXPECT_EQ(ReadFile(docs->Path() + "PAGE.txt"), "text");
}

TEST_F(Folders, RenameOfAFileDeletedMeanwhileSaysSo) {
  docs->Write("gone.txt", "x");
  Start();
  Select({"gone.txt"});
  // The row stays listed after the file is deleted. Rename must report the missing file, and the
  // list is then read again as empty.
  DeleteFileA((docs->Path() + "gone.txt").c_str());
  prompts->ExpectMessage("The file does not exist!", "Rename - Quillory", IDOK);
  form->mnfRename->Click();
  EXPECT_TRUE(Files().empty());
}

TEST_F(Folders, FileCommandsOfTheFileMenuReadTheListAgain) {
  docs->Write("a.txt", "a");
  docs->Write("b.txt", "b");
  Start();
  form->OpenFile(docs->Path() + "a.txt", true);
  Pump();
  bool toRecycleBin = false;
  // The shell prompt is answered IDYES, so the opened a.txt is deleted and leaves b.txt listed.
  prompts->Expect(ui::PromptKind::ShellDelete, [&](ui::PromptRequest&) -> INT_PTR {
    toRecycleBin = true;
    return IDYES;
  });
  form->mnuDelf->Click();
  EXPECT_EQ(Files(), (std::vector<std::string>{"b.txt"}));
  form->OpenFile(docs->Path() + "b.txt", true);
  Pump();
  // With b.txt open and the save dialog answered "moved.txt", the list must show moved.txt alone.
  prompts->ExpectFileDialog(ui::PromptKind::SaveFile, {docs->Path() + "moved.txt"});
  form->mnuMRF->Click();
  EXPECT_EQ(Files(), (std::vector<std::string>{"moved.txt"}));
}

TEST_F(Folders, ListsTakeThePaneColoursAndTheDriveComboListsTheDrivesOfAFreshPrefix) {
  // Colours are stored as integers. All four controls must take Fclr as their font colour and Bclr
  // as their background.
  Settings().WriteInteger("COLORS", "Bclr", 0x00332211);
  Settings().WriteInteger("COLORS", "Fclr", 0x00DDEEFF);
  Start();
  const auto text = static_cast<ui::Color>(0x00DDEEFF);
  const auto background = static_cast<ui::Color>(0x00332211);
  for (ui::Control* pane :
       std::initializer_list<ui::Control*>{form->DriveComboBox1, form->DirectoryListBox1,
                                           form->FileListBox1, form->FilterComboBox1})
    EXPECT_EQ(pane->GetFont().Color, text) << pane->Name;
  EXPECT_EQ(form->DriveComboBox1->BackColor, background);
  EXPECT_EQ(form->DirectoryListBox1->BackColor, background);
  EXPECT_EQ(form->FileListBox1->BackColor, background);
  EXPECT_EQ(form->FilterComboBox1->BackColor, background);
  // The drive combo must list both "c:" and "z:".
  const std::vector<std::string> drives = ComboRows(form->DriveComboBox1);
  EXPECT_NE(std::find(drives.begin(), drives.end(), "c:"), drives.end());
  EXPECT_NE(std::find(drives.begin(), drives.end(), "z:"), drives.end());
}

TEST_F(Folders, OpenFilterOfTheFiltersPageReachesTheFilterComboAndTheList) {
  docs->Write("a.txt", "a");
  docs->Write("b.css", "b");
  Start();
  // Setting the open filter changes the open dialog's filter and refills the combo with its two
  // entries. The list then takes the first mask, "*.css", so only b.css shows.
  form->ApplyOpenFilter("Style sheets|*.css|Everything|*.*");
  EXPECT_EQ(form->OpenDialog1.Filter, "Style sheets|*.css|Everything|*.*");
  EXPECT_EQ(Rows(form->FileListBox1), (std::vector<std::string>{"b.css"}));
  ASSERT_EQ(form->FilterComboBox1->Count(), 2);
  EXPECT_EQ(form->FilterComboBox1->Items(1), "Everything");
}

TEST_F(Folders, ShowingThePageAppliesTheFilterComboToTheList) {
  docs->Write("a.txt", "a");
  docs->Write("b.css", "b");
  // Start(1) picks "Text files". The list's mask is changed directly while another page shows.
  // Showing the Folders page again must apply the combo's "*.txt", so a.txt shows.
  Start(1);
  form->mnuClips->Click();
  form->FileListBox1->SetMask("*.css");
  form->mnuFolders->Click();
  ASSERT_TRUE(form->pc0->Visible());
  EXPECT_EQ(Files(), (std::vector<std::string>{"a.txt"}));
  // Hide must hide pc0, uncheck the menu item and release the toolbar button.
  form->mnfHide->Click();
  EXPECT_FALSE(form->pc0->Visible());
  EXPECT_FALSE(form->mnuFolders->Checked());
  EXPECT_FALSE(form->btnFolders->Down());
}

TEST_F(Folders, CurrentFileFolderListsTheDocumentsFolder) {
  CreateDirectoryA((docs->Path() + "inner").c_str(), nullptr);
  docs->Write("inner\\x.txt", "x");
  Start();
  form->OpenFile(docs->Path() + "inner\\x.txt", true);
  Pump();
  // With a document open, Current File Folder is enabled, and it lists the document's folder.
  PreparePopup(form->FileListBox1);
  ASSERT_TRUE(form->mnfCurrentFileFolder->Enabled());
  form->mnfCurrentFileFolder->Click();
  EXPECT_EQ(form->DirectoryListBox1->Directory(), docs->Path() + "inner");
  EXPECT_EQ(Files(), (std::vector<std::string>{"x.txt"}));
}

TEST_F(Folders, LongNameShowsInFullAsTheHint) {
  const std::string longName = std::string(60, 'w') + ".txt";
  docs->Write("a.txt", "a");
  docs->Write(longName, "b");
  Start();
  RECT r{};
  HWND list = form->FileListBox1->Handle();
  SendMessageA(list, LB_GETITEMRECT, Row(longName), reinterpret_cast<LPARAM>(&r));
  // A name too long for the row shows in full as the hint, followed by "|". A short name clears
  // the hint.
  SendMessageA(list, WM_MOUSEMOVE, 0, MAKELPARAM(4, (r.top + r.bottom) / 2));
  EXPECT_EQ(form->FileListBox1->Hint, longName + "|");
  SendMessageA(list, LB_GETITEMRECT, Row("a.txt"), reinterpret_cast<LPARAM>(&r));
  SendMessageA(list, WM_MOUSEMOVE, 0, MAKELPARAM(4, (r.top + r.bottom) / 2));
  EXPECT_EQ(form->FileListBox1->Hint, "");
}

TEST_F(Folders, RefreshReadsTheFilesAgainAndTheFocusFitsTheScrollExtent) {
  docs->Write("a.txt", "a");
  Start();
  const std::string longName = std::string(80, 'w') + ".txt";
  // A file written after start-up is not listed until Refresh reads the folder again.
  docs->Write(longName, "b");
  EXPECT_EQ(Files(), (std::vector<std::string>{"a.txt"}));
  PreparePopup(form->FileListBox1);
  form->mnfRefresh->Click();
  EXPECT_EQ(Files(), (std::vector<std::string>{"a.txt", longName}));
  // The list got the focus, and with it a scroll extent that shows the longest name.
  EXPECT_TRUE(form->FileListBox1->Focused());
  // The extent is the longest name's text width plus 4 pixels.
  EXPECT_EQ(form->FileListBox1->HorizontalExtent(), form->FileListBox1->TextWidth(longName) + 4);
  // Refresh from the folder list reads the folders again, so the new subfolder appears as the last
  // row.
  CreateDirectoryA((docs->Path() + "new").c_str(), nullptr);
  PreparePopup(form->DirectoryListBox1);
  form->mnfRefresh->Click();
  EXPECT_EQ(Rows(form->DirectoryListBox1).back(), "new");
}

}  // namespace

// The rename box from the keyboard, in its own modal loop: it opens on the new name, Tab goes
// round its boxes and buttons (back in the new name its text is selected, so a typed letter
// replaces it), Enter in a box presses OK and Enter on Cancel cancels.
struct RenameKeysCase {
  const char* name;
  // The keys sent in turn to the rename dialog.
  std::vector<testing_support::Key> keys;
  // One focused-window name per key.
  std::vector<std::string> focus;
  // The file's name after the dialog closes.
  const char* after;  // the file's name afterwards
};

class RenameByKeys : public Folders, public testing::WithParamInterface<RenameKeysCase> {};

TEST_P(RenameByKeys, WalkAndAnswer) {
  docs->Write("file.txt", "mine");
  Start();
  Select({"file.txt"});
  std::vector<std::string> focus;
  // Each entry in `focus` is the name of the window that has the focus. Each case lists one name
  // per key, so case one's six keys give six names.
  prompts->Expect(ui::PromptKind::Form, [&](ui::PromptRequest& request) -> INT_PTR {
    auto* dialog = static_cast<ui::Form*>(request.dialog);
    return testing_support::DriveModal(dialog, GetParam().keys, [&] {
      focus.push_back(testing_support::NameOf({}, GetFocus()));
    });
  });
  form->mnfRename->Click();
  Pump();
  EXPECT_EQ(focus, GetParam().focus);
  EXPECT_EQ(ReadFile(docs->Path() + GetParam().after), "mine");
  // file.txt must still exist only when the expected name is file.txt.
  EXPECT_EQ(FileExists(docs->Path() + "file.txt"), std::string(GetParam().after) == "file.txt");
}

const testing_support::Key kRenameTab{VK_TAB};
const testing_support::Key kRenameBackTab{VK_TAB, testing_support::kShift};
const testing_support::Key kRenameEnter{VK_RETURN};

// In the first case, four Tabs go from the new name round to Cancel and back, which selects the
// name's text. 'X' sent as an unshifted key types "x" over it, and Enter renames file.txt to "x".
// In the second case, Shift+Tab goes from the new name to Cancel, and Enter cancels.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenameByKeys,
    testing::Values(
        RenameKeysCase{"TabRoundThenTypeAndEnterRenames",
                       {kRenameTab, kRenameTab, kRenameTab, kRenameTab, {'X'}, kRenameEnter},
                       {"edtNewName", "edtCurrentName", "[Button &OK]", "[Button &Cancel]",
                        "edtNewName", "edtNewName"},
                       "x"},
        RenameKeysCase{"EnterOnCancelRenamesNothing",
                       {kRenameBackTab, kRenameEnter},
                       {"edtNewName", "[Button &Cancel]"},
                       "file.txt"}),
    CaseName<RenameKeysCase>);
