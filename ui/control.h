// Windowed controls: the base class that binds an object to its window, lays out aligned children
// and routes notifications back to the control that raised them.
#pragma once
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/component.h"

namespace ui {

class Form;
class PopupMenu;

LRESULT CALLBACK ObjectWndProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK ObjectControlProc(HWND, UINT, WPARAM, LPARAM);

// Colours as the settings file stores them: 0x00BBGGRR, or 0x80000000 plus a system colour index.
using Color = int;
constexpr Color clWindow = static_cast<Color>(0x80000000u | COLOR_WINDOW);
constexpr Color clWindowText = static_cast<Color>(0x80000000u | COLOR_WINDOWTEXT);
constexpr Color clBtnFace = static_cast<Color>(0x80000000u | COLOR_BTNFACE);
COLORREF ColorToRGB(Color color);
// Fills an area with a colour; system colours use the system's own brushes.
void FillBackground(HDC dc, const RECT& area, Color color);

struct Font {
  std::string Name = "MS Sans Serif";
  int Size = 8;  // points
  Color Color = clWindowText;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
  BYTE Charset = DEFAULT_CHARSET;

  // A new GDI font for these attributes; the caller owns it.
  HFONT Create() const;
  bool operator==(const Font&) const = default;
};

// A solid brush of one colour, made again when the colour changes; freed with its owner.
class ColorBrush {
 public:
  ColorBrush() = default;
  ~ColorBrush();
  ColorBrush(const ColorBrush&) = delete;
  ColorBrush& operator=(const ColorBrush&) = delete;
  HBRUSH Get(Color color);

 private:
  HBRUSH brush_ = nullptr;
  Color color_ = 0;
};

enum class Align { None, Top, Bottom, Left, Right, Client };

// Keyboard and mouse state as event handlers see it.
enum ShiftState : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32 };
unsigned CurrentShiftState();

enum class MouseButton { Left, Right, Middle };

// The edges of its parent that a control without alignment keeps its distance to.
enum Anchor : unsigned { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };

class Control : public Component {
 public:
  explicit Control(Control* parent);
  ~Control() override;

  HWND Handle() const { return handle_; }
  Control* Parent() const { return parent_; }
  // The form this control stands in (the top of its parents), or nullptr.
  Form* ParentForm() const;
  // The child controls in creation order, except that a control aligned to the top or the bottom
  // moves among its like-aligned siblings to the place where it stands (SetAlign, SetTop).
  const std::vector<Control*>& Controls() const { return controls_; }

  // Creates a child control that this control owns.
  template <class T, class... Args>
  T* Add(Args&&... args) {
    auto child = std::make_unique<T>(this, std::forward<Args>(args)...);
    T* raw = child.get();
    owned_.push_back(std::move(child));
    return raw;
  }
  // Destroys an owned child control and its window.
  void Remove(Control* child);

  Align GetAlign() const { return align_; }
  void SetAlign(Align align);
  // Keeps the control's distance to these edges of its parent as the parent is resized (with both
  // left and right, or top and bottom, it stretches). Set while the control and its parent have
  // the sizes they are designed with: the distances are taken from them.
  void SetAnchors(unsigned anchors);
  // The height that SetBounds takes to leave the control as high as it is (a combo box counts its
  // drop-down list).
  virtual int BoundsHeight() const { return Height(); }
  void SetBounds(int left, int top, int width, int height);
  // Moves the control down or up. A control aligned to the top or the bottom then keeps the place
  // among its like-aligned siblings that this top gives it: a bottom bar moved below the others
  // ends lowest.
  void SetTop(int top);
  RECT BoundsRect() const;
  int Left() const { return BoundsRect().left; }
  int Top() const { return BoundsRect().top; }
  int Width() const;
  int Height() const;
  void SetWidth(int width);
  void SetHeight(int height);
  RECT ClientRect() const;

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Enabled() const;
  void SetEnabled(bool enabled);

  const Font& GetFont() const { return font_; }
  void SetFont(const Font& font);

  std::string Text() const;
  void SetText(const std::string& text);

  std::string Hint;
  // While on, the short part of Hint (before its "|") shows in a tip when the mouse rests on the
  // control; set it again after the hint changes.
  void SetShowHint(bool show);
  // The tip window while ShowHint is on.
  HWND HintTip() const { return tip_; }
  PopupMenu* Popup = nullptr;
  // Keys that, pressed without Ctrl or Alt while the control has the focus, reach it before any
  // menu's shortcut takes them.
  std::vector<WORD> OwnKeys;

  void Invalidate(bool erase = true);
  void Update();
  // Paints what is invalid in the control and its children, and puts the window on the screen at
  // once: for a command that reports its progress while it works without looking at messages.
  void PaintNow();
  void SetRedraw(bool on);
  void SetFocus();
  bool Focused() const;
  // Whether Tab stops at the control.
  void SetTabStop(bool on);

  // Lays out the aligned children inside the client area.
  virtual void Realign();

  // Finds the control bound to a window of ours, or nullptr.
  static Control* FromHandle(HWND window);

  std::function<void(Control* sender, MouseButton button, unsigned shift, int x, int y)> OnMouseDown;

  // Message handling: the default passes the message on to the window's own procedure.
  virtual LRESULT WndProc(UINT message, WPARAM wparam, LPARAM lparam);
  // A notification that this control raised, reflected from its parent's window. True = handled.
  virtual bool HandleNotify(NMHDR* header, LRESULT& result);
  virtual bool HandleCommand(WORD code, WORD id, LRESULT& result);
  virtual bool HandleDrawItem(DRAWITEMSTRUCT* item);
  // WM_CTLCOLOR* from the parent: a brush for the control's background (the DC's colours set), or
  // null for the system's colours.
  virtual HBRUSH HandleCtlColor(HDC dc);

 protected:
  // Creates the window: our own class when className is null, else a standard control that we
  // subclass.
  void CreateHandle(const char* className, DWORD style, DWORD exStyle, HWND parent = nullptr,
                    const char* text = "");
  LRESULT DefaultProc(UINT message, WPARAM wparam, LPARAM lparam);
  // Puts `fresh`, a new window of the same standard class made for this control, in the place of
  // the present one: bound and subclassed as CreateHandle does, after the old window in the
  // z-order, with the keyboard focus when the old one had it. The old window and all it held are
  // destroyed. What the window itself stores (text, formats, modes) is the caller's to copy.
  void AdoptWindow(HWND fresh);
  // Whether drawing is on (SetRedraw).
  bool RedrawOn() const { return redraw_; }
  // The GDI font made from font_ for the window.
  HFONT FontHandle() const { return hfont_; }
  virtual void FontChanged();
  // Gives the window the font (WM_SETFONT).
  virtual void ApplyFont();
  // Reflects WM_COMMAND, WM_NOTIFY, WM_DRAWITEM and WM_CTLCOLOR* to the child that raised them.
  bool ReflectToChild(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result);

  Font font_;
  bool subclassed_ = false;
  bool visible_ = true;
  bool redraw_ = true;

 private:
  friend LRESULT CALLBACK ObjectWndProc(HWND, UINT, WPARAM, LPARAM);
  friend LRESULT CALLBACK ObjectControlProc(HWND, UINT, WPARAM, LPARAM);
  void Detach();
  // Puts ObjectControlProc in front of a standard control's own procedure.
  void BindStandardWindow();
  // Puts an aligned control among its visible like-aligned siblings by where it stands now.
  void TakeAlignedPlace();

  HWND handle_ = nullptr;
  // A standard control's own window procedure, which DefaultProc calls.
  WNDPROC original_proc_ = nullptr;
  HWND tip_ = nullptr;
  Control* parent_ = nullptr;
  Align align_ = Align::None;
  unsigned anchors_ = akLeft | akTop;
  int anchor_right_ = 0;   // distance to the parent's right edge, kept with akRight
  int anchor_bottom_ = 0;  // distance to the parent's bottom edge, kept with akBottom
  HFONT hfont_ = nullptr;
  std::vector<Control*> controls_;
  std::vector<std::unique_ptr<Control>> owned_;
};

// A standard control that paints its text on a background of its own colour (edit, list and
// combo boxes); the font colour is the text colour.
class ColoredControl : public Control {
 public:
  using Control::Control;
  Color BackColor = clWindow;
  void SetBackColor(Color color);
  HBRUSH HandleCtlColor(HDC dc) override;

 private:
  ColorBrush brush_;
};

// A plain container window of our own class (tab sheets, panels).
class Panel : public Control {
 public:
  explicit Panel(Control* parent, DWORD style = 0);
  LRESULT WndProc(UINT message, WPARAM wparam, LPARAM lparam) override;
  Color BackColor = clBtnFace;
  // The mouse moved over the panel itself (not over a child), at client coordinates.
  std::function<void(Control* sender, unsigned shift, int x, int y)> OnMouseMove;
};

}  // namespace ui
