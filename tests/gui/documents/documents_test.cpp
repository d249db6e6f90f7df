/*
 * GUI tests of the main window's document pages, run on the MainWindowTest fixture. The fixture
 * gives each test the window (form), a folder it writes files into (docs), and a list of message
 * boxes the test expects (prompts). Each test opens text through OpenNew, AddDocumentTab,
 * OpenInBlankTab, OpenFile or SetWholeText, then checks the page count, the editor's fields,
 * captions, icons and the control's own state. A prompts expectation must be set before the call
 * that shows the message. EditorKeepsItself records a window and event mask in Prepare, and
 * ExpectKept later compares against them, so Prepare must come first.
 */
#include <richedit.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "app/documents/file_checks.h"
#include "app/documents/myr.h"
#include "app/documents/paths.h"
#include "tests/case_name.h"
#include "tests/gui/harness.h"

using testing_support::LockedFile;
using testing_support::MainWindowTest;
using testing_support::Pump;
using testing_support::ReadFile;

namespace {

using DocumentPages = MainWindowTest;

// Turns each backslash into a forward slash, because the window title shows paths with slashes.
// For example "C:\x\y.txt" becomes "C:/x/y.txt".
std::string Slashed(std::string path) {
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

// Tabs at the bottom: a caption that gets shorter moves the tabs after it, and the whole strip is
// drawn again, not only the strip at the top where the control would have put tabs.
TEST_F(DocumentPages, ARenamedTabAtTheBottomHasTheWholeStripDrawnAgain) {
  // The strip goes to the bottom before any page exists, so both tabs are laid out at the bottom
  // from the start.
  form->pc1->SetTabsAtBottom(true);
  OpenNew("averyveryverylongfilename.txt", "first");
  OpenNew("b.txt", "second");
  form->pc1->SetActivePageIndex(0);
  // Lets pending paints finish, so that ValidateRect below starts the check from an empty update
  // region.
  Pump();
  HWND tabs = form->pc1->Handle();
  // Clears the update region, so whatever is dirty afterwards comes only from the caption change.
  ValidateRect(tabs, nullptr);
  form->pc1->Pages(0)->SetCaption("x.txt");
  RECT client{}, dirty{};
  GetClientRect(tabs, &client);
  // TCM_ADJUSTRECT with FALSE shrinks the client rectangle to the display area. With the tabs at
  // the bottom, its bottom edge is where the tab strip begins.
  RECT display = client;
  SendMessageA(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
  // GetUpdateRect answers zero when no part of the control is marked for painting.
  ASSERT_TRUE(GetUpdateRect(tabs, &dirty, FALSE)) << "nothing to draw again";
  // The dirty area must span the full width and reach from the top of the strip down to the bottom
  // of the control.
  EXPECT_LE(dirty.left, client.left);
  EXPECT_GE(dirty.right, client.right);
  EXPECT_LE(dirty.top, display.bottom);
  EXPECT_GE(dirty.bottom, client.bottom);
}

// Names come from a counter, not from the page count. After Page1 is deleted, one page is left,
// but the next page is still Page2.
TEST_F(DocumentPages, ComponentNamesCountUpAndAreNeverReused) {
  form->AddDocumentTab("Untitled1", true, 0, false, false);
  form->AddDocumentTab("Untitled2", true, 0, false, false);
  EXPECT_EQ(form->pc1->Pages(0)->Name, "Page0");
  EXPECT_EQ(form->pc1->Pages(1)->Name, "Page1");
  form->pc1->DeletePage(form->pc1->Pages(1));
  form->AddDocumentTab("Untitled3", true, 0, false, false);
  EXPECT_EQ(form->pc1->Pages(1)->Name, "Page2");
  EXPECT_EQ(form->pc1->Pages(1)->Caption(), "Untitled3");
}

// The third argument of AddDocumentTab comes back as the page's image index, here 0.
TEST_F(DocumentPages, NewUntitledPageIsActivePlainUnmodifiedWithTheIconItWasGiven) {
  form->AddDocumentTab("Untitled1", true, 0, false, false);
  ASSERT_EQ(form->pc1->PageCount(), 1);
  TmyR* editor = Active();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(form->CurEditor, editor);
  EXPECT_TRUE(editor->PlainText);
  EXPECT_FALSE(editor->Modified());
  EXPECT_TRUE(editor->FileName.empty());
  // -1 is the age of a page that has no file on disk.
  EXPECT_EQ(editor->DiskFileAge, -1);
  EXPECT_EQ(form->pc1->ActivePage()->ImageIndex(), 0);
  EXPECT_TRUE(form->pc1->Visible());
  EXPECT_EQ(form->Caption(), "Quillory - [Untitled1]");
}

// The size counts bytes as stored: "hello\r\nworld" is 5 + 2 + 5 = 12, with CR LF counted as two
// bytes.
TEST_F(DocumentPages, LoadedFileGetsItsNameSizeAgeAndExtensionIcon) {
  TmyR* editor = OpenNew("notes.TXT", "hello\r\nworld");
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->FileName, docs->Path() + "notes.TXT");
  EXPECT_EQ(editor->DiskFileSize, 12);
  EXPECT_EQ(editor->DiskFileAge, FileAge(editor->FileName));
  EXPECT_NE(editor->DiskFileAge, -1);
  EXPECT_FALSE(editor->Modified());
  EXPECT_EQ(form->pc1->ActivePage()->Caption(), "notes.TXT");
  EXPECT_EQ(form->pc1->ActivePage()->ImageIndex(), 5);
  ASSERT_EQ(editor->Lines().Count(), 2);
  EXPECT_EQ(editor->Lines()[1], "world");
}

// An icon index of -1 passed to AddDocumentTab stays -1, even though the content is rich text.
TEST_F(DocumentPages, RichTextWithAnotherExtensionShowsThatExtensionsIconInANewTab) {
  form->AddDocumentTab(docs->Write("letter.doc", "{\\rtf1\\ansi hi}"), false, -1, true, false);
  EXPECT_EQ(form->pc1->ActivePage()->ImageIndex(), -1);
  EXPECT_FALSE(Active()->PlainText);
}

// Opening into the blank page picks the icon from the content: RTF data in a .doc file gets icon
// 31.
TEST_F(DocumentPages, RichTextWithAnotherExtensionShowsTheRtfIconInTheBlankPage) {
  form->AddDocumentTab("Untitled1", true, 0, false, false);
  form->OpenInBlankTab(docs->Write("letter.doc", "{\\rtf1\\ansi hi}"));
  EXPECT_EQ(form->pc1->ActivePage()->ImageIndex(), 31);
  EXPECT_FALSE(Active()->PlainText);
  // The first line is the parsed text, not the RTF markup.
  EXPECT_EQ(Active()->Lines()[0], "hi");
}

// An untitled, empty page is reused for the opened file instead of getting a tab beside it. The
// most recent file goes to the front of the recent list.
TEST_F(DocumentPages, OpeningIntoTheBlankStartPageUsesItAndAddsToTheRecentList) {
  form->AddDocumentTab("Untitled1", true, 0, false, false);
  const std::string path = docs->Write("page.html", "<p>x</p>");
  form->OpenFile(path, true);
  EXPECT_EQ(form->pc1->PageCount(), 1);
  EXPECT_EQ(Active()->FileName, path);
  EXPECT_EQ(form->pc1->ActivePage()->Caption(), "page.html");
  EXPECT_EQ(form->pc1->ActivePage()->ImageIndex(), 33);
  EXPECT_EQ((*form->MruList)[0], path);
  // Once the page holds text, the next file gets a tab of its own.
  form->OpenFile(docs->Write("two.txt", "2"), true);
  EXPECT_EQ(form->pc1->PageCount(), 2);
}

TEST_F(DocumentPages, BinaryFileAsksFirstAndNoKeepsItClosed) {
  // The length argument keeps the NUL byte. A plain literal would stop the string at "ab".
  const std::string path = docs->Write("data.bin", std::string("ab\0cd", 5));
  // IDNO refuses the file and no page is added. The same file then opened with IDYES gets a page
  // with IsBinary set.
  prompts->ExpectBinaryFileQuestion(path, IDNO);
  form->OpenFile(path, true);
  EXPECT_EQ(form->pc1->PageCount(), 0);
  prompts->ExpectBinaryFileQuestion(path, IDYES);
  form->OpenFile(path, true);
  ASSERT_EQ(form->pc1->PageCount(), 1);
  EXPECT_TRUE(Active()->IsBinary);
}

// A failed open leaves the recent list as it was, with the file that did open still at the front.
TEST_F(DocumentPages, MissingFileIsReportedAndChangesNothing) {
  OpenNew("present.txt", "x");
  const std::string missing = docs->Path() + "absent.txt";
  prompts->ExpectOpenFailure(missing);
  form->OpenFile(missing, true);
  EXPECT_EQ(form->pc1->PageCount(), 1);
  EXPECT_EQ((*form->MruList)[0], docs->Path() + "present.txt");
}

// The lock is held only inside the block, around OpenFile. It is released before ReadFile checks
// that the bytes on disk are unchanged.
TEST_F(DocumentPages, UnreadableFileLeavesNoPageThatCouldOverwriteIt) {
  OpenNew("first.txt", "first");
  const std::string path = docs->Write("locked.txt", "precious");
  {
    LockedFile lock(path);
    ASSERT_TRUE(lock.Locked());
    prompts->ExpectOpenFailure(path);
    form->OpenFile(path, true);
  }
  EXPECT_EQ(form->pc1->PageCount(), 1);
  EXPECT_EQ(Active()->FileName, docs->Path() + "first.txt");
  EXPECT_EQ(form->Caption(), "Quillory - [" + Slashed(docs->Path() + "first.txt") + "]");
  // No page may carry the locked file's name, since a later save from such a page would write its
  // text over the file.
  for (int i = 0; i < form->pc1->PageCount(); ++i)
    EXPECT_NE(form->EditorOfPage(i)->FileName, path);
  EXPECT_EQ(ReadFile(path), "precious");
}

TEST_F(DocumentPages, RichTextNestedDeeperThanTheEditorTakesIsReportedAndLeavesNoPage) {
  OpenNew("first.txt", "first");
  // Eighty braces nested inside the group, deeper than the control accepts.
  const std::string path =
      docs->Write("deep.rtf", "{\\rtf1" + std::string(80, '{') + "x" + std::string(80, '}') + "}");
  prompts->ExpectOpenFailure(path);
  form->OpenFile(path, true);
  EXPECT_EQ(form->pc1->PageCount(), 1);
  EXPECT_EQ(Active()->FileName, docs->Path() + "first.txt");
}

// A failed open into the blank start page must not leave it named after the file or holding
// partial text.
TEST_F(DocumentPages, UnreadableFileLeavesTheBlankStartPageUntitledAndEmpty) {
  form->AddDocumentTab("Untitled1", true, 0, false, false);
  const std::string path = docs->Write("locked.txt", "precious");
  LockedFile lock(path);
  ASSERT_TRUE(lock.Locked());
  prompts->ExpectOpenFailure(path);
  form->OpenFile(path, true);
  ASSERT_EQ(form->pc1->PageCount(), 1);
  EXPECT_TRUE(Active()->FileName.empty());
  EXPECT_EQ(form->pc1->ActivePage()->Caption(), "Untitled1");
  EXPECT_EQ(Active()->TextLength(), 0);
}

// Opening a path that already has a page reloads that page's editor instead of adding a tab.
TEST_F(DocumentPages, AlreadyOpenFileIsReloadedAndAModifiedOneAsksFirst) {
  TmyR* editor = OpenNew("again.txt", "one");
  docs->Write("again.txt", "two");
  form->OpenFile(editor->FileName, true);
  EXPECT_EQ(form->pc1->PageCount(), 1);
  EXPECT_EQ(editor->Lines()[0], "two");
  // The edit goes at the start, so "two" is the line the reload must bring back.
  editor->SetSelStart(0);
  editor->SetSelText("edited ");
  // IDNO drops the edit and reloads, which leaves the editor unmodified.
  prompts->ExpectMessage("Save changes before reloading the current file ?", "Open - Quillory",
                         IDNO);
  form->OpenFile(editor->FileName, true);
  EXPECT_EQ(editor->Lines()[0], "two");
  EXPECT_FALSE(editor->Modified());
  // After the reload the caret is at the start again, so the file saved by IDYES reads "kept two".
  editor->SetSelText("kept ");
  prompts->ExpectMessage("Save changes before reloading the current file ?", "Open - Quillory",
                         IDYES);
  form->OpenFile(editor->FileName, true);
  EXPECT_EQ(ReadFile(editor->FileName), "kept two");
}

// One first-line case: the text written to the file, and whether loading it should add a time
// stamp line.
struct LogCase {
  const char* name;
  const char* content;
  bool stamped;
  // Names the case in test listings instead of its bytes.
  friend void PrintTo(const LogCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }
};

class LogStamp : public MainWindowTest, public testing::WithParamInterface<LogCase> {};

// A stamped text must read as the original, then CR LF, then the stamp, then CR LF. For ".LOG" the
// stamp starts at 6 and ends 2 before the end.
TEST_P(LogStamp, DotLogFirstLineGetsATimeStampLineOnEveryLoad) {
  TmyR* editor = OpenNew("diary.txt", GetParam().content);
  const std::string text = editor->GetRange(0, editor->TextLength());
  const std::string original = GetParam().content;
  if (!GetParam().stamped) {
    EXPECT_EQ(text, original);
    EXPECT_FALSE(editor->Modified());
    return;
  }
  // Longer than the original plus the two breaks, so the stamp holds at least one character.
  ASSERT_GT(text.size(), original.size() + 4);
  EXPECT_EQ(text.substr(0, original.size() + 2), original + "\r\n");
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  // The stamp is whatever lies between the break after the original text and the final break.
  const std::string stamp = text.substr(original.size() + 2, text.size() - original.size() - 4);
  EXPECT_NE(stamp.find(' '), std::string::npos) << stamp;
  EXPECT_EQ(stamp.find('\r'), std::string::npos) << stamp;
  EXPECT_TRUE(editor->Modified());
  // The caret is left after the stamp line, at the end of the text.
  EXPECT_EQ(editor->SelStart(), editor->TextLength());
}

// Only an uppercase ".LOG" that starts the first line triggers the stamp. Lower case, ".LO" split
// by a break, ".LOG" on the second line and an empty file do not.
INSTANTIATE_TEST_SUITE_P(
    FirstLines, LogStamp,
    testing::Values(LogCase{"Alone", ".LOG", true}, LogCase{"WithText", ".LOG of work\r\nday 1", true},
                    LogCase{"LowerCase", ".log\r\nx", false}, LogCase{"ThreeLetters", ".LO\r\nG", false},
                    LogCase{"SecondLine", "x\r\n.LOG", false}, LogCase{"Empty", "", false}),
    CaseName<LogCase>);

// The stamp is given to plain text only. A rich text file whose first line reads ".LOG" loads
// unchanged and unmodified.
TEST_F(DocumentPages, RichTextFileWhoseTextStartsWithDotLogGetsNoStamp) {
  form->AddDocumentTab(docs->Write("log.rtf", "{\\rtf1\\ansi .LOG\\par more}"), false, -1, true,
                       false);
  EXPECT_EQ(Active()->Lines()[0], ".LOG");
  EXPECT_FALSE(Active()->Modified());
  EXPECT_EQ(Active()->Lines().Count(), 2);
}

// The bytes are a std::string, so a case can hold bytes above 127 or text built at start-up.
struct RoundTrip {
  const char* name;
  std::string bytes;
  // Names the case in test listings instead of its bytes.
  friend void PrintTo(const RoundTrip& c, std::ostream* os) { *os << '"' << c.name << '"'; }
};

class PlainRoundTrip : public MainWindowTest, public testing::WithParamInterface<RoundTrip> {};

// A save with no edits must write back exactly the loaded bytes. It moves the editor to the new
// name, takes its size from those bytes and clears the modified mark.
TEST_P(PlainRoundTrip, SavingAnUntouchedFileWritesItsBytesBack) {
  TmyR* editor = OpenNew("round.txt", GetParam().bytes);
  const std::string copy = docs->Path() + "copy.txt";
  editor->SaveAs(copy);
  EXPECT_EQ(ReadFile(copy), GetParam().bytes);
  EXPECT_EQ(editor->FileName, copy);
  EXPECT_EQ(editor->DiskFileSize, static_cast<int>(GetParam().bytes.size()));
  EXPECT_FALSE(editor->Modified());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PlainRoundTrip,
    testing::Values(RoundTrip{"CrLf", "line one\r\nline two\r\n"},
                    RoundTrip{"NoFinalBreak", "a\r\nb"},
                    RoundTrip{"Empty", ""},
                    RoundTrip{"HighBytes", "caf\xe9 \xe4\xf6\xfc \xa9 \x80\xff\r\n"},
                    RoundTrip{"TabsAndBlanks", "\tindented  \r\n  \r\n"},
                    RoundTrip{"ManyLines", [] {
                                std::string s;
                                for (int i = 0; i < 3000; ++i) s += "line " + std::to_string(i) + "\r\n";
                                return s;
                              }()}),
    CaseName<RoundTrip>);

// The round trip goes through the editor's own save, then opens the copy in a second page, which
// must be a different editor.
TEST_F(DocumentPages, RichTextRoundTripKeepsTextAndFormatting) {
  const std::string path =
      docs->Write("styled.rtf", "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 plain "
                                "{\\b bold} end\\par second line\\par}");
  form->AddDocumentTab(path, false, -1, true, false);
  TmyR* editor = Active();
  const std::string copy = docs->Path() + "copy.rtf";
  editor->SaveAs(copy);
  EXPECT_TRUE(IsRtfFile(copy));
  form->AddDocumentTab(copy, false, -1, true, false);
  TmyR* again = Active();
  ASSERT_NE(again, editor);
  EXPECT_EQ(again->Lines()[0], "plain bold end");
  EXPECT_EQ(again->Lines()[1], "second line");
  // "plain " is 6 characters, so positions 6 to 10 select "bold" and 0 to 5 select "plain".
  again->Select(6, 10);
  CHARFORMATA format{};
  // EM_GETCHARFORMAT needs cbSize set to know which structure it fills.
  format.cbSize = sizeof(format);
  SendMessageA(again->Handle(), EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  EXPECT_TRUE(format.dwEffects & CFE_BOLD);
  again->Select(0, 5);
  SendMessageA(again->Handle(), EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  EXPECT_FALSE(format.dwEffects & CFE_BOLD);
}

TEST_F(DocumentPages, CrLfCountsAsTwoPositions) {
  TmyR* editor = OpenNew("pos.txt", "ab\r\ncd\r\nef");
  EXPECT_EQ(editor->TextLength(), 10);
  EXPECT_EQ(editor->LineIndex(1), 4);
  EXPECT_EQ(editor->LineIndex(2), 8);
  EXPECT_EQ(editor->GetRange(4, 5), "c");
  EXPECT_EQ(editor->LineFromChar(7), 1);
  editor->Select(2, 2);
  // Two letters inserted at 2 move "c" from 4 to 6.
  editor->SetSelText("XY");
  EXPECT_EQ(editor->GetRange(6, 7), "c");
  // Selecting to -1 selects everything: 10 + 2 = 12 positions.
  editor->Select(0, -1);
  EXPECT_EQ(editor->SelLength(), 12);
}

// Turning wrap off and on again keeps the same window handle. The edit, the modified mark and the
// file fields survive the switch.
TEST_F(DocumentPages, WordWrapSwitchesWithoutRecreatingTheEditor) {
  TmyR* editor = OpenNew("wrap.txt", "some text");
  editor->SetSelStart(4);
  editor->SetSelText("!");
  const HWND window = editor->Handle();
  editor->SetWordWrap(false);
  editor->SetWordWrap(true);
  EXPECT_EQ(editor->Handle(), window);
  EXPECT_TRUE(editor->Modified());
  EXPECT_EQ(editor->FileName, docs->Path() + "wrap.txt");
  EXPECT_NE(editor->DiskFileAge, -1);
  EXPECT_EQ(editor->GetRange(0, editor->TextLength()), "some! text");
}

// GetDiskFileSize reads the file now, not the size noted at load, and gives 0 once the file is
// deleted.
TEST_F(DocumentPages, DiskFileSizeIsZeroWhenTheFileIsGone) {
  TmyR* editor = OpenNew("gone.txt", "12345");
  EXPECT_EQ(editor->GetDiskFileSize(), 5);
  DeleteFileA(editor->FileName.c_str());
  EXPECT_EQ(editor->GetDiskFileSize(), 0);
}

// One title case: fullPath sets the full-path menu item, shortName sets the short-path-name item.
struct TitleCase {
  const char* name;
  bool fullPath;
  bool shortName;
  // Names the case in test listings instead of its bytes.
  friend void PrintTo(const TitleCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }
};

class WindowTitle : public MainWindowTest, public testing::WithParamInterface<TitleCase> {};

TEST_P(WindowTitle, ShowsTheNameWithSlashesAfterTheApplicationTitle) {
  // The blanks and the length of the name make its short form differ from it, which the check on
  // "A rather long" relies on.
  const std::string path = docs->Write("A rather long file name.txt", "x");
  form->mnuFp->SetChecked(GetParam().fullPath);
  form->mnuShortPathName->SetChecked(GetParam().shortName);
  form->SetWindowTitle(path);
  // The expected title is built in the same order as the program's: short form first, then the
  // file name cut out of it.
  std::string shown = GetParam().shortName ? MakeShortPath(path) : path;
  if (!GetParam().fullPath) shown = ExtractFileName(shown);
  EXPECT_EQ(form->Caption(), "Quillory - [" + Slashed(shown) + "]");
  EXPECT_EQ(form->Caption().find('\\'), std::string::npos);
  if (GetParam().shortName) {
    EXPECT_EQ(form->Caption().find("A rather long"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(Options, WindowTitle,
                         testing::Values(TitleCase{"FullPath", true, false},
                                         TitleCase{"NameOnly", false, false},
                                         TitleCase{"ShortName", false, true},
                                         TitleCase{"ShortFullPath", true, true}),
                         CaseName<TitleCase>);

TEST_F(DocumentPages, EmptyNameShowsTheApplicationTitleAlone) {
  form->SetWindowTitle("C:\\x\\y.txt");
  // Setting a name first shows that an empty name replaces the old title rather than keeping it.
  form->SetWindowTitle("");
  EXPECT_EQ(form->Caption(), "Quillory");
}

// The full-path item starts checked, since the opened file's whole path is in the title. Each
// click flips it and retitles at once.
TEST_F(DocumentPages, FullPathOptionRetitlesANamedDocumentAtOnce) {
  TmyR* editor = OpenNew("t.txt", "x");
  EXPECT_EQ(form->Caption(), "Quillory - [" + Slashed(editor->FileName) + "]");
  form->mnuFp->Click();
  EXPECT_FALSE(form->mnuFp->Checked());
  EXPECT_EQ(form->Caption(), "Quillory - [t.txt]");
  form->mnuFp->Click();
  EXPECT_EQ(form->Caption(), "Quillory - [" + Slashed(editor->FileName) + "]");
}

}  // namespace

namespace {

// Files too large for the control's memory are refused before they go in, with the reason, instead
// of running the process out of memory half way, and the program goes on: a long file, and a file of short lines
// with tabs, which takes the control far more memory than its size says.
struct TooLargeCase {
  const char* name;
  const char* file;
  std::string (*bytes)();
};

const TooLargeCase kTooLarge[] = {
    {"LongFile", "huge.txt",
     [] {
       // 32 MiB of 'x' with a line feed at 80, 161, 242 and so on, which gives lines of 80
       // letters.
       std::string big(32u << 20, 'x');
       for (size_t i = 80; i < big.size(); i += 81) big[i] = '\n';
       return big;
     }},
    {"ShortTabbedLines", "short.h",
     [] {
       std::string lines;
       while (lines.size() < (8u << 20)) lines += "\t0,\n";
       return lines;
     }},
    // Punctuation between words takes the control many times what letters take (6 MB of these
    // lines: more than 4 GB), which a count of characters and lines does not see.
    {"TagDenseLines", "tags.html",
     [] {
       std::string lines;
       while (lines.size() < (6u << 20)) lines += "<b>x</b><i>y</i>\r\n";
       return lines;
     }},
};

class TooLargeFile : public MainWindowTest, public testing::WithParamInterface<TooLargeCase> {};

// After the refusal the first page must still be the only page, still active and still holding its
// text.
TEST_P(TooLargeFile, IsRefusedAndTheProgramGoesOn) {
  TmyR* first = OpenNew("small.txt", "small");
  const std::string path = docs->Write(GetParam().file, GetParam().bytes());
  // The reason, not the message of a file that cannot be read.
  prompts->ExpectMessage("Not enough memory to load \"" + path + "\".", "Quillory", IDOK);
  form->OpenFile(path, true);
  EXPECT_EQ(form->pc1->PageCount(), 1);
  EXPECT_EQ(Active(), first);
  EXPECT_EQ(first->GetRange(0, first->TextLength()), "small");
}

INSTANTIATE_TEST_SUITE_P(Files, TooLargeFile, testing::ValuesIn(kTooLarge),
                         CaseName<TooLargeCase>);

}  // namespace

namespace {

using MainWindow = MainWindowTest;

// Minimizing makes the application window iconic and hides the main form, which itself never
// becomes iconic. Restore shows the form again.
TEST_F(MainWindow, MinimizeSendsTheWholeProgramToTheTaskBarAndRestoreBringsItBack) {
  ASSERT_TRUE(IsWindowVisible(form->Handle()));
  SendMessageA(form->Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
  Pump();
  EXPECT_TRUE(IsIconic(ui::App().Handle()));
  EXPECT_FALSE(IsIconic(form->Handle())) << "only the application window is minimized";
  EXPECT_FALSE(IsWindowVisible(form->Handle())) << "the owner's minimize hides the main window";
  SendMessageA(form->Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
  Pump();
  EXPECT_FALSE(IsIconic(ui::App().Handle()));
  EXPECT_TRUE(IsWindowVisible(form->Handle()));
}

// Cursor slot 6 of the screen must hold the cursor resource "CRLOAD" from the program's own
// module, not the system arrow.
TEST_F(MainWindow, BusyCursorIsTheProgramsOwnCursorResourceInSlotSix) {
  EXPECT_EQ(form->BusyCursor, 6);
  HCURSOR own = LoadCursorA(GetModuleHandleA(nullptr), "CRLOAD");
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(ui::TheScreen().Cursors(6), own);
  EXPECT_NE(ui::TheScreen().Cursors(6), LoadCursor(nullptr, IDC_ARROW));
}

// Fresh window: 15 recent-list slots already present, no editor, no pages, and counters at their
// starting values.
TEST_F(MainWindow, StartsWithTheDefaultsOfItsFieldsAndTheBuiltInFilters) {
  EXPECT_EQ(form->MruCount, 15);
  EXPECT_EQ(form->MruList->Count(), 15);
  EXPECT_FALSE(form->OptionFlags.WrapNewDocuments) << "start-up takes it from the settings";
  EXPECT_EQ(form->ImeIndicator, 43);
  EXPECT_EQ(form->HtmlBarClipFile, "hbctt.ini");
  EXPECT_EQ(form->PreviewTempFile, "tp~_~$0.htm");
  EXPECT_EQ(form->UntitledCount, 1);
  EXPECT_EQ(form->PageCounter, 0);
  EXPECT_EQ(form->CurEditor, nullptr);
  EXPECT_EQ(form->Caption(), "Quillory");
  // 29 characters cover "Text Files (*.txt)" (18), "|*.txt" (6) and "|HTML" (5). Filters are
  // description|pattern pairs.
  EXPECT_EQ(form->OpenDialog1.Filter.substr(0, 29), "Text Files (*.txt)|*.txt|HTML");
  EXPECT_NE(form->SaveDialog1.Filter.find("|Java Scripts (*.js)|*.js|VBS Files"), std::string::npos);
  EXPECT_NE(form->OpenDialog1.Filter.find("|Java Files (*.js,*.java)|*.js; *.java|VBS"),
            std::string::npos);
  EXPECT_EQ(form->StatusBar1->PanelCount(), 10);
  // Without documents start-up empties the document panels and shows page "0".
  EXPECT_EQ(form->StatusBar1->PanelText(7), "");
  EXPECT_EQ(form->StatusBar1->PanelText(8), "");
  EXPECT_EQ(form->StatusBar1->PanelText(9), "0");
}

}  // namespace

namespace {

// Lines enough to pass the size up to which the editor deletes its text in place, so that a whole
// new text goes into a fresh control window.
std::string LargeText(const std::string& first, const std::string& word) {
  // The first line is given, then numbered lines until the text reaches 64 KiB.
  std::string text = first + "\r\n";
  for (int i = 0; text.size() < (64u << 10); ++i)
    text += word + " " + std::to_string(i) + " the quick brown fox\r\n";
  // One line far wider than the page: wrapped, it takes several rows.
  text += std::string(3000, 'w') + "\r\nend";
  return text;
}

// EM_GETLINECOUNT counts display rows, so with wrap on, the 3000-letter line adds several rows.
int Rows(const TmyR* editor) {
  return static_cast<int>(SendMessageA(editor->Handle(), EM_GETLINECOUNT, 0, 0));
}

// What a reload or a whole new text must leave as it was: the editor is the same object, still
// the one control of its page and filling it, bound to its window, with the font, colour, wrap
// and event mask it had, and with the keyboard focus, so that typing still reaches the program.
class EditorKeepsItself : public MainWindowTest {
 protected:
  // Gives the editor settings that differ from the defaults. It records the event mask and window
  // so ExpectKept can see whether they came through.
  TmyR* Prepare(const std::string& text, bool wrap) {
    TmyR* editor = OpenNew("big.txt", text);
    ui::Font font = editor->GetFont();
    font.Name = "Courier New";
    font.Size = 14;
    font.Bold = true;
    editor->SetFont(font);
    editor->SetBackColor(RGB(10, 20, 30));
    editor->SetWordWrap(wrap);
    editor->SetFocus();
    mask = static_cast<DWORD>(SendMessageA(editor->Handle(), EM_GETEVENTMASK, 0, 0));
    window = editor->Handle();
    return editor;
  }

  // Checks the editor after a whole new text went in by the fresh-window road. The old window must
  // be destroyed, and the new one must be the page's only control, mapped back to the same object.
  void ExpectKept(TmyR* editor, bool wrap) {
    EXPECT_EQ(Active(), editor);
    ASSERT_NE(editor->Handle(), window) << "the text went in by the fresh-window road";
    EXPECT_FALSE(IsWindow(window));
    ui::TabSheet* page = form->pc1->ActivePage();
    ASSERT_EQ(page->Controls().size(), 1u);
    EXPECT_EQ(page->Controls()[0], editor);
    EXPECT_EQ(GetParent(editor->Handle()), page->Handle());
    EXPECT_EQ(ui::Control::FromHandle(editor->Handle()), editor);
    EXPECT_EQ(editor->GetAlign(), ui::Align::Client);
    const RECT area = page->ClientRect(), bounds = editor->BoundsRect();
    EXPECT_TRUE(EqualRect(&area, &bounds));
    EXPECT_TRUE(IsWindowVisible(editor->Handle()));
    EXPECT_EQ(GetFocus(), editor->Handle());

    CHARFORMATA format{};
    format.cbSize = sizeof(format);
    SendMessageA(editor->Handle(), EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
    EXPECT_STREQ(format.szFaceName, "Courier New");
    // Size 14 points is 280 twips, 20 twips to a point.
    EXPECT_EQ(format.yHeight, 14 * 20);
    EXPECT_TRUE(format.dwEffects & CFE_BOLD);
    // Setting the colour answers the one it replaces.
    EXPECT_EQ(SendMessageA(editor->Handle(), EM_SETBKGNDCOLOR, 0, RGB(10, 20, 30)), RGB(10, 20, 30));
    // The event mask must match the one recorded before, or the program would stop hearing change
    // and selection events.
    EXPECT_EQ(static_cast<DWORD>(SendMessageA(editor->Handle(), EM_GETEVENTMASK, 0, 0)), mask);
    // The text limit must be set again on the new window.
    EXPECT_EQ(SendMessageA(editor->Handle(), EM_GETLIMITTEXT, 0, 0), 0x7FFFFFF0);
    EXPECT_EQ(editor->WordWrap(), wrap);
    const std::string text = editor->GetRange(0, editor->TextLength());
    // LargeText ends in "end" with no break, so paragraphs are the line feeds plus one. Only
    // wrapping can make the rows outnumber them.
    const int paragraphs = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    if (wrap) EXPECT_GT(Rows(editor), paragraphs);
    else EXPECT_EQ(Rows(editor), paragraphs);
  }

  // Types a letter where the caret is, as the keyboard would, and checks that the program saw it.
  void ExpectTypingReachesTheProgram(TmyR* editor) {
    // The caret goes to the start, so the typed letter becomes the first character.
    editor->Select(0, 0);
    Pump();
    // The character goes to whatever window has the focus. If the editor had lost it, the letter
    // would land elsewhere and the checks below would fail.
    SendMessageA(GetFocus(), WM_CHAR, 'x', 1);
    Pump();
    EXPECT_EQ(editor->GetRange(0, 1), "x");
    EXPECT_TRUE(editor->Modified());
    EXPECT_TRUE(form->btnSave->Enabled()) << "the change event reached the program";
    EXPECT_EQ(form->StatusBar1->PanelText(2), "1:2") << "the selection event reached the program";
  }

  // The event mask and window that Prepare recorded, read by ExpectKept.
  DWORD mask = 0;
  HWND window = nullptr;
};

// One reload case: whether wrap is on, and whether the text starts with ".LOG".
struct ReloadCase {
  const char* name;
  bool wrap;
  bool log;
  // Names the case in test listings.
  friend void PrintTo(const ReloadCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }
};

class LargeReload : public EditorKeepsItself, public testing::WithParamInterface<ReloadCase> {};

TEST_P(LargeReload, ReloadKeepsTheEditorItsSettingsAndItsFileFields) {
  const bool wrap = GetParam().wrap, log = GetParam().log;
  // Both texts are LargeText, so the reload takes the fresh-window road.
  TmyR* editor = Prepare(LargeText(log ? ".LOG" : "first", "old"), wrap);
  // Marks set before the reload to show the reload leaves them as they were.
  editor->IsBinary = true;
  editor->InsertMode = false;
  const std::string text = LargeText(log ? ".LOG" : "again", "new");
  const std::string path = docs->Write("big.txt", text);
  // A ".LOG" text was stamped at load and is modified, so reloading asks first; IDNO drops the
  // stamp.
  if (log) {
    prompts->ExpectMessage("Save changes before reloading the current file ?", "Open - Quillory",
                           IDNO);
  }
  form->OpenFile(path, true);
  Pump();
  ExpectKept(editor, wrap);
  const std::string shown = editor->GetRange(0, editor->TextLength());
  EXPECT_EQ(shown.substr(0, text.size()), text);
  EXPECT_EQ(editor->FileName, path);
  EXPECT_EQ(editor->DiskFileSize, static_cast<int>(text.size()));
  EXPECT_EQ(editor->DiskFileAge, FileAge(path));
  EXPECT_TRUE(editor->IsBinary) << "a reload leaves the binary mark alone";
  EXPECT_FALSE(editor->InsertMode);
  if (log) {
    // The stamp line goes at the end and leaves the document modified, the caret after it.
    EXPECT_GT(shown.size(), text.size() + 4);
    EXPECT_TRUE(editor->Modified());
    EXPECT_EQ(editor->SelStart(), editor->TextLength());
    // Line and column are one-based: the caret's line plus one, and its offset from the start of
    // that line plus one.
    EXPECT_EQ(form->StatusBar1->PanelText(2),
              std::to_string(editor->LineFromChar(editor->TextLength()) + 1) + ":" +
                  std::to_string(editor->TextLength() -
                                 editor->LineIndex(editor->LineFromChar(editor->TextLength())) + 1));
  } else {
    EXPECT_EQ(shown, text);
    EXPECT_FALSE(editor->Modified());
    EXPECT_EQ(editor->SelStart(), 0);
  }
  ExpectTypingReachesTheProgram(editor);
}

INSTANTIATE_TEST_SUITE_P(Settings, LargeReload,
                         testing::Values(ReloadCase{"WrapOn", true, false},
                                         ReloadCase{"WrapOff", false, false},
                                         ReloadCase{"LogFile", true, true}),
                         CaseName<ReloadCase>);

// A reload of rich text over 64 KiB goes into a fresh window, and must stay rich text with its
// bold and no modified mark.
TEST_F(EditorKeepsItself, LargeRichTextReloadStaysRichText) {
  std::string rtf = "{\\rtf1\\ansi ";
  while (rtf.size() < (64u << 10)) rtf += "{\\b bold} plain\\par ";
  rtf += "last}";
  const std::string path = docs->Write("big.rtf", rtf);
  form->AddDocumentTab(path, false, -1, true, false);
  TmyR* editor = Active();
  const HWND first = editor->Handle();
  form->OpenFile(path, true);
  EXPECT_EQ(Active(), editor);
  EXPECT_NE(editor->Handle(), first);
  EXPECT_FALSE(editor->PlainText);
  EXPECT_EQ(editor->Lines()[0], "bold plain");
  editor->Select(0, 4);
  CHARFORMATA format{};
  format.cbSize = sizeof(format);
  SendMessageA(editor->Handle(), EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  EXPECT_TRUE(format.dwEffects & CFE_BOLD);
  EXPECT_FALSE(editor->Modified());
}

struct WholeTextCase {
  const char* name;
  std::string before;
  std::string after;
  // Names the case in test listings.
  friend void PrintTo(const WholeTextCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }
};

class WholeText : public EditorKeepsItself, public testing::WithParamInterface<WholeTextCase> {};

TEST_P(WholeText, ReplacesEverythingAsOneEditThatTheProgramSees) {
  // A whole new text must raise exactly one change and one selection event, keep the focus and
  // leave the caret at the end.
  TmyR* editor = OpenNew("text.txt", GetParam().before);
  editor->SetFocus();
  const HWND before = editor->Handle();
  int changes = 0, selections = 0;
  editor->OnChange = [&](ui::Component*) { ++changes; };
  editor->OnSelectionChange = [&](ui::Component*) { ++selections; };
  editor->SetWholeText(GetParam().after);
  EXPECT_EQ(editor->GetRange(0, editor->TextLength()), GetParam().after);
  EXPECT_TRUE(editor->Modified());
  EXPECT_EQ(editor->SelStart(), editor->TextLength());
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(selections, 1);
  EXPECT_EQ(GetFocus(), editor->Handle());
  EXPECT_EQ(form->pc1->ActivePage()->Controls().size(), 1u);
  // Small texts are replaced in place, large ones in a fresh window.
  EXPECT_EQ(editor->Handle() == before, GetParam().before.size() < (16u << 10));
  // Typing afterwards raises the second change event only if the events are still hooked.
  SendMessageA(GetFocus(), WM_CHAR, 'z', 1);
  EXPECT_EQ(changes, 2) << "typing after it still reaches the events";
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, WholeText,
    testing::Values(WholeTextCase{"SmallByText", "small", "new\r\ntext"},
                    WholeTextCase{"LargeByText", LargeText("first", "old"), "new\r\ntext"},
                    WholeTextCase{"LargeByLarge", LargeText("first", "old"), LargeText("x", "new")},
                    WholeTextCase{"LargeByNothing", LargeText("first", "old"), ""}),
    CaseName<WholeTextCase>);

// Prepare's settings must survive SetWholeText as they survive a large reload.
TEST_F(EditorKeepsItself, WholeTextKeepsEverySetting) {
  TmyR* editor = Prepare(LargeText("first", "old"), false);
  editor->SetWholeText(LargeText("second", "new"));
  ExpectKept(editor, false);
  ExpectTypingReachesTheProgram(editor);
}

}  // namespace

namespace {

using testing_support::kCtrl;
using testing_support::PressKey;
using testing_support::TypeText;

// Lines with tabs in every place a tab can stand, CR LF ended, with a lone LF now and then, bytes
// above 127 and a last line without a break; long enough to go in in several pieces.
std::string TabbedText() {
  // Lines until 600 KiB. At 0, then every 97th line, an extra line of tabs; at 0, then every 101st
  // line, a line ended by LF alone.
  std::string text;
  for (int i = 0; text.size() < (600u << 10); ++i) {
    text += "\tcase " + std::to_string(i) + ":\t\treturn\t0x" + std::to_string(i * 7) + ";\t/* \xe9t\xe9 */\r\n";
    if (i % 97 == 0) text += "\t\t\t\r\n";
    if (i % 101 == 0) text += "lone\tline feed\n";
  }
  return text + "\tlast\tline\t";
}

// The ways a text can enter a document: open, reload, whole-text replacement in place or into a
// fresh window, or a selection replaced without undo.
enum class Road { Open, ReloadInPlace, ReloadIntoFreshWindow, WholeTextInPlace, WholeTextFreshWindow, SelectionWithoutUndo };

struct TabsCase {
  const char* name;
  Road road;
  // Names the case in test listings.
  friend void PrintTo(const TabsCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }
};

class TabbedTextRoads : public MainWindowTest, public testing::WithParamInterface<TabsCase> {};

// Whatever road a text takes into a document, its tabs stay tabs and its line breaks stay as they
// were; and the document notes undo steps again afterwards, so that Ctrl+Z takes back what is
// typed next and no more.
TEST_P(TabbedTextRoads, TextGoesInByteForByteAndUndoWorksAfterIt) {
  const std::string text = TabbedText();
  std::string expected = text;
  TmyR* editor = nullptr;
  switch (GetParam().road) {
    case Road::Open:
      editor = OpenNew("tabs.txt", text);
      break;
    case Road::ReloadInPlace:
    case Road::ReloadIntoFreshWindow: {
      // A small old text is reloaded in place. A LargeText one is reloaded into a fresh window,
      // which the handle check confirms.
      const bool large = GetParam().road == Road::ReloadIntoFreshWindow;
      editor = OpenNew("tabs.txt", large ? LargeText("old", "old") : "old\ttext\r\n");
      const HWND before = editor->Handle();
      form->OpenFile(docs->Write("tabs.txt", text), true);
      Pump();
      ASSERT_EQ(Active(), editor);
      EXPECT_EQ(editor->Handle() != before, large);
      break;
    }
    case Road::WholeTextInPlace:
    case Road::WholeTextFreshWindow: {
      const bool large = GetParam().road == Road::WholeTextFreshWindow;
      editor = OpenNew("tabs.txt", large ? LargeText("old", "old") : "old\ttext\r\n");
      const HWND before = editor->Handle();
      editor->SetWholeText(text);
      EXPECT_EQ(editor->Handle() != before, large);
      break;
    }
    case Road::SelectionWithoutUndo:
      editor = OpenNew("tabs.txt", "first\t\r\nmiddle\r\n\tlast");
      // 8 to 14 selects "middle", after "first", the tab and CR LF, and before the next CR LF.
      editor->Select(8, 14);
      editor->SetSelTextNoUndo(text);
      expected = "first\t\r\n" + text + "\r\n\tlast";
      break;
  }
  ASSERT_NE(editor, nullptr);
  // The length must match first, so the text comparison below compares like sizes.
  ASSERT_EQ(editor->TextLength(), static_cast<int>(expected.size()));
  // A true-or-false check keeps a failure from printing both 600 KiB texts.
  EXPECT_TRUE(editor->GetRange(0, editor->TextLength()) == expected)
      << "the document shows other bytes than it was given";

  editor->SetFocus();
  const int end = editor->TextLength();
  editor->Select(end, end);
  // One letter typed at the end is the only step the following Ctrl+Z may take back.
  TypeText("q");
  ASSERT_EQ(editor->GetRange(end, end + 1), "q");
  PressKey('Z', kCtrl);
  EXPECT_EQ(editor->TextLength(), end) << "Ctrl+Z took back the typed letter";
  // A second Ctrl+Z must find nothing from the way the text went in, so the document still equals
  // the expected text.
  PressKey('Z', kCtrl);
  EXPECT_TRUE(editor->GetRange(0, editor->TextLength()) == expected)
      << "a second Ctrl+Z found nothing more to take back";
}

INSTANTIATE_TEST_SUITE_P(
    Roads, TabbedTextRoads,
    testing::Values(TabsCase{"Open", Road::Open}, TabsCase{"ReloadInPlace", Road::ReloadInPlace},
                    TabsCase{"ReloadIntoFreshWindow", Road::ReloadIntoFreshWindow},
                    TabsCase{"WholeTextInPlace", Road::WholeTextInPlace},
                    TabsCase{"WholeTextFreshWindow", Road::WholeTextFreshWindow},
                    TabsCase{"SelectionWithoutUndo", Road::SelectionWithoutUndo}),
    CaseName<TabsCase>);

}  // namespace
