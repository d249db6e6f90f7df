#include "form.h"

#include <vector>

#include "application.h"
#include "prompts.h"

namespace ui {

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

void Form::SetTopMost(bool topMost) {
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
  SetWindowPos(Handle(), topMost ? HWND_TOPMOST : HWND_NOTOPMOST, r.left, r.top, r.right - r.left,
               r.bottom - r.top, 0);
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
  if (owner) EnableWindow(owner, FALSE);
  modal_ = true;
  ModalResult = mrNone;
  Show();
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    if (App().PreTranslate(msg) && !IsDialogMessageA(Handle(), &msg)) {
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
    case WM_ERASEBKGND: {
      FillBackground(reinterpret_cast<HDC>(wparam), ClientRect(), clBtnFace);
      return 1;
    }
  }
  return Control::WndProc(message, wparam, lparam);
}

}  // namespace ui
