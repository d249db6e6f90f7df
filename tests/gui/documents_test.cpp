/*
 * Exercises the main window's document pages through the MainWindowTest fixture's form, its docs
 * folder and its prompts. The covered paths are adding tabs, opening files into new or blank
 * pages, refusing binary, missing, locked or oversized files, reloading open files, .LOG time
 * stamps, plain and rich text round trips, character positions, word wrap, window titles and the
 * start-up state. Where a dialog is expected, the test queues it on prompts before the call that
 * shows it, and the queued answer decides which way the code goes. Each test starts from the
 * fixture's fresh window.
 */
#include <richedit.h>

#include <gtest/gtest.h>

#include <ostream>

#include "case_name.h"
#include "edit/myr.h"
#include "file_checks.h"
#include "harness.h"
#include "paths.h"

using testing_support::LockedFile;
using testing_support::MainWindowTest;
using testing_support::Pump;
using testing_support::ReadFile;

namespace {

using DocumentPages = MainWindowTest;

// Window captions show the path with forward slashes, so expected captions are built from a
// converted copy.
std::string Slashed(std::string path) {
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

// Page names come from a counter. Page1 is deleted, and the next page is still named Page2, so a
// name is never used twice; it takes Page1's place in the tab order.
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

TEST_F(DocumentPages, NewUntitledPageIsActivePlainUnmodifiedWithTheIconItWasGiven) {
  // The third argument is the icon index, here 0, and it shows up as the page's ImageIndex.
  form->AddDocumentTab("Untitled1", true, 0, false, false);
  ASSERT_EQ(form->pc1->PageCount(), 1);
  TmyR* editor = Active();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(form->CurEditor, editor);
  EXPECT_TRUE(editor->PlainText);
  EXPECT_FALSE(editor->Modified());
  EXPECT_TRUE(editor->FileName.empty());
  // -1 is the age of a document that has no file on disk.
  EXPECT_EQ(editor->DiskFileAge, -1);
  EXPECT_EQ(form->pc1->ActivePage()->ImageIndex(), 0);
  EXPECT_TRUE(form->pc1->Visible());
  EXPECT_EQ(form->Caption(), "Quillory - [Untitled1]");
}

TEST_F(DocumentPages, LoadedFileGetsItsNameSizeAgeAndExtensionIcon) {
  TmyR* editor = OpenNew("notes.TXT", "hello\r\nworld");
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->FileName, docs->Path() + "notes.TXT");
  // "hello\r\nworld" is 5 + 2 + 5 = 12 bytes.
  EXPECT_EQ(editor->DiskFileSize, 12);
  EXPECT_EQ(editor->DiskFileAge, FileAge(editor->FileName));
  EXPECT_NE(editor->DiskFileAge, -1);
  EXPECT_FALSE(editor->Modified());
  EXPECT_EQ(form->pc1->ActivePage()->Caption(), "notes.TXT");
  EXPECT_EQ(form->pc1->ActivePage()->ImageIndex(), 5);
  // The CRLF splits the text into two lines, and neither line keeps the break.
  ASSERT_EQ(editor->Lines().Count(), 2);
  EXPECT_EQ(editor->Lines()[1], "world");
}

TEST_F(DocumentPages, RichTextWithAnotherExtensionShowsThatExtensionsIconInANewTab) {
  // A new tab keeps the icon it was given (-1) even though the content is parsed as rich text.
  form->AddDocumentTab(docs->Write("letter.doc", "{\\rtf1\\ansi hi}"), false, -1, true, false);
  EXPECT_EQ(form->pc1->ActivePage()->ImageIndex(), -1);
  EXPECT_FALSE(Active()->PlainText);
}

TEST_F(DocumentPages, RichTextWithAnotherExtensionShowsTheRtfIconInTheBlankPage) {
  form->AddDocumentTab("Untitled1", true, 0, false, false);
  // Loading into the blank page sets that page's icon from the content, which is rich text despite
  // the .doc name, so it differs from the -1 of the new-tab case.
  form->OpenInBlankTab(docs->Write("letter.doc", "{\\rtf1\\ansi hi}"));
  EXPECT_EQ(form->pc1->ActivePage()->ImageIndex(), 31);
  EXPECT_FALSE(Active()->PlainText);
  EXPECT_EQ(Active()->Lines()[0], "hi");
}

// The empty Untitled page is reused instead of adding a tab, and the file becomes the first entry
// of the recent list.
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
  // The length 5 keeps the NUL byte; a std::string built from a plain C string would stop before
  // it.
  const std::string path = docs->Write("data.bin", std::string("ab\0cd", 5));
  // IDNO leaves no page open; the second open answers IDYES and gets a page marked binary.
  prompts->ExpectBinaryFileQuestion(path, IDNO);
  form->OpenFile(path, true);
  EXPECT_EQ(form->pc1->PageCount(), 0);
  prompts->ExpectBinaryFileQuestion(path, IDYES);
  form->OpenFile(path, true);
  ASSERT_EQ(form->pc1->PageCount(), 1);
  EXPECT_TRUE(Active()->IsBinary);
}

// A failed open adds no page, and the recent list still starts with the last file that did open.
TEST_F(DocumentPages, MissingFileIsReportedAndChangesNothing) {
  OpenNew("present.txt", "x");
  const std::string missing = docs->Path() + "absent.txt";
  prompts->ExpectOpenFailure(missing);
  form->OpenFile(missing, true);
  EXPECT_EQ(form->pc1->PageCount(), 1);
  EXPECT_EQ((*form->MruList)[0], docs->Path() + "present.txt");
}

// A locked file must not leave a page carrying its name, because saving that page could overwrite
// the file. The caption and active page must still be those of first.txt.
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
  for (int i = 0; i < form->pc1->PageCount(); ++i)
    EXPECT_NE(form->EditorOfPage(i)->FileName, path);
  EXPECT_EQ(ReadFile(path), "precious");
}

// The lock is held until the test ends. The failed open leaves the blank page untitled and with no
// text.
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

// Three cases. An unmodified open file is reloaded without a question. A modified one answered
// IDNO drops the edit and reloads "two". Answered IDYES, it saves first, so the disk gets "kept "
// followed by "two".
TEST_F(DocumentPages, AlreadyOpenFileIsReloadedAndAModifiedOneAsksFirst) {
  TmyR* editor = OpenNew("again.txt", "one");
  docs->Write("again.txt", "two");
  form->OpenFile(editor->FileName, true);
  EXPECT_EQ(form->pc1->PageCount(), 1);
  EXPECT_EQ(editor->Lines()[0], "two");
  editor->SetSelStart(0);
  editor->SetSelText("edited ");
  prompts->ExpectMessage("Save changes before reloading the current file ?", "Open - Quillory",
                         IDNO);
  form->OpenFile(editor->FileName, true);
  EXPECT_EQ(editor->Lines()[0], "two");
  EXPECT_FALSE(editor->Modified());
  // Inserts at position 0, where the caret is after the reload, which gives "kept two".
  editor->SetSelText("kept ");
  prompts->ExpectMessage("Save changes before reloading the current file ?", "Open - Quillory",
                         IDYES);
  form->OpenFile(editor->FileName, true);
  EXPECT_EQ(ReadFile(editor->FileName), "kept two");
}

// content is the file's bytes; stamped tells whether loading is expected to add a time stamp line.
struct LogCase {
  const char* name;
  const char* content;
  bool stamped;
  // Names the case in test listings instead of its bytes.
  friend void PrintTo(const LogCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }
};

class LogStamp : public MainWindowTest, public testing::WithParamInterface<LogCase> {};

// A stamped text is the original, CRLF, a single-line stamp and CRLF. For ".LOG" the text starts
// ".LOG\r\n", the stamp runs from position 6 to two before the end, and the size check proves it
// is not empty. The stamp makes the document modified and leaves the caret at the end.
TEST_P(LogStamp, DotLogFirstLineGetsATimeStampLineOnEveryLoad) {
  TmyR* editor = OpenNew("diary.txt", GetParam().content);
  const std::string text = editor->GetRange(0, editor->TextLength());
  const std::string original = GetParam().content;
  if (!GetParam().stamped) {
    EXPECT_EQ(text, original);
    EXPECT_FALSE(editor->Modified());
    return;
  }
  ASSERT_GT(text.size(), original.size() + 4);
  EXPECT_EQ(text.substr(0, original.size() + 2), original + "\r\n");
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  const std::string stamp = text.substr(original.size() + 2, text.size() - original.size() - 4);
  EXPECT_NE(stamp.find(' '), std::string::npos) << stamp;
  EXPECT_EQ(stamp.find('\r'), std::string::npos) << stamp;
  EXPECT_TRUE(editor->Modified());
  EXPECT_EQ(editor->SelStart(), editor->TextLength());
}

// Only an upper-case ".LOG" as the whole start of the first line stamps. Lower case, the letters
// split across lines, ".LOG" on the second line, or an empty file do not.
INSTANTIATE_TEST_SUITE_P(
    FirstLines, LogStamp,
    testing::Values(LogCase{"Alone", ".LOG", true}, LogCase{"WithText", ".LOG of work\r\nday 1", true},
                    LogCase{"LowerCase", ".log\r\nx", false}, LogCase{"ThreeLetters", ".LO\r\nG", false},
                    LogCase{"SecondLine", "x\r\n.LOG", false}, LogCase{"Empty", "", false}),
    CaseName<LogCase>);

// A rich text file whose first line reads ".LOG" is not stamped; its \par gives the second line.
TEST_F(DocumentPages, RichTextFileWhoseTextStartsWithDotLogGetsNoStamp) {
  form->AddDocumentTab(docs->Write("log.rtf", "{\\rtf1\\ansi .LOG\\par more}"), false, -1, true,
                       false);
  EXPECT_EQ(Active()->Lines()[0], ".LOG");
  EXPECT_FALSE(Active()->Modified());
  EXPECT_EQ(Active()->Lines().Count(), 2);
}

struct RoundTrip {
  const char* name;
  std::string bytes;
  // Names the case in test listings instead of its bytes.
  friend void PrintTo(const RoundTrip& c, std::ostream* os) { *os << '"' << c.name << '"'; }
};

class PlainRoundTrip : public MainWindowTest, public testing::WithParamInterface<RoundTrip> {};

// SaveAs writes the loaded bytes back unchanged, renames the document to the copy, updates its
// size on disk and clears the modified flag.
TEST_P(PlainRoundTrip, SavingAnUntouchedFileWritesItsBytesBack) {
  TmyR* editor = OpenNew("round.txt", GetParam().bytes);
  const std::string copy = docs->Path() + "copy.txt";
  editor->SaveAs(copy);
  EXPECT_EQ(ReadFile(copy), GetParam().bytes);
  EXPECT_EQ(editor->FileName, copy);
  EXPECT_EQ(editor->DiskFileSize, static_cast<int>(GetParam().bytes.size()));
  EXPECT_FALSE(editor->Modified());
}

// These cover text with and without a final break, no bytes at all, bytes above 127, leading tabs
// and blank lines, and 3000 lines.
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

// Saves rich text under a new name, reopens the copy in a second tab and checks both the text and
// the bold run.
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
  // Positions 6 to 10 of "plain bold end" cover "bold", and 0 to 5 cover "plain".
  again->Select(6, 10);
  CHARFORMATA format{};
  // EM_GETCHARFORMAT needs cbSize set to pick the structure's version.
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
  editor->SetSelText("XY");
  EXPECT_EQ(editor->GetRange(6, 7), "c");
  editor->Select(0, -1);
  EXPECT_EQ(editor->SelLength(), 12);
}

// Switching wrap off and on keeps the same window handle, the modified flag, the file name, the
// age and the edited text.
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

// GetDiskFileSize reads the file again on each call: 5 while it exists, 0 once it is deleted.
TEST_F(DocumentPages, DiskFileSizeIsZeroWhenTheFileIsGone) {
  TmyR* editor = OpenNew("gone.txt", "12345");
  EXPECT_EQ(editor->GetDiskFileSize(), 5);
  DeleteFileA(editor->FileName.c_str());
  EXPECT_EQ(editor->GetDiskFileSize(), 0);
}

struct TitleCase {
  const char* name;
  bool fullPath;
  bool shortName;
  // Names the case in test listings instead of its bytes.
  friend void PrintTo(const TitleCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }
};

class WindowTitle : public MainWindowTest, public testing::WithParamInterface<TitleCase> {};

// The expected caption is built the same way: a short path when shortName is set, then only the
// file name unless fullPath is set, with backslashes turned into slashes.
TEST_P(WindowTitle, ShowsTheNameWithSlashesAfterTheApplicationTitle) {
  const std::string path = docs->Write("A rather long file name.txt", "x");
  form->mnuFp->SetChecked(GetParam().fullPath);
  form->mnuShortPathName->SetChecked(GetParam().shortName);
  form->SetWindowTitle(path);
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

// Setting an empty name after a real one leaves only the application title, with no brackets.
TEST_F(DocumentPages, EmptyNameShowsTheApplicationTitleAlone) {
  form->SetWindowTitle("C:\\x\\y.txt");
  form->SetWindowTitle("");
  EXPECT_EQ(form->Caption(), "Quillory");
}

// The option starts checked. Each click toggles it and retitles the named document at once,
// between the full path and the file name.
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

TEST_F(DocumentPages, FileTooLargeForMemoryIsRefusedAndTheProgramGoesOn) {
  TmyR* first = OpenNew("small.txt", "small");
  // 32 MiB of 'x' with a '\n' at positions 80, 161, 242 and so on, giving lines of 80 characters.
  // The test expects the open to be refused, with the first page still active and untouched.
  std::string big(32u << 20, 'x');
  for (size_t i = 80; i < big.size(); i += 81) big[i] = '\n';
  const std::string path = docs->Write("huge.txt", big);
  big.clear();
  prompts->ExpectOpenFailure(path);
  form->OpenFile(path, true);
  EXPECT_EQ(form->pc1->PageCount(), 1);
  EXPECT_EQ(Active(), first);
  EXPECT_EQ(first->GetRange(0, first->TextLength()), "small");
}

}  // namespace

namespace {

using MainWindow = MainWindowTest;

// Minimizing sends the application window to the task bar and hides the main window without making
// it iconic itself; restoring shows the main window again.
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

// The busy cursor setting is 6, and screen slot 6 holds the cursor resource loaded from the
// program, not the system arrow.
TEST_F(MainWindow, BusyCursorIsTheProgramsOwnCursorResourceInSlotSix) {
  EXPECT_EQ(form->BusyCursor, 6);
  HCURSOR own = LoadCursorA(GetModuleHandleA(nullptr), "CRLOAD");
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(ui::TheScreen().Cursors(6), own);
  EXPECT_NE(ui::TheScreen().Cursors(6), LoadCursor(nullptr, IDC_ARROW));
}

// The recent list already has MruCount entries at start-up, no page exists, the untitled counter
// is at 1 and the page counter at 0. Word wrap for new documents is off here because start-up
// takes it from the settings.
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
