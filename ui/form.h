// Top-level windows: the main window and the dialogs.
#pragma once
#include <windows.h>

#include <functional>
#include <string>

#include "control.h"
#include "menu.h"

namespace ui {

// What a closing form does: Free hides it and deletes it once the handler that runs now has
// returned (deleting it before then cancels that).
enum class CloseAction { None, Hide, Free, Minimize };

constexpr int mrNone = 0;
constexpr int mrOk = IDOK;
constexpr int mrCancel = IDCANCEL;
constexpr int mrYes = IDYES;
constexpr int mrNo = IDNO;

class Form : public Control {
 public:
  Form();
  ~Form() override;

  std::string Caption() const { return Text(); }
  void SetCaption(const std::string& caption) { SetText(caption); }
  void SetClientSize(int width, int height);
  // Puts the form above every window that is not top-most, or back among them; it keeps its
  // bounds, as SetWindowPos with HWND_TOPMOST or HWND_NOTOPMOST and these bounds does.
  void SetTopMost(bool topMost);

  // The menu bar; SetMenu(nullptr) hides it, the shortcuts then no longer work.
  MainMenu* Menu = nullptr;
  void SetMenu(MainMenu* menu);

  // Runs OnCreate: called once the derived form is fully constructed.
  void DoCreate();
  // Shows the form, running OnShow before it first becomes visible.
  void Show();
  void Hide();
  // Asks OnCloseQuery, then runs OnClose; true when the form closed.
  bool Close();
  bool IsMainForm() const;

  // Shows the form modally through the prompt seam; returns the modal result.
  int ShowModal();
  INT_PTR ShowModalForReal();
  int ModalResult = mrNone;
  // True while the form runs its modal loop.
  bool IsModal() const { return modal_; }
  // A modal form whose ModalResult was set asks OnCloseQuery; a refusal clears the result and the
  // form stays open. True when it may close.
  bool ModalCloseAllowed();

  // With KeyPreview on, OnKeyDown hears every key pressed in the form before the focused control
  // does; a key that the handler sets to 0 goes no further.
  bool KeyPreview = false;
  std::function<void(Component* sender, WORD& key, unsigned shift)> OnKeyDown;
  // True when the previewing handler took the key.
  bool PreviewKey(MSG& msg);

  NotifyEvent OnCreate;
  NotifyEvent OnShow;
  NotifyEvent OnResize;
  std::function<void(Component* sender, bool& canClose)> OnCloseQuery;
  std::function<void(Component* sender, CloseAction& action)> OnClose;

  // Message handling of the form, overridable as a message map.
  LRESULT WndProc(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  // Gives the focus to the control that had it when the form was last deactivated.
  bool RestoreFocus();
  HWND focus_ = nullptr;
  bool shown_once_ = false;
  bool modal_ = false;
};

}  // namespace ui
