// The Html menu's outlines, new web pages and Insert commands, run from the menu, the keyboard and
// the HTML bar as a user runs them.
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/documents/myr.h"
#include "app/lists/user_items.h"
#include "app/shell/plix_binding.h"
#include "tests/case_name.h"
#include "tests/gui/editing/edit_test_support.h"

using testing_support::EditingTest;
using testing_support::kCtrl;
using testing_support::kShift;
using testing_support::PressKey;
using testing_support::Pump;
using ui::PromptKind;

namespace {

// The normal page's body tag. Page puts it as the last header line, and tests search for it to
// find where the caret should land.
const char kBody[] =
    "<BODY bgcolor=\"#FFFFFF\" text=\"#000000\" "
    "link=\"#0000FF\" alink=\"#FF0000\" "
    "vlink=\"#800080\">";
// Body tag of the inverted outline. It differs from kBody only in its colour values.
const char kInvertedBody[] =
    "<BODY bgcolor=\"#000000\" text=\"#FFFFFF\" "
    "link=\"#C6C6FF\" alink=\"#FF0000\" "
    "vlink=\"#9393FF\">";

// The page's lines, each after `indent`, with the body tag given and `inside` after it.
std::string Page(const std::string& owner, const char* body, const std::string& indent,
                 const std::string& inside) {
  // Header lines in order, with the owner spliced into the Author META. The body tag is the last
  // element, so it always ends the list.
  const std::string lines[] = {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">",
                               "<HTML>",
                               "<HEAD>",
                               "  <TITLE>Untitled</TITLE>",
                               "  <META name=\"Generator\" CONTENT=\"Quillory\">",
                               "  <META http-equiv=\"Content-Type\" CONTENT=\"text/html\">",
                               "  <META name=\"Author\" CONTENT=\"" + owner + "\">",
                               "  <META name=\"KeyWords\" CONTENT=\"\">",
                               "  <META name=\"Description\" CONTENT=\"\">",
                               "</HEAD>",
                               body};
  std::string page;
  // Each line gets the indent before it and CRLF after it, the same way autoindent repeats the
  // caret line's blanks on every new line.
  for (const std::string& line : lines) page += indent + line + "\r\n";
  // After the body tag come `inside`, the closing BODY and HTML lines, and one more indent, so the
  // text ends on an indented empty line. With indent "  " and an empty `inside`, the page ends "
  // \r\n  </BODY>\r\n  </HTML>\r\n  ".
  return page + indent + inside + "\r\n" + indent + "</BODY>\r\n" + indent + "</HTML>\r\n" + indent;
}

// The table's page string, with the caret mark taken out.
std::string PageString(const char* text) {
  std::string page = text;
  // Only the first "^|" is taken out, and a string without one is returned as is. For example,
  // "<HTML>^|</HTML>" becomes "<HTML></HTML>".
  const size_t mark = page.find("^|");
  if (mark != std::string::npos) page.erase(mark, 2);
  return page;
}

// Fixture for the insert commands. It opens documents in the form, drives the HTML bar with real
// mouse messages and queues the answers of the file dialogs.
class HtmlInsert : public EditingTest {
 protected:
  // Reads the registered owner into a 52-byte buffer. This is the name the outlines write into the
  // Author META.
  std::string Owner() const {
    char owner[52] = "";
    form->GetRegisteredOwner(owner);
    return owner;
  }
  // Marks the document unmodified, makes it the form's current editor and refreshes command states
  // before selecting. The commands then see an unchanged, focused document with the given
  // selection.
  TmyR* Doc(const std::string& name, const std::string& text, int selStart, int selEnd) {
    TmyR* editor = OpenNew(name, text);
    editor->SetModified(false);
    form->EditorChange(editor);
    form->UpdateCommandStates();
    editor->Select(selStart, selEnd);
    form->UpdateCaretPosition();
    editor->SetFocus();
    return editor;
  }
  ui::ToolButton* Button(const char* name) { return form->HtmlBar->FindButton(name); }
  // Clicks at the centre of the button's toolbar rectangle with a down and an up message. It then
  // pumps messages so the command's work is done before the test checks.
  void Click(ui::ToolButton* button) {
    RECT r{};
    HWND bar = form->HtmlBar->Handle();
    SendMessageA(bar, TB_GETRECT, button->Id(), reinterpret_cast<LPARAM>(&r));
    const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    SendMessageA(bar, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(bar, WM_LBUTTONUP, 0, at);
    Pump();
  }
  // Queues the answer for the next open-file dialog: the file, or no files when `file` is empty,
  // which the tests use as a cancel. When `seen` is given, it receives the dialog's settings.
  void Pick(const std::string& file, ui::FileDialog* seen = nullptr) {
    prompts->ExpectFileDialog(
        PromptKind::OpenFile,
        file.empty() ? std::vector<std::string>{} : std::vector<std::string>{file}, seen);
  }
};

TEST_F(HtmlInsert, CtrlHPutsTheIndentedPageWithTheCaretOnTheLineAfterBody) {
  // With autoindent on and the caret after two blanks, every page line is indented by those two
  // blanks.
  form->mnuAutoindent->SetChecked(true);
  TmyR* editor = Doc("page.htm", "  ", 2, 2);
  PressKey('H', kCtrl);
  const std::string expected = Page(Owner(), kBody, "  ", "");
  EXPECT_EQ(Text(editor), expected);
  // The caret lands on the empty indented line after the body tag, that is, after everything up to
  // the tag, the tag itself, CRLF and the two blanks.
  const std::string before = expected.substr(0, expected.find(kBody)) + kBody + "\r\n  ";
  EXPECT_EQ(editor->SelStart(), static_cast<int>(before.size()));
  EXPECT_EQ(editor->SelLength(), 0);
}

TEST_F(HtmlInsert, InvertedOutlineWrapsTheSelectionAndUnwrapsItAgain) {
  TmyR* editor = Doc("page.htm", "Hello", 0, 5);
  // The first choice wraps "Hello" and selects the whole page. The second, made on that selection,
  // gives back only "Hello".
  Choose(form->mnuInverted);
  const std::string page = Page(Owner(), kInvertedBody, "", "Hello");
  EXPECT_EQ(Text(editor), page);
  EXPECT_EQ(editor->SelText(), page);
  Choose(form->mnuInverted);
  EXPECT_EQ(Text(editor), "Hello");
}

TEST_F(HtmlInsert, NewPagesAreNumberedUntitledAndNotModified) {
  // Starting from 1, two new pages become Untitled1 and Untitled2 and leave the counter at 3.
  form->UntitledCount = 1;
  PressKey('H', kCtrl | kShift);
  PressKey('H', kCtrl | kShift);
  ASSERT_EQ(form->pc1->PageCount(), 2);
  EXPECT_EQ(form->pc1->Pages(0)->Caption(), "Untitled1");
  EXPECT_EQ(form->pc1->Pages(1)->Caption(), "Untitled2");
  EXPECT_EQ(form->UntitledCount, 3);
  // The newest page is active and holds the outline without indent. It is not modified, so Save
  // stays disabled.
  EXPECT_EQ(Text(Active()), Page(Owner(), kBody, "", ""));
  EXPECT_FALSE(Active()->Modified());
  EXPECT_FALSE(form->btnSave->Enabled());
  // The inverted variant replaces the active page's text with the inverted outline and still
  // leaves the page unmodified.
  Choose(form->mnuInvertedp);
  EXPECT_EQ(Text(Active()), Page(Owner(), kInvertedBody, "", ""));
  EXPECT_FALSE(Active()->Modified());
}

TEST_F(HtmlInsert, WithoutADocumentCtrlHDoesNothingAndCtrlShiftHMakesAPage) {
  // Ctrl+H needs an open document, while Ctrl+Shift+H creates one.
  ASSERT_EQ(form->pc1->PageCount(), 0);
  PressKey('H', kCtrl);
  EXPECT_EQ(form->pc1->PageCount(), 0);
  PressKey('H', kCtrl | kShift);
  ASSERT_EQ(form->pc1->PageCount(), 1);
  EXPECT_EQ(Text(Active()), Page(Owner(), kBody, "", ""));
}

TEST_F(HtmlInsert, WithoutADocumentCtrlWMakesAPage) {
  ASSERT_EQ(form->pc1->PageCount(), 0);
  PressKey('W', kCtrl);
  ASSERT_EQ(form->pc1->PageCount(), 1);
  // Without a document, Ctrl+W opens a new one holding the table's page string with the caret mark
  // taken out.
  EXPECT_EQ(Text(Active()), PageString(form->HtmlBarString(22)));
}

TEST_F(HtmlInsert, CtrlWAndThePageButtonInsertTheTablesPageString) {
  // Entry 22 of the bar's table gets a short page whose caret mark sits after "<HTML>". The 15 is
  // the string's length: 6 + 2 + 7.
  form->HtmlBarClips->SetKey(22, "<HTML>^|</HTML>", 15);
  PressKey('W', kCtrl);
  ASSERT_EQ(form->pc1->PageCount(), 1);
  EXPECT_EQ(Text(Active()), "<HTML></HTML>");
  // The caret goes where the mark was, after the six characters of "<HTML>".
  EXPECT_EQ(Active()->SelStart(), 6);
  EXPECT_FALSE(Active()->Modified());
  EXPECT_FALSE(form->btnSave->Enabled());
  // The bar is shown and the command states are refreshed so the page button can be clicked.
  form->mnuVHtmlBar->SetChecked(true);
  form->UpdateCommandStates();
  Click(Button("btnNpage"));
  ASSERT_EQ(form->pc1->PageCount(), 2);
  EXPECT_EQ(Text(Active()), "<HTML></HTML>");
}

TEST_F(HtmlInsert, MissingPageStringIsPutBackFromTheDefaults) {
  // An emptied entry 22 reads back as null, so Ctrl+W must restore the default string before
  // inserting it.
  form->HtmlBarClips->SetKey(22, "", 0);
  ASSERT_EQ(form->HtmlBarString(22), nullptr);
  PressKey('W', kCtrl);
  ASSERT_NE(form->HtmlBarString(22), nullptr);
  const std::string page = PageString(form->HtmlBarString(22));
  // rfind from position 0 checks that the restored page starts with the DOCTYPE line.
  EXPECT_EQ(page.rfind("<!DOCTYPE HTML PUBLIC", 0), 0u);
  EXPECT_EQ(Text(Active()), page);
  EXPECT_FALSE(Active()->Modified());
}

// --- Insert Style Sheet ---

TEST_F(HtmlInsert, StyleSheetReplacesTheSelectionAndSelectsThePath) {
  // The selection covers "old" between the two blanks.
  TmyR* editor = Doc("index.htm", "a old b", 2, 5);
  // The style sheet lies in a subfolder, so the inserted href is relative to the document and uses
  // a forward slash.
  CreateDirectoryA((docs->Path() + "css").c_str(), nullptr);
  // A filter of the test's own is set first, to check that the command gives OpenDialog1 its
  // filter back after using its own.
  form->OpenDialog1.Filter = "Mine|*.x";
  ui::OpenDialog seen;
  Pick(docs->Write("css\\site.css", "p {}"), &seen);
  Choose(form->mnuInsCss);
  EXPECT_EQ(seen.Title, "Insert Style Sheet");
  EXPECT_EQ(seen.Filter, "CSS Files (*.css)|*.css|All Files (*.*)|*.*");
  EXPECT_EQ(seen.FileName, "index.htm");
  EXPECT_EQ(seen.InitialDir, docs->Path());
  EXPECT_EQ(Text(editor), "a <LINK rel=\"stylesheet\" type=\"text/css\" href=\"css/site.css\"> b");
  // The selection starts after the 45 characters of `<LINK rel="stylesheet" type="text/css"
  // href="` (6 + 17 + 16 + 6), so at 2 + 45, and covers only the path.
  EXPECT_EQ(editor->SelStart(), 2 + 45);
  EXPECT_EQ(editor->SelText(), "css/site.css");
  EXPECT_EQ(form->OpenDialog1.Filter, "Mine|*.x");
}

TEST_F(HtmlInsert, BinaryStyleSheetIsRefusedAndTheDialogComesBackUntilCancel) {
  TmyR* editor = Doc("index.htm", "text", 4, 4);
  form->OpenDialog1.Filter = "Mine|*.x";
  // A file with a .css name but binary content. The explicit length 6 keeps the embedded zero
  // bytes.
  const std::string binary = docs->Write("pic.css", std::string("GIF\0\0\0", 6));
  const char refusal[] =
      "It could not be identified as a valid style "
      "sheet.\n\nPlease choose another valid one.";
  // Each of the two refused picks brings a message and then the dialog again. The third, empty
  // pick cancels and leaves the text as it was.
  Pick(binary);
  prompts->ExpectMessage(refusal, "Insert Style Sheet - Quillory", IDOK);
  Pick(binary);
  prompts->ExpectMessage(refusal, "Insert Style Sheet - Quillory", IDOK);
  Pick("");
  Choose(form->mnuInsCss);
  EXPECT_EQ(Text(editor), "text");
  EXPECT_EQ(form->OpenDialog1.Filter, "Mine|*.x");
}

// --- Insert Image ---

std::string Word16Le(unsigned v) { return {char(v & 0xFF), char(v >> 8 & 0xFF)}; }
// Two little-endian 16-bit halves, low half first.
std::string Word32Le(unsigned v) { return Word16Le(v & 0xFFFF) + Word16Le(v >> 16); }
// Big-endian, most significant byte first.
std::string Word32Be(unsigned v) {
  return {char(v >> 24), char(v >> 16 & 0xFF), char(v >> 8 & 0xFF), char(v & 0xFF)};
}

// A PNG signature and a header chunk, with width and height written big-endian after the chunk
// type.
std::string Png(unsigned width, unsigned height) {
  return std::string("\x89PNG\r\n\x1A\n", 8) + Word32Be(13) + "IHDR" + Word32Be(width) +
         Word32Be(height) + std::string("\x08\x02\0\0\0", 5) + Word32Be(0);
}
// A JFIF start followed by a frame header that holds height and then width, each big-endian.
std::string Jfif(unsigned width, unsigned height) {
  return std::string("\xFF\xD8\xFF\xE0\0\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 20) +
         std::string("\xFF\xC0\0\x11\x08", 5) + char(height >> 8) + char(height & 0xFF) +
         char(width >> 8) + char(width & 0xFF) + std::string("\x03\x01\x22\0", 4);
}
// A GIF header with the screen size and one image descriptor, with the sizes little-endian.
std::string Gif(unsigned width, unsigned height) {
  return "GIF89a" + Word16Le(width) + Word16Le(height) + std::string("\0\0\0", 3) + "\x2C" +
         Word16Le(0) + Word16Le(0) + Word16Le(width) + Word16Le(height) + std::string(1, '\0');
}
// A 24-bit bitmap that the platform's loader reads.
std::string Bmp(unsigned width, unsigned height) {
  // Rows are padded to a multiple of four bytes. Width 3 gives 9 bytes, rounded up to 12; height 2
  // then gives 24 pixel bytes and a file size of 14 + 40 + 24 = 78.
  const unsigned row = (width * 3 + 3) / 4 * 4;
  const unsigned pixels = row * height;
  return "BM" + Word32Le(14 + 40 + pixels) + Word32Le(0) + Word32Le(14 + 40) + Word32Le(40) +
         Word32Le(width) + Word32Le(height) + Word16Le(1) + Word16Le(24) + Word32Le(0) +
         Word32Le(pixels) + Word32Le(2835) + Word32Le(2835) + Word32Le(0) + Word32Le(0) +
         std::string(pixels, '\x7F');
}

// One image case: its test name, its file below the documents folder, the bytes written there and
// the element expected.
struct ImageCase {
  const char* name;
  const char* file;  // below the documents' folder
  std::string bytes;
  const char* element;
};

class ImageKinds : public HtmlInsert, public testing::WithParamInterface<ImageCase> {};

TEST_P(ImageKinds, IsInsertedWithTheSizeItsRoutineFindsAndTheAltTextSelected) {
  const ImageCase& c = GetParam();
  TmyR* editor = Doc("index.htm", "", 0, 0);
  CreateDirectoryA((docs->Path() + "img").c_str(), nullptr);
  Pick(docs->Write(c.file, c.bytes));
  Choose(form->mnuInsImg);
  EXPECT_EQ(Text(editor), c.element);
  // The alt value is what follows `alt="`. Dropping its final two characters, `">`, leaves the
  // text that should be selected.
  const std::string alt = std::string(c.element).substr(std::string(c.element).find("alt=\"") + 5);
  EXPECT_EQ(editor->SelText(), alt.substr(0, alt.size() - 2));
}

// The first five cases carry a size in their format. The later ones are cut-off or foreign files,
// whose element gets neither width nor height.
const ImageCase kImages[] = {
    {"Png", "img\\Logo.PNG", Png(200, 80),
     "<IMG border=\"0\" src=\"img/Logo.PNG\" width=\"200\" height=\"80\" "
     "alt=\"Logo\">"},
    {"WidePngCountsUnsigned", "img\\wide.png", Png(40000, 3),
     "<IMG border=\"0\" src=\"img/wide.png\" width=\"40000\" height=\"3\" "
     "alt=\"wide\">"},
    {"Jfif", "img\\photo.jpg", Jfif(640, 480),
     "<IMG border=\"0\" src=\"img/photo.jpg\" width=\"640\" height=\"480\" "
     "alt=\"photo\">"},
    {"Gif", "img\\anim.gif", Gif(32, 300),
     "<IMG border=\"0\" src=\"img/anim.gif\" width=\"32\" height=\"300\" "
     "alt=\"anim\">"},
    {"Bmp", "img\\pic.bmp", Bmp(3, 2),
     "<IMG border=\"0\" src=\"img/pic.bmp\" width=\"3\" height=\"2\" "
     "alt=\"pic\">"},
    {"DamagedPngHasNoSize", "img\\bad.png", std::string("\x89PNG\0\0\0\0junk", 12),
     "<IMG border=\"0\" src=\"img/bad.png\" alt=\"bad\">"},
    {"JfifWithoutAFrameHasNoSize", "img\\cut.jpg", Jfif(640, 480).substr(0, 20),
     "<IMG border=\"0\" src=\"img/cut.jpg\" alt=\"cut\">"},
    {"GifWithoutAnImageHasNoSize", "img\\empty.gif", Gif(9, 9).substr(0, 13),
     "<IMG border=\"0\" src=\"img/empty.gif\" alt=\"empty\">"},
    {"ProgramHasNoSize", "img\\tool.exe", std::string("MZ\x90\0\x03\0\0\0", 8),
     "<IMG border=\"0\" src=\"img/tool.exe\" alt=\"tool\">"},
};
// CaseName names each instance by its `name` field.
INSTANTIATE_TEST_SUITE_P(Files, ImageKinds, testing::ValuesIn(kImages), CaseName<ImageCase>);

TEST_F(HtmlInsert, ImageReplacesTheSelectionAndStartsInTheLastFilesFolder) {
  TmyR* editor = Doc("index.htm", "[old]", 1, 4);
  // LastFile points outside the documents folder, so the dialog's start folder is taken from it.
  form->LastFile = "C:\\elsewhere\\copy.txt";
  form->OpenDialog1.Filter = "Mine|*.x";
  ui::OpenDialog seen;
  Pick(docs->Write("dot.gif", Gif(1, 1)), &seen);
  Choose(form->mnuInsImg);
  EXPECT_EQ(seen.Title, "Insert Image");
  // Only the folder of LastFile is used, with its trailing backslash.
  EXPECT_EQ(seen.InitialDir, "C:\\elsewhere\\");
  EXPECT_EQ(seen.FileName, "");
  EXPECT_EQ(seen.Filter,
            "Images (*.gif,*.jpg,*.jpeg,*.png,*.bmp)|*.gif; *.jpg; *.jpeg; *.png; "
            "*.bmp|GIF "
            "(*.gif)|*.gif|JPEG (*.jpg, *.jpeg)|*.jpg; *.jpeg|PNG (*.png)|*.png|BMP "
            "(*.bmp)|*.bmp|All Files (*.*)|*.*");
  // The square brackets are kept; only "old" between them was replaced.
  EXPECT_EQ(Text(editor),
            "[<IMG border=\"0\" src=\"dot.gif\" width=\"1\" "
            "height=\"1\" alt=\"dot\">]");
  EXPECT_EQ(editor->SelText(), "dot");
  EXPECT_EQ(form->LastFile, "C:\\elsewhere\\copy.txt") << "the command only reads it";
  EXPECT_EQ(form->OpenDialog1.Filter, "Mine|*.x");
}

TEST_F(HtmlInsert, ImageWithoutLastFileStartsInTheDocumentsFolder) {
  Doc("index.htm", "", 0, 0);
  // With LastFile empty, the dialog starts in the documents folder, where index.htm lies.
  form->LastFile.clear();
  ui::OpenDialog seen;
  Pick("", &seen);
  Choose(form->mnuInsImg);
  EXPECT_EQ(seen.InitialDir, docs->Path());
}

TEST_F(HtmlInsert, TextFileIsRefusedAsAnImageAndTheDialogComesBack) {
  TmyR* editor = Doc("index.htm", "", 0, 0);
  // The first pick has a .png name but text content. It is refused, and the dialog opens again for
  // the second pick.
  Pick(docs->Write("notes.png", "just text"));
  prompts->ExpectMessage(
      "It could not be identified as a valid image "
      "file.\n\nPlease choose another valid one.",
      "Insert Image - Quillory", IDOK);
  Pick(docs->Write("x.png", Png(5, 6)));
  Choose(form->mnuInsImg);
  EXPECT_EQ(Text(editor), "<IMG border=\"0\" src=\"x.png\" width=\"5\" height=\"6\" alt=\"x\">");
}

TEST_F(HtmlInsert, ImageIntoAnUntitledDocumentHasItsFullPath) {
  // Ctrl+N gives an untitled document with no folder. The image's src is therefore its full path,
  // with backslashes turned into slashes.
  PressKey('N', kCtrl);
  ASSERT_EQ(form->pc1->PageCount(), 1);
  const std::string file = docs->Write("Logo.png", Png(2, 3));
  std::string slashed = file;
  for (char& ch : slashed)
    if (ch == '\\') ch = '/';
  Pick(file);
  Choose(form->mnuInsImg);
  EXPECT_EQ(Text(Active()),
            "<IMG border=\"0\" src=\"" + slashed + "\" width=\"2\" height=\"3\" alt=\"Logo\">");
}

TEST_F(HtmlInsert, ImageInASiblingFolderGoesUpOneFolder) {
  CreateDirectoryA((docs->Path() + "pages").c_str(), nullptr);
  CreateDirectoryA((docs->Path() + "img").c_str(), nullptr);
  // The document is in pages and the image in img, so the src climbs one folder with "../".
  TmyR* editor = Doc("pages\\a.htm", "", 0, 0);
  Pick(docs->Write("img\\b.gif", Gif(7, 8)));
  Choose(form->mnuInsImg);
  EXPECT_EQ(Text(editor),
            "<IMG border=\"0\" src=\"../img/b.gif\" width=\"7\" "
            "height=\"8\" alt=\"b\">");
}

TEST_F(HtmlInsert, WithoutTheLibraryInTheProgramFolderTheImageHasNoSize) {
  TmyR* editor = Doc("index.htm", "", 0, 0);
  // A library in the current folder is not the program's and is not used.
  const std::string library = program->Path() + "plix.dll";
  // The library is moved from the program folder into the documents folder, which is then made
  // current. The command must still report the library missing and insert the element without a
  // size.
  ASSERT_TRUE(MoveFileA(library.c_str(), (docs->Path() + "plix.dll").c_str()));
  char current[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, current);
  SetCurrentDirectoryA(docs->Path().c_str());
  Pick(docs->Write("Logo.png", Png(200, 80)));
  prompts->ExpectMessage("Cannot find \"plix.dll\".", "Insert Image - Quillory", IDOK);
  Choose(form->mnuInsImg);
  // The previous current folder is set back before the checks.
  SetCurrentDirectoryA(current);
  EXPECT_EQ(Text(editor), "<IMG border=\"0\" src=\"Logo.png\" alt=\"Logo\">");
  EXPECT_EQ(editor->SelText(), "Logo");
}

TEST_F(HtmlInsert, UnreadableBitmapEndsTheCommandWithTheErrorDisplay) {
  TmyR* editor = Doc("index.htm", "keep", 4, 4);
  form->OpenDialog1.Filter = "Mine|*.x";
  // "BM" followed by junk: loading fails, and the message uses the plain program title.
  Pick(docs->Write("broken.bmp", std::string("BM\0\0\0\0garbage", 13)));
  prompts->ExpectMessage("Bitmap image is not valid.", "Quillory", IDOK);
  Choose(form->mnuInsImg);
  // The error ends the command, so the text and the dialog filter are as before.
  EXPECT_EQ(Text(editor), "keep");
  EXPECT_EQ(form->OpenDialog1.Filter, "Mine|*.x");
}

// --- Insert Location and Java Script ---

TEST_F(HtmlInsert, LocationReplacesTheSelectionAndPreselectsItsFilterEntry) {
  // The selection covers "page.php".
  TmyR* editor = Doc("index.htm", "go page.php now", 3, 11);
  ui::OpenDialog seen;
  CreateDirectoryA((docs->Path() + "php").c_str(), nullptr);
  Pick(docs->Write("php\\list.php", "<?php ?>"), &seen);
  Choose(form->mnuInsSrc);
  EXPECT_EQ(seen.Title, "Insert SRC");
  // The fourth filter entry is preselected for this command.
  EXPECT_EQ(seen.FilterIndex, 4);
  EXPECT_EQ(seen.InitialDir, docs->Path());
  EXPECT_EQ(seen.FileName, "");
  // The selected text is replaced by the relative path alone, with no element around it, and that
  // path is selected.
  EXPECT_EQ(Text(editor), "go php/list.php now");
  EXPECT_EQ(editor->SelText(), "php/list.php");
}

// One way to start the script command, with the dialog title and filter index it should show.
struct ScriptCase {
  const char* name;
  bool fromButton;
  const char* title;
  int filterIndex;
};

class JavaScript : public HtmlInsert, public testing::WithParamInterface<ScriptCase> {};

TEST_P(JavaScript, ReplacesTheSelectionWithAScriptElementAroundTheChosenFile) {
  TmyR* editor = Doc("index.htm", "<old>", 0, 5);
  // The bar is shown in both cases, so they differ only in whether the menu or the button starts
  // the command.
  form->mnuVHtmlBar->SetChecked(true);
  form->UpdateCommandStates();
  editor->Select(0, 5);
  CreateDirectoryA((docs->Path() + "js").c_str(), nullptr);
  ui::OpenDialog seen;
  Pick(docs->Write("js\\menu.js", "var a;"), &seen);
  if (GetParam().fromButton)
    Click(Button("btnJscript"));
  else
    Choose(form->mnuJavaScript);
  EXPECT_EQ(seen.Title, GetParam().title);
  EXPECT_EQ(seen.FilterIndex, GetParam().filterIndex);
  // The element spans two lines, with CRLF between the opening and closing tags, and the old
  // selected text is gone.
  EXPECT_EQ(Text(editor), "<SCRIPT language=\"JavaScript\" src=\"js/menu.js\">\r\n</SCRIPT>");
  EXPECT_EQ(editor->SelText(), "js/menu.js");
}

TEST_F(HtmlInsert, ScriptPartsAreIndentedToTheCaretLineWithAutoIndent) {
  form->mnuAutoindent->SetChecked(true);
  // With autoindent on and the caret after four blanks, the closing tag's line repeats those
  // blanks.
  TmyR* editor = Doc("index.htm", "    ", 4, 4);
  Pick(docs->Write("a.js", "var a;"));
  Choose(form->mnuJavaScript);
  EXPECT_EQ(Text(editor), "    <SCRIPT language=\"JavaScript\" src=\"a.js\">\r\n    </SCRIPT>");
  EXPECT_EQ(editor->SelText(), "a.js");
}

TEST_F(HtmlInsert, CancelledLocationLeavesTheDocumentAndTheFilter) {
  // Cancelling leaves the text and its selection of "page.php" unchanged.
  TmyR* editor = Doc("index.htm", "go page.php now", 3, 11);
  form->OpenDialog1.Filter = "Mine|*.x";
  Pick("");
  Choose(form->mnuInsSrc);
  EXPECT_EQ(Text(editor), "go page.php now");
  EXPECT_EQ(editor->SelText(), "page.php");
  EXPECT_EQ(form->OpenDialog1.Filter, "Mine|*.x");
}

// The button opens the dialog with the Insert SRC title and the first filter entry. The menu uses
// its own title and the third entry.
const ScriptCase kScripts[] = {
    {"FromTheMenu", false, "Insert Java Script", 3},
    {"FromTheButton", true, "Insert SRC", 1},
};
INSTANTIATE_TEST_SUITE_P(Starts, JavaScript, testing::ValuesIn(kScripts), CaseName<ScriptCase>);

TEST_F(HtmlInsert, ImageButtonAndSrcButtonRunTheirMenuCommands) {
  TmyR* editor = Doc("index.htm", "", 0, 0);
  form->mnuVHtmlBar->SetChecked(true);
  form->UpdateCommandStates();
  Pick(docs->Write("a.gif", Gif(4, 4)));
  Click(Button("btnImage"));
  ui::OpenDialog seen;
  // The caret is moved to the end so the location text follows the image instead of replacing it.
  editor->Select(editor->TextLength(), editor->TextLength());
  Pick(docs->Write("b.htm", "x"), &seen);
  Click(Button("btnLoc"));
  EXPECT_EQ(seen.Title, "Insert SRC");
  // The location command inserts the bare file name right after the image element.
  EXPECT_EQ(Text(editor),
            "<IMG border=\"0\" src=\"a.gif\" width=\"4\" "
            "height=\"4\" alt=\"a\">b.htm");
}

}  // namespace
