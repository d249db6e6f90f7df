/*
 * Tests printing from the main window under Wine. Jobs go to a print queue that drops PDF files
 * into a build folder, and the tests read those PDFs back with Linux tools. The Printing fixture
 * records the PDFs already in that folder at set-up. NextPrintout polls for a file outside that
 * record, adds it, and reads the file's title, page count and text through RunShell. Each test
 * scripts the dialog's answer with ExpectPrintDialog before the key press or menu command that
 * opens it.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "app/documents/myr.h"
#include "tests/gui/harness.h"

using testing_support::MainWindowTest;
using testing_support::ReadFile;
using ui::PromptKind;

namespace {

// This checkout's print queue, which scripts/print-server.sh makes: it writes PDF files into
// build/print-out.
constexpr char kQueue[] = QUILLORY_PRINT_QUEUE;

// The Linux path of build/, from where this program lies (build/<target>/bin).
std::string BuildFolder() {
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string linux_path = path;
  // Wine shows the Linux root as drive Z:, so dropping the drive letter leaves the Linux path.
  // rfind with position 0 is a prefix test.
  if (linux_path.rfind("Z:", 0) == 0 || linux_path.rfind("z:", 0) == 0) linux_path.erase(0, 2);
  for (char& c : linux_path)
    if (c == '\\') c = '/';
  // Each pass cuts from the last slash: /home/u/q/build/x86/bin/t.exe becomes .../bin, then
  // .../x86, then /home/u/q/build.
  for (int up = 0; up < 3; ++up) linux_path.erase(linux_path.rfind('/'));
  return linux_path;
}

// Reverses BuildFolder's mapping for an absolute Linux path: /tmp/a.txt becomes Z:\tmp\a.txt.
std::string WindowsPath(const std::string& linuxPath) {
  std::string path = "Z:" + linuxPath;
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

// Runs a Linux shell command (Wine starts Linux programs too) and returns what it wrote. Wine
// hands a Linux program neither the standard handles nor a process handle that waits for it, so
// the shell writes into a file and renames it when it is done.
std::string RunShell(const std::string& command) {
  // The process id and the call counter make every output file name distinct, both within this run
  // and across concurrent test processes.
  static int counter = 0;
  const std::string out = "/tmp/quillory-print-" + std::to_string(GetCurrentProcessId()) + "-" +
                          std::to_string(++counter) + ".txt";
  // The output lands in a .part file and is renamed only after the command ends, so the final name
  // appearing marks completion. The command sits inside double quotes, which is why callers quote
  // paths with single quotes.
  std::string line = "Z:\\bin\\sh -c \"" + command + " > " + out + ".part 2>&1; mv " + out +
                     ".part " + out + "\"";
  STARTUPINFOA start{};
  start.cb = sizeof(start);
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start,
                      &process))
    return "";
  // Both handles are closed at once because completion is detected through the output file, not
  // through the process.
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  const std::string file = WindowsPath(out);
  // Polls up to 300 times at 50 ms, about fifteen seconds.
  for (int wait = 0; wait < 300 && GetFileAttributesA(file.c_str()) == INVALID_FILE_ATTRIBUTES;
       ++wait)
    Sleep(50);
  const std::string text = ReadFile(file);
  DeleteFileA(file.c_str());
  return text;
}

// Returns bare file names, not paths. The set is empty when nothing matches or the folder cannot
// be searched.
std::set<std::string> PdfFiles(const std::string& folder) {
  std::set<std::string> files;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((WindowsPath(folder) + "\\*.pdf").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return files;
  do files.insert(found.cFileName);
  while (FindNextFileA(search, &found));
  FindClose(search);
  return files;
}

// One printout: its title, page count and text.
struct Printout {
  // Stays false when no new PDF turned up within the wait, so tests assert on it before reading
  // the other fields.
  bool found = false;
  std::string title;
  int pages = 0;
  std::string text;
};

class Printing : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    out_ = BuildFolder() + "/print-out";
    before_ = PdfFiles(out_);
    // Clearing the name before and after each test keeps a printer chosen in one test, as in print
    // setup, from reaching the next.
    ui::Printer::Current().SetName("");
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    ui::Printer::Current().SetName("");
  }
  // The print dialog, answered by choosing `printer` (kept when empty) or cancelled.
  void ExpectPrintDialog(const std::string& printer, bool accept = true,
                         std::string* shown = nullptr) {
    // The handler records the name the dialog offered before changing it. Returning 1 accepts the
    // dialog and 0 cancels it. The lambda captures the pointer by value, so the caller's string
    // must outlive the prompt.
    prompts->Expect(PromptKind::Print, [=](ui::PromptRequest& request) -> INT_PTR {
      auto* dialog = static_cast<ui::PrintDialog*>(request.dialog);
      if (shown) *shown = dialog->PrinterName;
      if (!printer.empty()) dialog->PrinterName = printer;
      return accept ? 1 : 0;
    });
  }
  void Choose(ui::MenuItem* item) {
    SendMessageA(form->Handle(), WM_COMMAND, item->CommandId(), 0);
    testing_support::Pump();
  }
  // The next new PDF of the queue, waited for up to ten seconds.
  Printout NextPrintout() {
    Printout printout;
    // Up to 100 rounds, each of which sleeps 100 ms when no new file is found, about ten seconds
    // in all.
    for (int wait = 0; wait < 100; ++wait) {
      for (const std::string& file : PdfFiles(out_)) {
        if (before_.count(file)) continue;
        // Recording the file stops both later calls and NoNewPrintout from counting it again.
        before_.insert(file);
        const std::string path = out_ + "/" + file;
        Sleep(500);  // the file is complete shortly after it appears
        const std::string info = RunShell("pdfinfo '" + path + "'");
        printout.found = true;
        const size_t title = info.find("Title:");
        if (title != std::string::npos) {
          // "Title:" is six characters, so the search starts just past the colon and skips the
          // padding: "Title:     C:\a.txt\n" gives C:\a.txt.
          const size_t start = info.find_first_not_of(' ', title + 6);
          printout.title = info.substr(start, info.find('\n', title) - start);
        }
        const size_t pages = info.find("Pages:");
        // stoi skips leading spaces and stops at the newline: "Pages:   4\n" gives 4.
        if (pages != std::string::npos) printout.pages = std::stoi(info.substr(pages + 6));
        // The trailing "-" sends the text to standard output, which RunShell captures.
        printout.text = RunShell("pdftotext -layout '" + path + "' -");
        return printout;
      }
      Sleep(100);
    }
    return printout;
  }
  // Unlike NextPrintout, this leaves before_ unchanged and only reports whether any unrecorded PDF
  // exists after the wait.
  bool NoNewPrintout(DWORD milliseconds) {
    Sleep(milliseconds);
    for (const std::string& file : PdfFiles(out_))
      if (!before_.count(file)) return false;
    return true;
  }
  static std::string Lines(int count) {
    std::string text;
    for (int n = 1; n <= count; ++n) text += "line " + std::to_string(n) + " of the printout\r\n";
    return text;
  }

  std::string out_;
  std::set<std::string> before_;
};

TEST_F(Printing, CtrlPWithoutADocumentDoesNothing) {
  ASSERT_EQ(form->pc1->PageCount(), 0);
  SetFocus(form->Handle());
  testing_support::PressKey('P', testing_support::kCtrl);  // a print dialog would fail the test
  // With no page open, the Print item must also be hidden.
  EXPECT_FALSE(form->mnuPrint->Visible());
}

TEST_F(Printing, ACancelledDialogPrintsNothing) {
  OpenNew("a.txt", "text");
  // Passing false makes the dialog return 0, which cancels it. NoNewPrintout then gives the
  // program 1.5 seconds to produce nothing.
  ExpectPrintDialog(kQueue, false);
  testing_support::PressKey('P', testing_support::kCtrl);
  EXPECT_TRUE(NoNewPrintout(1500));
}

// named chooses between a document opened from a file and an untitled one made with New. PrintTo
// gives gtest the case name for its messages.
struct PrintCase {
  const char* name;
  bool named;
  friend void PrintTo(const PrintCase& c, std::ostream* os) { *os << c.name; }
};

class PrintDocument : public Printing, public testing::WithParamInterface<PrintCase> {};

TEST_P(PrintDocument, SendsEveryLineUnderTheDocumentPathAsTitle) {
  TmyR* editor = nullptr;
  if (GetParam().named) {
    editor = OpenNew("printed.txt", Lines(200));
  } else {
    form->mnuNewClick(form);
    editor = Active();
    editor->SetSelText(Lines(200));
  }
  ASSERT_NE(editor, nullptr);
  ExpectPrintDialog(kQueue);
  testing_support::PressKey('P', testing_support::kCtrl);
  const Printout printout = NextPrintout();
  ASSERT_TRUE(printout.found);
  // For both named and untitled documents, the PDF title must equal the editor's FileName.
  EXPECT_EQ(printout.title, editor->FileName);
  EXPECT_GE(printout.pages, 3) << "200 lines take several pages";
  // The first lines, a middle line and the last two lines are checked, so text lost at the start,
  // at page breaks or at the end would show.
  for (int n : {1, 2, 100, 199, 200})
    EXPECT_NE(printout.text.find("line " + std::to_string(n) + " of the printout"),
              std::string::npos)
        << n;
}

INSTANTIATE_TEST_SUITE_P(Documents, PrintDocument,
                         testing::Values(PrintCase{"Named", true}, PrintCase{"Untitled", false}),
                         [](const testing::TestParamInfo<PrintCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(Printing, ARefusedJobIsReportedAndTheNextOnePrints) {
  OpenNew("refused.txt", "refused text");
  // A printer name the queue does not know. The refusal must be reported once and print nothing,
  // and the second attempt on the real queue shows that printing still works afterwards.
  ExpectPrintDialog("No Such Printer");
  prompts->ExpectMessage("There is no printer to print on.", "Quillory", IDOK);
  Choose(form->mnuPrint);
  EXPECT_TRUE(NoNewPrintout(1000));
  ExpectPrintDialog(kQueue);
  Choose(form->mnuPrint);
  const Printout printout = NextPrintout();
  ASSERT_TRUE(printout.found);
  EXPECT_NE(printout.text.find("refused text"), std::string::npos);
}

TEST_F(Printing, PrintSetupChoosesThePrinterThatPrintUses) {
  OpenNew("setup.txt", "chosen in setup");
  // The setup dialog is scripted the same way: it sets the queue's name and returns 1.
  prompts->Expect(PromptKind::PrinterSetup, [](ui::PromptRequest& request) -> INT_PTR {
    static_cast<ui::PrintDialog*>(request.dialog)->PrinterName = kQueue;
    return 1;
  });
  Choose(form->mnuPrintSetup);
  std::string shown;
  // An empty name leaves the offered printer unchanged, so the job goes wherever print setup
  // pointed and shown records that name.
  ExpectPrintDialog("", true, &shown);
  Choose(form->mnuPrint);
  EXPECT_EQ(shown, kQueue);
  const Printout printout = NextPrintout();
  ASSERT_TRUE(printout.found);
  EXPECT_NE(printout.text.find("chosen in setup"), std::string::npos);
}

}  // namespace
