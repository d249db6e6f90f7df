// Roads that would take the process past the memory it has, with several large HTML and XML
// documents open: the control takes hundreds of bytes for every character of markup, and in a
// 32-bit process a third large document runs it into the wall. Every road that adds text asks
// first: where there is no room, a message says so before anything is touched, and no document
// loses or gains a byte. The room is the tests' memory limit, set once the documents are open.
#include <windows.h>

#include <richedit.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/documents/myr.h"
#include "ui/edit_cost.h"
#include "ui/process_memory.h"
#include "tests/case_name.h"
#include "tests/gui/editing/edit_test_support.h"

using testing_support::kCtrl;
using testing_support::kShift;
using testing_support::PressKey;
using testing_support::SetClipboardText;
using testing_support::TypeText;

namespace {

constexpr char kRefusal[] = "Not enough memory: close other documents and try again.";

// About 200 KB of HTML as documentation pages hold it: tags, attributes and entities around short
// words, the kind of text that takes the control the most memory for its size.
std::string HtmlText(const std::string& mark) {
  std::string text = "<!DOCTYPE html>\r\n<html><body>\r\n";
  for (int line = 0; text.size() < (200u << 10); ++line)
    text += "<p id=\"" + mark + std::to_string(line) + "\"><a href=\"#x" + std::to_string(line) +
            "\">fs.read()</a> &amp; <code>buf[i]</code>: {a: 1, b: [2, 3]};</p>\r\n";
  return text + "</body></html>\r\n";
}

// About 200 KB of XML as a MIME database holds it.
std::string XmlText() {
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<mime-info>\r\n";
  for (int line = 0; text.size() < (200u << 10); ++line)
    text += "  <mime-type type=\"text/x-" + std::to_string(line) + "\"><glob pattern=\"*.x" +
            std::to_string(line) + "\"/><alias type=\"a/b\"/></mime-type>\r\n";
  return text + "</mime-info>\r\n";
}

using testing_support::SameText;

using testing_support::RoomLimit;

class MemoryWall;

struct WallCase {
  const char* name;
  // Prepares the road in the document shown (selection, clipboard, dialog answers) and gives the
  // room to allow: less than the road needs.
  std::function<unsigned long long(MemoryWall&)> prepare;
  std::function<void(MemoryWall&)> road;
};

class MemoryWall : public testing_support::EditingTest,
                   public testing::WithParamInterface<WallCase> {
 public:
  // Three large documents, the last one shown.
  void OpenLargeDocuments() {
    texts = {HtmlText("a"), XmlText(), HtmlText("c")};
    const char* names[] = {"api.html", "mime.xml", "guide.html"};
    for (size_t i = 0; i < texts.size(); ++i) {
      editors.push_back(OpenNew(names[i], texts[i]));
      editors.back()->SetModified(false);
    }
    form->EditorChange(editors.back());
    editors.back()->SetFocus();
  }
  // Room for the reserve that every check keeps and two thirds of what the control takes for
  // the text: the road runs short half way.
  static unsigned long long TwoThirdsOf(const std::string& text) {
    return ui::ProcessMemory::KeptFree(0) + edit_cost::ControlMemory(text) * 2 / 3;
  }
  std::string File(const std::string& name, const std::string& bytes) {
    return docs->Write(name, bytes);
  }
  void ExpectOpenDialog(const std::string& file) {
    prompts->ExpectFileDialog(ui::PromptKind::OpenFile, {file});
  }
  TmyR* Shown() const { return Active(); }
  void InsertFile() { Choose(form->mnuInsertf); }

  std::vector<std::string> texts;
  std::vector<TmyR*> editors;
};

const WallCase kWallRoads[] = {
    // The road: the whole of one document copied, and pasted into a new one.
    {"CtrlVOfAWholeDocumentIntoANewOne",
     [](MemoryWall& t) {
       PressKey('A', kCtrl);
       PressKey('C', kCtrl);
       PressKey('N', kCtrl);
       return MemoryWall::TwoThirdsOf(t.texts.back());
     },
     [](MemoryWall&) { PressKey('V', kCtrl); }},
    {"ShiftInsertOfAWholeDocumentIntoANewOne",
     [](MemoryWall& t) {
       SetClipboardText(t.texts[1].c_str());
       PressKey('N', kCtrl);
       return MemoryWall::TwoThirdsOf(t.texts[1]);
     },
     [](MemoryWall&) { PressKey(VK_INSERT, kShift); }},
    // Pasted over a word at the end of a large document: the text around the word and the new
    // one go into a fresh window, for which there is no room, nor after the old window.
    {"CtrlVOverAWordAtTheEndOfALargeDocument",
     [](MemoryWall& t) {
       SetClipboardText(t.texts[1].c_str());
       const int length = t.Shown()->TextLength();
       t.Shown()->Select(length - 9, length - 2);
       return MemoryWall::TwoThirdsOf(t.texts[1]);
     },
     [](MemoryWall&) { PressKey('V', kCtrl); }},
    // The command's own count (bytes times what a letter takes) lets the file in; what the
    // control takes for markup does not.
    {"InsertFileOfALargeHtmlFile",
     [](MemoryWall& t) {
       PressKey('N', kCtrl);
       const std::string text = HtmlText("f");
       t.ExpectOpenDialog(t.File("insert.html", text));
       return MemoryWall::TwoThirdsOf(text);
     },
     [](MemoryWall& t) { t.InsertFile(); }},
    // Typed over the second half of a large document: no room at all, not even for the half that
    // stays, once the document's window has gone.
    {"TypingOverHalfOfALargeDocument",
     [](MemoryWall& t) {
       const int length = t.Shown()->TextLength();
       t.Shown()->Select(length / 2, length);
       return 1ull;
     },
     [](MemoryWall&) { TypeText("q"); }},
    // A match on every line: the new text goes into a fresh window, and the process has no
    // room for it beside the document, nor once the document's window has gone. The first match
    // is selected, as a Find before leaves it (without a selection, the first press finds).
    {"ReplaceAllOfAMarkOnEveryLine",
     [](MemoryWall& t) {
       const int first = static_cast<int>(t.texts.back().find("&amp;"));
       t.Shown()->Select(first, first + 5);
       return 1ull;
     },
     [](MemoryWall& t) { t.PressInReplaceDialog(psh2, "&amp;", "&"); }},
};

TEST_P(MemoryWall, SaysSoBeforeAnyDocumentChanges) {
  const WallCase& c = GetParam();
  OpenLargeDocuments();
  const unsigned long long room = c.prepare(*this);
  TmyR* target = Shown();
  const std::string before = Text(target);
  const int selStart = target->SelStart(), selLength = target->SelLength();
  const bool modified = target->Modified();
  {
    const RoomLimit limit(room);
    prompts->ExpectMessage(kRefusal, "Quillory", IDOK);
    c.road(*this);
    prompts->VerifyAllShown();
  }
  EXPECT_EQ(Shown(), target);
  EXPECT_TRUE(SameText(Text(target), before));
  EXPECT_EQ(target->SelStart(), selStart);
  EXPECT_EQ(target->SelLength(), selLength);
  EXPECT_EQ(target->Modified(), modified);
  EXPECT_EQ(CanUndo(target), false) << "a refused road leaves nothing to undo";
  for (size_t i = 0; i < editors.size(); ++i) {
    EXPECT_TRUE(SameText(Text(editors[i]), texts[i])) << "document " << i;
    EXPECT_FALSE(editors[i]->Modified()) << "document " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Roads, MemoryWall, testing::ValuesIn(kWallRoads), CaseName<WallCase>);

// With room for what opening the text asks, and a little more, the same paste goes in whole, as
// it did before the roads asked: the question asks for no more than the road takes.
TEST_F(MemoryWall, CtrlVOfAWholeDocumentGoesInWhereThereIsRoomForIt) {
  OpenLargeDocuments();
  PressKey('A', kCtrl);
  PressKey('C', kCtrl);
  PressKey('N', kCtrl);
  const std::string& text = texts.back();
  {
    const RoomLimit limit(edit_cost::ControlMemory(text) +
                          ui::ProcessMemory::KeptFree(text.size()) + (16u << 20));
    PressKey('V', kCtrl);
  }
  EXPECT_TRUE(SameText(Text(Shown()), text));
  EXPECT_EQ(Shown()->SelStart(), static_cast<int>(text.size()));
  EXPECT_TRUE(Shown()->Modified());
  for (size_t i = 0; i < editors.size(); ++i)
    EXPECT_TRUE(SameText(Text(editors[i]), texts[i])) << "document " << i;
  PressKey('Z', kCtrl);
  EXPECT_EQ(Text(Shown()), "");
}

}  // namespace
