// The HTML bar's five drop-down menus: headings, font sizes and styles, special
// characters, lists and form elements. Their items are made empty at start;
// every opening writes the captions.
#include <richedit.h>

#include <cstdint>
#include <memory>
#include <new>
#include <string>

#include "app/documents/messages.h"
#include "app/documents/myr.h"
#include "app/window/main_window.h"
#include "html/html_text.h"
#include "ui/process_memory.h"
#include "ui/prompts.h"

namespace {

// A missing item counts as unchecked.
bool Checked(const ui::MenuItem* item) { return item && item->Checked(); }

// Appends count empty items to parent, all in one group index. Each click calls the given member
// function on form; a null handler leaves OnClick unset, for items that only hold submenus.
// Returns parent.
ui::MenuItem* AddItems(ui::MenuItem* parent, int count, const TForm1::Handler handler, TForm1* form,
                       int group = 0) {
  for (int i = 0; i < count; ++i) {
    ui::MenuItem* item = parent->Add("", "");
    item->SetGroupIndex(group);
    if (handler)
      item->OnClick = [form, handler](ui::Component* sender) { (form->*handler)(sender); };
  }
  return parent;
}

// Writes the captions to the menu's first items in order, so the menu must hold at least as many
// items as there are captions.
void SetCaptions(ui::MenuItem* menu, std::initializer_list<const char*> captions) {
  int i = 0;
  for (const char* caption : captions) menu->Items(i++)->SetCaption(caption);
}

// The captions of the count sub-items under OL and UL, under DL and under
// Select.
constexpr std::initializer_list<const char*> kListCounts = {"&Custom...",   "-",
                                                            "&2 <LI>",      "&4 <LI>",
                                                            "&6 <LI>",      "&8 <LI>",
                                                            "10 (&A) <LI>", "15 (&B) <LI>",
                                                            "20 (&C) <LI>", "25 (&D) <LI>",
                                                            "30 (&E) <LI>", "35 (&F) <LI>",
                                                            "40 (&G) <LI>", "45 (&H) <LI>",
                                                            "50 (&I) <LI>", "60 (&J) <LI>",
                                                            "70 (&K) <LI>", "80 (&L) <LI>",
                                                            "90 (&M) <LI>", "99 (&N) <LI>"};
// Eighteen captions, matching the 18 items that FillHtmlMenus adds under DL; the lists before and
// after have 20 each, as do the OL, UL and Select submenus.
constexpr std::initializer_list<const char*> kDefinitionCounts = {"&Custom...",   "-",
                                                                  "&2 <DT>",      "&4 <DT>",
                                                                  "&6 <DT>",      "&8 <DT>",
                                                                  "10 (&A) <DT>", "12 (&B) <DT>",
                                                                  "14 (&C) <DT>", "16 (&D) <DT>",
                                                                  "18 (&E) <DT>", "20 (&F) <DT>",
                                                                  "22 (&G) <DT>", "24 (&H) <DT>",
                                                                  "26 (&I) <DT>", "28 (&J) <DT>",
                                                                  "30 (&K) <DT>", "50 (&L) <DT>"};
constexpr std::initializer_list<const char*> kOptionCounts = {
    "&Custom...",       "-",
    "&2 <OPTION>",      "&4 <OPTION>",
    "&6 <OPTION>",      "&8 <OPTION>",
    "10 (&A) <OPTION>", "12 (&B) <OPTION>",
    "14 (&C) <OPTION>", "16 (&D) <OPTION>",
    "18 (&E) <OPTION>", "20 (&F) <OPTION>",
    "22 (&G) <OPTION>", "24 (&H) <OPTION>",
    "26 (&I) <OPTION>", "28 (&J) <OPTION>",
    "30 (&K) <OPTION>", "35 (&L) <OPTION>",
    "40 (&M) <OPTION>", "50 (&N) <OPTION>"};

// Image-list index of the first special character's picture; item i shows picture 39 + i.
constexpr int kCharsImageBase = 39;

// The caret line's indentation goes into a list's texts with Auto-indent.
std::unique_ptr<char[]> Indented(const TForm1& form, const std::string& text) {
  // IndentTemplate's buffer passes to the unique_ptr. In ListsClick the temporaries live until the
  // InsertTagPair call has finished.
  return std::unique_ptr<char[]>(form.IndentTemplate(text.c_str()));
}

}  // namespace

// Creates every item empty and wires up the handlers; HtmlMenusPopup writes the captions each time
// a menu opens, so the item counts here must match its caption lists.
void TForm1::FillHtmlMenus() {
  const Handler popup = &TForm1::HtmlMenusPopup;
  for (auto* menu : {HeadingsMenu.get(), FontPlusMenu.get(), CharsMenu.get(), ListsMenu.get(),
                     FormElementsMenu.get()})
    menu->OnPopup = [this, popup](Component* sender) { (this->*popup)(sender); };

  AddItems(HeadingsMenu.get(), 6, &TForm1::HeadingsClick, this);

  // The first two items only hold the +1..+6 and -1..-6 submenus, so they get no handler; the 13
  // items after them make 15, matching the captions written at popup.
  AddItems(FontPlusMenu.get(), 2, nullptr, this);
  AddItems(FontPlusMenu.get(), 13, &TForm1::FontPlusClick, this);
  for (int i = 0; i < 2; ++i) AddItems(FontPlusMenu->Items(i), 6, &TForm1::FontPlusClick, this);

  AddItems(CharsMenu.get(), 16, &TForm1::InsertMenuItemText, this);

  AddItems(ListsMenu.get(), 3, nullptr, this);
  // OL, UL and DL get group indexes 1, 2 and 3, which ListsClick reads to choose the list kind.
  const int listCounts[] = {20, 20, 18};
  for (int i = 0; i < 3; ++i)
    AddItems(ListsMenu->Items(i), listCounts[i], &TForm1::ListsClick, this, i + 1);

  AddItems(FormElementsMenu.get(), 13, &TForm1::FormElementsClick, this);
  // Item 5 is the Select entry; its 20 sub-items take the option counts.
  AddItems(FormElementsMenu->Items(5), 20, &TForm1::SelectOptionsClick, this);
}

void TForm1::HtmlMenusPopup(Component* sender) {
  if (sender == HeadingsMenu.get()) {
    // Shows "H&1" to "H&6", the "&" making the digit the access key.
    for (int i = 0; i < 6; ++i) HeadingsMenu->Items(i)->SetCaption("H&" + std::to_string(i + 1));
  } else if (sender == FontPlusMenu.get()) {
    SetCaptions(FontPlusMenu.get(),
                {"&Font Size +", "&Font Size -", "-", "&PRE", "-", "&B", "BI&G", "&EM", "&I",
                 "ST&RONG", "&S", "S&MALL", "STRI&KE", "&TT", "&U"});
    for (int i = 0; i < 6; ++i) {
      FontPlusMenu->Items(0)->Items(i)->SetCaption("+&" + std::to_string(i + 1));
      FontPlusMenu->Items(1)->Items(i)->SetCaption("-&" + std::to_string(i + 1));
    }
  } else if (sender == CharsMenu.get()) {
    // The pictures first: the captions that follow rebuild the menu with them.
    for (int i = 0; i < CharsMenu->Count(); ++i)
      CharsMenu->Items(i)->ImageIndex = kCharsImageBase + i;
    // A doubled "&" shows one literal "&", so "&&copy;" reads as "&copy;" in the menu.
    SetCaptions(CharsMenu.get(), {"&&copy;", "&&reg;", "&&trade;", "&&amp;", "&&quot;", "&&lt;",
                                  "&&gt;", "&&cent;", "&&pound;", "&&yen;", "&&middot;",
                                  "&&plusmn;", "&&divide;", "&&frac14;", "&&frac12;", "&&frac34;"});
  } else if (sender == ListsMenu.get()) {
    SetCaptions(ListsMenu.get(),
                {"&OL (Ordered List)", "&UL (Unordered List)", "&DL (Definition List)"});
    SetCaptions(ListsMenu->Items(0), kListCounts);
    SetCaptions(ListsMenu->Items(1), kListCounts);
    SetCaptions(ListsMenu->Items(2), kDefinitionCounts);
  } else if (sender == FormElementsMenu.get()) {
    SetCaptions(FormElementsMenu.get(),
                {"T&ext Box", "Text Box (&Hidden)", "&Text Area", "&Password Box", "-",
                 "Select (Comb&o Box)", "-", "&Check Box", "&Radio Button", "-", "&Button",
                 "Rese&t Button", "&Submit Button"});
    SetCaptions(FormElementsMenu->Items(5), kOptionCounts);
  }
}

void TForm1::HeadingsClick(Component* sender) {
  // The item's position gives the level: index 0 inserts H1.
  const std::string level = std::to_string(static_cast<ui::MenuItem*>(sender)->MenuIndex() + 1);
  InsertTagPair(("<H" + level + ">").c_str(), ("</H" + level + ">").c_str());
}

void TForm1::FontPlusClick(Component* sender) {
  auto* item = static_cast<ui::MenuItem*>(sender);
  const int position = item->MenuIndex();
  // Sub-items take their sign from the caption's first character, with '+' for an empty caption;
  // the "-&3" item at index 2 gives <FONT size="-3">.
  if (item->Parent() != FontPlusMenu.get()) {
    const char sign = item->Caption().empty() ? '+' : item->Caption()[0];
    const std::string open =
        std::string("<FONT size=\"") + sign + std::to_string(position + 1) + "\">";
    InsertTagPair(open.c_str(), "</FONT>");
    return;
  }
  // Index 3 is PRE, while indexes 2 and 4 are separators.
  if (position == 3) {
    const char* pre = "\r\n<PRE>\r\n^|\r\n</PRE>\r\n";
    if (Checked(mnuAutoindent)) {
      const std::unique_ptr<char[]> indented(IndentTemplate(pre));
      InsertTemplate(indented.get());
    } else {
      InsertTemplate(pre);
    }
    return;
  }
  static constexpr const char* kStyles[] = {"B", "BIG",   "EM",     "I",  "STRONG",
                                            "S", "SMALL", "STRIKE", "TT", "U"};
  // Indexes 5 to 14 map onto kStyles in order, 5 giving B and 14 giving U; any other index is
  // ignored.
  if (position < 5 || position > 14) return;
  const std::string tag = kStyles[position - 5];
  InsertTagPair(("<" + tag + ">").c_str(), ("</" + tag + ">").c_str());
}

void TForm1::InsertMenuItemText(Component* sender) {
  auto* item = static_cast<ui::MenuItem*>(sender);
  if (item->Caption().empty()) return;
  // The caption shows the entity with a doubled "&"; the next opening writes it
  // again.
  item->SetCaption(item->Caption().substr(1));
  CurEditor = ActiveEditor();
  if (!CurEditor) return;
  // "&&copy;" has been cut to "&copy;", and that is the text inserted.
  CurEditor->SetSelTextNoUndo(item->Caption());
}

int TForm1::ListItemCount(ui::MenuItem* item, const char* promptCaption) {
  // Every caption except "&Custom..." carries its own count.
  if (item->Caption() != "&Custom...") return html_text::CaptionCount(item->Caption());
  // An empty or refused entry leaves no number behind: never the count of an
  // earlier prompt.
  PromptNumber = 0;
  ui::CenterMousePointer();
  ShowNumberPrompt(promptCaption, true);
  // The prompt leaves its number in PromptNumber; the callers stop on 0 or less.
  return PromptNumber;
}

// Needs CurEditor set. True only when the bytes stay below 0x7FFFFFFF minus the current text
// length and the process memory can hold them: a text of 0x7FFFFF00 bytes allows fewer than 0xFF
// more. Otherwise shows the not-enough-memory box and returns false.
bool TForm1::RoomForInsertion(uint64_t bytes) {
  // The editor counts its positions in 32 bits; the memory is tested as the
  // loader tests it.
  if (bytes < 0x7FFFFFFF - static_cast<uint64_t>(CurEditor->TextLength()) &&
      ui::ProcessMemory::CanHold(bytes))
    return true;
  ui::CenterMousePointer();
  ui::ShowMessageBox(kNotEnoughMemory, "Quillory", MB_OK | MB_ICONERROR);
  return false;
}

void TForm1::ListsClick(Component* sender) {
  // With no open tab, nothing happens.
  if (pc1->PageCount() == 0) return;
  auto* item = static_cast<ui::MenuItem*>(sender);
  const int group = item->GroupIndex();
  const int count =
      ListItemCount(item, group == 3 ? "Number of DT items" : "Number of UL or OL items");
  if (count <= 0) return;
  // Groups 1 and 2 are OL and UL; any other group gives DL.
  const html_text::ListKind kind = group == 1   ? html_text::ListKind::Ordered
                                   : group == 2 ? html_text::ListKind::Unordered
                                                : html_text::ListKind::Definition;
  TmyR* editor = CurEditor = ActiveEditor();
  const bool indent = Checked(mnuAutoindent);
  // Read before the insertion. For DL the caret later goes 12 bytes past it, 6 of "<DL>\r\n" plus
  // 6 of "  <DT>", plus one indent width for the single line feed before the first DT.
  const int start = editor->SelStart();
  // The caret line's indentation width. With Auto-indent it is added after each line feed in the
  // size check and to the caret offset below.
  const int width = LineIndentWidth(start);
  // Checked before any text is built, so an oversized custom count is refused with a message
  // instead of being tried.
  if (!RoomForInsertion(html_text::ListTextsSize(kind, static_cast<uint64_t>(count),
                                                 indent ? static_cast<uint64_t>(width) : 0)))
    return;
  // The busy cursor lasts until cursor leaves scope, on every return path.
  ui::CursorRestorer cursor;
  TheScreen().SetCursor(BusyCursor);
  // Building or indenting a large list can throw bad_alloc; it is reported with the same message
  // as the size check, and nothing more is done.
  try {
    const html_text::ListTexts texts = html_text::ListTextsFor(kind, count);
    if (indent) {
      InsertTagPair(Indented(*this, texts.opening).get(), Indented(*this, texts.closing).get());
    } else {
      InsertTagPair(texts.opening.c_str(), texts.closing.c_str());
    }
  } catch (const std::bad_alloc&) {
    ui::CenterMousePointer();
    ui::ShowMessageBox(kNotEnoughMemory, "Quillory", MB_OK | MB_ICONERROR);
    return;
  }
  const int shift = indent ? width : 0;
  if (kind == html_text::ListKind::Definition) {
    // Right after the first "<DT>".
    editor->SetSelStart(start + 12 + shift);
  } else {
    // Ten bytes on from the new text's start: after the first "<LI>" when
    // nothing was selected.
    editor->SetSelStart(editor->SelStart() + shift + 10);
  }
}

void TForm1::FormElementsClick(Component* sender) {
  struct Pair {
    const char* open;
    const char* close;  // nullptr: the opening text replaces the selection
  };
  // Indexed by menu position. The null entries are the separators at 4, 6 and 9, and Select at 5,
  // whose sub-items do the work.
  static constexpr Pair kElements[] = {
      {"<INPUT type=\"text\" name=\"", "\" value=\"\">"},
      {"<INPUT type=\"hidden\" name=\"", "\" value=\"\">"},
      {"<TEXTAREA name=\"\">", "</TEXTAREA>"},
      {"<INPUT type=\"password\">", nullptr},
      {nullptr, nullptr},
      {nullptr, nullptr},
      {nullptr, nullptr},
      {"<INPUT type=\"checkbox\" name=\"", "\">"},
      {"<INPUT type=\"radio\" name=\"", "\">"},
      {nullptr, nullptr},
      {"<INPUT name=\"\" type=\"button\" value=\"", "\" onClick=\"\">"},
      {"<INPUT type=\"reset\">", nullptr},
      {"<INPUT type=\"submit\">", nullptr},
  };
  const int position = static_cast<ui::MenuItem*>(sender)->MenuIndex();
  // A position outside the table is ignored.
  if (position < 0 || position >= static_cast<int>(std::size(kElements))) return;
  const Pair& element = kElements[position];
  if (!element.open) return;
  // Pairs wrap the selection: for a text box, the selected text becomes the name value.
  if (element.close) {
    InsertTagPair(element.open, element.close);
    return;
  }
  CurEditor = ActiveEditor();
  // Without an active editor, nothing is inserted.
  if (CurEditor) CurEditor->SetSelTextNoUndo(element.open);
}

void TForm1::SelectOptionsClick(Component* sender) {
  if (pc1->PageCount() == 0) return;
  const int count = ListItemCount(static_cast<ui::MenuItem*>(sender), "Number of OPTIONs");
  if (count <= 0) return;
  TmyR* editor = CurEditor = ActiveEditor();
  const bool indent = Checked(mnuAutoindent);
  // Read before the insertion. The caret later goes 30 bytes past it, 18 of "<SELECT
  // name=\"\">\r\n" plus 12 of "    <OPTION>", plus one indent width.
  const int start = editor->SelStart();
  const int width = LineIndentWidth(start);
  const uint64_t size =
      html_text::ListTextsSize(html_text::ListKind::Options, static_cast<uint64_t>(count),
                               indent ? static_cast<uint64_t>(width) : 0);
  if (!RoomForInsertion(size)) return;
  ui::CursorRestorer cursor;
  TheScreen().SetCursor(BusyCursor);
  try {
    const html_text::ListTexts texts = html_text::ListTextsFor(html_text::ListKind::Options, count);
    // Only the opening is indented: it holds every line break, and the closing "</SELECT>" has
    // none.
    if (indent)
      InsertTagPair(Indented(*this, texts.opening).get(), texts.closing.c_str());
    else
      InsertTagPair(texts.opening.c_str(), texts.closing.c_str());
  } catch (const std::bad_alloc&) {
    ui::CenterMousePointer();
    ui::ShowMessageBox(kNotEnoughMemory, "Quillory", MB_OK | MB_ICONERROR);
    return;
  }
  // Right after the first "<OPTION>".
  editor->SetSelStart(start + 30 + (indent ? width : 0));
}
