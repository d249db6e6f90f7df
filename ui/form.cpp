#include "ui/form.h"

#include <algorithm>
#include <vector>

#include "ui/application.h"
#include "ui/button.h"
#include "ui/page_control.h"
#include "ui/prompts.h"

namespace ui {

namespace {

bool Usable(HWND window) {
  const LONG style = GetWindowLongA(window, GWL_STYLE);
  return (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

bool IsRadioButton(HWND window) {
  char name[16] = {};
  GetClassNameA(window, name, sizeof(name));
  const LONG type = GetWindowLongA(window, GWL_STYLE) & BS_TYPEMASK;
  return lstrcmpiA(name, "BUTTON") == 0 && (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON);
}

// The stop of a group of radio buttons is its checked button, or its first when none is.
Control* RadioStop(Control* first) {
  const Control* parent = first->Parent();
  if (!parent) return first;
  for (Control* sibling : parent->Controls())
    if (sibling->Handle() && IsRadioButton(sibling->Handle()) && Usable(sibling->Handle()) &&
        SendMessageA(sibling->Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED)
      return sibling;
  return first;
}

// Every usable control under `parent` in creation order, with whether Tab stops at it: a hidden
// page of a page control and what it holds are skipped, as are hidden and disabled controls.
void WalkControls(const Control* parent, std::vector<std::pair<Control*, bool>>& out) {
  for (Control* control : parent->Controls()) {
    HWND window = control->Handle();
    if (!window || !Usable(window)) continue;
    const bool stop = (GetWindowLongA(window, GWL_STYLE) & WS_TABSTOP) != 0;
    out.emplace_back(stop && IsRadioButton(window) ? RadioStop(control) : control, stop);
    WalkControls(control, out);
  }
}

// The control of ours that holds the window, itself or one of its parents (a combo box's edit).
Control* ControlOf(HWND window, HWND top) {
  for (; window && window != top; window = GetParent(window))
    if (Control* control = Control::FromHandle(window)) return control;
  return nullptr;
}

void FocusByKey(Control* control) {
  HWND window = control->Handle();
  ::SetFocus(window);
  // As in a dialog, a text box entered by the keyboard has its whole text selected.
  if (SendMessageA(window, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
    SendMessageA(window, EM_SETSEL, 0, -1);
}

Control* FindDefaultButton(const Control* parent) {
  for (Control* control : parent->Controls()) {
    if (auto* button = dynamic_cast<Button*>(control); button && button->Default()) return button;
    if (Control* found = FindDefaultButton(control)) return found;
  }
  return nullptr;
}

// The arrows in a group of radio buttons: the focus goes round the group's buttons and chooses
// the one it reaches, as in a dialog. IsDialogMessage would wander out to the group's frame.
void MoveInRadioGroup(Control* current, bool forward) {
  const Control* parent = current->Parent();
  if (!parent) return;
  std::vector<Control*> buttons;
  for (Control* sibling : parent->Controls())
    if (sibling->Handle() && IsRadioButton(sibling->Handle()) && Usable(sibling->Handle()))
      buttons.push_back(sibling);
  const auto at = std::find(buttons.begin(), buttons.end(), current);
  if (at == buttons.end()) return;
  const size_t count = buttons.size(), index = static_cast<size_t>(at - buttons.begin());
  Control* next = buttons[forward ? (index + 1) % count : (index + count - 1) % count];
  ::SetFocus(next->Handle());
  if (SendMessageA(next->Handle(), BM_GETCHECK, 0, 0) != BST_CHECKED)
    SendMessageA(next->Handle(), BM_CLICK, 0, 0);
}

PageControl* FindPageControl(const Control* parent) {
  for (Control* control : parent->Controls()) {
    if (!control->Handle() || !Usable(control->Handle())) continue;
    if (auto* pages = dynamic_cast<PageControl*>(control)) return pages;
    if (PageControl* found = FindPageControl(control)) return found;
  }
  return nullptr;
}

}  // namespace

Form::Form() : Control(nullptr) {
  App().Initialize();
  visible_ = false;
  CreateHandle(nullptr, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT,
               App().Handle());
  SetBounds(100, 100, 400, 300);
}

Form::~Form() {
  App().CancelRelease(this);
  if (IsMainForm()) App().SetMainForm(nullptr);
}

void Form::SetClientSize(int width, int height) {
  RECT r{0, 0, width, height};
  const DWORD style = static_cast<DWORD>(GetWindowLongA(Handle(), GWL_STYLE));
  const DWORD exStyle = static_cast<DWORD>(GetWindowLongA(Handle(), GWL_EXSTYLE));
  AdjustWindowRectEx(&r, style, Menu && GetMenu(Handle()) != nullptr, exStyle);
  SetWindowPos(Handle(), nullptr, 0, 0, r.right - r.left, r.bottom - r.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::SetTopMost(bool topMost) { PlaceInOrder(topMost ? HWND_TOPMOST : HWND_NOTOPMOST, 0); }

void Form::ShowInFrontNow() {
  // Wine's X11 driver lifts the window that takes the keyboard focus above all others on the X
  // server, while the window order that Wine keeps stays as it was: once the work that the box
  // reports on moved the focus inside the main window (a renewed editor window takes it over),
  // the box was still first in that order but hidden behind the main window. A change of order
  // makes the driver lift the box again; what the main window drew over it meanwhile is painted
  // over as a whole.
  PlaceInOrder(HWND_TOPMOST, SWP_NOACTIVATE);
  PlaceInOrder(HWND_NOTOPMOST, SWP_NOACTIVATE);
  RedrawWindow(Handle(), nullptr, nullptr,
               RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_ALLCHILDREN);
  PaintNow();
}

void Form::PlaceInOrder(HWND insertAfter, UINT flags) {
  // Wine keeps a window's owned pop-ups (the tool tips) above it and the window above its owner
  // (the application window) whatever the call asks: HWND_TOPMOST then becomes "after the last
  // tool tip" and HWND_NOTOPMOST "right above the owner", and the window stays as top-most as it
  // was. Without owner links for the time of the call it moves as any window does; the links are
  // put back at once.
  std::vector<HWND> popups;
  for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT))
    if (GetWindow(window, GW_OWNER) == Handle()) popups.push_back(window);
  const HWND owner = GetWindow(Handle(), GW_OWNER);
  for (HWND popup : popups) SetWindowLongPtrA(popup, GWLP_HWNDPARENT, 0);
  if (owner) SetWindowLongPtrA(Handle(), GWLP_HWNDPARENT, 0);
  const RECT r = BoundsRect();
  SetWindowPos(Handle(), insertAfter, r.left, r.top, r.right - r.left, r.bottom - r.top, flags);
  if (owner) SetWindowLongPtrA(Handle(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
  for (HWND popup : popups)
    SetWindowLongPtrA(popup, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(Handle()));
}

void Form::SetMenu(MainMenu* menu) {
  if (menu) {
    Menu = menu;
    menu->Window = Handle();
    ::SetMenu(Handle(), menu->Handle());
  } else {
    ::SetMenu(Handle(), nullptr);
  }
}

void Form::DoCreate() {
  if (OnCreate) OnCreate(this);
}

void Form::Show() {
  if (!shown_once_) {
    shown_once_ = true;
    if (OnShow) OnShow(this);
  }
  visible_ = true;
  ShowWindow(Handle(), SW_SHOW);
  Realign();
  if (DialogKeys) FocusFirstControl();
  else FocusControlAskedFor();
}

void Form::FocusWhenShown(Control* control) { focus_when_shown_ = control; }

void Form::ForgetFocusWhenShown(const Control* control) {
  if (focus_when_shown_ == control) focus_when_shown_ = nullptr;
}

bool Form::FocusControlAskedFor() {
  // Until the form shows, the request stands: a hidden form can be activated (the owner of a
  // message box that ends) while its controls cannot take the focus yet.
  if (!focus_when_shown_ || !IsWindowVisible(Handle())) return false;
  // The control's window as it is now: an editor may have taken a fresh one meanwhile.
  HWND wanted = focus_when_shown_->Handle();
  focus_when_shown_ = nullptr;
  if (!wanted || !IsWindow(wanted) || !IsChild(Handle(), wanted) || !IsWindowVisible(wanted) ||
      !IsWindowEnabled(wanted))
    return false;
  ::SetFocus(wanted);
  return true;
}

void Form::FocusFirstControl() {
  if (FocusControlAskedFor()) return;
  HWND focus = GetFocus();
  if (focus && IsChild(Handle(), focus) && IsWindowVisible(focus)) return;
  const std::vector<Control*> order = TabOrder();
  if (!order.empty()) FocusByKey(order.front());
}

std::vector<Control*> Form::TabOrder() const {
  std::vector<std::pair<Control*, bool>> all;
  WalkControls(this, all);
  std::vector<Control*> order;
  for (const auto& [control, stop] : all)
    if (stop) order.push_back(control);
  return order;
}

void Form::SelectNext(bool forward) {
  std::vector<std::pair<Control*, bool>> all;
  WalkControls(this, all);
  const size_t count = all.size();
  if (count == 0) return;
  // The focused control's place, found among every control so that a control Tab does not stop
  // at (a grid clicked into) still has one.
  const Control* focused = ControlOf(GetFocus(), Handle());
  size_t place = count;
  for (size_t i = 0; i < count && focused; ++i)
    if (all[i].first == focused) place = i;
  for (size_t step = 1; step <= count; ++step) {
    size_t i = 0;
    if (place == count) i = forward ? step - 1 : count - step;
    else i = forward ? (place + step) % count : (place + count - step) % count;
    // A group's checked radio button stands both where the group starts and in its own place.
    if (all[i].second && all[i].first != focused) {
      FocusByKey(all[i].first);
      return;
    }
  }
}

Control* Form::DefaultButton() const { return FindDefaultButton(this); }

void Form::SwitchPage(bool forward) {
  HWND focus = GetFocus();
  PageControl* pages = nullptr;
  for (HWND window = focus; window && window != Handle() && !pages; window = GetParent(window))
    pages = dynamic_cast<PageControl*>(Control::FromHandle(window));
  if (!pages) pages = FindPageControl(this);
  // Without pages to switch, Ctrl+Tab moves on as Tab does: the way out of a text box that takes
  // the Tab key as text.
  if (!pages || pages->PageCount() < 2) {
    SelectNext(forward);
    return;
  }
  const TabSheet* before = pages->ActivePage();
  const bool inPage = before && focus && IsChild(before->Handle(), focus);
  pages->SelectNextPage(forward);
  HWND now = GetFocus();
  if (!inPage && now && IsChild(Handle(), now) && IsWindowVisible(now)) return;
  // The focus was on the page that went, or on a button that the new page disables: it goes to
  // the first tab stop of the new page.
  std::vector<std::pair<Control*, bool>> all;
  if (TabSheet* page = pages->ActivePage()) WalkControls(page, all);
  for (const auto& [control, stop] : all)
    if (stop) {
      FocusByKey(control);
      return;
    }
  pages->SetFocus();
}

bool Form::DialogKey(const MSG& msg) {
  if (!DialogKeys || msg.message != WM_KEYDOWN) return false;
  if (GetKeyState(VK_MENU) < 0) return false;
  HWND focus = GetFocus();
  const bool ctrl = GetKeyState(VK_CONTROL) < 0, shift = GetKeyState(VK_SHIFT) < 0;
  const auto code = [&] {
    return focus ? SendMessageA(focus, WM_GETDLGCODE, msg.wParam,
                                reinterpret_cast<LPARAM>(const_cast<MSG*>(&msg)))
                 : 0;
  };
  switch (msg.wParam) {
    case VK_TAB:
      if (ctrl) {
        SwitchPage(!shift);
        return true;
      }
      if (code() & DLGC_WANTTAB) return false;
      SelectNext(!shift);
      return true;
    case VK_UP:
    case VK_DOWN:
    case VK_LEFT:
    case VK_RIGHT: {
      Control* control = Control::FromHandle(focus);
      if (ctrl || !control || !IsRadioButton(focus) || (code() & DLGC_WANTARROWS)) return false;
      MoveInRadioGroup(control, msg.wParam == VK_DOWN || msg.wParam == VK_RIGHT);
      return true;
    }
    case VK_RETURN: {
      if (!focus || !IsChild(Handle(), focus)) return false;
      const LRESULT wants = code();
      // Multi-line text boxes and an open drop-down list take Enter themselves.
      if (wants & DLGC_WANTMESSAGE) return false;
      if (wants & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
        SendMessageA(focus, BM_CLICK, 0, 0);
        return true;
      }
      Control* button = DefaultButton();
      if (!button || !button->Handle()) return false;
      // A default button that is disabled or hidden for now makes Enter do nothing.
      if (IsWindowVisible(button->Handle()) && IsWindowEnabled(button->Handle()))
        SendMessageA(button->Handle(), BM_CLICK, 0, 0);
      return true;
    }
  }
  return false;
}

void Form::Hide() {
  visible_ = false;
  ShowWindow(Handle(), SW_HIDE);
}

bool Form::PreviewKey(MSG& msg) {
  if (!KeyPreview || !OnKeyDown || msg.message != WM_KEYDOWN) return false;
  WORD key = static_cast<WORD>(msg.wParam);
  OnKeyDown(this, key, CurrentShiftState());
  return key == 0;
}

bool Form::IsMainForm() const { return App().MainForm() == this; }

bool Form::Close() {
  if (modal_) {
    ModalResult = mrCancel;
    return true;
  }
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(this, canClose);
  if (!canClose) return false;
  CloseAction action = CloseAction::Hide;
  if (OnClose) OnClose(this, action);
  if (action == CloseAction::None) return false;
  if (action == CloseAction::Minimize) {
    ShowWindow(Handle(), SW_MINIMIZE);
    return false;
  }
  Hide();
  if (IsMainForm()) App().Terminate();
  if (action == CloseAction::Free) App().ReleaseLater(this);
  return true;
}

int Form::ShowModal() {
  PromptRequest request;
  request.kind = PromptKind::Form;
  request.caption = Caption();
  request.dialog = this;
  return static_cast<int>(ShowPrompt(request));
}

INT_PTR Form::ShowModalForReal() {
  HWND owner = PromptOwner();
  // A form already shown and active is not its own owner: disabled, it would take no keys.
  if (owner == Handle()) owner = nullptr;
  if (owner) EnableWindow(owner, FALSE);
  modal_ = true;
  ModalResult = mrNone;
  Show();
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    if (App().PreTranslate(msg)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    if (ModalResult != mrNone && ModalCloseAllowed()) break;
  }
  modal_ = false;
  if (owner) EnableWindow(owner, TRUE);
  Hide();
  if (owner) SetActiveWindow(owner);
  return ModalResult;
}

bool Form::ModalCloseAllowed() {
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(this, canClose);
  if (!canClose) ModalResult = mrNone;
  return canClose;
}

bool Form::RestoreFocus() {
  // A control asked for while the form was hidden (a minimized program too) comes first.
  if (FocusControlAskedFor()) return true;
  if (!focus_ || !IsWindow(focus_) || !IsChild(Handle(), focus_) || !IsWindowVisible(focus_) ||
      !IsWindowEnabled(focus_))
    return false;
  ::SetFocus(focus_);
  return true;
}

LRESULT Form::WndProc(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CLOSE:
      Close();
      return 0;
    case WM_SYSCOMMAND:
      // The main window goes to the task bar with the whole program: its owner, the application
      // window, is minimized and hides it.
      if ((wparam & 0xFFF0) == SC_MINIMIZE && IsMainForm()) {
        if (!IsIconic(App().Handle())) App().Minimize();
        return 0;
      }
      break;
    case WM_SIZE: {
      Realign();
      if (OnResize) OnResize(this);
      return 0;
    }
    case WM_ACTIVATE:
      // The control that had the focus when the form lost the activation gets it back when the
      // form is activated again, as in a dialog.
      if (LOWORD(wparam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(Handle(), focus)) focus_ = focus;
      } else if (!HIWORD(wparam) && RestoreFocus()) {
        return 0;
      }
      break;
    case WM_SETFOCUS:
      if (RestoreFocus()) return 0;
      break;
    case WM_NEXTDLGCTL:
      // What a dialog's own procedure does: IsDialogMessage sends it for the arrow keys.
      if (LOWORD(lparam)) {
        if (wparam) ::SetFocus(reinterpret_cast<HWND>(wparam));
      } else {
        SelectNext(wparam == 0);
      }
      return 0;
    case WM_ERASEBKGND: {
      FillBackground(reinterpret_cast<HDC>(wparam), ClientRect(), clBtnFace);
      return 1;
    }
  }
  return Control::WndProc(message, wparam, lparam);
}

}  // namespace ui
