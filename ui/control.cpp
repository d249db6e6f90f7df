#include "ui/control.h"

#include <commctrl.h>

#include <algorithm>

#include "ui/application.h"
#include "ui/form.h"
#include "ui/menu.h"

namespace ui {

namespace {
constexpr char kWindowClass[] = "QuilloryWindow";
constexpr char kObjectProp[] = "QuilloryObject";

void RegisterWindowClass() {
  static bool registered = false;
  if (registered) return;
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof(wc);
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = ObjectWndProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hIcon = LoadIconA(GetModuleHandleA(nullptr), "MAINICON");
  wc.lpszClassName = kWindowClass;
  RegisterClassExA(&wc);
  registered = true;
}

// While the screen shows a cursor of its own, every window of ours shows it.
bool ApplyScreenCursor() {
  if (TheScreen().Cursor() == crDefault) return false;
  ::SetCursor(TheScreen().Cursors(TheScreen().Cursor()));
  return true;
}

LRESULT DispatchGuarded(Control* control, UINT message, WPARAM wparam, LPARAM lparam) {
  LRESULT result = 0;
  try {
    result = control->WndProc(message, wparam, lparam);
  } catch (...) {
    App().HandleException(std::current_exception());
  }
  return result;
}
}  // namespace

COLORREF ColorToRGB(Color color) {
  if (static_cast<unsigned>(color) & 0x80000000u)
    return GetSysColor(static_cast<int>(static_cast<unsigned>(color) & 0xFF));
  return static_cast<COLORREF>(color);
}

void FillBackground(HDC dc, const RECT& area, Color color) {
  const unsigned value = static_cast<unsigned>(color);
  if (value & 0x80000000u) {
    FillRect(dc, &area, GetSysColorBrush(static_cast<int>(value & 0xFF)));
    return;
  }
  HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(color));
  FillRect(dc, &area, brush);
  DeleteObject(brush);
}

ColorBrush::~ColorBrush() {
  if (brush_) DeleteObject(brush_);
}

HBRUSH ColorBrush::Get(Color color) {
  if (brush_ && color == color_) return brush_;
  if (brush_) DeleteObject(brush_);
  brush_ = CreateSolidBrush(ColorToRGB(color));
  color_ = color;
  return brush_;
}

HFONT Font::Create() const {
  HDC screen = GetDC(nullptr);
  const int height = -MulDiv(Size, GetDeviceCaps(screen, LOGPIXELSY), 72);
  ReleaseDC(nullptr, screen);
  return CreateFontA(height, 0, 0, 0, Bold ? FW_BOLD : FW_NORMAL, Italic, Underline, StrikeOut,
                     Charset, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, Name.c_str());
}

unsigned CurrentShiftState() {
  unsigned state = 0;
  if (GetKeyState(VK_SHIFT) < 0) state |= ssShift;
  if (GetKeyState(VK_CONTROL) < 0) state |= ssCtrl;
  if (GetKeyState(VK_MENU) < 0) state |= ssAlt;
  return state;
}

LRESULT CALLBACK ObjectWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lparam);
    auto* control = static_cast<Control*>(create->lpCreateParams);
    control->handle_ = window;
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(control));
    SetPropA(window, kObjectProp, control);
  }
  auto* control = reinterpret_cast<Control*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (!control) return DefWindowProcA(window, message, wparam, lparam);
  if (message == WM_NCDESTROY) {
    const LRESULT result = DefWindowProcA(window, message, wparam, lparam);
    control->Detach();
    return result;
  }
  return DispatchGuarded(control, message, wparam, lparam);
}

// A standard control's window procedure in front of its class's own. The binding lives in the
// window's user data, which the standard controls leave to the program: Wine answers a window
// property from its server, and a property looked up for every message made a large load
// spend a tenth of its time waiting on the server.
struct ControlBinding {
  Control* control;
  WNDPROC original;
};

LRESULT CALLBACK ObjectControlProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* binding = reinterpret_cast<ControlBinding*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (!binding) return DefWindowProcA(window, message, wparam, lparam);
  if (message == WM_NCDESTROY) {
    const LRESULT result = CallWindowProcA(binding->original, window, message, wparam, lparam);
    if (Control* control = binding->control) control->Detach();
    SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    delete binding;
    return result;
  }
  // A window unbound from its object (replaced by a fresh one) only takes its class's handling.
  if (!binding->control) return CallWindowProcA(binding->original, window, message, wparam, lparam);
  return DispatchGuarded(binding->control, message, wparam, lparam);
}

Control::Control(Control* parent) : parent_(parent) {
  if (parent_) parent_->controls_.push_back(this);
}

Form* Control::ParentForm() const {
  if (!parent_) return nullptr;
  Control* top = parent_;
  while (top->parent_) top = top->parent_;
  return dynamic_cast<Form*>(top);
}

Control::~Control() {
  if (Form* form = ParentForm()) form->ForgetFocusWhenShown(this);
  // Children first, while this window can still take their farewell notifications.
  owned_.clear();
  if (tip_) DestroyWindow(tip_);
  if (handle_) DestroyWindow(handle_);
  if (hfont_) DeleteObject(hfont_);
  if (parent_) {
    auto& siblings = parent_->controls_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
}

void Control::Detach() {
  if (!handle_) return;
  RemovePropA(handle_, kObjectProp);
  if (subclassed_) {
    // The procedure stays until the window is gone: a procedure put in front of it later still
    // hands its messages on to it.
    if (auto* binding = reinterpret_cast<ControlBinding*>(GetWindowLongPtrA(handle_, GWLP_USERDATA)))
      binding->control = nullptr;
  } else {
    SetWindowLongPtrA(handle_, GWLP_USERDATA, 0);
  }
  handle_ = nullptr;
}

void Control::BindStandardWindow() {
  SetPropA(handle_, kObjectProp, this);
  auto* binding = new ControlBinding{this, nullptr};
  SetWindowLongPtrA(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(binding));
  binding->original = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ObjectControlProc)));
  original_proc_ = binding->original;
}

void Control::Remove(Control* child) {
  auto it = std::find_if(owned_.begin(), owned_.end(),
                         [child](const std::unique_ptr<Control>& c) { return c.get() == child; });
  if (it == owned_.end()) return;
  std::unique_ptr<Control> doomed = std::move(*it);
  owned_.erase(it);
  doomed.reset();
  Realign();
}

void Control::CreateHandle(const char* className, DWORD style, DWORD exStyle, HWND parentWindow,
                           const char* text) {
  // A control lives inside its parent; a top-level window only names its owner.
  if (parent_) {
    if (!parentWindow) parentWindow = parent_->Handle();
    style |= WS_CHILD;
  }
  if (visible_) style |= WS_VISIBLE;
  if (!className) {
    RegisterWindowClass();
    CreateWindowExA(exStyle, kWindowClass, text, style, 0, 0, 0, 0, parentWindow, nullptr,
                    GetModuleHandleA(nullptr), this);
  } else {
    handle_ = CreateWindowExA(exStyle, className, text, style, 0, 0, 0, 0, parentWindow, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
    if (handle_) {
      subclassed_ = true;
      BindStandardWindow();
    }
  }
  if (!handle_) throw Error("Could not create a window of class " +
                            std::string(className ? className : kWindowClass));
  ApplyFont();
}

void Control::AdoptWindow(HWND fresh) {
  if (!subclassed_) throw Error("Only a standard control can take a new window");
  HWND old = handle_;
  const bool focused = old && GetFocus() == old;
  // Unbound first: the old window's last messages must not reach this object.
  Detach();
  handle_ = fresh;
  BindStandardWindow();
  if (!old) return;
  SetWindowPos(handle_, old, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  if (focused) ::SetFocus(handle_);
  // Renewed while a dialog was in front (the configuration's OK): the form would give the focus
  // back to the destroyed window, and the keys would reach no editor.
  if (Form* form = ParentForm()) form->WindowRenewed(old, handle_);
  DestroyWindow(old);
}

LRESULT Control::DefaultProc(UINT message, WPARAM wparam, LPARAM lparam) {
  if (subclassed_) return CallWindowProcA(original_proc_, handle_, message, wparam, lparam);
  return DefWindowProcA(handle_, message, wparam, lparam);
}

Control* Control::FromHandle(HWND window) {
  if (!window) return nullptr;
  // Read from the window itself where this program's procedure is first in line (the property
  // costs Wine a call to its server); the property serves a window that another procedure was
  // put in front of.
  const auto proc = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
  if (proc == ObjectWndProc)
    return reinterpret_cast<Control*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (proc == ObjectControlProc) {
    const auto* binding = reinterpret_cast<ControlBinding*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    return binding ? binding->control : nullptr;
  }
  return static_cast<Control*>(GetPropA(window, kObjectProp));
}

bool Control::ReflectToChild(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  switch (message) {
    case WM_COMMAND:
      if (lparam) {
        if (Control* child = FromHandle(reinterpret_cast<HWND>(lparam)))
          return child->HandleCommand(HIWORD(wparam), LOWORD(wparam), result);
      }
      return false;
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lparam);
      if (Control* child = FromHandle(header->hwndFrom)) return child->HandleNotify(header, result);
      return false;
    }
    case WM_DRAWITEM: {
      auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lparam);
      if (item->CtlType == ODT_MENU) return false;
      if (Control* child = FromHandle(item->hwndItem)) {
        result = TRUE;
        return child->HandleDrawItem(item);
      }
      return false;
    }
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC:
      if (Control* child = FromHandle(reinterpret_cast<HWND>(lparam))) {
        if (HBRUSH brush = child->HandleCtlColor(reinterpret_cast<HDC>(wparam))) {
          result = reinterpret_cast<LRESULT>(brush);
          return true;
        }
      }
      return false;
  }
  return false;
}

LRESULT Control::WndProc(UINT message, WPARAM wparam, LPARAM lparam) {
  LRESULT result = 0;
  switch (message) {
    case WM_COMMAND:
      if (lparam == 0 && HIWORD(wparam) == 0 && MenuItem::DispatchCommand(LOWORD(wparam))) return 0;
      if (ReflectToChild(message, wparam, lparam, result)) return result;
      break;
    case WM_INITMENUPOPUP:
      MenuItem::DispatchInitPopup(reinterpret_cast<HMENU>(wparam));
      return 0;
    case WM_MEASUREITEM:
      if (MenuItem::MeasurePicture(*reinterpret_cast<MEASUREITEMSTRUCT*>(lparam))) return TRUE;
      break;
    case WM_DRAWITEM:
      if (MenuItem::DrawPicture(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam))) return TRUE;
      if (ReflectToChild(message, wparam, lparam, result)) return result;
      break;
    case WM_NOTIFY:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC:
      if (ReflectToChild(message, wparam, lparam, result)) return result;
      break;
    case WM_SETCURSOR:
      if (ApplyScreenCursor()) return TRUE;
      break;
    case WM_MOUSEMOVE: {
      // The hint of the control under the mouse, or of the nearest parent that has one.
      const Control* owner = this;
      while (owner && owner->Hint.empty()) owner = owner->parent_;
      App().SetHint(owner ? owner->Hint : std::string());
      break;
    }
    case WM_MENUSELECT: {
      const UINT flags = HIWORD(wparam);
      if (flags == 0xFFFF && lparam == 0) break;  // the menu closed
      MenuItem* item = nullptr;
      if (flags & MF_POPUP) {
        HMENU sub = GetSubMenu(reinterpret_cast<HMENU>(lparam), LOWORD(wparam));
        item = MenuItem::FromSubmenu(sub);
      } else {
        item = MenuItem::FromCommand(LOWORD(wparam));
      }
      App().SetHint(item ? item->Hint : std::string());
      break;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      if (OnMouseDown) {
        const MouseButton button = message == WM_LBUTTONDOWN   ? MouseButton::Left
                                   : message == WM_RBUTTONDOWN ? MouseButton::Right
                                                               : MouseButton::Middle;
        OnMouseDown(this, button, CurrentShiftState(), static_cast<short>(LOWORD(lparam)),
                    static_cast<short>(HIWORD(lparam)));
      }
      break;
    case WM_CONTEXTMENU:
      if (Popup) {
        POINT at{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
        if (at.x == -1 && at.y == -1) {
          at = {0, 0};
          ClientToScreen(handle_, &at);
        }
        Popup->Popup(at.x, at.y, this);
        return 0;
      }
      break;
    case WM_SIZE:
      if (!subclassed_) Realign();
      break;
  }
  return DefaultProc(message, wparam, lparam);
}

bool Control::HandleNotify(NMHDR*, LRESULT&) { return false; }
bool Control::HandleCommand(WORD, WORD, LRESULT&) { return false; }
bool Control::HandleDrawItem(DRAWITEMSTRUCT*) { return false; }
HBRUSH Control::HandleCtlColor(HDC) { return nullptr; }

void Control::SetAlign(Align align) {
  const bool moved = align != align_;
  align_ = align;
  // A control newly aligned to an edge stands inside the controls already at that edge.
  if (moved && parent_ && (align == Align::Top || align == Align::Bottom)) {
    auto& siblings = parent_->controls_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    siblings.push_back(this);
  }
  if (parent_) parent_->Realign();
}

void Control::SetTop(int top) {
  const RECT r = BoundsRect();
  SetBounds(r.left, top, r.right - r.left, r.bottom - r.top);
  TakeAlignedPlace();
  if (parent_) parent_->Realign();
}

// Realign stacks top bars downwards and bottom bars upwards in list order; a tie keeps the
// control after the siblings already there.
void Control::TakeAlignedPlace() {
  if (!parent_ || (align_ != Align::Top && align_ != Align::Bottom)) return;
  const RECT mine = BoundsRect();
  auto& siblings = parent_->controls_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  auto place = std::find_if(siblings.begin(), siblings.end(), [&](const Control* other) {
    if (other->align_ != align_ || !other->visible_ || !other->handle_) return false;
    const RECT theirs = other->BoundsRect();
    return align_ == Align::Top ? theirs.top > mine.top : theirs.bottom < mine.bottom;
  });
  siblings.insert(place, this);
}

void Control::SetBounds(int left, int top, int width, int height) {
  if (!handle_) return;
  // Every realignment places each aligned control again, mostly where it stands: a move to the
  // same place still costs Wine's server a move and a repaint of the window.
  const RECT now = BoundsRect();
  if (now.left == left && now.top == top && now.right - now.left == width && BoundsHeight() == height)
    return;
  MoveWindow(handle_, left, top, width, height, TRUE);
}

RECT Control::BoundsRect() const {
  RECT r{};
  if (!handle_) return r;
  GetWindowRect(handle_, &r);
  HWND parentWindow = GetParent(handle_);
  if (parentWindow && (GetWindowLongA(handle_, GWL_STYLE) & WS_CHILD)) {
    MapWindowPoints(nullptr, parentWindow, reinterpret_cast<POINT*>(&r), 2);
  }
  return r;
}

int Control::Width() const {
  const RECT r = BoundsRect();
  return r.right - r.left;
}

int Control::Height() const {
  const RECT r = BoundsRect();
  return r.bottom - r.top;
}

void Control::SetWidth(int width) {
  const RECT r = BoundsRect();
  SetBounds(r.left, r.top, width, r.bottom - r.top);
  if (parent_) parent_->Realign();
}

void Control::SetHeight(int height) {
  const RECT r = BoundsRect();
  SetBounds(r.left, r.top, r.right - r.left, height);
  if (parent_) parent_->Realign();
}

RECT Control::ClientRect() const {
  RECT r{};
  if (handle_) GetClientRect(handle_, &r);
  return r;
}

void Control::SetVisible(bool visible) {
  const bool changed = visible_ != visible;
  visible_ = visible;
  if (handle_) ShowWindow(handle_, visible ? SW_SHOW : SW_HIDE);
  // Only aligned controls change their siblings' layout.
  if (changed && parent_ && align_ != Align::None) parent_->Realign();
}

bool Control::Enabled() const { return handle_ && IsWindowEnabled(handle_); }

void Control::SetEnabled(bool enabled) {
  if (handle_) EnableWindow(handle_, enabled);
}

void Control::SetFont(const Font& font) {
  font_ = font;
  ApplyFont();
  FontChanged();
}

void Control::ApplyFont() {
  if (!handle_) return;
  HFONT old = hfont_;
  hfont_ = font_.Create();
  SendMessageA(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(hfont_), TRUE);
  if (old) DeleteObject(old);
}

void Control::FontChanged() {}

std::string Control::Text() const {
  if (!handle_) return {};
  std::string text(static_cast<size_t>(GetWindowTextLengthA(handle_)) + 1, '\0');
  text.resize(static_cast<size_t>(GetWindowTextA(handle_, text.data(), static_cast<int>(text.size()))));
  return text;
}

void Control::SetText(const std::string& text) {
  if (handle_) SetWindowTextA(handle_, text.c_str());
}

void Control::Invalidate(bool erase) {
  if (handle_) InvalidateRect(handle_, nullptr, erase);
}

void Control::Update() {
  if (handle_) UpdateWindow(handle_);
}

void Control::PaintNow() {
  if (!handle_) return;
  UpdateWindow(handle_);
  // Wine paints a window into memory and hands that to the X server only when the thread looks
  // for messages and finds none, or with a drawing 50 ms or more after that or after the first
  // drawing not yet handed over: a box painted right after a key press, then left alone by the
  // work, stayed in memory until the work ended (the screen kept its earlier text, or an empty
  // grey bar). A wait of no time hands every window over and takes no message.
  MsgWaitForMultipleObjects(0, nullptr, FALSE, 0, QS_PAINT);
}

void Control::SetRedraw(bool on) {
  redraw_ = on;
  if (!handle_) return;
  SendMessageA(handle_, WM_SETREDRAW, on, 0);
  // Drawing off hides the window from the painting, so what changed meanwhile was never drawn,
  // the frames and scroll bars of the window and of its children included (a page made while
  // drawing was off showed its editor without edge and scroll bars).
  if (on)
    RedrawWindow(handle_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void Control::SetFocus() {
  if (!handle_) return;
  // A form focuses its controls while it is still hidden (in OnShow): it hands the focus on once
  // it shows. Until then the window that is active keeps the focus: focusing a control of a
  // hidden form would activate that form unseen, and the control would own the caret while
  // its text is filled in (a hidden caret costs Wine a call to its server each time the
  // control moves it).
  if (Form* form = ParentForm()) {
    if (!IsWindowVisible(form->Handle())) {
      form->FocusWhenShown(this);
      return;
    }
    // A focus asked for later than a request made while the form was hidden replaces it.
    form->FocusWhenShown(nullptr);
  }
  ::SetFocus(handle_);
}

void Control::SetShowHint(bool show) {
  if (!show) {
    if (tip_) DestroyWindow(tip_);
    tip_ = nullptr;
    return;
  }
  if (!handle_) return;
  std::string tipText = Hint.substr(0, Hint.find('|'));
  TOOLINFOA tool{};
  tool.cbSize = TTTOOLINFOA_V2_SIZE;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = GetAncestor(handle_, GA_ROOT);
  tool.uId = reinterpret_cast<UINT_PTR>(handle_);
  tool.lpszText = tipText.data();
  if (tip_) {
    SendMessageA(tip_, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&tool));
    return;
  }
  tip_ = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr,
                         WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                         CW_USEDEFAULT, CW_USEDEFAULT, tool.hwnd, nullptr, GetModuleHandleA(nullptr),
                         nullptr);
  if (!tip_) return;
  SendMessageA(tip_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
  if (App().HintPause() > 0) SendMessageA(tip_, TTM_SETDELAYTIME, TTDT_INITIAL, App().HintPause());
}

void Control::SetTabStop(bool on) {
  if (!handle_) return;
  const LONG style = GetWindowLongA(handle_, GWL_STYLE);
  SetWindowLongA(handle_, GWL_STYLE, on ? (style | WS_TABSTOP) : (style & ~WS_TABSTOP));
}

bool Control::Focused() const { return handle_ && GetFocus() == handle_; }

void Control::SetAnchors(unsigned anchors) {
  anchors_ = anchors;
  if (!parent_ || !handle_) return;
  const RECT area = parent_->ClientRect();
  const RECT bounds = BoundsRect();
  anchor_right_ = area.right - bounds.right;
  anchor_bottom_ = area.bottom - bounds.bottom;
}

void Control::Realign() {
  if (!handle_) return;
  RECT area = ClientRect();
  for (Control* child : controls_) {
    if (child->align_ != Align::None || !child->handle_ ||
        !(child->anchors_ & (akRight | akBottom)))
      continue;
    const RECT bounds = child->BoundsRect();
    int left = bounds.left, top = bounds.top;
    int width = bounds.right - bounds.left, height = child->BoundsHeight();
    if (child->anchors_ & akRight) {
      if (child->anchors_ & akLeft)
        width = std::max(0, static_cast<int>(area.right) - child->anchor_right_ - left);
      else
        left = area.right - child->anchor_right_ - width;
    }
    if (child->anchors_ & akBottom) {
      if (child->anchors_ & akTop)
        height = std::max(0, static_cast<int>(area.bottom) - child->anchor_bottom_ - top);
      else
        top = area.bottom - child->anchor_bottom_ - height;
    }
    if (left != bounds.left || top != bounds.top || width != bounds.right - bounds.left ||
        height != child->BoundsHeight())
      child->SetBounds(left, top, width, height);
  }
  // Top and bottom bars take the full width first, then the side panes, then the client control.
  const Align order[] = {Align::Top, Align::Bottom, Align::Left, Align::Right, Align::Client};
  for (Align kind : order) {
    for (Control* child : controls_) {
      if (child->align_ != kind || !child->visible_ || !child->handle_) continue;
      const RECT bounds = child->BoundsRect();
      const int w = bounds.right - bounds.left, h = bounds.bottom - bounds.top;
      switch (kind) {
        case Align::Top:
          child->SetBounds(area.left, area.top, area.right - area.left, h);
          area.top += h;
          break;
        case Align::Bottom:
          child->SetBounds(area.left, area.bottom - h, area.right - area.left, h);
          area.bottom -= h;
          break;
        case Align::Left:
          child->SetBounds(area.left, area.top, w, area.bottom - area.top);
          area.left += w;
          break;
        case Align::Right:
          child->SetBounds(area.right - w, area.top, w, area.bottom - area.top);
          area.right -= w;
          break;
        case Align::Client:
          child->SetBounds(area.left, area.top, std::max(0L, area.right - area.left),
                           std::max(0L, area.bottom - area.top));
          break;
        case Align::None:
          break;
      }
    }
  }
}

Panel::Panel(Control* parent, DWORD style) : Control(parent) {
  CreateHandle(nullptr, style | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0);
}

LRESULT Panel::WndProc(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_ERASEBKGND) {
    FillBackground(reinterpret_cast<HDC>(wparam), ClientRect(), BackColor);
    return 1;
  }
  if (message == WM_MOUSEMOVE && OnMouseMove)
    OnMouseMove(this, CurrentShiftState(), static_cast<short>(LOWORD(lparam)),
                static_cast<short>(HIWORD(lparam)));
  return Control::WndProc(message, wparam, lparam);
}

void ColoredControl::SetBackColor(Color color) {
  BackColor = color;
  Invalidate();
}

HBRUSH ColoredControl::HandleCtlColor(HDC dc) {
  SetTextColor(dc, ColorToRGB(font_.Color));
  SetBkColor(dc, ColorToRGB(BackColor));
  return brush_.Get(BackColor);
}

}  // namespace ui
