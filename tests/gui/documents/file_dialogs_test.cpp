// The file dialogs as the user meets them: the options that every road gives its dialog, and the
// real common dialogs, driven from a timer while the program waits in them, as a user types a
// name into them and answers the questions they ask.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/documents/myr.h"
#include "tests/case_name.h"
#include "tests/gui/harness.h"

using testing_support::FileExists;
using testing_support::kCtrl;
using testing_support::MainWindowTest;
using testing_support::PressKey;
using testing_support::Pump;
using testing_support::ReadFile;
using testing_support::TextOf;
using ui::PromptKind;

namespace {

constexpr unsigned kOpenOptions = ui::ofHideReadOnly | ui::ofAllowMultiSelect | ui::ofEnableSizing;
constexpr unsigned kSaveOptions = ui::ofOverwritePrompt | ui::ofHideReadOnly | ui::ofEnableSizing;

// Controls of the explorer-style file dialog.
constexpr int kFileNameBox = 1148;  // the file name's combo box and the edit inside it
constexpr int kReadOnlyBox = 1040;  // "Open as read-only"

bool HasClass(HWND window, const char* name) {
  return testing_support::ClassOf(window) == name;
}

struct Search {
  const char* className;
  std::vector<HWND> found;
};

BOOL CALLBACK Collect(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<Search*>(data);
  if (HasClass(window, search->className)) search->found.push_back(window);
  return TRUE;
}

// Every window of this thread's that is of the class, children of `parent` when it is given.
std::vector<HWND> WindowsOfClass(const char* className, HWND parent = nullptr) {
  Search search{className, {}};
  WNDENUMPROC collect = Collect;
  if (parent)
    EnumChildWindows(parent, collect, reinterpret_cast<LPARAM>(&search));
  else
    EnumThreadWindows(GetCurrentThreadId(), collect, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND ChildOf(HWND dialog, const char* className, int id) {
  for (HWND child : WindowsOfClass(className, dialog))
    if (GetDlgCtrlID(child) == id) return child;
  return nullptr;
}

// The shown file dialog with this title.
HWND FileDialogTitled(const std::string& title) {
  for (HWND window : WindowsOfClass("#32770"))
    if (IsWindowVisible(window) && TextOf(window) == title && ChildOf(window, "Edit", kFileNameBox))
      return window;
  return nullptr;
}

// The question box that a dialog puts up above itself.
HWND BoxOwnedBy(HWND owner) {
  for (HWND window : WindowsOfClass("#32770"))
    if (IsWindowVisible(window) && GetWindow(window, GW_OWNER) == owner) return window;
  return nullptr;
}

std::string BoxText(HWND box) {
  std::string text;
  for (HWND child : WindowsOfClass("Static", box)) text += TextOf(child);
  return text;
}

// Types over whatever the file name box holds, key by key, as the user does.
void TypeFileName(HWND dialog, const std::string& name) {
  HWND edit = ChildOf(dialog, "Edit", kFileNameBox);
  SetFocus(edit);
  SendMessageA(edit, EM_SETSEL, 0, -1);
  for (char c : name) PostMessageA(edit, WM_CHAR, static_cast<unsigned char>(c), 1);
}

// The confirm button (Open or Save), after the typed keys.
void PressConfirm(HWND dialog) { PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0); }

// Runs steps from a timer while the program sits in a real dialog's own message loop; a step
// returns false while what it waits for is not there yet. Steps that have not all run after ten
// seconds fail the test, and every box and dialog left is then answered so that nothing hangs.
class DialogDriver {
 public:
  using Step = std::function<bool()>;
  explicit DialogDriver(std::vector<Step> steps) : steps_(steps.begin(), steps.end()) {
    current_ = this;
    timer_ = SetTimer(nullptr, 0, 50, Tick);
  }
  ~DialogDriver() {
    KillTimer(nullptr, timer_);
    current_ = nullptr;
  }
  DialogDriver(const DialogDriver&) = delete;
  DialogDriver& operator=(const DialogDriver&) = delete;
  bool Finished() const { return steps_.empty() && !timedOut_; }

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    DialogDriver* self = current_;
    if (!self || self->busy_) return;
    self->busy_ = true;
    if (!self->timedOut_ && !self->steps_.empty() && ++self->ticks_ > 200) {
      ADD_FAILURE() << "the dialog never reached step " << self->done_ + 1;
      self->timedOut_ = true;
    }
    if (self->timedOut_) {
      for (HWND window : WindowsOfClass("#32770")) {
        PostMessageA(window, WM_COMMAND, IDNO, 0);
        PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
      }
    } else if (!self->steps_.empty() && self->steps_.front()()) {
      self->steps_.pop_front();
      ++self->done_;
    }
    self->busy_ = false;
  }

  static DialogDriver* current_;
  std::deque<Step> steps_;
  UINT_PTR timer_ = 0;
  int ticks_ = 0;
  int done_ = 0;
  bool busy_ = false;
  bool timedOut_ = false;
};

DialogDriver* DialogDriver::current_ = nullptr;

class FileDialogs : public MainWindowTest {
 public:
  TForm1* Main() { return form; }
  void Command(ui::MenuItem* item) {
    SendMessageA(form->Handle(), WM_COMMAND, item->CommandId(), 0);
    Pump();
  }
  // The next file dialog is the real one.
  void ExpectRealDialog(PromptKind kind) {
    prompts->Expect(kind, [this](ui::PromptRequest& request) {
      return static_cast<ui::FileDialog*>(request.dialog)->ExecuteForReal(form->Handle());
    });
  }
  // An untitled document holding typed text.
  void TypedUntitled(const std::string& text) {
    Command(form->mnuNew);
    testing_support::TypeText(text);
  }
  void ExpectUntitledQuestion(const char* caption, int answer) {
    prompts->ExpectMessage("Save changes to \"Untitled1\"?", caption, answer);
  }
  TmyR* Named(const std::string& text) { return OpenNew("doc.txt", text); }
};

// --- the options that each road gives its dialog ---

struct OptionsCase {
  const char* name;
  PromptKind kind;
  unsigned options;
  void (*prepare)(FileDialogs& t);  // the document the command works on
  const char* question;  // caption of the save question answered Yes before the dialog, if any
  void (*start)(FileDialogs& t);
  friend void PrintTo(const OptionsCase& c, std::ostream* os) { *os << c.name; }
};

class DialogOptions : public FileDialogs, public testing::WithParamInterface<OptionsCase> {};

TEST_P(DialogOptions, EveryRoadShowsItsDialogWithTheOptionsOfThatDialog) {
  const OptionsCase& c = GetParam();
  c.prepare(*this);
  if (c.question) ExpectUntitledQuestion(c.question, IDYES);
  ui::FileDialog seen(c.kind == PromptKind::SaveFile);
  prompts->ExpectFileDialog(c.kind, {}, &seen);
  // The exit asks again about a document whose dialog was cancelled: Cancel keeps the program.
  if (c.question && std::strcmp(c.question, "Exit - Quillory") == 0)
    ExpectUntitledQuestion(c.question, IDCANCEL);
  c.start(*this);
  Pump();
  prompts->VerifyAllShown();
  EXPECT_EQ(seen.Options, c.options);
}

void NoDocument(FileDialogs&) {}
void NamedText(FileDialogs& t) { t.Named("text"); }
void NamedPage(FileDialogs& t) { t.Named("<p>"); }
void UntitledText(FileDialogs& t) { t.TypedUntitled("text"); }
void NamedWithSelection(FileDialogs& t) {
  t.Named("some text")->Select(0, 4);
  t.Main()->UpdateSelectionCommands();
}

const OptionsCase kOptionsCases[] = {
    {"Open", PromptKind::OpenFile, kOpenOptions, NoDocument, nullptr,
     [](FileDialogs&) { PressKey('O', kCtrl); }},
    {"InsertFile", PromptKind::OpenFile, kOpenOptions, NamedText, nullptr,
     [](FileDialogs& t) { t.Command(t.Main()->mnuInsertf); }},
    {"InsertStyleSheet", PromptKind::OpenFile, kOpenOptions, NamedPage, nullptr,
     [](FileDialogs& t) { t.Command(t.Main()->mnuInsCss); }},
    {"InsertImage", PromptKind::OpenFile, kOpenOptions, NamedPage, nullptr,
     [](FileDialogs& t) { t.Command(t.Main()->mnuInsImg); }},
    {"InsertLocation", PromptKind::OpenFile, kOpenOptions, NamedPage, nullptr,
     [](FileDialogs& t) { t.Command(t.Main()->mnuInsSrc); }},
    {"JavaScript", PromptKind::OpenFile, kOpenOptions, NamedPage, nullptr,
     [](FileDialogs& t) { t.Command(t.Main()->mnuJavaScript); }},
    {"SaveAs", PromptKind::SaveFile, kSaveOptions, NamedText, nullptr,
     [](FileDialogs&) { PressKey(VK_F12); }},
    {"SaveOfAnUntitledDocument", PromptKind::SaveFile, kSaveOptions, UntitledText, nullptr,
     [](FileDialogs&) { PressKey('S', kCtrl); }},
    {"SaveSelectionAs", PromptKind::SaveFile, kSaveOptions, NamedWithSelection, nullptr,
     [](FileDialogs& t) { t.Command(t.Main()->mnuSaveSelectionAs); }},
    {"CloseQuestion", PromptKind::SaveFile, kSaveOptions, UntitledText, "Close - Quillory",
     [](FileDialogs&) { PressKey(VK_F4, kCtrl); }},
    {"ExitQuestion", PromptKind::SaveFile, kSaveOptions, UntitledText, "Exit - Quillory",
     [](FileDialogs& t) { t.Command(t.Main()->mnuExit); }},
    {"SaveCopyAs", PromptKind::SaveFile, kSaveOptions, NamedText, nullptr,
     [](FileDialogs& t) { t.Command(t.Main()->mnuSaveCopyAs); }},
    {"MoveRename", PromptKind::SaveFile, kSaveOptions, NamedText, nullptr,
     [](FileDialogs&) { PressKey('M', kCtrl); }},
};

INSTANTIATE_TEST_SUITE_P(Roads, DialogOptions, testing::ValuesIn(kOptionsCases),
                         CaseName<OptionsCase>);

// --- the real save dialog: the question before a file is replaced ---

enum class SaveRoad { SaveAs, SaveSelectionAs, CloseQuestion, ExitQuestion, SaveCopyAs, MoveRename };

struct OverwriteCase {
  const char* name;
  SaveRoad road;
  const char* title;     // of the save dialog
  const char* replaced;  // what the existing file holds after Yes
  friend void PrintTo(const OverwriteCase& c, std::ostream* os) { *os << c.name; }
};

class RealSaveDialog : public FileDialogs, public testing::WithParamInterface<OverwriteCase> {};

constexpr char kExisting[] = "the existing file, 951 bytes in the report, kept after No\r\n";

TEST_P(RealSaveDialog, AsksBeforeReplacingAFileKeepsItAndStaysOpenAfterNoAndReplacesItAfterYes) {
  const OverwriteCase& c = GetParam();
  const std::string target = docs->Write("target.txt", kExisting);
  std::string source;
  switch (c.road) {
    case SaveRoad::SaveAs:
    case SaveRoad::SaveCopyAs:
    case SaveRoad::MoveRename:
      source = Named(c.replaced)->FileName;
      break;
    case SaveRoad::SaveSelectionAs: {
      TmyR* editor = Named(std::string("keep ") + c.replaced + " only");
      editor->Select(5, 5 + static_cast<int>(std::strlen(c.replaced)));
      form->UpdateSelectionCommands();
      break;
    }
    case SaveRoad::CloseQuestion:
      TypedUntitled(c.replaced);
      ExpectUntitledQuestion("Close - Quillory", IDYES);
      break;
    case SaveRoad::ExitQuestion:
      TypedUntitled(c.replaced);
      ExpectUntitledQuestion("Exit - Quillory", IDYES);
      break;
  }
  ExpectRealDialog(PromptKind::SaveFile);

  HWND dialog = nullptr;
  HWND question = nullptr;
  std::string questionText;
  std::string afterNo;
  bool openAfterNo = false;
  int questions = 0;
  DialogDriver driver({
      [&] {
        if (!(dialog = FileDialogTitled(c.title))) return false;
        TypeFileName(dialog, target);
        PressConfirm(dialog);
        return true;
      },
      [&] {
        if (!(question = BoxOwnedBy(dialog))) return false;
        ++questions;
        questionText = BoxText(question);
        PostMessageA(question, WM_COMMAND, IDNO, 0);
        return true;
      },
      [&] {
        if (IsWindow(question)) return false;
        afterNo = ReadFile(target);
        openAfterNo = IsWindowVisible(dialog) != 0;
        PressConfirm(dialog);
        return true;
      },
      [&] {
        if (!(question = BoxOwnedBy(dialog))) return false;
        ++questions;
        PostMessageA(question, WM_COMMAND, IDYES, 0);
        return true;
      },
  });
  switch (c.road) {
    case SaveRoad::SaveAs: PressKey(VK_F12); break;
    case SaveRoad::SaveSelectionAs: Command(form->mnuSaveSelectionAs); break;
    case SaveRoad::CloseQuestion: PressKey(VK_F4, kCtrl); break;
    case SaveRoad::ExitQuestion: Command(form->mnuExit); break;
    case SaveRoad::SaveCopyAs: Command(form->mnuSaveCopyAs); break;
    case SaveRoad::MoveRename: PressKey('M', kCtrl); break;
  }
  Pump();
  EXPECT_TRUE(driver.Finished());
  prompts->VerifyAllShown();
  EXPECT_EQ(questions, 2);
  EXPECT_NE(questionText.find("already exists"), std::string::npos) << questionText;
  EXPECT_NE(questionText.find("replace"), std::string::npos) << questionText;
  EXPECT_EQ(afterNo, kExisting) << "No leaves the file as it was";
  EXPECT_TRUE(openAfterNo) << "No goes back to the dialog";
  EXPECT_EQ(ReadFile(target), c.replaced);
  if (c.road == SaveRoad::MoveRename) {
    EXPECT_FALSE(FileExists(source));
    EXPECT_EQ(Active()->FileName, target);
  }
  if (c.road == SaveRoad::SaveAs) {
    EXPECT_EQ(Active()->FileName, target);
  }
}

const OverwriteCase kOverwriteCases[] = {
    {"SaveAs", SaveRoad::SaveAs, "Save As", "the document"},
    {"SaveSelectionAs", SaveRoad::SaveSelectionAs, "Save Selection As", "the selection"},
    {"CloseQuestion", SaveRoad::CloseQuestion, "Save As", "typed before closing"},
    {"ExitQuestion", SaveRoad::ExitQuestion, "Save As", "typed before the exit"},
    {"SaveCopyAs", SaveRoad::SaveCopyAs, "Save Copy As", "the copied file"},
    {"MoveRename", SaveRoad::MoveRename, "Move/Rename", "the moved file"},
};

INSTANTIATE_TEST_SUITE_P(Roads, RealSaveDialog, testing::ValuesIn(kOverwriteCases),
                         CaseName<OverwriteCase>);

// --- the real open dialog: every name typed into it opens ---

struct TypedNamesCase {
  const char* name;
  const char* typed;
  std::vector<std::string> opened;  // files of the docs folder, in the order their tabs follow
  friend void PrintTo(const TypedNamesCase& c, std::ostream* os) { *os << c.name; }
};

class RealOpenDialog : public FileDialogs, public testing::WithParamInterface<TypedNamesCase> {};

TEST_P(RealOpenDialog, OpensEachTypedNameInATabOfItsOwnAndShowsNoReadOnlyBox) {
  Named("the first document");
  for (const char* name : {"b.txt", "c.txt"}) docs->Write(name, std::string("text of ") + name);
  ExpectRealDialog(PromptKind::OpenFile);
  bool readOnlyBoxExists = false;
  bool readOnlyBoxShown = true;
  DialogDriver driver({[&] {
    HWND dialog = FileDialogTitled("Open");
    if (!dialog) return false;
    HWND readOnly = ChildOf(dialog, "Button", kReadOnlyBox);
    readOnlyBoxExists = readOnly != nullptr;
    readOnlyBoxShown = readOnly && IsWindowVisible(readOnly);
    TypeFileName(dialog, GetParam().typed);
    PressConfirm(dialog);
    return true;
  }});
  PressKey('O', kCtrl);
  Pump();
  EXPECT_TRUE(driver.Finished());
  prompts->VerifyAllShown();
  EXPECT_TRUE(readOnlyBoxExists);
  EXPECT_FALSE(readOnlyBoxShown);
  const std::vector<std::string>& opened = GetParam().opened;
  ASSERT_EQ(form->pc1->PageCount(), static_cast<int>(opened.size()) + 1);
  for (size_t i = 0; i < opened.size(); ++i) {
    TmyR* editor = form->EditorOfPage(static_cast<int>(i) + 1);
    EXPECT_EQ(editor->FileName, docs->Path() + opened[i]);
    EXPECT_EQ(editor->GetRange(0, editor->TextLength()), "text of " + opened[i]);
  }
  EXPECT_EQ(form->pc1->ActivePageIndex(), static_cast<int>(opened.size()));
}

const TypedNamesCase kTypedNames[] = {
    {"OneName", "c.txt", {"c.txt"}},
    {"TwoQuotedNames", "\"b.txt\" \"c.txt\"", {"b.txt", "c.txt"}},
    {"TwoQuotedNamesInTheOtherOrder", "\"c.txt\" \"b.txt\"", {"c.txt", "b.txt"}},
};

INSTANTIATE_TEST_SUITE_P(Names, RealOpenDialog, testing::ValuesIn(kTypedNames),
                         CaseName<TypedNamesCase>);

}  // namespace
