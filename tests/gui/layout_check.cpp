#include "tests/gui/layout_check.h"

#include <cstring>

#include "tests/gui/harness.h"
#include "ui/bevel.h"
#include "ui/button.h"
#include "ui/form.h"
#include "ui/page_control.h"
#include "ui/radio_group.h"
#include "ui/speed_button.h"

namespace testing_support {
namespace {

bool ClassIs(HWND window, const char* name) {
  return lstrcmpiA(ClassOf(window).c_str(), name) == 0;
}

std::string Describe(HWND window) {
  const ui::Control* control = ui::Control::FromHandle(window);
  if (control && !control->Name.empty()) return control->Name;
  return "[" + ClassOf(window) + " \"" + TextOf(window) + "\"]";
}

LONG StyleOf(HWND window) { return GetWindowLongA(window, GWL_STYLE); }

bool IsGroupBox(HWND window) {
  return ClassIs(window, "Button") && (StyleOf(window) & BS_TYPEMASK) == BS_GROUPBOX;
}

// A frame drawn around other controls, which they may cover.
bool IsFrame(HWND window) {
  return IsGroupBox(window) || dynamic_cast<ui::Bevel*>(ui::Control::FromHandle(window));
}

// A window whose children are controls laid out by the program (not a control's own parts).
bool IsContainer(HWND window) {
  ui::Control* control = ui::Control::FromHandle(window);
  return dynamic_cast<ui::Form*>(control) || dynamic_cast<ui::Panel*>(control) ||
         dynamic_cast<ui::RadioGroup*>(control) || dynamic_cast<ui::PageControl*>(control);
}

RECT RectIn(HWND window, HWND parent) {
  RECT r{};
  GetWindowRect(window, &r);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// The size that `text` takes in the window's font, laid out by DrawText with `format` in a box
// `width` pixels wide.
SIZE TextSize(HWND window, const std::string& text, UINT format, int width) {
  HDC dc = GetDC(window);
  const ui::Control* control = ui::Control::FromHandle(window);
  HFONT made = control ? control->GetFont().Create() : nullptr;
  HFONT font = made ? made : reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0));
  HGDIOBJ old = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
  RECT r{0, 0, width, 0};
  DrawTextA(dc, text.c_str(), -1, &r, format | DT_CALCRECT);
  SelectObject(dc, old);
  if (made) DeleteObject(made);
  ReleaseDC(window, dc);
  return SIZE{r.right - r.left, r.bottom - r.top};
}

// How much room the control's text needs beside and above its own parts, or false when the
// control shows no caption of its own to check.
struct Room {
  int width;
  int height;
};

bool CaptionRoom(HWND window, Room& room, UINT& format) {
  const LONG style = StyleOf(window);
  const int check = GetSystemMetrics(SM_CXMENUCHECK);
  format = DT_SINGLELINE;
  if (ClassIs(window, "Static")) {
    const LONG type = style & SS_TYPEMASK;
    if (type != SS_LEFT && type != SS_CENTER && type != SS_RIGHT && type != SS_LEFTNOWORDWRAP)
      return false;
    if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
    // A static wraps its text at word ends unless it is one line by style.
    if (type != SS_LEFTNOWORDWRAP && !(style & SS_CENTERIMAGE))
      format = (format & ~DT_SINGLELINE) | DT_WORDBREAK;
    room = {0, 0};
    return true;
  }
  if (ClassIs(window, "Button")) {
    switch (style & BS_TYPEMASK) {
      case BS_PUSHBUTTON:
      case BS_DEFPUSHBUTTON:
        // The raised edge and the focus rectangle inside it.
        room = {8, 4};
        return true;
      case BS_OWNERDRAW:
        // A push button with a picture: 3 pixels of edge on each side, the picture and a gap of 4.
        if (auto* button = dynamic_cast<ui::Button*>(ui::Control::FromHandle(window));
            button && button->HasGlyph()) {
          room = {6 + 16 + 4, 6};
          return true;
        }
        return false;
      case BS_CHECKBOX:
      case BS_AUTOCHECKBOX:
      case BS_RADIOBUTTON:
      case BS_AUTORADIOBUTTON:
        room = {check + 4, 0};
        return true;
      case BS_GROUPBOX:
        room = {16, 0};
        return true;
    }
    return false;
  }
  if (ClassIs(window, "ComboBox")) {
    // The text of the chosen row stands beside the drop-down arrow, inside the sunken edge.
    room = {GetSystemMetrics(SM_CXVSCROLL) + 8, 4};
    return true;
  }
  if (auto* button = dynamic_cast<ui::SpeedButton*>(ui::Control::FromHandle(window))) {
    // A picture of 16 pixels and a gap of 4 before the caption.
    room = {button->HasGlyph() ? 24 : 4, 2};
    return true;
  }
  return false;
}

void CheckCaption(HWND window, std::vector<std::string>& faults) {
  Room room{};
  UINT format = 0;
  if (!CaptionRoom(window, room, format)) return;
  const std::string text = TextOf(window);
  if (text.empty()) return;
  RECT client{};
  GetClientRect(window, &client);
  const int width = client.right - room.width;
  const SIZE needed = TextSize(window, text, format, width);
  if (needed.cx > width || needed.cy + room.height > client.bottom)
    faults.push_back(Describe(window) + ": \"" + text + "\" needs " +
                     std::to_string(needed.cx + room.width) + " x " +
                     std::to_string(needed.cy + room.height) + ", has " +
                     std::to_string(client.right) + " x " + std::to_string(client.bottom));
}

// A one-line edit box shows its text whole only when it is as high as its font.
void CheckEditHeight(HWND window, std::vector<std::string>& faults) {
  if (!ClassIs(window, "Edit") || (StyleOf(window) & ES_MULTILINE)) return;
  RECT client{};
  GetClientRect(window, &client);
  const SIZE needed = TextSize(window, "Xg", DT_SINGLELINE, 1000);
  if (needed.cy > client.bottom)
    faults.push_back(Describe(window) + ": its text is " + std::to_string(needed.cy) +
                     " high, the box " + std::to_string(client.bottom));
}

std::string Show(const RECT& r) {
  return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ") - (" +
         std::to_string(r.right) + ", " + std::to_string(r.bottom) + ")";
}

void CheckChildren(HWND parent, std::vector<std::string>& faults) {
  RECT area{};
  GetClientRect(parent, &area);
  std::vector<HWND> shown;
  // The window's own visible style, so that a form can be checked before it is shown.
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (StyleOf(child) & WS_VISIBLE) shown.push_back(child);
  for (size_t i = 0; i < shown.size(); ++i) {
    const HWND child = shown[i];
    const RECT r = RectIn(child, parent);
    if (r.left < area.left || r.top < area.top || r.right > area.right || r.bottom > area.bottom)
      faults.push_back(Describe(child) + " at " + Show(r) + " is cut off by " + Describe(parent) +
                       ", whose inside is " + Show(area));
    for (size_t j = i + 1; j < shown.size(); ++j) {
      const HWND other = shown[j];
      RECT common{};
      const RECT o = RectIn(other, parent);
      if (!IsFrame(child) && !IsFrame(other) && IntersectRect(&common, &r, &o))
        faults.push_back(Describe(child) + " at " + Show(r) + " and " + Describe(other) + " at " +
                         Show(o) + " lie over each other");
    }
    CheckCaption(child, faults);
    CheckEditHeight(child, faults);
    if (IsContainer(child)) CheckChildren(child, faults);
  }
}

}  // namespace

std::vector<std::string> LayoutFaults(const ui::Control* root) {
  std::vector<std::string> faults;
  CheckChildren(root->Handle(), faults);
  return faults;
}

std::string Lines(const std::vector<std::string>& faults) {
  std::string text;
  for (const std::string& fault : faults) text += fault + "\n";
  return text;
}

RECT PlaceOf(const ui::Control* control) {
  return RectIn(control->Handle(), GetParent(control->Handle()));
}

std::string PlaceFaults(const std::vector<Place>& places) {
  std::string faults;
  for (const Place& place : places) {
    const RECT r = PlaceOf(place.control);
    const RECT wanted{place.left, place.top, place.width < 0 ? r.right : place.left + place.width,
                      place.height < 0 ? r.bottom : place.top + place.height};
    if (!EqualRect(&r, &wanted))
      faults += Describe(place.control->Handle()) + " is at " + Show(r) + ", not " + Show(wanted) +
                "\n";
  }
  return faults;
}

}  // namespace testing_support
