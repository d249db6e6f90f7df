/*
 * Describes the HTML toolbar as a table with one row per button or separator, and builds the bar
 * from it. Each row gives the form field that receives the button, its name, two numbers, caption,
 * style and hint. It also gives a click action, either a form method or a menu item whose click
 * the button repeats, plus an optional mouse-down handler. HtmlBarButtonRows hands out the table
 * with its length, and BuildHtmlBar walks it in order, so table order is button order on the bar.
 */
#include "app/window/html_bar_buttons.h"

namespace {

using M = TMenuItems;
using F = TForm1;
using Style = ui::ToolButtonStyle;
// Plain buttons, versus drop-down buttons, which carry no click action in the table.
constexpr Style kButton = Style::Button;
constexpr Style kMenu = Style::DropDown;

// A separator between two groups of buttons.
constexpr HtmlBarButtonRow Separator(const char* name) {
  return {nullptr, name, 0, "", -1, Style::Separator, "", nullptr, nullptr, nullptr};
}

// Rows with a menu item instead of a method repeat that item's click. Mouse-down handlers serve
// the right-button actions named in the hints. The doubled ampersand in "&&nbsp" shows a single &
// in the caption, since a single one would mark an access key.
const HtmlBarButtonRow kHtmlBar[] = {
    {&M::btnVib, "btnVib", -1, "Browser", 0, kButton,
     "View in Browser|Right button: view in the external browser", nullptr, &M::mnuBDefault,
     &F::btnVibMouseDown},
    {&M::btnNpage, "btnNpage", 22, "Page", 63, kButton, "New Web Page|A new page from its template",
     nullptr, &M::mnuNewWebPage, nullptr},
    Separator("ToolButton7"),
    {&M::btnFnt, "btnFnt", 0, "Font", 1, kButton, "Font|<FONT>", &F::btnFntClick, nullptr, nullptr},
    {&M::btnBold, "btnBold", 1, "Bold", 2, kButton, "Bold|<B>", &F::btnBoldClick, nullptr, nullptr},
    {&M::btnItalic, "btnItalic", 2, "Italic", 3, kButton, "Italic|<I>", &F::btnItalicClick, nullptr,
     nullptr},
    {&M::btnULine, "btnULine", 3, "ULine", 4, kButton, "Underline|<U>", &F::btnULineClick, nullptr,
     nullptr},
    {&M::btnHeadings, "btnHeadings", -1, "Heading", 5, kMenu, "Headings|<H1> to <H6>", nullptr,
     nullptr, nullptr},
    {&M::btnFntattr, "btnFntattr", -1, "Font+", 6, kMenu,
     "Font Size and Styles|<FONT size>, <PRE> and the inline styles", nullptr, nullptr, nullptr},
    Separator("ToolButton4"),
    {&M::btnPara, "btnPara", 4, "Para", 7, kButton, "Paragraph|<P>", &F::btnCrTagsClick, nullptr,
     nullptr},
    {&M::btnBr, "btnBr", 5, "BR", 8, kButton,
     "Line Break|<BR> and a new line; right button: HTML Auto-break", &F::btnBrClick, nullptr,
     &F::btnBrMouseDown},
    {&M::btnNbsp, "btnNbsp", 6, "&&nbsp", 9, kButton, "Non-breaking Space|&nbsp;", &F::btnNbspClick,
     nullptr, nullptr},
    Separator("ToolButton20"),
    {&M::btnAnchor, "btnAnchor", 7, "Anchor", 10, kButton, "Anchor|<A href>", &F::btnAnchorClick,
     nullptr, nullptr},
    {&M::btnImage, "btnImage", 20, "Image", 11, kButton, "Image|Right button: an empty <IMG>",
     nullptr, &M::mnuInsImg, &F::btnImageMouseDown},
    {&M::btnLoc, "btnLoc", -1, "Src", 12, kButton, "Location|The path of a file", nullptr,
     &M::mnuInsSrc, nullptr},
    {&M::btnCss, "btnCss", 8, "CSS", 13, kButton,
     "Style Sheet|Link a style sheet; right button: a <STYLE> block", &F::btnCssClick, nullptr,
     &F::btnCssMouseDown},
    Separator("ToolButton25"),
    {&M::btnHr, "btnHr", 9, "HR", 14, kButton, "Horizontal Rule|<HR>", &F::HtmlButtonsClick,
     nullptr, nullptr},
    {&M::btnComment, "btnComment", 10, "<!-- -->", 15, kButton, "Comment|<!-- -->",
     &F::HtmlButtonsClick, nullptr, nullptr},
    {&M::btnSchars, "btnSchars", -1, "SChars", 16, kMenu, "Special Characters|&copy; and others",
     nullptr, nullptr, nullptr},
    Separator("ToolButton29"),
    {&M::btnFrame, "btnFrame", 21, "Frame", 17, kButton, "Frames|<FRAMESET>", &F::btnCrTagsClick,
     nullptr, nullptr},
    {&M::btnTable, "btnTable", -1, "Table", 18, kButton, "Table|<TABLE> of a chosen size",
     &F::btnTableClick, nullptr, nullptr},
    {&M::btnCenter, "btnCenter", 11, "Center", 19, kButton, "Center|<CENTER>", &F::HtmlButtonsClick,
     nullptr, nullptr},
    {&M::btnRight, "btnRight", 12, "Right", 20, kButton, "Align Right|<DIV align=\"right\">",
     &F::HtmlButtonsClick, nullptr, nullptr},
    {&M::btnLists, "btnLists", -1, "List", 21, kMenu, "Lists|<OL>, <UL> and <DL>", nullptr, nullptr,
     nullptr},
    {&M::btnHclr, "btnHclr", -1, "HColor", 22, kMenu,
     "HTML Color|A colour value; right button: the colour palette", nullptr, nullptr,
     &F::btnHclrMouseDown},
    Separator("ToolButton35"),
    {&M::btnForm, "btnForm", 13, "Form", 23, kButton, "Form|<FORM>", &F::btnCrTagsClick, nullptr,
     nullptr},
    {&M::btnFormele, "btnFormele", -1, "Form Ele.", 24, kMenu, "Form Elements|<INPUT> and others",
     nullptr, nullptr, nullptr},
    Separator("ToolButton42"),
    {&M::btnJscript, "btnJscript", 14, "JScript", 25, kButton,
     "Java Script|Insert a script file; right button: a <SCRIPT> around the "
     "selection",
     &F::btnJscriptClick, nullptr, &F::btnJscriptMouseDown},
    {&M::btnJapplet, "btnJapplet", 15, "JApplet", 26, kButton, "Java Applet|<APPLET>",
     &F::btnCrTagsClick, nullptr, nullptr},
    {&M::btnMap, "btnMap", 16, "Map", 27, kButton, "Image Map|<MAP>", &F::btnCrTagsClick, nullptr,
     nullptr},
    {&M::btnDiv, "btnDiv", 17, "DIV", 28, kButton, "Division|<DIV class>", &F::HtmlButtonsClick,
     nullptr, nullptr},
    {&M::btnSpan, "btnSpan", 18, "SPAN", 29, kButton, "Span|<SPAN class>", &F::HtmlButtonsClick,
     nullptr, nullptr},
    {&M::btnPhp, "btnPhp", 19, "PHP", 30, kButton, "PHP|<?php ?>", &F::btnCrTagsClick, nullptr,
     nullptr},
};

}  // namespace

const HtmlBarButtonRow* HtmlBarButtonRows(size_t& count) {
  // The count comes from the array's size, so rows added to kHtmlBar are included automatically.
  count = sizeof(kHtmlBar) / sizeof(kHtmlBar[0]);
  return kHtmlBar;
}

void TForm1::BuildHtmlBar() {
  size_t count = 0;
  const HtmlBarButtonRow* rows = HtmlBarButtonRows(count);
  for (size_t i = 0; i < count; ++i) {
    const HtmlBarButtonRow& row = rows[i];
    ui::ToolButton* button = HtmlBar->AddButton(row.name, row.imageIndex, row.hint, row.style);
    // Separators get their number too, before the loop moves on.
    button->Tag = row.tag;
    if (row.style == ui::ToolButtonStyle::Separator) continue;
    button->SetCaption(row.caption);
    if (row.onClick) {
      // The method pointer is copied into the lambda and called on this form, so the button's
      // sender reaches the handler unchanged.
      const Handler handler = row.onClick;
      button->OnClick = [this, handler](Component* sender) { (this->*handler)(sender); };
    } else if (row.command) {
      // The menu item is looked up at the click: its command may be bound later
      // than the bar.
      ui::MenuItem* TMenuItems::*command = row.command;
      // If the field is still null at click time, the click does nothing.
      button->OnClick = [this, command](Component*) {
        if (ui::MenuItem* item = this->*command) item->Click();
      };
    }
    // A mouse-down handler is attached regardless of how the click is served.
    if (row.onMouseDown) {
      const MouseHandler handler = row.onMouseDown;
      button->OnMouseDown = [this, handler](ui::ToolButton* sender, ui::MouseButton mouse,
                                            unsigned shift) {
        (this->*handler)(sender, mouse, shift);
      };
    }
    // row.field points to a member of TMenuItems applied to this form, so TForm1 must be or derive
    // from TMenuItems. Only non-separator rows reach this line.
    this->*(row.field) = button;
  }
}
