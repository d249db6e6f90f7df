#include "tests/gui/harness.h"

#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "app/documents/myr.h"

namespace testing_support {

namespace {
// Gives readable words for failure output; Answer also compares kinds through these names, so a
// mismatch prints words rather than numbers. "?" is returned only for a value the switch does not
// list.
const char* KindName(ui::PromptKind kind) {
  switch (kind) {
    case ui::PromptKind::Message: return "message";
    case ui::PromptKind::OpenFile: return "open dialog";
    case ui::PromptKind::SaveFile: return "save dialog";
    case ui::PromptKind::Font: return "font dialog";
    case ui::PromptKind::Color: return "colour dialog";
    case ui::PromptKind::Print: return "print dialog";
    case ui::PromptKind::PrinterSetup: return "printer set-up";
    case ui::PromptKind::Form: return "form";
    case ui::PromptKind::ShellDelete: return "shell deletion";
    case ui::PromptKind::Help: return "help";
  }
  return "?";
}
}  // namespace

// Whatever handler SetPromptHandler returns is kept and put back by the destructor, so nested
// instances unwind in reverse order.
ScriptedPrompts::ScriptedPrompts() : previous_(ui::SetPromptHandler(this)) {}

ScriptedPrompts::~ScriptedPrompts() { ui::SetPromptHandler(previous_); }

void ScriptedPrompts::ExpectMessage(const std::string& text, const std::string& caption,
                                    int answer) {
  // The button id is captured by value, so the answer outlives this call; Answer compares the
  // stored caption and text exactly before calling it.
  expected_.push_back({ui::PromptKind::Message, caption, text,
                       [answer](ui::PromptRequest&) { return static_cast<INT_PTR>(answer); }});
}

void ScriptedPrompts::ExpectOpenFailure(const std::string& path) {
  ExpectMessage("Could not open the file :\n\n\"" + path + "\"", "Open - Quillory", IDOK);
}

void ScriptedPrompts::ExpectBinaryFileQuestion(const std::string& path, int answer) {
  ExpectMessage("The file : \"" + path +
                    "\" possibily is a binary file which Quillory cannot handle properly.\n\nOpen "
                    "it anyway? (Not recommended)",
                "Quillory", answer);
}

void ScriptedPrompts::Expect(ui::PromptKind kind,
                             std::function<INT_PTR(ui::PromptRequest&)> answer) {
  // An empty caption and text mean the content is not compared; for a Message, Answer leaves any
  // checking to the callback.
  expected_.push_back({kind, "", "", std::move(answer)});
}

void ScriptedPrompts::ExpectFileDialog(ui::PromptKind kind, std::vector<std::string> files,
                                       ui::FileDialog* seen) {
  // The callback treats request.dialog as a FileDialog, so it fits only kinds whose request
  // carries one; `seen` must still exist when the prompt comes.
  Expect(kind, [files, seen](ui::PromptRequest& request) -> INT_PTR {
    auto* dialog = static_cast<ui::FileDialog*>(request.dialog);
    // The fields are copied before FileName is overwritten below, so `seen` holds what the program
    // prepared, not the scripted answer.
    if (seen) {
      seen->Title = dialog->Title;
      seen->Filter = dialog->Filter;
      seen->FileName = dialog->FileName;
      seen->InitialDir = dialog->InitialDir;
      seen->FilterIndex = dialog->FilterIndex;
      seen->OkButtonCaption = dialog->OkButtonCaption;
      seen->Options = dialog->Options;
    }
    // An empty list cancels: 0 is returned before Files is touched, so the dialog keeps its
    // settings. For {"a.css", "b.css"}, FileName becomes "a.css" and the result is 1.
    if (files.empty()) return 0;
    dialog->Files = files;
    dialog->FileName = files.front();
    return 1;
  });
}

void ScriptedPrompts::VerifyAllShown() {
  for (const Expectation& e : expected_)
    ADD_FAILURE() << "expected " << KindName(e.kind) << " never came: " << e.caption << ": "
                  << e.text;
  // The queue is cleared so a later call, such as TearDown's after a test's own call, reports
  // nothing twice.
  expected_.clear();
}

namespace {
// Stands in for the box or dialog while its answer is scripted, so that the program meets what a
// real one does: the owner is disabled and loses the focus and the activation, and gets the
// activation back when the box goes.
class ModalStandIn {
 public:
  ModalStandIn() : owner_(GetActiveWindow()) {
    window_ = CreateWindowExA(WS_EX_DLGMODALFRAME, "STATIC", "prompt", WS_POPUP | WS_VISIBLE, 0, 0,
                              40, 20, owner_, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (owner_) EnableWindow(owner_, FALSE);
    SetActiveWindow(window_);
    SetFocus(window_);
    current_ = this;
  }
  ~ModalStandIn() {
    End();
    current_ = previous_;
  }
  ModalStandIn(const ModalStandIn&) = delete;
  ModalStandIn& operator=(const ModalStandIn&) = delete;

  // Closes the box, as the user's answer closes the real one.
  void End() {
    if (!window_) return;
    // The owner is enabled again before the window is destroyed, so the system can give the
    // activation back to it.
    if (owner_) EnableWindow(owner_, TRUE);
    DestroyWindow(window_);
    window_ = nullptr;
  }
  static ModalStandIn* Current() { return current_; }

 private:
  static ModalStandIn* current_;
  ModalStandIn* previous_ = current_;
  HWND owner_;
  HWND window_;
};

ModalStandIn* ModalStandIn::current_ = nullptr;
}  // namespace

void EndPromptAfterWaiting() {
  if (ModalStandIn* standIn = ModalStandIn::Current()) standIn->End();
  Pump();
}

INT_PTR ScriptedPrompts::Answer(ui::PromptRequest& request) {
  ModalStandIn standIn;
  // The prompt is recorded before any check, so Shown() also lists prompts that were not expected.
  shown_.push_back(request.caption + ": " + request.text);
  if (expected_.empty()) {
    ADD_FAILURE() << "unexpected " << KindName(request.kind) << ": " << request.caption << ": "
                  << request.text;
    // An unexpected message is answered with Cancel; any other prompt gets 0, which the file
    // dialog answers above use for a cancelled dialog.
    return request.kind == ui::PromptKind::Message ? IDCANCEL : 0;
  }
  Expectation e = std::move(expected_.front());
  expected_.pop_front();
  EXPECT_EQ(KindName(e.kind), std::string(KindName(request.kind)));
  // A message expected through Expect() is checked by its own answer.
  if (e.kind == ui::PromptKind::Message && !(e.text.empty() && e.caption.empty())) {
    EXPECT_EQ(e.text, request.text);
    EXPECT_EQ(e.caption, request.caption);
  }
  return e.answer(request);
}

// Share mode 0 refuses every other open of the file while the handle lives. When CreateFileA
// fails, handle_ is INVALID_HANDLE_VALUE, so Locked() is false and the destructor closes nothing.
LockedFile::LockedFile(const std::string& path, DWORD creation)
    : handle_(CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, creation,
                          FILE_ATTRIBUTE_NORMAL, nullptr)) {}

LockedFile::~LockedFile() {
  if (Locked()) CloseHandle(handle_);
}

ReadOnlyFile::ReadOnlyFile(std::string path) : path_(std::move(path)) {
  // A failure is reported with the path, yet the object is still built, so the destructor still
  // resets the attributes.
  EXPECT_TRUE(SetFileAttributesA(path_.c_str(), FILE_ATTRIBUTE_READONLY)) << path_;
}

ReadOnlyFile::~ReadOnlyFile() { SetFileAttributesA(path_.c_str(), FILE_ATTRIBUTE_NORMAL); }

bool ReadOnlyFile::Marked() const {
  const DWORD attributes = GetFileAttributesA(path_.c_str());
  // A missing file gives INVALID_FILE_ATTRIBUTES, which has every bit set, the read-only bit
  // included; the first test keeps that case false.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

std::string FileNamesIn(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found{};
  // The pattern is the folder with "*" appended, so the folder must end in a backslash: "C:\\t\\"
  // searches "C:\\t\\*".
  HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      // Directories are skipped, "." and ".." included.
      if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
  }
  // The sort is by byte value, so upper case comes first: "b.txt" and "A.txt" give "A.txt b.txt".
  // A failed search gives "".
  std::sort(names.begin(), names.end());
  std::string listing;
  for (const std::string& name : names) listing += (listing.empty() ? "" : " ") + name;
  return listing;
}

HWND KeyboardTarget() {
  HWND focus = GetFocus();
  return focus ? focus : GetActiveWindow();
}

void TypeText(const std::string& text) {
  for (char c : text) {
    // The target is looked up again for each character, because a character may move the focus to
    // another window.
    HWND target = KeyboardTarget();
    if (!target) {
      ADD_FAILURE() << "no window has the keyboard focus to type \"" << text << "\" into";
      return;
    }
    // The cast keeps characters above 127 from becoming negative values. The lParam of 1 is a
    // repeat count of one.
    PostMessageA(target, WM_CHAR, static_cast<unsigned char>(c), 1);
    ui::App().ProcessMessages();
  }
}

void PressKey(WORD key, unsigned modifiers) {
  HWND target = KeyboardTarget();
  if (!target) {
    ADD_FAILURE() << "no window has the keyboard focus to press key " << key;
    return;
  }
  // Only the Ctrl, Shift and Alt bytes of the thread's keyboard state are overridden, with 0x80
  // meaning pressed, so handlers that ask GetKeyState see the modifiers. The three old bytes are
  // saved for afterwards.
  BYTE state[256] = {};
  GetKeyboardState(state);
  const BYTE saved[3] = {state[VK_CONTROL], state[VK_SHIFT], state[VK_MENU]};
  state[VK_CONTROL] = (modifiers & kCtrl) ? 0x80 : 0;
  state[VK_SHIFT] = (modifiers & kShift) ? 0x80 : 0;
  state[VK_MENU] = (modifiers & kAlt) ? 0x80 : 0;
  SetKeyboardState(state);
  // Only the key-down is posted. With Alt, the message is a system key-down, as the keyboard sends
  // it.
  const UINT down = (modifiers & kAlt) ? WM_SYSKEYDOWN : WM_KEYDOWN;
  // With Alt held the keyboard sets the context bit, which the character made of the key carries.
  const LPARAM context = (modifiers & kAlt) ? 0x20000000 : 0;
  PostMessageA(target, down, key, 1 | context);
  // The application's loop turns the key into a menu command, as it does for the user.
  ui::App().ProcessMessages();
  // The state is read again after the loop ran, so only the three modifier bytes return to their
  // old values and any other change stays.
  GetKeyboardState(state);
  state[VK_CONTROL] = saved[0];
  state[VK_SHIFT] = saved[1];
  state[VK_MENU] = saved[2];
  SetKeyboardState(state);
}

namespace {

// Nothing is saved: all three modifiers are set exactly, so HoldModifiers(0) releases each one.
void HoldModifiers(unsigned modifiers) {
  BYTE state[256] = {};
  GetKeyboardState(state);
  state[VK_CONTROL] = (modifiers & kCtrl) ? 0x80 : 0;
  state[VK_SHIFT] = (modifiers & kShift) ? 0x80 : 0;
  state[VK_MENU] = (modifiers & kAlt) ? 0x80 : 0;
  SetKeyboardState(state);
}

// This state is shared between DriveModal and the timer callback. `next` indexes the key to post
// next, and `timer` is zero once the timer has stopped.
struct ModalDrive {
  ui::Form* form;
  std::vector<Key> keys;
  std::function<void()> watch;
  size_t next = 0;
  UINT_PTR timer = 0;
};
// A thread timer's callback gets no pointer of its own, so it reaches the current drive through
// this variable; DriveModal saves and restores the outer one.
ModalDrive* driving = nullptr;

// Each tick first releases the previous key's modifiers, then runs `watch`, then posts one key.
// With two keys, ticks one and two post them, and tick three watches after the second key and
// stops. `watch` thus runs three times.
void CALLBACK DriveStep(HWND, UINT, UINT_PTR, DWORD) {
  ModalDrive* drive = driving;
  if (!drive) return;
  // The loop has taken the key of the tick before, and what it made of it.
  HoldModifiers(0);
  if (drive->watch) drive->watch();
  if (drive->next < drive->keys.size()) {
    const Key key = drive->keys[drive->next++];
    HoldModifiers(key.modifiers);
    const UINT down = (key.modifiers & kAlt) ? WM_SYSKEYDOWN : WM_KEYDOWN;
    PostMessageA(KeyboardTarget(), down, key.key, 1 | ((key.modifiers & kAlt) ? 0x20000000 : 0));
    return;
  }
  KillTimer(nullptr, drive->timer);
  drive->timer = 0;
  // A form that a key already closed keeps the result that key gave.
  if (drive->form->ModalResult == ui::mrNone) drive->form->ModalResult = ui::mrCancel;
}

}  // namespace

INT_PTR DriveModal(ui::Form* form, const std::vector<Key>& keys,
                   const std::function<void()>& watch) {
  ModalDrive drive{form, keys, watch};
  ModalDrive* outer = driving;
  driving = &drive;
  // With no window and id 0, SetTimer makes a new id; its 20 ms ticks are dispatched to DriveStep
  // by whatever loop is running, here the form's modal loop.
  drive.timer = SetTimer(nullptr, 0, 20, DriveStep);
  const INT_PTR result = form->ShowModalForReal();
  // The timer is still live when a key closed the form before the keys ran out. Releasing the
  // modifiers afterwards leaves none held for later code.
  if (drive.timer) KillTimer(nullptr, drive.timer);
  driving = outer;
  HoldModifiers(0);
  return result;
}

std::string ClassOf(HWND window) {
  char name[64] = "";
  // A class name longer than 63 characters is cut to fit the buffer.
  GetClassNameA(window, name, sizeof(name));
  return name;
}

std::string TextOf(HWND window) {
  const int length = GetWindowTextLengthA(window);
  std::string text(static_cast<size_t>(length) + 1, '\0');
  GetWindowTextA(window, text.data(), length + 1);
  // The text is cut at the first null, because the reported length can exceed the text actually
  // copied.
  text.resize(strlen(text.c_str()));
  return text;
}

std::string NameOf(const ControlNames& names, HWND window) {
  // The window and then each parent is checked against the test's names, so the nearest listed one
  // wins; a combo box's edit finds its combo box. Null entries are skipped.
  for (HWND w = window; w; w = GetParent(w))
    for (const auto& [control, name] : names)
      if (control && control->Handle() == w) return name;
  // The control of ours that holds the window: the window itself, or its nearest parent.
  for (HWND w = window; w; w = GetParent(w))
    if (const ui::Control* control = ui::Control::FromHandle(w)) {
      if (!control->Name.empty()) return control->Name;
      // The window is replaced by the control's own when that control has no Name, so the brackets
      // describe the control.
      window = w;
      break;
    }
  char className[64] = "none", text[64] = "";
  if (window) {
    GetClassNameA(window, className, sizeof(className));
    GetWindowTextA(window, text, sizeof(text));
  }
  // With no control found, the brackets describe the original window. For a null window the result
  // is "[none ]".
  return std::string("[") + className + " " + text + "]";
}

void Pump() {
  MSG msg;
  // PM_REMOVE never waits. Messages posted while others are handled are handled in the same call,
  // so Pump returns only once the queue is empty.
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

void SetClipboardText(const char* text) {
  // The open is tried up to 50 times, 20 ms apart, while another program holds the clipboard.
  for (int attempt = 0; attempt < 50 && !OpenClipboard(nullptr); ++attempt) Sleep(20);
  EmptyClipboard();
  if (text) {
    // The size includes the terminating null.
    const size_t size = std::strlen(text) + 1;
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(GlobalLock(memory), text, size);
    GlobalUnlock(memory);
    SetClipboardData(CF_TEXT, memory);
  }
  CloseClipboard();
  // Any messages that the change causes are handled before the test goes on.
  Pump();
}

HDROP MakeDrop(const std::vector<std::string>& files) {
  // The layout is a DROPFILES header, then each name with its null, then one more null that ends
  // the list. For {"a.txt"}, the size is the header plus 6 plus 1.
  size_t size = sizeof(DROPFILES) + 1;
  for (const std::string& f : files) size += f.size() + 1;
  // GHND zeroes the block, so the drop point and the non-client flag stay zero; the caller owns
  // the returned handle.
  HGLOBAL memory = GlobalAlloc(GHND, size);
  auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
  drop->pFiles = sizeof(DROPFILES);
  drop->fWide = FALSE;
  char* names = reinterpret_cast<char*>(drop + 1);
  for (const std::string& f : files) {
    std::memcpy(names, f.c_str(), f.size() + 1);
    names += f.size() + 1;
  }
  *names = '\0';
  GlobalUnlock(memory);
  return static_cast<HDROP>(memory);
}

void MainWindowTest::SetUp() {
  MakeFolders();
  StartProgram();
}

// The prompt handler is installed before the program starts, so prompts during startup are
// scripted too.
void MainWindowTest::MakeFolders() {
  program = std::make_unique<TempFolder>();
  docs = std::make_unique<TempFolder>();
  prompts = std::make_unique<ScriptedPrompts>();
  // Tests of a first start remove the file.
  WriteHtmlBarStrings(program->Path());
  WriteBuiltinClipLibraries(program->Path());
  // The program loads its helper library from its own folder: the one built beside the tests.
  CopyFileA((BuildFolder() + "plix.dll").c_str(), (program->Path() + "plix.dll").c_str(), FALSE);
}

void MainWindowTest::StartProgram() {
  ui::App().Initialize();
  ui::App().SetTitle("Quillory");
  // The executable path lies in the temporary program folder; SettingsFile() names the settings
  // file in that same folder.
  ui::App().SetExeName(program->Path() + "quillory.exe");
  // `params` must be set before SetUp, or before StartProgram in the two-step form.
  ui::App().SetParams(params);
  form = CreateMainWindow();
  form->Show();
  Pump();
}

void MainWindowTest::TearDown() {
  // Waiting messages are handled while the form still exists. The form is deleted before the
  // prompts are verified, so prompts it shows while closing are checked too.
  Pump();
  delete form;
  form = nullptr;
  // When MakeFolders never ran there is nothing else to undo. Resetting the prompts first restores
  // the previous handler before the folders go.
  if (!prompts) return;
  prompts->VerifyAllShown();
  prompts.reset();
  docs.reset();
  program.reset();
}

TmyR* MainWindowTest::OpenNew(const std::string& name, const std::string& bytes) {
  const std::string path = docs->Write(name, bytes);
  form->OpenFile(path, true);
  Pump();
  // The active editor is the new document only when the open succeeded.
  return form->ActiveEditor();
}

}  // namespace testing_support
