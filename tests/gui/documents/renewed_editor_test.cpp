// Commands that give a large document a new editor window (a reload, a whole new text) leave the
// user looking at the same editor: font, colours, frame, scroll bars, wrap, focus, and for the
// reload the caret and the first visible line. And a document opened by File > Open has its
// frame and scroll bars at once.
#include <richedit.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "app/documents/myr.h"
#include "tests/gui/harness.h"

using testing_support::MainWindowTest;
using testing_support::PressKey;
using testing_support::Pump;
using testing_support::SetClipboardText;
using testing_support::TypeText;
using testing_support::kCtrl;

namespace {

constexpr COLORREF kUserText = RGB(255, 255, 0);
constexpr COLORREF kUserBack = RGB(0, 0, 128);

// Two rows whose widths tell a fixed-pitch font from a proportional one, and a bold one from a
// regular one.
constexpr char kNarrow[] = "iiiiiiiiii";
constexpr char kWide[] = "mmmmmmmmmm";

// Well past the size up to which the editor deletes its text in place, so that every command here
// gives the document a new editor window.
std::string DocumentText(const std::string& word) {
  std::string text = std::string(kNarrow) + "\r\n" + kWide + "\r\n";
  for (int i = 0; text.size() < (72u << 10); ++i)
    text += word + " " + std::to_string(i) + " the quick brown fox  \r\n";
  // One line far wider than the page: without word wrap the page scrolls sideways.
  return text + std::string(2000, 'w') + "\r\nend";
}

// What the user sees of an editor, as far as a window can tell it.
struct Look {
  std::string face;
  LONG height = 0;
  WORD weight = 0;
  DWORD effects = 0;
  COLORREF color = 0;
  bool empty = false;
  // The format of the text itself, at its first character.
  std::string textFace;
  COLORREF textColor = 0;
  DWORD textEffects = 0;
  // Pixel widths of the rows of ten narrow and ten wide letters.
  int narrow = 0;
  int wide = 0;
  COLORREF back = 0;
  DWORD style = 0;
  DWORD exStyle = 0;
  // What the frame and the scroll bars take of the window's width and height.
  int frameWidth = 0;
  int frameHeight = 0;
  bool vertical = false;
  bool horizontal = false;
};

std::ostream& operator<<(std::ostream& os, const Look& l) {
  return os << "face " << l.face << " height " << l.height << " weight " << l.weight
            << " effects " << std::hex << l.effects << " color " << l.color << std::dec
            << " text face " << l.textFace << " text color " << std::hex << l.textColor
            << std::dec << " narrow " << l.narrow << " wide " << l.wide << " back " << std::hex
            << l.back << " style " << l.style << " exstyle " << l.exStyle << std::dec << " frame "
            << l.frameWidth << "x" << l.frameHeight << " bars " << l.vertical << l.horizontal;
}

// The width of the first row that holds these letters, in either case.
int RowWidth(HWND editor, std::string text, const std::string& row) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const size_t at = text.find(row);
  if (at == std::string::npos) return -1;
  POINTL from{}, to{};
  SendMessageA(editor, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&from), static_cast<LPARAM>(at));
  SendMessageA(editor, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&to),
               static_cast<LPARAM>(at + row.size()));
  return to.x - from.x;
}

// Where a row starts in the editor's window: a row on top of the page starts at its top edge, a
// row scrolled half out above it.
int RowTop(TmyR* editor, int row) {
  POINTL point{};
  SendMessageA(editor->Handle(), EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&point),
               editor->LineIndex(row));
  return point.y;
}

// A bar the user can scroll with: shown, and not greyed (Wine marks a greyed bar's arrows, not the
// bar, as unavailable).
bool BarUsable(HWND window, LONG object) {
  SCROLLBARINFO info{};
  info.cbSize = sizeof(info);
  if (!GetScrollBarInfo(window, object, &info)) return false;
  if (info.rgstate[0] & (STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN | STATE_SYSTEM_UNAVAILABLE))
    return false;
  return !(info.rgstate[1] & STATE_SYSTEM_UNAVAILABLE) || !(info.rgstate[5] & STATE_SYSTEM_UNAVAILABLE);
}

Look LookOf(TmyR* editor) {
  Look look;
  HWND h = editor->Handle();
  CHARFORMAT2A format{};
  format.cbSize = sizeof(format);
  SendMessageA(h, EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
  look.face = format.szFaceName;
  look.height = format.yHeight;
  look.weight = format.wWeight;
  look.effects = format.dwEffects & (CFE_BOLD | CFE_ITALIC | CFE_AUTOCOLOR);
  look.color = format.crTextColor;
  const std::string text = editor->GetRange(0, editor->TextLength());
  look.empty = text.empty();
  if (!text.empty()) {
    const CHARRANGE kept = [h] {
      CHARRANGE range{};
      SendMessageA(h, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
      return range;
    }();
    // Selecting scrolls: the view goes back where it was.
    POINT view{};
    SendMessageA(h, EM_GETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&view));
    const DWORD mask = editor->SetEventMask(0);
    CHARRANGE first{0, 1};
    SendMessageA(h, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&first));
    CHARFORMAT2A own{};
    own.cbSize = sizeof(own);
    SendMessageA(h, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&own));
    SendMessageA(h, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&kept));
    editor->SetEventMask(mask);
    SendMessageA(h, EM_SETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&view));
    look.textFace = own.szFaceName;
    look.textColor = own.crTextColor;
    look.textEffects = own.dwEffects & (CFE_BOLD | CFE_ITALIC | CFE_AUTOCOLOR);
  }
  look.narrow = RowWidth(h, text, kNarrow);
  look.wide = RowWidth(h, text, kWide);
  // Setting the background answers the colour it replaces; the same colour goes back.
  look.back = static_cast<COLORREF>(SendMessageA(h, EM_SETBKGNDCOLOR, 0, kUserBack));
  SendMessageA(h, EM_SETBKGNDCOLOR, 0, look.back);
  look.style = static_cast<DWORD>(GetWindowLongA(h, GWL_STYLE)) &
               (WS_VSCROLL | WS_HSCROLL | WS_BORDER | WS_VISIBLE | WS_TABSTOP | WS_CHILD | 0xFFFF);
  look.exStyle = static_cast<DWORD>(GetWindowLongA(h, GWL_EXSTYLE)) &
                 (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE | WS_EX_WINDOWEDGE);
  RECT window{}, client{};
  GetWindowRect(h, &window);
  GetClientRect(h, &client);
  look.frameWidth = (window.right - window.left) - (client.right - client.left);
  look.frameHeight = (window.bottom - window.top) - (client.bottom - client.top);
  look.vertical = BarUsable(h, OBJID_VSCROLL);
  look.horizontal = BarUsable(h, OBJID_HSCROLL);
  return look;
}

// The look a user font and user colours give: the font's face and size, regular, in the user's
// text colour on the user's background, inside the editor's edge.
void ExpectUserLook(const Look& look, const std::string& face, int size) {
  EXPECT_EQ(look.face, face);
  EXPECT_EQ(look.height, size * 20);
  EXPECT_FALSE(look.effects & CFE_BOLD);
  EXPECT_EQ(look.weight, FW_NORMAL);
  EXPECT_FALSE(look.effects & CFE_AUTOCOLOR);
  EXPECT_EQ(look.color, kUserText);
  if (!look.empty) {
    EXPECT_EQ(look.textFace, face);
    EXPECT_EQ(look.textColor, kUserText);
    EXPECT_FALSE(look.textEffects & (CFE_BOLD | CFE_AUTOCOLOR));
  }
  EXPECT_EQ(look.back, kUserBack);
  EXPECT_TRUE(look.exStyle & WS_EX_CLIENTEDGE);
}

// Both scroll bars stand beside the text whatever it holds, and take their room from the client
// area with the edge. A text longer than the page can be scrolled by the vertical bar, and without
// word wrap a line wider than the page by the horizontal one; a bar the text does not need is
// greyed.
void ExpectBars(const Look& look, bool vertical, bool horizontal) {
  EXPECT_EQ(look.vertical, vertical) << look;
  EXPECT_EQ(look.horizontal, horizontal) << look;
  EXPECT_EQ(look.style & (WS_VSCROLL | WS_HSCROLL), static_cast<DWORD>(WS_VSCROLL | WS_HSCROLL))
      << look;
  EXPECT_TRUE(look.exStyle & WS_EX_CLIENTEDGE) << look;
  const int edge = 2 * GetSystemMetrics(SM_CXEDGE);
  EXPECT_EQ(look.frameWidth, edge + GetSystemMetrics(SM_CXVSCROLL)) << look;
  EXPECT_EQ(look.frameHeight, edge + GetSystemMetrics(SM_CYHSCROLL)) << look;
}

enum class Road {
  Reload,
  ReloadSavingFirst,
  ReloadDiscarding,
  SortLines,
  TrimTrailing,
  UpperCase,
  ClearAll,
  PasteOverAll
};

struct RoadCase {
  const char* name;
  Road road;
  // The reload keeps the caret and the first visible line.
  bool keepsView;
  friend void PrintTo(const RoadCase& c, std::ostream* os) { *os << c.name; }
};

// The user's font and the document's word wrap.
struct FontCase {
  const char* name;
  const char* face;
  int size;
  bool wrap;
  friend void PrintTo(const FontCase& c, std::ostream* os) { *os << c.name; }
};

std::string CaseName(const testing::TestParamInfo<std::tuple<RoadCase, FontCase>>& info) {
  return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

class RenewedEditor : public MainWindowTest,
                      public testing::WithParamInterface<std::tuple<RoadCase, FontCase>> {
 protected:
  void SetUp() override {
    MakeFolders();
    // The font and colours a user chose in an earlier run.
    const FontCase& font = std::get<1>(GetParam());
    ui::IniFile ini = Settings();
    ini.WriteString("MAIN FONT", "fntName", font.face);
    ini.WriteInteger("MAIN FONT", "fntSize", font.size);
    ini.WriteInteger("COLORS", "Fclr", static_cast<int>(kUserText));
    ini.WriteInteger("COLORS", "Bclr", static_cast<int>(kUserBack));
    StartProgram();
  }

  void Command(ui::MenuItem* item) {
    SendMessageA(form->Handle(), WM_COMMAND, item->CommandId(), 0);
    Pump();
  }
};

TEST_P(RenewedEditor, LooksAndTakesTypingAsBefore) {
  const RoadCase& road = std::get<0>(GetParam());
  const FontCase& font = std::get<1>(GetParam());
  TmyR* editor = OpenNew("long.txt", DocumentText("line"));
  ASSERT_NE(editor, nullptr);
  editor->SetFocus();
  if (editor->WordWrap() != font.wrap) Command(form->mnuWordWrap);
  ASSERT_EQ(editor->WordWrap(), font.wrap);
  Pump();
  const Look before = LookOf(editor);
  ExpectUserLook(before, font.face, font.size);
  ExpectBars(before, true, !font.wrap);
  // Both fonts have a fixed pitch.
  EXPECT_EQ(before.narrow, before.wide) << before;
  // Scrolled down by the scroll bar's arrow and the caret placed in view, as a reader leaves it.
  for (int i = 0; i < 150; ++i) SendMessageA(editor->Handle(), WM_VSCROLL, SB_LINEDOWN, 0);
  Pump();
  const int firstLine = editor->FirstVisibleLine();
  ASSERT_GT(firstLine, 100);
  int caret = editor->LineIndex(firstLine + 5) + 3;
  editor->Select(caret, caret);
  Pump();
  ASSERT_EQ(editor->FirstVisibleLine(), firstLine);
  const int top = RowTop(editor, firstLine);
  const HWND window = editor->Handle();

  switch (road.road) {
    case Road::Reload:
      docs->Write("long.txt", DocumentText("LINE"));
      PressKey(VK_F4);
      break;
    case Road::ReloadSavingFirst:
    case Road::ReloadDiscarding: {
      TypeText("x");
      ASSERT_TRUE(editor->Modified());
      caret += 1;
      docs->Write("long.txt", DocumentText("LINE"));
      const bool save = road.road == Road::ReloadSavingFirst;
      prompts->ExpectMessage("Save changes to \"long.txt\"?", "Save - Quillory",
                             save ? IDYES : IDNO);
      PressKey(VK_F4);
      break;
    }
    case Road::SortLines:
      Command(form->mnuSortLines);
      break;
    case Road::TrimTrailing:
      PressKey('T', kCtrl);
      break;
    case Road::UpperCase:
      PressKey('A', kCtrl);
      PressKey('U', kCtrl);
      break;
    case Road::ClearAll:
      PressKey('E', kCtrl);
      break;
    case Road::PasteOverAll:
      SetClipboardText(DocumentText("pasted").c_str());
      PressKey('A', kCtrl);
      PressKey('V', kCtrl);
      break;
  }
  Pump();
  ASSERT_EQ(Active(), editor);
  ASSERT_NE(editor->Handle(), window) << "the command went the new-window road";
  const Look after = LookOf(editor);
  ExpectUserLook(after, font.face, font.size);
  if (road.road != Road::ClearAll) {
    EXPECT_EQ(after.narrow, before.narrow) << after;
    EXPECT_EQ(after.wide, before.wide) << after;
  }
  EXPECT_EQ(after.exStyle, before.exStyle);
  EXPECT_EQ(editor->WordWrap(), font.wrap);
  if (road.road == Road::ClearAll) {
    ExpectBars(after, false, false);
  } else {
    EXPECT_EQ(after.style, before.style);
    ExpectBars(after, true, !font.wrap);
  }
  if (road.keepsView) {
    EXPECT_EQ(editor->SelStart(), caret);
    EXPECT_EQ(editor->FirstVisibleLine(), firstLine);
    EXPECT_EQ(RowTop(editor, firstLine), top) << "the row shows whole, where it was";
  }
  // The keyboard is in the new window, and what the user types there shows in the user's font.
  EXPECT_EQ(GetFocus(), editor->Handle());
  PressKey(VK_END, kCtrl);
  const int at = editor->SelStart();
  TypeText("q");
  EXPECT_EQ(editor->GetRange(at, at + 1), "q");
  EXPECT_TRUE(form->btnSave->Enabled()) << "the change reached the program";
  editor->Select(at, at + 1);
  CHARFORMAT2A typed{};
  typed.cbSize = sizeof(typed);
  SendMessageA(editor->Handle(), EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&typed));
  EXPECT_STREQ(typed.szFaceName, font.face);
  EXPECT_EQ(typed.crTextColor, kUserText);
  EXPECT_FALSE(typed.dwEffects & (CFE_BOLD | CFE_AUTOCOLOR));
  // Wrapped lines that no longer wrap need the horizontal bar, which the new window shows too.
  if (font.wrap && road.road != Road::ClearAll) {
    Command(form->mnuWordWrap);
    ExpectBars(LookOf(editor), true, true);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Roads, RenewedEditor,
    testing::Combine(
        testing::Values(RoadCase{"Reload", Road::Reload, true},
                        RoadCase{"ReloadSavingFirst", Road::ReloadSavingFirst, true},
                        RoadCase{"ReloadDiscarding", Road::ReloadDiscarding, true},
                        RoadCase{"SortLines", Road::SortLines, false},
                        RoadCase{"TrimTrailing", Road::TrimTrailing, false},
                        RoadCase{"UpperCase", Road::UpperCase, false},
                        RoadCase{"ClearAll", Road::ClearAll, false},
                        RoadCase{"PasteOverAll", Road::PasteOverAll, false}),
        testing::Values(FontCase{"Fixedsys", "Fixedsys", 10, false},
                        FontCase{"CourierWrapped", "Courier", 10, true})),
    CaseName);

}  // namespace

namespace {

// The part of one window, in screen coordinates, whose frame has been painted (WM_NCPAINT) since
// the frame last changed (WM_NCCALCSIZE).
HWND watched = nullptr;
HRGN framePainted = nullptr;

LRESULT CALLBACK RecordFramePaints(int code, WPARAM wparam, LPARAM lparam) {
  const auto* message = reinterpret_cast<const CWPSTRUCT*>(lparam);
  if (code == HC_ACTION && message->hwnd == watched) {
    if (message->message == WM_NCCALCSIZE) {
      SetRectRgn(framePainted, 0, 0, 0, 0);
    } else if (message->message == WM_NCPAINT) {
      // 1 stands for the whole window; else the region to paint.
      HRGN area = nullptr;
      if (message->wParam == 1) {
        RECT window{};
        GetWindowRect(watched, &window);
        area = CreateRectRgnIndirect(&window);
      } else {
        area = CreateRectRgn(0, 0, 0, 0);
        CombineRgn(area, reinterpret_cast<HRGN>(message->wParam), nullptr, RGN_COPY);
      }
      CombineRgn(framePainted, framePainted, area, RGN_OR);
      DeleteObject(area);
    }
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

// Watches the editor windows that the program makes from now on.
LRESULT CALLBACK WatchNewEditors(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HCBT_CREATEWND) {
    char name[32] = {};
    GetClassNameA(reinterpret_cast<HWND>(wparam), name, sizeof(name));
    if (lstrcmpiA(name, "RICHEDIT") == 0 || lstrcmpiA(name, "RichEdit20A") == 0) {
      watched = reinterpret_cast<HWND>(wparam);
      SetRectRgn(framePainted, 0, 0, 0, 0);
    }
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

enum class OpenRoad { OpenDialog, CommandLine };

struct OpenCase {
  const char* name;
  OpenRoad road;
  // Another document is open already, so the file gets a page of its own.
  bool anotherOpen;
  // The file holds more lines than the page shows, and a line wider than the page.
  bool long_;
  friend void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }
};

class OpenedDocument : public MainWindowTest, public testing::WithParamInterface<OpenCase> {
 protected:
  void SetUp() override {
    MakeFolders();
    framePainted = CreateRectRgn(0, 0, 0, 0);
    watched = nullptr;
    hook = SetWindowsHookExA(WH_CALLWNDPROC, RecordFramePaints, nullptr, GetCurrentThreadId());
    creations = SetWindowsHookExA(WH_CBT, WatchNewEditors, nullptr, GetCurrentThreadId());
    const std::string text = GetParam().long_ ? DocumentText("line") : std::string("short");
    path = docs->Write("opened.txt", text);
    if (GetParam().road == OpenRoad::CommandLine) params = {path};
    StartProgram();
  }
  void TearDown() override {
    UnhookWindowsHookEx(hook);
    UnhookWindowsHookEx(creations);
    DeleteObject(framePainted);
    MainWindowTest::TearDown();
  }
  HHOOK hook = nullptr;
  HHOOK creations = nullptr;
  std::string path;
};

TEST_P(OpenedDocument, ShowsItsFrameAndScrollBarsAtOnce) {
  if (GetParam().road == OpenRoad::OpenDialog) {
    if (GetParam().anotherOpen) OpenNew("other.txt", "other");
    prompts->ExpectFileDialog(ui::PromptKind::OpenFile, {path});
    PressKey('O', kCtrl);
  }
  Pump();
  TmyR* editor = Active();
  ASSERT_NE(editor, nullptr);
  ASSERT_EQ(editor->FileName, path);
  // New documents do not wrap: the wide line needs the horizontal bar.
  ASSERT_FALSE(editor->WordWrap());
  ExpectBars(LookOf(editor), GetParam().long_, GetParam().long_);
  // The edge and the bars are on the screen, not only in the window's layout: the whole window
  // was painted with its frame once the frame was as it is now.
  ASSERT_EQ(watched, editor->Handle());
  RECT window{};
  GetWindowRect(editor->Handle(), &window);
  HRGN unpainted = CreateRectRgnIndirect(&window);
  EXPECT_EQ(CombineRgn(unpainted, unpainted, framePainted, RGN_DIFF), NULLREGION);
  DeleteObject(unpainted);
}

INSTANTIATE_TEST_SUITE_P(
    Files, OpenedDocument,
    testing::Values(OpenCase{"OpenFirstShort", OpenRoad::OpenDialog, false, false},
                    OpenCase{"OpenFirstLong", OpenRoad::OpenDialog, false, true},
                    OpenCase{"OpenBesideAnotherShort", OpenRoad::OpenDialog, true, false},
                    OpenCase{"OpenBesideAnotherLong", OpenRoad::OpenDialog, true, true},
                    OpenCase{"CommandLineLong", OpenRoad::CommandLine, false, true}),
    [](const testing::TestParamInfo<OpenCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// F4 on a document of megabytes read far down: the page shows the same rows afterwards, after the
// question whether to save the changes too.
struct LargeReloadCase {
  const char* name;
  bool modified;
  int answer;  // to the question whether to save first
  bool wrap;
  friend void PrintTo(const LargeReloadCase& c, std::ostream* os) { *os << c.name; }
};

class LargeDocumentReload : public MainWindowTest,
                            public testing::WithParamInterface<LargeReloadCase> {};

TEST_P(LargeDocumentReload, KeepsTheCaretAndTheFirstVisibleLine) {
  std::string text;
  for (int i = 0; text.size() < (5u << 20); ++i)
    text += "line " + std::to_string(i) + " the quick brown fox jumps over the lazy dog\r\n";
  TmyR* editor = OpenNew("huge.txt", text);
  ASSERT_NE(editor, nullptr);
  editor->SetFocus();
  if (editor->WordWrap() != GetParam().wrap)
    SendMessageA(form->Handle(), WM_COMMAND, form->mnuWordWrap->CommandId(), 0);
  Pump();
  editor->ScrollToLine(60000);
  Pump();
  const int firstLine = editor->FirstVisibleLine();
  ASSERT_GT(firstLine, 50000);
  const int caret = editor->LineIndex(firstLine + 5) + 3;
  editor->Select(caret, caret);
  Pump();
  ASSERT_EQ(editor->FirstVisibleLine(), firstLine);
  const int top = RowTop(editor, firstLine);
  if (GetParam().modified) {
    TypeText("x");
    prompts->ExpectMessage("Save changes to \"huge.txt\"?", "Save - Quillory", GetParam().answer);
  }
  const int remembered = editor->SelStart();
  const HWND window = editor->Handle();
  PressKey(VK_F4);
  Pump();
  EXPECT_NE(editor->Handle(), window);
  EXPECT_EQ(editor->SelStart(), remembered);
  EXPECT_EQ(editor->FirstVisibleLine(), firstLine);
  EXPECT_EQ(RowTop(editor, firstLine), top);
}

INSTANTIATE_TEST_SUITE_P(Answers, LargeDocumentReload,
                         testing::Values(LargeReloadCase{"Unmodified", false, 0, true},
                                         LargeReloadCase{"SavedFirst", true, IDYES, false},
                                         LargeReloadCase{"DiscardedWrapped", true, IDNO, true}),
                         [](const testing::TestParamInfo<LargeReloadCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace

namespace {

// Renewals one after the other (F4 again and again, or a whole text pasted over a whole text
// again and again) each cost about what opening the file cost. Every renewal but the first fills
// a fresh window after an earlier one was destroyed, which Wine's control once did several times
// more slowly (1 MB: 3.5 s against 0.45 s).
enum class Renewal { Reload, PasteOverAll };

struct RepeatCase {
  const char* name;
  Renewal renewal;
  friend void PrintTo(const RepeatCase& c, std::ostream* os) { *os << c.name; }
};

class RenewalsInARow : public MainWindowTest, public testing::WithParamInterface<RepeatCase> {};

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST_P(RenewalsInARow, EachCostAboutWhatTheOpenCost) {
  std::string text;
  for (int i = 0; text.size() < (1u << 20); ++i)
    text += "Line " + std::to_string(i) + ": the quick brown fox jumps over the lazy dog.\r\n";
  const auto openStart = std::chrono::steady_clock::now();
  TmyR* editor = OpenNew("large.txt", text);
  const double opened = SecondsSince(openStart);
  ASSERT_NE(editor, nullptr);
  ASSERT_EQ(editor->TextLength(), static_cast<int>(text.size()));
  editor->SetFocus();
  Pump();
  if (GetParam().renewal == Renewal::PasteOverAll) SetClipboardText(text.c_str());
  for (int round = 1; round <= 3; ++round) {
    const HWND window = editor->Handle();
    const auto start = std::chrono::steady_clock::now();
    if (GetParam().renewal == Renewal::Reload) {
      PressKey(VK_F4);
    } else {
      PressKey('A', kCtrl);
      PressKey('V', kCtrl);
    }
    Pump();
    const double renewed = SecondsSince(start);
    ASSERT_NE(editor->Handle(), window) << "round " << round;
    ASSERT_EQ(editor->TextLength(), static_cast<int>(text.size())) << "round " << round;
    EXPECT_EQ(editor->GetRange(0, 8), "Line 0: ") << "round " << round;
    EXPECT_LT(renewed, 2.5 * opened + 0.3)
        << "round " << round << ": " << renewed << " s, the open " << opened << " s";
  }
}

INSTANTIATE_TEST_SUITE_P(Roads, RenewalsInARow,
                         testing::Values(RepeatCase{"Reload", Renewal::Reload},
                                         RepeatCase{"PasteOverAll", Renewal::PasteOverAll}),
                         [](const testing::TestParamInfo<RepeatCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace

namespace {

// A line too wide for the page, pasted into a document without word wrap and taken out again: the
// horizontal bar becomes usable and greyed again, and the text's area keeps its size all along, so
// the control never lays out its whole text again for a bar (in a large document that took
// minutes).
class WideLine : public MainWindowTest {};

TEST_F(WideLine, LeavesTheTextAreaAsItWas) {
  std::string text;
  for (int i = 0; i < 200; ++i) text += "line " + std::to_string(i) + " of the document\r\n";
  TmyR* editor = OpenNew("wide.txt", text);
  ASSERT_NE(editor, nullptr);
  ASSERT_FALSE(editor->WordWrap());
  Pump();
  RECT before{};
  GetClientRect(editor->Handle(), &before);
  ExpectBars(LookOf(editor), true, false);

  const std::string wide(2000, 'w');
  SetClipboardText(wide.c_str());
  PressKey(VK_END, kCtrl);
  PressKey('V', kCtrl);
  Pump();
  ASSERT_EQ(editor->GetRange(0, editor->TextLength()), text + wide);
  RECT with{};
  GetClientRect(editor->Handle(), &with);
  EXPECT_TRUE(EqualRect(&with, &before)) << "the bar took room from the text";
  ExpectBars(LookOf(editor), true, true);

  PressKey('Z', kCtrl);
  Pump();
  EXPECT_EQ(editor->GetRange(0, editor->TextLength()), text);
  RECT after{};
  GetClientRect(editor->Handle(), &after);
  EXPECT_TRUE(EqualRect(&after, &before));
  ExpectBars(LookOf(editor), true, false);
}

}  // namespace
