// Top-level windows: the main window and the dialogs.
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/menu.h"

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
  // For a box that reports on work while another window stays active: brings it in front of the
  // windows that are not top-most (it is not top-most afterwards) without activating it, paints
  // it whole and puts it on the screen at once.
  void ShowInFrontNow();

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

  // The keyboard of a dialog, on by default: the form opens with the focus on the control that
  // asked for it before the form showed, else on its first tab stop; Tab and Shift+Tab walk the
  // tab stops in creation order (of a page control only the shown page); Ctrl+Tab and
  // Ctrl+Shift+Tab switch the pages of the page control that holds the focus; Enter presses the
  // focused push button, else the default one; the arrows go round a group of radio buttons and
  // choose. The main window leaves these keys to its controls.
  bool DialogKeys = true;
  // Takes a key of the dialog keyboard; true when it was taken. The application's loop asks it.
  bool DialogKey(const MSG& msg);
  // The controls that Tab stops at now, in order.
  std::vector<Control*> TabOrder() const;
  // Moves the focus to the next tab stop after the focused control (or before it).
  void SelectNext(bool forward);
  // The push button that Enter presses when the focus is on no other push button, or nullptr.
  Control* DefaultButton() const;
  // Gives the control the focus once the form shows (a control focused while the form is hidden).
  void FocusWhenShown(Control* control);
  // A control that goes before the form shows is no longer asked for.
  void ForgetFocusWhenShown(const Control* control);
  // A control of the form took a fresh window (Control::AdoptWindow): where the old one had the
  // focus when the form was deactivated, the fresh one gets it back on reactivation.
  void WindowRenewed(HWND old, HWND fresh) {
    if (focus_ == old) focus_ = fresh;
  }

  NotifyEvent OnCreate;
  NotifyEvent OnShow;
  NotifyEvent OnResize;
  std::function<void(Component* sender, bool& canClose)> OnCloseQuery;
  std::function<void(Component* sender, CloseAction& action)> OnClose;

  // Message handling of the form, overridable as a message map.
  LRESULT WndProc(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  // Gives the focus to the control asked for while the form was hidden, else to the one that had
  // it when the form was last deactivated.
  bool RestoreFocus();
  // Gives the focus to the control asked for while the form was hidden, if it can take it.
  bool FocusControlAskedFor();
  // The focus at opening: the control asked for before the form showed, else the first tab stop.
  void FocusFirstControl();
  // Ctrl+Tab: the next (or previous) page of the page control that holds the focus.
  void SwitchPage(bool forward);
  // SetWindowPos with HWND_TOPMOST or HWND_NOTOPMOST, taking the form out of the owner links that
  // Wine would keep it in for the time of the call.
  void PlaceInOrder(HWND insertAfter, UINT flags);
  HWND focus_ = nullptr;
  Control* focus_when_shown_ = nullptr;
  bool shown_once_ = false;
  bool modal_ = false;
};

}  // namespace ui
