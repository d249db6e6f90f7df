/*
 * Checks the pictures that the main window's menus show beside their items by reading them the way
 * Windows does. PositionOf finds the item in its Win32 menu, and ShownPicture sends WM_MEASUREITEM
 * and WM_DRAWITEM to the owner window and captures the drawing on a Canvas. The capture is
 * compared pixel by pixel with the picture drawn straight from an image list on the same
 * menu-coloured background. MenuPictures opens menus with WM_INITMENUPOPUP and runs commands with
 * WM_COMMAND. The tests cover fixed pictures, recent-file entries, pictures that change with a
 * mode, empty places kept for alignment, and greyed and checked items.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/configuration/configuration.h"
#include "app/documents/myr.h"
#include "tests/gui/harness.h"
#include "ui/application.h"
#include "ui/image_list.h"
#include "ui/menu.h"

using testing_support::MainWindowTest;
using testing_support::Pump;

namespace {

using MenuField = ui::MenuItem* TForm1::*;
// The pixels of a picture-sized square, 0x00RRGGBB, row by row.
using Pixels = std::vector<DWORD>;

// The side of a menu picture in pixels; the canvas, the drawing rectangle and the expected picture
// height all use it.
constexpr int kSize = 16;

// A picture-sized 32-bit drawing surface filled with the menu colour.
class Canvas {
 public:
  // The negative height makes the DIB top-down, so Read returns rows from the top. The bitmap is
  // selected into a memory DC, and the whole square is filled with the system menu colour before
  // anything is drawn on it.
  Canvas() {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = kSize;
    info.bmiHeader.biHeight = -kSize;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
    old_ = SelectObject(dc_, bitmap_);
    const RECT all{0, 0, kSize, kSize};
    FillRect(dc_, &all, GetSysColorBrush(COLOR_MENU));
  }
  ~Canvas() {
    // Puts the DC's original bitmap back first, because GDI does not delete a bitmap that is still
    // selected into a DC.
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  HDC Dc() const { return dc_; }
  Pixels Read() const {
    // GdiFlush makes queued drawing reach the DIB bits before they are copied. The top byte is
    // masked off so that alpha or unused bits left by a drawer never make two equal colours
    // compare unequal.
    GdiFlush();
    const auto* p = static_cast<const DWORD*>(bits_);
    Pixels pixels(p, p + kSize * kSize);
    for (DWORD& pixel : pixels) pixel &= 0xFFFFFF;
    return pixels;
  }

 private:
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ old_;
  void* bits_ = nullptr;
};

// The canvas with nothing drawn on it: a square of the menu colour, which is what an item without
// a picture should show.
Pixels Blank() { return Canvas().Read(); }

// Picture `index` of the list as it looks on the menu colour.
Pixels ListPicture(const ui::ImageList& list, int index) {
  Canvas canvas;
  list.Draw(canvas.Dc(), 0, 0, index);
  return canvas.Read();
}

// Returns the zero-based position of the item with command id `id`, or -1 when nothing matches.
// The second pass asks for MIIM_ID so that items opening a submenu are found too.
int PositionOf(HMENU menu, UINT id) {
  for (int i = 0; i < GetMenuItemCount(menu); ++i)
    if (GetMenuItemID(menu, i) == id) return i;
  // An item with a submenu answers -1 to GetMenuItemID.
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    MENUITEMINFOA info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_ID;
    if (GetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &info) && info.wID == id) return i;
  }
  return -1;
}

// What the menu shows as the item's picture, read from the Win32 menu that holds it: nothing when
// the item takes no picture there; otherwise what the owner window draws when the menu asks it,
// as the menu asks (the size first, then the drawing, with the item's state), on the menu colour.
struct Shown {
  bool taken = false;
  SIZE size{};
  Pixels pixels;
};

// How the picture is asked for: with the item's state in the menu, or as for an enabled item.
enum class As { InMenu, Enabled };

// Returns a Shown with taken false when the item is missing from its menu or has no hbmpItem. A
// picture that is present must be HBMMENU_CALLBACK, meaning the owner window draws it.
Shown ShownPicture(HWND owner, const ui::MenuItem* item, As as = As::InMenu, UINT extraState = 0) {
  Shown shown;
  HMENU menu = item->Parent()->Handle();
  const int position = PositionOf(menu, item->CommandId());
  EXPECT_GE(position, 0) << item->Name << " is not in its menu";
  if (position < 0) return shown;
  MENUITEMINFOA info{};
  info.cbSize = sizeof(info);
  info.fMask = MIIM_BITMAP | MIIM_ID | MIIM_DATA | MIIM_STATE;
  EXPECT_TRUE(GetMenuItemInfoA(menu, static_cast<UINT>(position), TRUE, &info));
  if (!info.hbmpItem) return shown;
  EXPECT_EQ(info.hbmpItem, HBMMENU_CALLBACK) << item->Name;
  shown.taken = true;
  // Measures first, as the menu does; the owner fills itemWidth and itemHeight, which
  // ExpectPicture checks against kSize.
  MEASUREITEMSTRUCT measure{ODT_MENU, 0, info.wID, 0, 0, info.dwItemData};
  SendMessageA(owner, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure));
  shown.size = {static_cast<LONG>(measure.itemWidth), static_cast<LONG>(measure.itemHeight)};
  Canvas canvas;
  DRAWITEMSTRUCT draw{};
  draw.CtlType = ODT_MENU;
  draw.itemID = info.wID;
  draw.itemAction = ODA_DRAWENTIRE;
  // The states as the menu passes them on.
  if (info.fState & MFS_CHECKED) draw.itemState |= ODS_CHECKED;
  // With As::Enabled the disabled state is dropped, so a picture can be compared with the list's
  // own picture even while the item is greyed. The checked state is passed on either way.
  if ((info.fState & MFS_DISABLED) && as == As::InMenu) draw.itemState |= ODS_GRAYED | ODS_DISABLED;
  draw.itemState |= extraState;
  // For ODT_MENU items the menu handle travels in hwndItem.
  draw.hwndItem = reinterpret_cast<HWND>(menu);
  draw.hDC = canvas.Dc();
  draw.rcItem = {0, 0, kSize, kSize};
  draw.itemData = info.dwItemData;
  SendMessageA(owner, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw));
  shown.pixels = canvas.Read();
  return shown;
}

UINT MenuState(const ui::MenuItem* item) {
  HMENU menu = item->Parent()->Handle();
  return GetMenuState(menu, static_cast<UINT>(PositionOf(menu, item->CommandId())), MF_BYPOSITION);
}

class MenuPictures : public MainWindowTest {
 public:
  TForm1& Form() { return *form; }
  std::string WriteDocument(const std::string& name) { return docs->Write(name, "text\r\n"); }
  // Options > Configuration, General page: Apply, with "delete permanently" clicked first or not.
  void ConfigureDeleting(bool clickDelete) {
    // The answer is registered before the menu command that shows the form. Apply stores the
    // setting, Cancel then closes the dialog, and the dialog's ModalResult becomes the prompt's
    // answer.
    prompts->Expect(ui::PromptKind::Form, [clickDelete](ui::PromptRequest& request) -> INT_PTR {
      auto* dialog = dynamic_cast<TfrmConf*>(static_cast<ui::Form*>(request.dialog));
      if (!dialog) {
        ADD_FAILURE() << "another form came: " << request.caption;
        return ui::mrCancel;
      }
      dialog->Show();
      Pump();
      if (clickDelete) SendMessageA(dialog->chkNbin->Handle(), BM_CLICK, 0, 0);
      SendMessageA(dialog->btnApply->Handle(), BM_CLICK, 0, 0);
      Pump();
      SendMessageA(dialog->btnCancel->Handle(), BM_CLICK, 0, 0);
      Pump();
      dialog->Hide();
      return dialog->ModalResult;
    });
    ClickItem(form->mnuConfig);
    // Fails the test if the expected configuration form never came.
    prompts->VerifyAllShown();
  }

  // The menu opens as the user opens it: the window that owns it hears of it first.
  void Open(const ui::MenuItem* submenu) {
    SendMessageA(form->Handle(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(submenu->Handle()), 0);
    Pump();
  }
  // Table entries such as &TMenuItems::mnuPaste convert to MenuField because TForm1 reaches those
  // members, so one table can list items from both classes.
  ui::MenuItem* Item(MenuField field) const { return form->*field; }
  // Expects the item's picture, drawn as for an enabled item, to be picture `index` of `list`
  // on the menu colour.
  void ExpectPicture(const ui::MenuItem* item, const ui::ImageList& list, int index) {
    SCOPED_TRACE(item->Name + " should show picture " + std::to_string(index));
    const Shown shown = ShownPicture(form->Handle(), item, As::Enabled);
    ASSERT_TRUE(shown.taken) << "the item takes no picture";
    // The width must lie between kSize+2 and kSize+6, that is 18 to 22 pixels for 16-pixel
    // pictures; the height must equal the picture's.
    EXPECT_GE(shown.size.cx, kSize + 2) << "the caption keeps its distance from the picture";
    EXPECT_LE(shown.size.cx, kSize + 6);
    EXPECT_EQ(shown.size.cy, kSize);
    const Pixels expected = ListPicture(list, index);
    // Guards the index in the case itself: a picture that draws nothing would make a blank item
    // compare equal.
    ASSERT_NE(expected, Blank()) << "the list has no picture there";
    EXPECT_TRUE(shown.pixels == expected) << "another picture is drawn";
  }
  void ClickItem(const ui::MenuItem* item) {
    SendMessageA(form->Handle(), WM_COMMAND, item->CommandId(), 0);
    Pump();
  }
};

enum class List { Main, Color };

// One item to check: the menu it sits in (used only for the trace), how to reach it from the form,
// which image list, and which picture.
struct PictureCase {
  const char* menu;
  MenuField field;
  List list;
  int image;
};

// With a named plain-text document open and a recent file listed.
const PictureCase kPictures[] = {
    {"File", &TMenuItems::mnuReOpen, List::Main, 40},
    {"File", &TMenuItems::mnuInsertf, List::Main, 38},
    {"File", &TMenuItems::mnuDelf, List::Main, 18},
    {"File", &TMenuItems::mnuExit, List::Main, 17},
    {"Edit", &TMenuItems::mnuPaste, List::Main, 9},
    {"Edit", &TMenuItems::mnuReload, List::Main, 16},
    {"Edit", &TMenuItems::mnuReverse, List::Main, 23},
    {"editor popup", &TMenuItems::mnpPaste, List::Main, 9},
    {"editor popup", &TMenuItems::mnpExit, List::Main, 17},
    {"colour popup", &TForm1::Black1, List::Color, 0},
    {"colour popup", &TForm1::Red1, List::Color, 10},
    {"colour popup", &TForm1::Aqua1, List::Color, 15},
    {"colour popup", &TForm1::mnpDefault, List::Color, 36},
};

TEST_F(MenuPictures, ItemsShowTheirPicturesOnTheMenuColour) {
  OpenNew("notes.txt", "text\r\n");
  // Both menus are opened first, because ShownPicture reads the Win32 menu as it stands after
  // WM_INITMENUPOPUP.
  Open(form->File1);
  Open(form->mnuEdit);
  for (const PictureCase& c : kPictures) {
    SCOPED_TRACE(c.menu);
    ExpectPicture(Item(c.field), c.list == List::Main ? *form->imlMain : *form->imlClr, c.image);
  }
}

TEST_F(MenuPictures, HelpTopicsShowsItsPictureOnceShown) {
  // Made visible first so that PositionOf can find it in the Help menu.
  form->mnuTopics->SetVisible(true);
  Open(form->Help1);
  ExpectPicture(form->mnuTopics, *form->imlMain, 30);
}

// An item without a picture keeps the place of one in a menu that shows pictures, so that all
// captions and shortcuts line up, and has the menu draw nothing there.
TEST_F(MenuPictures, ItemsWithoutAPictureKeepAnEmptyPlaceOnlyInMenusWithPictures) {
  OpenNew("notes.txt", "text\r\n");
  Open(form->File1);
  // Exit has a picture, and its measured width is the yardstick that items without a picture in
  // these menus must match.
  const Shown exit = ShownPicture(form->Handle(), form->mnuExit);
  ASSERT_TRUE(exit.taken);
  const MenuField withoutPicture[] = {&TMenuItems::mnuNew,     &TMenuItems::mnuOpen,
                                      &TMenuItems::mnuSave,    &TMenuItems::mnuClose,
                                      &TMenuItems::mnuCut,     &TMenuItems::mnpCut,
                                      &TMenuItems::mnpInsertf, &TForm1::System1};
  for (MenuField field : withoutPicture) {
    const ui::MenuItem* item = Item(field);
    const Shown shown = ShownPicture(form->Handle(), item);
    EXPECT_TRUE(shown.taken) << item->Name;
    EXPECT_EQ(shown.size.cx, exit.size.cx) << item->Name;
    EXPECT_TRUE(shown.pixels == Blank()) << item->Name << " draws a picture";
  }
  // These items sit in menus that show no pictures, so they must not reserve a column at all.
  const MenuField inMenusWithoutPictures[] = {&TMenuItems::mnuFind, &TMenuItems::mnuVStatusbar,
                                              &TMenuItems::mnuConfig, &TMenuItems::Insert1,
                                              &TMenuItems::mnfOpen};
  for (MenuField field : inMenusWithoutPictures) {
    const ui::MenuItem* item = Item(field);
    EXPECT_FALSE(ShownPicture(form->Handle(), item).taken) << item->Name;
  }
}

class RecentPictures : public MenuPictures {
 protected:
  // Does not start the program, so the test can write recent-file entries into the settings before
  // StartProgram reads them.
  void SetUp() override { MakeFolders(); }
};

TEST_F(RecentPictures, EntriesShowThePictureOfTheirExtension) {
  struct Entry {
    const char* path;
    int image;  // -1: none
  };
  // The extension decides the picture regardless of case, as index.HTML shows. An unknown
  // extension gets none and must draw only the menu colour.
  const Entry entries[] = {
      {"C:\\web\\index.HTML", 33}, {"C:\\src\\main.cpp", 34}, {"C:\\src\\main.h", 35},
      {"C:\\web\\site.css", 36},   {"C:\\web\\menu.js", 37},  {"C:\\notes\\todo.txt", 5},
      {"C:\\src\\unit1.pas", 41},  {"C:\\doc\\letter.rtf", 31}, {"C:\\data\\table.xyz", -1},
  };
  ui::IniFile ini = Settings();
  // MRU keys count from 1, so entry i is stored under key i+1; the first path goes under "1".
  for (size_t i = 0; i < std::size(entries); ++i)
    ini.WriteString("MRU", std::to_string(i + 1), entries[i].path);
  StartProgram();
  Open(form->File1);
  Open(form->mnuReOpen);
  for (size_t i = 0; i < std::size(entries); ++i) {
    const ui::MenuItem* item = form->mru[i];
    ASSERT_TRUE(item->Visible()) << entries[i].path;
    if (entries[i].image < 0) {
      EXPECT_TRUE(ShownPicture(form->Handle(), item).pixels == Blank())
          << entries[i].path << " shows a picture";
    } else {
      SCOPED_TRACE(entries[i].path);
      ExpectPicture(item, *form->imlMain, entries[i].image);
    }
  }
  // The Reopen item keeps its own picture, 40, after its entries are filled.
  ExpectPicture(form->mnuReOpen, *form->imlMain, 40);
}

TEST_F(MenuPictures, SpecialCharacterItemsShowTheirHtmlPictures) {
  // OnPopup fills the character menu as when it is shown; its 16 items then map to HTML pictures
  // 39 through 54.
  form->CharsMenu->OnPopup(form->CharsMenu.get());
  Open(form->CharsMenu.get());
  ASSERT_EQ(form->CharsMenu->Count(), 16);
  for (int i = 0; i < 16; ++i) ExpectPicture(form->CharsMenu->Items(i), *form->imlHtml, 39 + i);
}

// Pictures that change with a mode; the menus show the new one without being built again.
struct ChangeCase {
  const char* name;
  MenuField field;
  int before;
  std::function<void(MenuPictures&)> change;
  int after;
};

// The parameter indexes kChanges; the suite's name generator takes each test's name from the case
// it points to.
class ChangingPictures : public MenuPictures, public testing::WithParamInterface<int> {};

void AutoPaste(MenuPictures& test) { test.ClickItem(test.Form().mnuAP); }

// Each case names an item, the picture it shows before, a change to run, and the picture after.
// The third case turns auto-paste on and then auto-copy, and expects Paste back at 9.
const ChangeCase kChanges[] = {
    {"PasteWithAutoPaste", &TMenuItems::mnuPaste, 9, AutoPaste, 27},
    {"PopupPasteWithAutoPaste", &TMenuItems::mnpPaste, 9, AutoPaste, 27},
    {"PasteWithAutoCopyAfterAutoPaste", &TMenuItems::mnuPaste, 9,
     [](MenuPictures& test) {
       AutoPaste(test);
       test.ClickItem(test.Form().mnuAC);
     },
     9},
    {"QuickOpenBecomesReloadWithANamedDocument", &TMenuItems::mnuReload, 26,
     [](MenuPictures& test) { test.Form().OpenFile(test.WriteDocument("named.txt"), true); }, 16},
    {"DeleteFileForGoodFromTheConfiguration", &TMenuItems::mnuDelf, 18,
     [](MenuPictures& test) { test.ConfigureDeleting(true); }, 28},
};

TEST_P(ChangingPictures, FollowTheirMode) {
  const ChangeCase& c = kChanges[GetParam()];
  // Starts an unnamed new document; in this state the reload item shows quick open, picture 26.
  form->mnuNewClick(form);
  ui::MenuItem* item = Item(c.field);
  for (ui::MenuItem* menu : {form->File1, form->mnuEdit}) Open(menu);
  ExpectPicture(item, *form->imlMain, c.before);
  // The picture is checked right after the change without reopening, then again after reopening
  // both menus, so both the live update and the next opening are covered.
  c.change(*this);
  Pump();
  ExpectPicture(item, *form->imlMain, c.after);
  for (ui::MenuItem* menu : {form->File1, form->mnuEdit}) Open(menu);
  ExpectPicture(item, *form->imlMain, c.after);
}

INSTANTIATE_TEST_SUITE_P(Modes, ChangingPictures,
                         testing::Range(0, static_cast<int>(std::size(kChanges))),
                         [](const testing::TestParamInfo<int>& info) {
                           return std::string(kChanges[info.param].name);
                         });

TEST_F(MenuPictures, DeleteFileTakesTheRecycleBinPictureAgainWhenDeletingForGoodIsOff) {
  OpenNew("notes.txt", "text\r\n");
  // ConfigureDeleting(true) clicks the delete-permanently box each time, so the second call turns
  // it off again: the picture goes from 28 back to 18.
  ConfigureDeleting(true);
  Open(form->File1);
  ExpectPicture(form->mnuDelf, *form->imlMain, 28);
  ConfigureDeleting(true);
  Open(form->File1);
  ExpectPicture(form->mnuDelf, *form->imlMain, 18);
}

// A list of two plain squares: red, then blue.
std::unique_ptr<ui::ImageList> Squares() {
  auto list = std::make_unique<ui::ImageList>(kSize, kSize);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  // A 32-by-16 top-down strip. Columns 0 to 15 are opaque red and columns 16 to 31 opaque blue in
  // 0xAARRGGBB, so with 16-pixel pictures index 0 is red and index 1 is blue.
  info.bmiHeader.biWidth = 2 * kSize;
  info.bmiHeader.biHeight = -kSize;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP strip = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  auto* pixels = static_cast<DWORD*>(bits);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < 2 * kSize; ++x)
      pixels[y * 2 * kSize + x] = x < kSize ? 0xFFFF0000 : 0xFF0000FF;
  list->AddStrip(strip);
  DeleteObject(strip);
  return list;
}

// A popup owned by the application window, whose item gets a picture, another, and none.
TEST_F(MenuPictures, APictureGivenOrTakenLaterShowsAtTheNextOpeningOfAPopup) {
  const auto squares = Squares();
  ui::PopupMenu menu;
  menu.SetImages(squares.get());
  const ui::MenuItem* plain = menu.Add("plain", "&Plain");
  ui::MenuItem* item = menu.Add("item", "&Item");
  HWND owner = ui::App().Handle();
  const auto open = [&] {
    SendMessageA(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu.Handle()), 0);
  };
  open();
  // No item has an image index yet, so the popup has no picture column.
  EXPECT_FALSE(ShownPicture(owner, item).taken) << "a menu without pictures has no column";
  item->ImageIndex = 1;
  open();
  EXPECT_TRUE(ShownPicture(owner, item).pixels == ListPicture(*squares, 1));
  EXPECT_TRUE(ShownPicture(owner, plain).taken) << "its neighbour keeps its place in the column";
  EXPECT_TRUE(ShownPicture(owner, plain).pixels == Blank());
  // Switching from one picture to another shows at the next drawing without a new opening. Giving
  // or taking away the only picture changes the column, so those steps reopen the popup.
  item->ImageIndex = 0;
  EXPECT_TRUE(ShownPicture(owner, item).pixels == ListPicture(*squares, 0))
      << "another picture shows at the next drawing, without an opening";
  EXPECT_NE(ListPicture(*squares, 0), ListPicture(*squares, 1));
  item->ImageIndex = -1;
  open();
  EXPECT_FALSE(ShownPicture(owner, item).taken);
  EXPECT_FALSE(ShownPicture(owner, plain).taken);
}

// The grey of a disabled picture: its pixels lie between the menu colour and greys, never more
// colourful than the menu colour itself.
int Colourfulness(DWORD pixel) {
  // The spread between the strongest and the weakest channel of a 0x00RRGGBB pixel: 0 for any
  // grey, and 0x00C08040 gives 0xC0 - 0x40 = 128.
  const int r = pixel >> 16 & 0xFF, g = pixel >> 8 & 0xFF, b = pixel & 0xFF;
  return std::max({r, g, b}) - std::min({r, g, b});
}

TEST_F(MenuPictures, ADisabledItemShowsItsPictureGreyedOnTheMenuColour) {
  // An empty clipboard leaves Paste nothing to paste, so opening Edit greys it.
  testing_support::SetClipboardText(nullptr);
  Open(form->mnuEdit);
  ASSERT_TRUE(MenuState(form->mnuPaste) & MF_GRAYED) << "no text to paste: Paste is disabled";
  const Shown greyed = ShownPicture(form->Handle(), form->mnuPaste);
  ASSERT_TRUE(greyed.taken);
  const Pixels normal = ListPicture(*form->imlMain, 9);
  const Pixels blank = Blank();
  EXPECT_NE(greyed.pixels, normal);
  EXPECT_NE(greyed.pixels, blank) << "the picture is still there";
  const int menuColourfulness = Colourfulness(blank[0]);
  int changed = 0;
  for (size_t i = 0; i < greyed.pixels.size(); ++i) {
    // Pixels where the list's own picture shows the menu colour must stay the menu colour. Every
    // other pixel counts as picture and may be at most half as colourful as the menu colour, plus
    // one for rounding.
    if (normal[i] == blank[i]) {
      EXPECT_EQ(greyed.pixels[i], blank[i]) << "the menu colour around the picture, pixel " << i;
      continue;
    }
    ++changed;
    EXPECT_LE(Colourfulness(greyed.pixels[i]), menuColourfulness / 2 + 1) << "pixel " << i;
  }
  // More than 20 changed pixels show that a greyed picture was really drawn, not just a few stray
  // pixels.
  EXPECT_GT(changed, 20);
}

TEST_F(MenuPictures, ACheckedItemKeepsItsCheckMarkBesideItsPicture) {
  OpenNew("notes.txt", "text\r\n");
  // With this flag the colour popup checks the background colour, so clicking Red makes Red the
  // checked item.
  form->OptionFlags.ColorPopupForBackground = 1;
  ClickItem(form->Red1);
  Open(form->pmClrs.get());
  ASSERT_TRUE(form->Red1->Checked()) << "the popup checks the colour of the background";
  EXPECT_TRUE(MenuState(form->Red1) & MF_CHECKED);
  MENUINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = MIM_STYLE;
  ASSERT_TRUE(GetMenuInfo(form->pmClrs->Handle(), &info));
  EXPECT_FALSE(info.dwStyle & MNS_CHECKORBMP) << "the picture would take the check mark's place";
  EXPECT_FALSE(info.dwStyle & MNS_NOCHECK);
  ExpectPicture(form->Red1, *form->imlClr, 10);
  // ODS_SELECTED stands for the highlighted item, whose picture must still match the list exactly.
  const Shown selected = ShownPicture(form->Handle(), form->Red1, As::InMenu, ODS_SELECTED);
  EXPECT_TRUE(selected.pixels == ListPicture(*form->imlClr, 10))
      << "highlighting keeps the colours";
}

}  // namespace
