/*
 * Builds reproducible random RTF documents from a seed: a Writer, made fresh for each Generate
 * call, draws every choice from one Random and appends RTF tokens to a string while counting the
 * characters each token shows. Write lays down the font and colour tables, then adds ordinary
 * paragraphs, occasional table rows and occasional paragraphs of about 16 KB until that count
 * reaches the requested size, and records in the Document which of these it used. Paragraph builds
 * on Text, which mixes Word, Special and FormatChange tokens and nests groups. Because the choices
 * come in a fixed order from the seed, adding, removing or reordering any draw changes the
 * document that every seed gives.
 */
#include "tests/gui/editing/random_rtf.h"

#include <string>
#include <vector>

namespace random_rtf {

uint64_t Random::Next() {
  // Each call advances the state by a fixed odd step and scrambles a copy of it, so the stream
  // depends only on the seed and the number of calls made.
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int Random::Below(int count) {
  // A count of 0 or 1, or a negative one, returns 0 without calling Next, so it uses up no number
  // from the stream; Between(5, 5) thus leaves every later draw unchanged.
  return count <= 1 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(count));
}

const std::vector<std::string>& SearchWords() {
  // "a" is matched by look-alikes of the code page's reading (a Greek alpha, an A with a macron),
  // "par", "b", "tab" and "u" stand in the text and are control words too.
  static const std::vector<std::string> words{"fox", "a", "par", "b", "tab", "u", "the", "e"};
  return words;
}

namespace {

// A piece of RTF and the number of characters it shows.
struct Token {
  std::string rtf;
  int characters;
};

// Holds the generator and the options for one document; Write fills fonts_ and moves the random
// state on, so one Writer serves one call of Write.
class Writer {
 public:
  Writer(uint64_t seed, int size, bool pictures) : random_(seed), size_(size), pictures_(pictures) {}

  Document Write() {
    Document document;
    document.japaneseFont = random_.Chance(50);
    // fonts_ must be set before any FormatChange, which picks \f numbers from it; font 3 is
    // offered only when the font table below declares it.
    fonts_ = {0, 1, 2, 4, 5};
    if (document.japaneseFont) fonts_.push_back(3);
    std::string& rtf = document.rtf;
    rtf = "{\\rtf1\\ansi";
    if (random_.Chance(50)) rtf += "\\ansicpg1252";
    rtf += "\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fmodern\\fcharset0 Courier New;}"
           "{\\f2\\froman\\fcharset0 Times New Roman;}";
    if (document.japaneseFont) rtf += "{\\f3\\fmodern\\fcharset128 MS Gothic;}";
    rtf += "{\\f4\\fswiss\\fcharset161 Arial Greek;}{\\f5\\fmodern\\fcharset204 Courier New Cyr;}}\r\n"
           "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green0\\blue255;"
           "\\red0\\green128\\blue0;}\r\n";
    if (random_.Chance(30)) rtf += "{\\*\\generator Random Writer 1.0;}";
    rtf += "\\f0\\fs20 ";
    // These two draws are made once per document; the per-paragraph chances of 4 and 3 percent
    // below apply only when they came out true.
    const bool tables = random_.Chance(25);
    const bool pieceSized = random_.Chance(30);
    int written = 0;
    int paragraph = 0;
    // The loop stops once the counted characters reach size_, so the text overshoots by its last
    // token: up to twelve table rows or a whole piece-sized paragraph.
    while (written < size_) {
      ++paragraph;
      if (tables && random_.Chance(4)) {
        document.tables = true;
        const int rows = random_.Between(1, 12);
        for (int row = 0; row < rows; ++row) {
          // The paragraph counter serves as the table's number, so its rows read "cell7.0",
          // "fox7.1" and so on.
          const Token made = TableRow(paragraph, row);
          rtf += made.rtf;
          written += made.characters;
        }
        continue;
      }
      if (pieceSized && random_.Chance(3)) {
        document.pieceSizedParagraph = true;
        const Token made = PieceSizedParagraph();
        rtf += made.rtf;
        written += made.characters;
        continue;
      }
      const Token made = Paragraph(document.japaneseFont);
      rtf += made.rtf;
      written += made.characters;
    }
    // Sometimes the text ends without a paragraph mark.
    if (random_.Chance(50)) {
      // Neither "last" nor " fox  " is counted, and no paragraph mark follows them.
      rtf += "\\pard last";
      if (random_.Chance(50)) rtf += " fox  ";
    }
    rtf += "}";
    return document;
  }

 private:
  // Paragraph formats, each or none.
  std::string ParagraphFormat() {
    std::string rtf = "\\pard";
    // Two empty entries make left alignment come out 2 times in 5.
    static const std::vector<std::string> kAlign{"", "", "\\qc", "\\qr", "\\qj"};
    rtf += random_.Pick(kAlign);
    // Indents are multiples of 180 twips; the first-line indent below ranges from -360, a hanging
    // line, to 720.
    if (random_.Chance(25)) rtf += "\\li" + std::to_string(random_.Between(1, 8) * 180);
    if (random_.Chance(15)) rtf += "\\fi" + std::to_string(random_.Between(-2, 4) * 180);
    if (random_.Chance(15)) rtf += "\\ri" + std::to_string(random_.Between(1, 4) * 180);
    if (random_.Chance(10)) rtf += "\\sb120\\sa60";
    if (random_.Chance(20)) rtf += "\\tx720\\tx2160";
    return rtf + " ";
  }

  // A character format change in the running text.
  std::string FormatChange() {
    // Cases 4 and 5 both give a colour, so colour changes come twice as often as any one effect;
    // \cf0 to \cf4 are the automatic colour and the table's four entries.
    switch (random_.Below(9)) {
      case 0: return random_.Chance(50) ? "\\b " : "\\b0 ";
      case 1: return random_.Chance(50) ? "\\i " : "\\i0 ";
      case 2: return random_.Chance(50) ? "\\ul " : "\\ulnone ";
      case 3: return random_.Chance(50) ? "\\strike " : "\\strike0 ";
      case 4:
      case 5: return "\\cf" + std::to_string(random_.Below(5)) + " ";
      case 6: return "\\f" + std::to_string(random_.Pick(fonts_)) + " ";
      // Sizes are in half-points: Between(8, 14) * 2 gives \fs16 to \fs28.
      case 7: return "\\fs" + std::to_string(random_.Between(8, 14) * 2) + " ";
      default: return "\\plain\\f0\\fs20 ";
    }
  }

  Token Word() {
    static const std::vector<std::string> kWords{
        "fox", "Fox", "a", "A", "the", "par", "b", "tab", "line", "u", "uc", "plain", "cf",
        "word", "caf", "box", "ab", "ba", "e", "bear", "tabby", "parable", "bu"};
    const std::string& word = random_.Pick(kWords);
    return {word, static_cast<int>(word.size())};
  }

  // One token of text that is not a plain word.
  Token Special(bool japanese) {
    // Draws 0 to 19; cases 16 to 19 fall to the default blank.
    switch (random_.Below(20)) {
      case 0: return {" ", 1};
      case 1: return {"  ", 2};
      case 2: {
        static const std::vector<std::string> kBytes{"\\'e9", "\\'ef", "\\'a7", "\\'e0", "\\'c9",
                                                     "\\'a0", "\\'b5", "\\'e4"};
        return {random_.Pick(kBytes), 1};
      }
      case 3: {
        // Characters the code page lacks: Greek, letters with marks that read as plain ones,
        // Cyrillic, wide blanks.
        static const std::vector<std::string> kWide{"\\u945?", "\\u946?", "\\u256?", "\\u259?",
                                                    "\\u1072?", "\\u8195?", "\\u8194?",
                                                    "\\u12288?", "\\u955?", "\\u263?"};
        return {random_.Pick(kWide), 1};
      }
      case 4: return {"\\u8364?", 1};
      case 5:
        // Chinese characters with two fallback bytes each.
        return {random_.Chance(50) ? "{\\uc2\\u20013??\\u25991??}" : "\\uc2\\u20013\\'3f\\'3f\\uc1 ", 2};
      case 6:
        // A surrogate pair: an emoji.
        return {random_.Chance(50) ? "\\u-10179?\\u-8704?" : "{\\uc0\\u-10179\\u-8703 }", 2};
      case 7: return {"{\\uc0\\u946 }", 1};
      case 8: {
        // An escaped backslash shows as one character, so "\\\\par" shows a backslash and "par":
        // four.
        static const std::vector<Token> kEscapes{{"\\{", 1}, {"\\}", 1}, {"\\\\", 1},
                                                 {"\\\\par", 4}, {"\\\\b ", 3}, {"\\\\tab", 4}};
        return random_.Pick(kEscapes);
      }
      case 9: return {"\\tab ", 1};
      case 10: return {random_.Chance(50) ? "<b>" : "</i>", 3};
      case 11:
        if (japanese)
          return {random_.Chance(50) ? "{\\f3 \\'82\\'a0\\'82\\'a2\\'82\\'a4}"
                                     : "{\\f3\\cf2 \\'93\\'fa\\'96\\'7b}",
                  3};
        return {"{\\f4 \\'e1\\'e2\\'e3}", 3};
      case 12: return {"{\\f5 \\'e0\\'e1\\'e2}", 3};
      // The unknown destination shows nothing, so it counts zero.
      case 13: return {"{\\*\\unknowndest hidden fox words}", 0};
      case 14: return {"\\line ", 1};
      case 15:
        // A small metafile, which the control draws: one character.
        if (pictures_)
          return {"{\\pict\\wmetafile8\\picw100\\pich100\\picwgoal" +
                      std::to_string(random_.Between(2, 40) * 10) +
                      "\\pichgoal100 0100090000030c00000000000000050000000b0200000000050000000c0264006400"
                      "0300000000000000}",
                  1};
        // Without pictures this case yields a plain blank instead.
        return {" ", 1};
      default: return {" ", 1};
    }
  }

  // Text of about `length` characters, with format changes and groups nested up to `depth`.
  Token Text(int length, bool japanese, int depth) {
    Token out{"", 0};
    // Ends only when the count reaches length, so a length of 0 returns an empty token. Draws 0 to
    // 44 add a word and blank, 45 to 69 a special token, 70 to 87 a format change that shows
    // nothing, 88 to 99 a nested group, or nothing at depth 3, after which the loop draws again.
    while (out.characters < length) {
      const int choice = random_.Below(100);
      if (choice < 45) {
        Token word = Word();
        out.rtf += word.rtf;
        out.characters += word.characters;
        out.rtf += " ";
        ++out.characters;
      } else if (choice < 70) {
        const Token special = Special(japanese);
        out.rtf += special.rtf;
        out.characters += special.characters;
      } else if (choice < 88) {
        out.rtf += FormatChange();
      } else if (depth < 3) {
        const Token inner = Text(random_.Between(3, 30), japanese, depth + 1);
        // The group opens with its own format change, so that change ends with the group.
        out.rtf += "{" + FormatChange() + inner.rtf + "}";
        out.characters += inner.characters;
      }
    }
    return out;
  }

  Token Paragraph(bool japanese) {
    // The count starts at 2 for the \par mark that ends the paragraph.
    Token out{ParagraphFormat(), 2};
    // These leading blanks, and the trailing ones below, are left out of the count.
    if (random_.Chance(40)) out.rtf += std::string(static_cast<size_t>(random_.Between(1, 3)), ' ');
    // One paragraph in five aims at 0 to 6 characters; the others at 10 to 160.
    const int length = random_.Chance(20) ? random_.Between(0, 6) : random_.Between(10, 160);
    const Token text = Text(length, japanese, 0);
    out.rtf += text.rtf;
    out.characters += text.characters;
    if (random_.Chance(40)) {
      out.rtf += random_.Chance(30) ? "\\b\\cf2 " : "";
      out.rtf += std::string(static_cast<size_t>(random_.Between(1, 3)), ' ');
    }
    if (random_.Chance(10)) out.rtf += "\\tab ";
    out.rtf += "\\par\r\n";
    return out;
  }

  Token TableRow(int table, int row) {
    const std::string n = std::to_string(table) + "." + std::to_string(row);
    const bool padded = random_.Chance(70);
    const std::string pad = padded ? "  " : "";
    Token out{"\\trowd\\trgaph108\\cellx2000\\cellx4000\\cellx6000\\pard\\intbl ", 0};
    for (int cell = 0; cell < 3; ++cell) {
      const std::string text = (cell == 1 ? "fox" : "cell") + n;
      out.rtf += pad + (cell == 2 ? "\\b " : "") + text + pad + (cell == 2 ? "\\b0" : "") + "\\cell ";
      // Each cell counts its padding twice, its text and one for the cell's end: padded "fox3.0"
      // gives 2 * 2 + 6 + 1 = 11; the \b around the third shows nothing.
      out.characters += static_cast<int>(2 * pad.size() + text.size()) + 1;
    }
    out.rtf += "\\row\r\n";
    return out;
  }

  // A paragraph of 16,380 to 16,388 characters of plain words with a bold one now and then.
  Token PieceSizedParagraph() {
    const size_t size = static_cast<size_t>(random_.Between(16380, 16388));
    std::string rtf = "\\pard ";
    size_t length = 0;
    for (int word = 0; length < size; ++word) {
      std::string text = (word % 37 == 5 ? "fox" : "p" + std::to_string(word)) + " ";
      // The cut keeps the text at exactly size characters: with 3 left, "p512 " becomes "p51".
      text = text.substr(0, size - length);
      // Every 40th word from the 7th is bold; every 37th from the 5th is "fox".
      rtf += word % 40 == 7 ? "\\b " + text + "\\b0 " : text;
      length += text.size();
    }
    // Two more for the closing paragraph mark.
    return {rtf + "\\par\r\n", static_cast<int>(size) + 2};
  }

  Random random_;
  int size_;
  bool pictures_;
  // The font numbers FormatChange may pick, filled by Write.
  std::vector<int> fonts_;
};

}  // namespace

// A fresh Writer per call, so the same arguments give the same document whatever ran before.
Document Generate(uint64_t seed, int size, bool pictures) { return Writer(seed, size, pictures).Write(); }

}  // namespace random_rtf
