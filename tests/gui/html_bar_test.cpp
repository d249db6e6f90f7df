// The HTML bar's buttons, clicked as a user clicks them, in plain-text and
// rich-text documents.
#include <windows.h>

#include <commctrl.h>
#include <richedit.h>

#include <gtest/gtest.h>

#include <string>

#include "app/documents/myr.h"
#include "app/lists/user_items.h"
#include "html/html_bar_defaults.h"
#include "tests/case_name.h"
#include "tests/gui/editing/edit_test_support.h"

using testing_support::EditingTest;
using testing_support::Pump;
using ui::PromptKind;

namespace {

class HtmlBarTest : public EditingTest {
 protected:
  void SetUp() override {
    EditingTest::SetUp();
    // Each test starts with the bar's menu item checked.
    form->mnuVHtmlBar->SetChecked(true);
  }
  // A plain-text document with the bar shown and enabled.
  TmyR* Doc(const std::string& text, int selStart, int selEnd) {
    TmyR* editor = Document(text);
    // The form's command states and caret position are brought up to date for the new document and
    // its selection before any button is clicked.
    form->UpdateCommandStates();
    editor->Select(selStart, selEnd);
    form->UpdateCaretPosition();
    return editor;
  }
  // The mouse button pressed (and for the left one released) in the middle of
  // the button.
  void Click(ui::ToolButton* button, bool right = false) {
    RECT r{};
    HWND bar = form->HtmlBar->Handle();
    // TB_GETRECT gives the button's rectangle in the bar's client coordinates; a rectangle of (10,
    // 2, 33, 24) gives the point (21, 13).
    SendMessageA(bar, TB_GETRECT, button->Id(), reinterpret_cast<LPARAM>(&r));
    const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    if (right) {
      SendMessageA(bar, WM_RBUTTONDOWN, MK_RBUTTON, at);
      SendMessageA(bar, WM_RBUTTONUP, 0, at);
    } else {
      SendMessageA(bar, WM_LBUTTONDOWN, MK_LBUTTON, at);
      SendMessageA(bar, WM_LBUTTONUP, 0, at);
    }
    // Both mouse messages are sent synchronously; Pump then handles whatever the click posted.
    Pump();
  }
  ui::ToolButton* Button(const char* name) { return form->HtmlBar->FindButton(name); }
};

TEST_F(HtmlBarTest, HoldsItsButtonsInOrderWithTheirTagsCaptionsAndImages) {
  struct Expected {
    const char* name;
    int tag;
    const char* caption;
    int image;
  };
  // Entries follow the bar's order. A separator has an empty name, and its tag, caption and image
  // are placeholders, since only its style is checked. The largest tag, 22 on btnNpage, is what
  // SettingsRecordTheBiggestTag expects to find in the settings.
  const Expected expected[] = {
      {"btnVib", -1, "Browser", 0},
      {"btnNpage", 22, "Page", 63},
      {"", 0, "", -1},
      {"btnFnt", 0, "Font", 1},
      {"btnBold", 1, "Bold", 2},
      {"btnItalic", 2, "Italic", 3},
      {"btnULine", 3, "ULine", 4},
      {"btnHeadings", -1, "Heading", 5},
      {"btnFntattr", -1, "Font+", 6},
      {"", 0, "", -1},
      {"btnPara", 4, "Para", 7},
      {"btnBr", 5, "BR", 8},
      {"btnNbsp", 6, "&&nbsp", 9},
      {"", 0, "", -1},
      {"btnAnchor", 7, "Anchor", 10},
      {"btnImage", 20, "Image", 11},
      {"btnLoc", -1, "Src", 12},
      {"btnCss", 8, "CSS", 13},
      {"", 0, "", -1},
      {"btnHr", 9, "HR", 14},
      {"btnComment", 10, "<!-- -->", 15},
      {"btnSchars", -1, "SChars", 16},
      {"", 0, "", -1},
      {"btnFrame", 21, "Frame", 17},
      {"btnTable", -1, "Table", 18},
      {"btnCenter", 11, "Center", 19},
      {"btnRight", 12, "Right", 20},
      {"btnLists", -1, "List", 21},
      {"btnHclr", -1, "HColor", 22},
      {"", 0, "", -1},
      {"btnForm", 13, "Form", 23},
      {"btnFormele", -1, "Form Ele.", 24},
      {"", 0, "", -1},
      {"btnJscript", 14, "JScript", 25},
      {"btnJapplet", 15, "JApplet", 26},
      {"btnMap", 16, "Map", 27},
      {"btnDiv", 17, "DIV", 28},
      {"btnSpan", 18, "SPAN", 29},
      {"btnPhp", 19, "PHP", 30},
  };
  // The count is asserted first, so the loop never reads past the table.
  ASSERT_EQ(form->HtmlBar->ButtonCount(), static_cast<int>(std::size(expected)));
  for (int i = 0; i < form->HtmlBar->ButtonCount(); ++i) {
    const ui::ToolButton* button = form->HtmlBar->Buttons(i);
    const Expected& e = expected[i];
    SCOPED_TRACE(i);
    if (!*e.name) {
      EXPECT_EQ(button->Style, ui::ToolButtonStyle::Separator);
      continue;
    }
    EXPECT_EQ(button->Name, e.name);
    EXPECT_EQ(button->Tag, e.tag);
    EXPECT_EQ(button->Caption(), e.caption);
    EXPECT_EQ(button->ImageIndex(), e.image);
  }
  // The form's own button fields point at the same objects the bar holds.
  EXPECT_EQ(form->btnTable, Button("btnTable"));
  EXPECT_EQ(form->btnHclr, Button("btnHclr"));
}

// Every button that inserts a string, in an empty document: the string without
// its caret mark, the caret where the mark was.
class StringButton : public HtmlBarTest, public testing::WithParamInterface<const char*> {};

TEST_P(StringButton, InsertsItsStringWithTheCaretAtTheMark) {
  TmyR* editor = Doc("", 0, 0);
  ui::ToolButton* button = Button(GetParam());
  // The button's tag indexes its default string. For a string "x^|y", the expected text is "xy"
  // with the caret at 1; without a mark, the caret sits at the end.
  const std::string string = kHtmlBarDefaults[button->Tag];
  const size_t mark = string.find("^|");
  std::string expected = string;
  if (mark != std::string::npos) expected.erase(mark, 2);
  Click(button);
  EXPECT_EQ(Text(editor), expected);
  EXPECT_EQ(editor->SelStart(),
            static_cast<int>(mark == std::string::npos ? expected.size() : mark));
  EXPECT_EQ(editor->SelLength(), 0);
}

INSTANTIATE_TEST_SUITE_P(Buttons, StringButton,
                         testing::Values("btnFnt", "btnBold", "btnItalic", "btnULine", "btnPara",
                                         "btnNbsp", "btnAnchor", "btnHr", "btnComment", "btnFrame",
                                         "btnCenter", "btnRight", "btnForm", "btnJapplet", "btnMap",
                                         "btnDiv", "btnSpan", "btnPhp"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           // The parameter itself becomes the test name, so each listed button
                           // name serves as one.
                           return std::string(info.param);
                         });

// Offsets count characters; the expected start and length describe the selection after the click.
struct SelectionCase {
  const char* name;
  const char* button;
  const char* text;
  int selStart, selEnd;
  const char* expected;
  int expectedStart, expectedLength;
};

class ButtonOnSelection : public HtmlBarTest, public testing::WithParamInterface<SelectionCase> {};

TEST_P(ButtonOnSelection, WrapsUnwrapsOrIndents) {
  const SelectionCase& c = GetParam();
  TmyR* editor = Doc(c.text, c.selStart, c.selEnd);
  Click(Button(c.button));
  EXPECT_EQ(Text(editor), c.expected);
  EXPECT_EQ(editor->SelStart(), c.expectedStart);
  EXPECT_EQ(editor->SelLength(), c.expectedLength);
}

// BoldBetweenLetters puts the caret after "<B>", at 1 + 3 = 4. BoldWrapsAWord keeps the whole wrap
// selected, 3 + 4 + 4 = 11. NbspReplacesTheSelection gives 1 + 6 = 7. In
// ParagraphAfterATabIsIndented, each new line repeats the caret line's tab, and the caret stops
// after the tab of the empty middle line, at 11. CenterIsInlineAfterATab gives 2 + 8 = 10.
const SelectionCase kSelectionCases[] = {
    {"BoldBetweenLetters", "btnBold", "ab", 1, 1, "a<B></B>b", 4, 0},
    {"BoldWrapsAWord", "btnBold", "word", 0, 4, "<B>word</B>", 0, 11},
    {"BoldUnwrapsTagsInOtherCase", "btnBold", "<b>word</B>", 0, 11, "word", 0, 4},
    {"CommentLeavesTheCaretBetweenTheBlanks", "btnComment", "", 0, 0, "<!--  -->", 5, 0},
    {"CommentWrapsAShortComment", "btnComment", "<!-- -->", 0, 8, "<!-- <!-- --> -->", 0, 17},
    {"NbspReplacesTheSelection", "btnNbsp", "a b", 1, 2, "a&nbsp;b", 7, 0},
    {"ParagraphAfterATabIsIndented", "btnPara", "\tx", 2, 2, "\tx\r\n\t<P>\r\n\t\r\n\t</P>\r\n\t",
     11, 0},
    {"CenterIsInlineAfterATab", "btnCenter", "\tx", 2, 2, "\tx<CENTER></CENTER>", 10, 0},
};
INSTANTIATE_TEST_SUITE_P(Cases, ButtonOnSelection, testing::ValuesIn(kSelectionCases),
                         CaseName<SelectionCase>);

TEST_F(HtmlBarTest, ParagraphIsNotIndentedWithoutAutoIndent) {
  TmyR* editor = Doc("\tx", 2, 2);
  // The assertion confirms the option is off before the click, so the new lines carry no tab.
  Choose(form->mnuAutoindent);
  ASSERT_FALSE(form->mnuAutoindent->Checked());
  Click(Button("btnPara"));
  EXPECT_EQ(Text(editor), "\tx\r\n<P>\r\n\r\n</P>\r\n");
}

TEST_F(HtmlBarTest, BreakInsertsTheFixedTagWhateverItsStringHolds) {
  TmyR* editor = Doc("  x", 3, 3);
  // Tag 5's string is replaced, yet the button still inserts "<BR>" and a line break, repeating
  // the two blanks of indent: the caret is at 3 + 4 + 2 + 2 = 11.
  form->HtmlBarClips->SetKey(5, "<P>", 3);
  Click(Button("btnBr"));
  EXPECT_EQ(Text(editor), "  x<BR>\r\n  ");
  EXPECT_EQ(editor->SelStart(), 11);
}

TEST_F(HtmlBarTest, RightButtonOnBreakSwitchesAutoBreakLikeTheOptionsItem) {
  TmyR* editor = Doc("x", 1, 1);
  // The right button toggles the option instead of inserting; the menu item then toggles it back,
  // and the button's pressed state follows both times.
  Click(Button("btnBr"), true);
  EXPECT_TRUE(form->mnuAutobrk->Checked());
  EXPECT_TRUE(form->btnBr->Down());
  EXPECT_EQ(Text(editor), "x") << "the right button inserts nothing";
  Choose(form->mnuAutobrk);
  EXPECT_FALSE(form->mnuAutobrk->Checked());
  EXPECT_FALSE(form->btnBr->Down());
}

TEST_F(HtmlBarTest, RightButtonsOnImageAndCssInsertTheirStringsWithoutADialog) {
  TmyR* editor = Doc("", 0, 0);
  Click(Button("btnImage"), true);
  EXPECT_EQ(Text(editor), "<IMG border=\"0\" src=\"\" alt=\"\">");
  // Offset 21 lies between the quotes of src.
  EXPECT_EQ(editor->SelStart(), 21);
  // The caret moves to the end, so the style sheet is appended after the image tag.
  editor->Select(editor->TextLength(), editor->TextLength());
  Click(Button("btnCss"), true);
  EXPECT_EQ(Text(editor),
            "<IMG border=\"0\" src=\"\" alt=\"\"><STYLE "
            "type=\"text/css\">\r\n  \r\n</STYLE>");
}

TEST_F(HtmlBarTest, RightButtonOnScriptWrapsTheSelectionAndUnwrapsItAgain) {
  TmyR* editor = Doc("  f();", 2, 6);
  const std::string wrapped =
      "  <SCRIPT language=\"JavaScript\">\r\n  "
      "<!--\r\n      f();\r\n  // -->\r\n  </SCRIPT>";
  Click(Button("btnJscript"), true);
  EXPECT_EQ(Text(editor), wrapped);
  EXPECT_EQ(editor->SelStart(), 2);
  // The selection runs from offset 2, after the kept blanks, to the end of the wrap.
  EXPECT_EQ(editor->SelLength(), static_cast<int>(wrapped.size()) - 2);
  // The caret position is brought up to date between the clicks, as Doc does, so the second click
  // sees the wrapped selection and unwraps it.
  form->UpdateCaretPosition();
  Click(Button("btnJscript"), true);
  EXPECT_EQ(Text(editor), "  f();");
}

TEST_F(HtmlBarTest, ScriptStringWithoutTheMarkIsAllOpeningPart) {
  TmyR* editor = Doc("x", 0, 1);
  // Tag 14 belongs to btnJscript. Without a mark, the whole string goes before the selection and
  // nothing follows it.
  form->HtmlBarClips->SetKey(14, "<SCRIPT>", 8);
  Click(Button("btnJscript"), true);
  EXPECT_EQ(Text(editor), "<SCRIPT>x");
}

// A string file of ten pairs, as an earlier version or a hand edit leaves it: the buttons of the
// tags beyond it, and a button whose string is empty, insert nothing.
class ShortStringFile : public HtmlBarTest {
 protected:
  // The program is not started yet: the string file must be in the program folder before
  // StartProgram loads it, so HtmlBarTest::SetUp is not used.
  void SetUp() override {
    MakeFolders();
    UserItems strings;
    // The file holds tags 0 to 9, with tag 2 (btnItalic) left empty.
    for (int tag = 0; tag < 10; ++tag) strings.Add(tag == 2 ? "" : kHtmlBarDefaults[tag], 0, "", 0);
    ASSERT_TRUE(strings.SaveToFile(program->Path() + "hbctt.ini", "HTML Bar Clips"));
    StartProgram();
    form->mnuVHtmlBar->SetChecked(true);
  }
};

TEST_F(ShortStringFile, ButtonsWithoutAStringInsertNothing) {
  ASSERT_EQ(form->HtmlBarClips->Count(), 10) << "the file is loaded as it is";
  TmyR* editor = Doc("keep", 0, 4);
  for (const char* name : {"btnCenter", "btnForm", "btnPhp", "btnItalic", "btnImage"})
    Click(Button(name), std::string(name) == "btnImage");
  EXPECT_EQ(Text(editor), "keep") << "not even the selection is replaced";
  Click(Button("btnHr"));
  // Tag 9 lies within the file, and the selection "keep" lands where the mark is.
  EXPECT_EQ(Text(editor), "<HR width=\"100%\" size=\"keep\">");
}

TEST_F(HtmlBarTest, SettingsRecordTheBiggestTag) {
  Doc("", 0, 0);
  Choose(form->mnuSaveSettingsNow);
  EXPECT_EQ(Settings().ReadInteger("CLIPS", "Biggest Tag", -1), 22);
}

class RichTextBar : public HtmlBarTest {
 protected:
  // "bold plain", the first word bold.
  TmyR* RtfDocument() {
    // The control word takes the first blank after \plain as its delimiter, so the text reads
    // "bold plain": offsets 0 to 4 are the bold word, 4 to 8 run into the plain one.
    TmyR* editor = OpenNew("doc.rtf", "{\\rtf1\\ansi\\plain {\\b bold}\\plain  plain}");
    form->UpdateCommandStates();
    return editor;
  }
  static DWORD Effects(TmyR* editor, DWORD mask) {
    CHARFORMATA format{};
    format.cbSize = sizeof(format);
    SendMessageA(editor->Handle(), EM_GETCHARFORMAT, SCF_SELECTION,
                 reinterpret_cast<LPARAM>(&format));
    // SCF_SELECTION clears a mask bit when the selection mixes the attribute. The 0xFFFFFFFF
    // result then matches neither the on nor the off value.
    return (format.dwMask & mask) ? format.dwEffects & mask : 0xFFFFFFFF;
  }
};

TEST_F(RichTextBar, BoldItalicAndUnderlineSwitchTheStyleOnly) {
  TmyR* editor = RtfDocument();
  ASSERT_FALSE(editor->PlainText);
  const std::string text = Text(editor);
  editor->Select(0, 4);
  ASSERT_EQ(Effects(editor, CFM_BOLD), static_cast<DWORD>(CFE_BOLD));
  Click(Button("btnBold"));
  EXPECT_EQ(Effects(editor, CFM_BOLD), 0u) << "a bold selection loses it";
  Click(Button("btnItalic"));
  EXPECT_EQ(Effects(editor, CFM_ITALIC), static_cast<DWORD>(CFE_ITALIC));
  Click(Button("btnULine"));
  EXPECT_EQ(Effects(editor, CFM_UNDERLINE), static_cast<DWORD>(CFE_UNDERLINE));
  EXPECT_EQ(Text(editor), text) << "nothing inserted";
}

TEST_F(RichTextBar, BoldCountsOnlyWhenTheWholeSelectionHasIt) {
  TmyR* editor = RtfDocument();
  editor->Select(0, 8);  // "bold" and part of the plain word
  Click(Button("btnBold"));
  // The selection from 0 to 8 is only partly bold, so the click makes all of it bold rather than
  // removing the bold.
  EXPECT_EQ(Effects(editor, CFM_BOLD), static_cast<DWORD>(CFE_BOLD));
}

TEST_F(RichTextBar, OtherButtonsStillInsertTheirStrings) {
  TmyR* editor = RtfDocument();
  editor->Select(0, 0);
  Click(Button("btnHr"));
  EXPECT_EQ(Text(editor).substr(0, 25), "<HR width=\"100%\" size=\"\">");
  // Offset 23 lies between the quotes of size.
  EXPECT_EQ(editor->SelStart(), 23);
}

// Insert CSS: the open dialog as the user answers it.
class CssLink : public HtmlBarTest {
 protected:
  void Pick(const std::string& file, ui::FileDialog* seen = nullptr) {
    // The answer is queued before the click, because the dialog comes up during the click; an
    // empty name cancels the dialog.
    prompts->ExpectFileDialog(
        PromptKind::OpenFile,
        file.empty() ? std::vector<std::string>{} : std::vector<std::string>{file}, seen);
    Click(Button("btnCss"));
  }
};

TEST_F(CssLink, LinksAFileBelowTheDocumentByItsRelativePathAndSelectsIt) {
  TmyR* editor = OpenNew("index.htm", "");
  form->UpdateCommandStates();
  // The filter is recorded so the test can check that the button's own dialog filter does not stay
  // behind.
  const std::string before = form->OpenDialog1.Filter;
  ui::OpenDialog seen;
  CreateDirectoryA((docs->Path() + "sub").c_str(), nullptr);
  // The file lies in a folder below the document, so the link is relative and uses forward
  // slashes.
  Pick(docs->Write("sub\\Site.css", "p {}"), &seen);
  EXPECT_EQ(seen.Title, "Insert CSS");
  EXPECT_EQ(seen.FileName, "");
  EXPECT_EQ(seen.Filter, "CSS Files (*.css)|*.css|All Files (*.*)|*.*");
  EXPECT_EQ(Text(editor), "<LINK href=\"sub/Site.css\" rel=\"stylesheet\" type=\"text/css\">");
  EXPECT_EQ(editor->SelText(), "sub/Site.css");
  EXPECT_EQ(form->OpenDialog1.Filter, before);
}

struct PathCase {
  const char* name;
  const char* document;  // "" for an untitled document
  const char* file;
  const char* href;
};

class CssPath : public CssLink, public testing::WithParamInterface<PathCase> {};

TEST_P(CssPath, IsRelativeToTheDocumentsFolderOnItsDrive) {
  const PathCase& c = GetParam();
  TmyR* editor = Doc("", 0, 0);
  // Setting FileName directly gives the document a path without saving anything.
  editor->FileName = c.document;
  Pick(c.file);
  EXPECT_EQ(Text(editor),
            std::string("<LINK href=\"") + c.href + "\" rel=\"stylesheet\" type=\"text/css\">");
  EXPECT_EQ(editor->SelText(), c.href);
}

// FolderThatBeginsAlike shows that folders are compared whole: "site" is not a prefix of "site2".
// OtherCase compares without regard to case, while the href keeps the file's own spelling. A file
// on another drive, or an untitled document, gets the absolute path with forward slashes.
const PathCase kPathCases[] = {
    {"Sibling", "C:\\web\\site\\pages\\a.htm", "C:\\web\\site\\other\\s.css", "../other/s.css"},
    {"FolderThatBeginsAlike", "C:\\web\\site\\a.htm", "C:\\web\\site2\\s.css", "../site2/s.css"},
    {"OtherCase", "C:\\Web\\Site\\a.htm", "c:\\web\\site\\CSS\\s.css", "CSS/s.css"},
    {"OtherDrive", "C:\\web\\a.htm", "Z:\\styles\\s.css", "Z:/styles/s.css"},
    {"Untitled", "", "C:\\web\\s.css", "C:/web/s.css"},
};
INSTANTIATE_TEST_SUITE_P(Paths, CssPath, testing::ValuesIn(kPathCases), CaseName<PathCase>);

TEST_F(CssLink, CancelLeavesTheDocumentAndTheFilterAsTheyWere) {
  TmyR* editor = Doc("text", 0, 4);
  // A filter of the test's own is set first, so the check after cancelling shows it was put back.
  form->OpenDialog1.Filter = "Mine|*.x";
  Pick("");
  EXPECT_EQ(Text(editor), "text");
  EXPECT_EQ(form->OpenDialog1.Filter, "Mine|*.x");
}

TEST_F(CssLink, BinaryFileIsRefusedWithAMessage) {
  TmyR* editor = Doc("text", 0, 0);
  // The content contains null bytes, so the length 6 is passed explicitly.
  const std::string binary = docs->Write("pic.css", std::string("GIF\0\0\0", 6));
  // Three prompts are queued in the order they must come: the button's dialog, the refusal, then
  // the second dialog, which is cancelled.
  prompts->ExpectFileDialog(PromptKind::OpenFile, {binary});
  prompts->ExpectMessage("It could not be identified as a style sheet.\n\nPlease choose another.",
                         "Insert Style Sheet - Quillory", IDOK);
  // Html > Insert > Style Sheet takes over, with its own dialog; Cancel ends it.
  ui::OpenDialog seen;
  prompts->ExpectFileDialog(PromptKind::OpenFile, {}, &seen);
  Click(Button("btnCss"));
  EXPECT_EQ(seen.Title, "Insert Style Sheet");
  EXPECT_EQ(Text(editor), "text");
}

}  // namespace
