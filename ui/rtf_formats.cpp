#include "ui/rtf_formats.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>
#include <cstdint>
#include <cstdlib>
#include <array>
#include <map>

namespace rtf_formats {

// Control words that give a paragraph its format; everything else in the text gives characters
// theirs (or is part of the header and changes neither).
bool IsParagraphWord(std::string_view word) {
  static const std::unordered_set<std::string_view> kWords{
      "ql", "qc", "qr", "qj", "qd", "li", "fi", "ri", "sb", "sa", "sl", "slmult", "tx", "tb",
      "tqr", "tqc", "tqdec", "tldot", "tlhyph", "tlul", "tlth", "tleq", "tlmdot", "keep",
      "keepn", "widctlpar", "nowidctlpar", "pagebb", "noline", "hyphpar", "intbl", "ls", "ilvl",
      "box", "brdrt", "brdrb", "brdrl", "brdrr", "brdrs", "brdrw", "brsp", "brdrcf", "shading",
      "cbpat", "cfpat", "rtlpar", "ltrpar", "sbauto", "saauto", "outlinelevel", "s", "lin", "rin",
      "pnlvlblt", "pnlvlbody", "pnlvlcont", "pnindent", "pnstart", "pnhang", "pnf",
      "pnfs", "pnb", "pni", "pncf", "pndec", "pnucltr", "pnlcltr", "pnucrm", "pnlcrm", "pnsp",
      "pnqc", "pnql", "pnqr", "pntxta", "pntxtb", "trowd", "nestcell", "itap"};
  return kWords.contains(word);
}

// Words of the header or of the document as a whole, which no character's look depends on.
bool IsDocumentWord(std::string_view word) {
  static const std::unordered_set<std::string_view> kWords{
      "rtf", "ansi", "mac", "pc", "pca", "ansicpg", "deff", "deflang", "deflangfe", "uc",
      "viewkind", "sectd", "paperw", "paperh", "margl", "margr", "margt", "margb", "htmautsp",
      "nouicompat", "fromtext", "fromhtml", "adeflang", "stshfdbch", "stshfloch", "stshfhich",
      "stshfbi", "deftab", "horzdoc", "vertdoc", "jexpand", "viewscale", "lnongrid"};
  return kWords.contains(word);
}

namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHex(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

struct Token {
  enum Kind { Open, Close, Word, Symbol, Text, Ignore, End } kind = End;
  std::string_view word;  // a control word's name
  bool hasParameter = false;
  long parameter = 0;
  char symbol = 0;        // a control symbol's character, or the text's byte
  size_t begin = 0, end = 0;
};

// The tokens of a rich text: groups, control words with their parameters, control symbols and
// text bytes. A "\'hh" is a symbol whose character is the byte it stands for.
class Lexer {
 public:
  explicit Lexer(std::string_view rtf) : rtf_(rtf) {}
  Token Next() {
    Token token;
    token.begin = at_;
    if (at_ >= rtf_.size()) return token;
    const char c = rtf_[at_];
    if (c == '{' || c == '}') {
      token.kind = c == '{' ? Token::Open : Token::Close;
      token.end = ++at_;
      return token;
    }
    if (c == '\r' || c == '\n' || c == '\0') {
      token.kind = Token::Ignore;
      token.end = ++at_;
      return token;
    }
    if (c != '\\') {
      token.kind = Token::Text;
      token.symbol = c;
      token.end = ++at_;
      return token;
    }
    if (at_ + 1 >= rtf_.size()) {
      token.kind = Token::Ignore;
      token.end = at_ = rtf_.size();
      return token;
    }
    const char next = rtf_[at_ + 1];
    if (next == '\'') {
      token.kind = Token::Symbol;
      if (at_ + 3 < rtf_.size() && IsHex(rtf_[at_ + 2]) && IsHex(rtf_[at_ + 3])) {
        token.symbol = static_cast<char>(std::strtol(std::string(rtf_.substr(at_ + 2, 2)).c_str(), nullptr, 16));
        token.word = "'";
        at_ += 4;
      } else {
        token.symbol = '?';
        at_ += 2;
      }
      token.end = at_;
      return token;
    }
    if (!IsLetter(next)) {
      token.kind = Token::Symbol;
      token.symbol = next;
      token.end = at_ += 2;
      return token;
    }
    size_t j = at_ + 1;
    while (j < rtf_.size() && IsLetter(rtf_[j])) ++j;
    token.kind = Token::Word;
    token.word = rtf_.substr(at_ + 1, j - at_ - 1);
    size_t digits = j;
    if (digits < rtf_.size() && rtf_[digits] == '-') ++digits;
    size_t k = digits;
    while (k < rtf_.size() && IsDigit(rtf_[k]) && k - digits < 10) ++k;
    if (k > digits) {
      token.hasParameter = true;
      token.parameter = std::strtol(std::string(rtf_.substr(j, k - j)).c_str(), nullptr, 10);
      j = k;
    }
    if (j < rtf_.size() && rtf_[j] == ' ') ++j;
    token.end = at_ = j;
    return token;
  }

 private:
  std::string_view rtf_;
  size_t at_ = 0;
};

// Groups whose text is none of the document's.
bool IsSkippedDestination(std::string_view word) {
  static const std::unordered_set<std::string_view> kWords{
      "info", "stylesheet", "header", "footer", "headerl", "headerr", "headerf", "footerl",
      "footerr", "footerf", "footnote", "listtable", "listoverridetable", "rsidtbl", "generator",
      "themedata", "colorschememapping", "latentstyles", "datastore", "xmlnstbl", "revtbl",
      "filetbl", "nonshppict", "pntxta", "pntxtb", "pntext"};
  return kWords.contains(word);
}

bool IsPassedOverFromHere(std::string_view word) {
  static const std::unordered_set<std::string_view> kWords{"field", "fldinst", "fldrslt", "result"};
  return kWords.contains(word);
}

}  // namespace

bool IsShownAsNothing(std::string_view word) {
  static const std::unordered_set<std::string_view> kWords{
      "column", "softline", "softpage", "softcol", "softlheight", "chpgn", "chdate", "chtime",
      "chftn", "chatn", "chftnsep", "chftnsepc", "qmspace"};
  return kWords.contains(word);
}

bool IsMarkCharacter(std::string_view word) {
  return word == "zwj" || word == "zwnj" || word == "ltrmark" || word == "rtlmark";
}

namespace {

// Words that the control reads as a character, a paragraph mark or a cell's end.
bool IsCharacterOfItsOwn(std::string_view word) {
  static const std::unordered_set<std::string_view> kWords{
      "par",    "tab",    "line",      "u",         "emdash",  "endash", "bullet",
      "lquote", "rquote", "ldblquote", "rdblquote", "emspace", "enspace", "cell",
      "row",    "page",   "sect",      "pict",      "object",  "field"};
  return kWords.contains(word) || IsMarkCharacter(word);
}

bool IsToggle(std::string_view word) {
  static const std::unordered_set<std::string_view> kWords{"b",    "i",     "strike", "striked", "v",
                                             "caps", "scaps", "outl",   "shad",    "embo",
                                             "impr", "protect", "deleted", "disabled", "revised"};
  return kWords.contains(word);
}

bool IsUnderline(std::string_view word) {
  return word.size() >= 2 && word.substr(0, 2) == "ul" && word != "ulc";
}

// What the characters of one group look like: a value for each kind of format.
struct CharacterState {
  std::map<std::string, std::string, std::less<>> values;
  long skipAfterUnicode = 1;
  // The code page of the font's character set (0: the document's).
  int codePage = 0;
};

// Whether a byte begins a character of two bytes in one of the double-byte code pages that a
// font's character set names (Japanese, Chinese, Korean).
bool IsLeadByteOf(int codePage, unsigned char byte) {
  switch (codePage) {
    case 932: return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    case 936:
    case 949:
    case 950: return byte >= 0x81 && byte <= 0xFE;
    case 1361:
      return (byte >= 0x84 && byte <= 0xD3) || (byte >= 0xD8 && byte <= 0xDE) ||
             (byte >= 0xE0 && byte <= 0xF9);
    default: return false;
  }
}

// The words of a font's family, in the order of the family's number in a character's format.
constexpr std::string_view kFamilyWords[] = {"fnil",   "froman", "fswiss", "fmodern",
                                             "fscript", "fdecor", "ftech",  "fbidi"};

int FamilyOfWord(std::string_view word) {
  for (size_t family = 0; family < std::size(kFamilyWords); ++family)
    if (word == kFamilyWords[family]) return static_cast<int>(family);
  return -1;
}

class Reader {
 public:
  // `lineBreaks`: line breaks are followed too, each as the blank that the control holds for it,
  // and where they stand goes there.
  // `pictureData`: each picture followed is named with its data (Runs::NamePicture).
  explicit Reader(std::string_view rtf, std::vector<size_t>* lineBreaks = nullptr,
                  bool followLineBreaks = false, bool followPictures = false, bool pictureData = false)
      : rtf_(rtf), lexer_(rtf), lineBreaks_(lineBreaks), followLineBreaks_(followLineBreaks),
        followPictures_(followPictures), pictureData_(pictureData) {}

  std::optional<Runs> Run() {
    std::vector<Frame> stack;
    for (;;) {
      const Token token = lexer_.Next();
      // The control reads a character's two bytes as one only where nothing comes between
      // them: a lead byte before a group's brace or a control word stands alone.
      if (leadPending_ && !stack.empty() && token.kind != Token::Ignore &&
          token.kind != Token::Text && !(token.kind == Token::Symbol && token.word == "'")) {
        leadPending_ = false;
        Put("?", stack.back());
      }
      switch (token.kind) {
        case Token::End:
          return std::nullopt;  // never closed
        case Token::Ignore:
          break;
        case Token::Open: {
          Frame frame = stack.empty() ? Frame{} : stack.back();
          frame.fresh = true;
          frame.pictureOwner = false;
          if (frame.destination == Destination::FontTable) {
            frame.destination = Destination::FontEntry;
            font_ = {};
          }
          stack.push_back(std::move(frame));
          break;
        }
        case Token::Close:
          if (stack.empty()) return std::nullopt;
          if (stack.back().destination == Destination::FontEntry) FinishFont();
          if (stack.back().pictureOwner && pictureData_) NamePicture(stack.back(), token.begin);
          stack.pop_back();
          ++version_;
          if (stack.empty()) {
            Flush();
            return std::move(runs_);
          }
          break;
        case Token::Symbol:
        case Token::Text:
        case Token::Word:
          if (stack.empty()) return std::nullopt;
          if (!Take(token, stack.back())) return std::nullopt;
          break;
      }
    }
  }

 // The font table read: each font's value as a character's format names it, and its family.
  const std::map<long, std::string>& Fonts() const { return fonts_; }
  unsigned char FamilyOf(long font) const {
    const auto found = fontFamilies_.find(font);
    return found == fontFamilies_.end() ? 0 : found->second;
  }

 private:
  enum class Destination { Text, Skipped, FontTable, FontEntry, ColorTable };
  struct Frame {
    Destination destination = Destination::Text;
    CharacterState character;
    bool fresh = true;  // nothing has been read in the group yet
    bool starred = false;  // the group began with "\\*", and nothing has been read since
    bool inPicture = false;     // in a picture's group, or a group inside one
    bool pictureOwner = false;  // the group of a picture: its data begin at `pictureBegin`
    size_t pictureBegin = 0;
    size_t pictureAt = 0;  // where its character stands
  };
  struct Font {
    long index = -1;
    long charset = -1;
    unsigned char family = 0;  // as a character's pitch and family
    std::string name;
    bool named = false;
  };

  bool Take(const Token& token, Frame& frame) {
    const bool first = frame.fresh;
    frame.fresh = false;
    if (frame.destination == Destination::Skipped) {
      // Binary data, which the reader here does not pass over, would read as groups and words.
      if (frame.inPicture && token.kind == Token::Word && token.word == "bin") return false;
      // The picture of a shape, which the control reads as a picture.
      if (frame.starred && followPictures_ && token.kind == Token::Word && token.word == "shppict")
        frame.destination = Destination::Text;
      // A paragraph's numbering: its words are the paragraph's (its text, the bullet as shown,
      // stands in groups that are passed over).
      if (frame.starred && token.kind == Token::Word && token.word == "pn") {
        frame.destination = Destination::Text;
        frame.starred = false;
        return true;
      }
      frame.starred = false;
      return true;
    }
    if (token.kind == Token::Symbol && token.symbol == '*' && first) {
      frame.destination = Destination::Skipped;
      frame.starred = true;
      return true;
    }
    if (frame.destination == Destination::FontEntry) return TakeFont(token);
    if (frame.destination == Destination::ColorTable) return TakeColor(token);
    if (frame.destination == Destination::FontTable) {
      // The table's entries may also stand without groups of their own.
      return TakeFont(token);
    }
    if (token.kind == Token::Word) {
      if (first && IsSkippedDestination(token.word)) {
        frame.destination = Destination::Skipped;
        return true;
      }
      if (token.word == "fonttbl") {
        frame.destination = Destination::FontTable;
        font_ = {};
        return true;
      }
      if (token.word == "colortbl") {
        frame.destination = Destination::ColorTable;
        color_ = {};
        colorNamed_ = false;
        return true;
      }
      return TakeWord(token, frame);
    }
    if (token.kind == Token::Symbol) {
      if (token.word == "'") return PutByte(token.symbol, frame);
      switch (token.symbol) {
        case '\\':
        case '{':
        case '}':
          return Put(std::string_view(&token.symbol, 1), frame);
        case '~':
          return Put("\xA0", frame);
        case '-':
          return Put("\xAD", frame);
        case '_':
          return Put("-", frame);
        case '\r':
        case '\n':
          // A line break written as a backslash before it is a paragraph mark.
          return Put("\r\n", frame);
        default:
          return true;
      }
    }
    return PutByte(token.symbol, frame);
  }

  // A byte of text: in a font of a double-byte code page, a lead byte and the byte after it are
  // one character, as the control holds it.
  bool PutByte(char byte, Frame& frame) {
    if (pendingSkip_ > 0) return Put(std::string_view(&byte, 1), frame);
    if (leadPending_) {
      leadPending_ = false;
      return Put("?", frame);
    }
    if (IsLeadByteOf(frame.character.codePage, static_cast<unsigned char>(byte))) {
      leadPending_ = true;
      return true;
    }
    return Put(std::string_view(&byte, 1), frame);
  }

  bool TakeWord(const Token& token, Frame& frame) {
    const std::string_view word = token.word;
    if (word == "par") return Put("\r\n", frame);
    if (word == "tab") return Put("\t", frame);
    static const std::pair<std::string_view, const char*> kSymbols[] = {
        {"emdash", "\x97"}, {"endash", "\x96"},   {"bullet", "\x95"},    {"lquote", "\x91"},
        {"rquote", "\x92"}, {"ldblquote", "\x93"}, {"rdblquote", "\x94"}, {"emspace", " "},
        {"enspace", " "}};
    for (const auto& [name, text] : kSymbols)
      if (word == name) return Put(text, frame);
    if (word == "u") {
      pendingSkip_ = frame.character.skipAfterUnicode;
      return Put("?", frame, true);
    }
    if (word == "uc") {
      frame.character.skipAfterUnicode = token.hasParameter ? token.parameter : 1;
      return true;
    }
    if (word == "line" && lineBreaks_) {
      lineBreaks_->push_back(runs_.Length() + pending_.size());
      return Put(" ", frame, true);
    }
    if (word == "line" && followLineBreaks_) return Put(kLineBreak, frame, true);
    if (followPictures_ && word == "pict") {
      frame.destination = Destination::Skipped;
      frame.inPicture = frame.pictureOwner = true;
      frame.pictureBegin = token.end;
      frame.pictureAt = runs_.Length() + pending_.size();
      return Put(kPicture, frame, true);
    }
    if (followPictures_ && word == "shppict") return true;
    // The control reads a page's or a section's end as a paragraph mark.
    if (word == "page" || word == "sect") return Put("\r\n", frame);
    // A field shows nothing in the control, nor does the rest of the group that holds it,
    // wherever in the group it stands: the control passes over all of it.
    if (IsPassedOverFromHere(word)) {
      frame.destination = Destination::Skipped;
      return true;
    }
    // Marks of the page's layout and of fields that the control shows nothing for.
    if (IsShownAsNothing(word)) return true;
    // Marks of joining and of the writing's direction, which the control holds as characters.
    if (IsMarkCharacter(word)) return Put("?", frame, true);
    // What the reader here does not follow. A picture is a character of its own where the
    // control can draw it, else nothing. After an object with a picture for its result, the
    // control reads the groups that follow out of step with their braces (a paragraph mark after
    // the end of the group around the object is lost).
    if (word == "line" || word == "cell" || word == "row" || word == "bin" || word == "shppict" ||
        word == "pict" || word == "object")
      return false;
    ++version_;
    if (word == "pard") {
      paragraph_.clear();
      return true;
    }
    if (word == "plain") {
      frame.character.values.clear();
      frame.character.codePage = 0;
      return true;
    }
    if (IsDocumentWord(word)) return true;
    if (IsParagraphWord(word)) {
      // One line's spacing is every paragraph's spacing unless it says otherwise: the writer
      // writes it at the start of every paragraph, but not at a piece's start within one.
      if (word == "slmult" && token.parameter == 1) {
        for (const std::string_view single : {"\\sl-240", "\\sl240"}) {
          if (paragraph_.size() >= single.size() &&
              paragraph_.compare(paragraph_.size() - single.size(), single.size(), single) == 0) {
            paragraph_.resize(paragraph_.size() - single.size());
            return true;
          }
        }
      }
      paragraph_ += '\\';
      paragraph_ += word;
      if (token.hasParameter) paragraph_ += std::to_string(token.parameter);
      return true;
    }
    SetCharacterWord(token, frame.character);
    return true;
  }

  void SetCharacterWord(const Token& token, CharacterState& state) {
    const std::string_view word = token.word;
    auto& values = state.values;
    const auto set = [&](const std::string& slot, const std::string& value) {
      if (value.empty()) values.erase(slot);
      else values[slot] = value;
    };
    if (IsToggle(word)) {
      set(std::string(word), token.hasParameter && token.parameter == 0 ? "" : "on");
    } else if (IsUnderline(word)) {
      const bool off = word == "ulnone" || (word == "ul" && token.hasParameter && token.parameter == 0);
      set("ul", off ? "" : std::string(word));
    } else if (word == "super" || word == "sub") {
      set("script", std::string(word));
    } else if (word == "nosupersub") {
      set("script", "");
    } else if (word == "up" || word == "dn") {
      const long amount = token.hasParameter ? token.parameter : 6;
      set("offset", amount == 0 ? "" : std::to_string(word == "up" ? amount : -amount));
    } else if (word == "cf") {
      set("color", ColorName(token.parameter));
    } else if (word == "highlight" || word == "cb") {
      set("back", ColorName(token.parameter));
    } else if (word == "f") {
      const auto font = fonts_.find(token.parameter);
      set("font", font == fonts_.end() ? "#" + std::to_string(token.parameter) : font->second);
      const auto charset = fontCharsets_.find(token.parameter);
      state.codePage = charset == fontCharsets_.end() ? 0 : CodePageOfCharset(charset->second);
    } else if (word == "fs") {
      set("size", std::to_string(token.hasParameter ? token.parameter : 24));
    } else {
      set(std::string(word), token.hasParameter ? std::to_string(token.parameter) : "on");
    }
  }

  // Automatic colour (entry 0, or one without components) is no colour of its own.
  std::string ColorName(long index) const {
    if (index <= 0) return "";
    if (static_cast<size_t>(index) >= colors_.size()) return "#" + std::to_string(index);
    return colors_[static_cast<size_t>(index)];
  }

  bool TakeFont(const Token& token) {
    if (token.kind == Token::Word) {
      if (token.word == "f") {
        if (font_.index >= 0 && font_.named) FinishFont();
        font_ = {};
        font_.index = token.parameter;
      } else if (token.word == "fcharset") {
        font_.charset = token.parameter;
      } else if (token.word == "fprq") {
        font_.family = static_cast<unsigned char>((font_.family & 0xF0) | (token.parameter & 0x0F));
      } else if (const int family = FamilyOfWord(token.word); family >= 0) {
        font_.family = static_cast<unsigned char>((family << 4) | (font_.family & 0x0F));
      }
      return true;
    }
    if (token.kind == Token::Text || token.kind == Token::Symbol) {
      if (token.kind == Token::Text && token.symbol == ';') {
        FinishFont();
        return true;
      }
      font_.name += token.symbol;
    }
    return true;
  }

  void FinishFont() {
    if (font_.index < 0) return;
    std::string name = font_.name;
    while (!name.empty() && name.back() == ' ') name.pop_back();
    fonts_[font_.index] = name + "|" + std::to_string(font_.charset);
    fontCharsets_[font_.index] = font_.charset;
    fontFamilies_[font_.index] = font_.family;
    font_ = {};
  }

  bool TakeColor(const Token& token) {
    if (token.kind == Token::Word) {
      const long value = token.hasParameter ? token.parameter : 0;
      if (token.word == "red") color_[0] = value;
      else if (token.word == "green") color_[1] = value;
      else if (token.word == "blue") color_[2] = value;
      else return true;
      colorNamed_ = true;
      return true;
    }
    if (token.kind == Token::Text && token.symbol == ';') {
      colors_.push_back(colorNamed_ ? std::to_string(color_[0]) + "," + std::to_string(color_[1]) +
                                          "," + std::to_string(color_[2])
                                    : std::string());
      color_ = {};
      colorNamed_ = false;
    }
    return true;
  }

  // Characters of the text in the present formats. After "\u", the characters that
  // stand in for it in readers without Unicode are not the text's.
  bool Put(std::string_view text, Frame& frame, bool unicode = false) {
    if (!unicode && pendingSkip_ > 0) {
      --pendingSkip_;
      return true;
    }
    // The formats are written out again only after something changed them.
    if (keyVersion_ != version_) {
      Flush();
      key_.clear();
      for (const auto& [slot, value] : frame.character.values) {
        key_ += slot;
        key_ += '=';
        key_ += value;
        key_ += ';';
      }
      keyParagraph_ = paragraph_;
      keyVersion_ = version_;
    }
    if (text == "\r\n") {
      Flush();
      runs_.Append(text, key_, keyParagraph_, true);
      return true;
    }
    pending_ += text;
    return true;
  }

  // The data of the picture whose group ends at `end`: its words and bytes, line ends left out.
  void NamePicture(const Frame& frame, size_t end) {
    std::string data;
    data.reserve(end - frame.pictureBegin);
    for (const char c : rtf_.substr(frame.pictureBegin, end - frame.pictureBegin))
      if (c != '\r' && c != '\n') data += c;
    runs_.NamePicture(frame.pictureAt, std::move(data));
  }

  void Flush() {
    if (pending_.empty()) return;
    runs_.Append(pending_, key_, keyParagraph_);
    pending_.clear();
  }

  std::string_view rtf_;
  Lexer lexer_;
  std::vector<size_t>* lineBreaks_;
  bool followLineBreaks_;
  bool followPictures_;
  bool pictureData_;
  Runs runs_;
  std::string paragraph_;
  std::map<long, std::string> fonts_;
  Font font_;
  std::vector<std::string> colors_;
  std::array<long, 3> color_{};
  bool colorNamed_ = false;
  long pendingSkip_ = 0;
  std::map<long, long> fontCharsets_;
  std::map<long, unsigned char> fontFamilies_;
  // A lead byte of a double-byte character read, its second byte not yet.
  bool leadPending_ = false;
  // Counts every change of a format; the text read since the last one waits in `pending_`.
  unsigned long long version_ = 1, keyVersion_ = 0;
  std::string key_, keyParagraph_, pending_;
};

}  // namespace

std::optional<Runs> Read(std::string_view rtf) { return Reader(rtf).Run(); }

std::optional<Runs> ReadWithLineBreaks(std::string_view rtf) {
  return Reader(rtf, nullptr, true).Run();
}

std::optional<Runs> ReadWithLineBreaksAndPictures(std::string_view rtf) {
  return Reader(rtf, nullptr, true, true).Run();
}

std::optional<Runs> ReadWritten(std::string_view rtf) {
  return Reader(rtf, nullptr, false, true, true).Run();
}

std::optional<Runs> ReadWrittenWithLineBreaks(std::string_view rtf) {
  return Reader(rtf, nullptr, true, true, true).Run();
}

std::optional<std::vector<FontUse>> FirstFontUses(std::string_view rtf) {
  Reader reader(rtf, nullptr, true, true);
  const std::optional<Runs> runs = reader.Run();
  if (!runs) return std::nullopt;
  // Where each font's value is first given to a character of the text, else to a paragraph mark
  // (a line break's format is its own, and a tab's the writer does not write).
  std::map<std::string, size_t, std::less<>> first, firstMark;
  size_t at = 0;
  const std::string& text = runs->Text();
  for (const Run& run : runs->All()) {
    // A format is "slot=value;" for each slot.
    const size_t slot = run.character.starts_with("font=") ? 0 : run.character.find(";font=");
    if (slot != std::string::npos) {
      const size_t valueBegin = run.character.find('=', slot) + 1;
      const std::string value =
          run.character.substr(valueBegin, run.character.find(';', valueBegin) - valueBegin);
      // Nor a tab or a picture, whose formats the writer does not write either.
      // Searched within the run: past it, each search would cross the rest of the text.
      const std::string_view inRun = std::string_view(text).substr(0, at + run.length);
      const size_t shown = inRun.find_first_not_of(std::string_view("\r\n\v\t\x01", 5), at);
      if (shown != std::string_view::npos) first.emplace(value, shown);
      const size_t mark = inRun.find('\r', at);
      if (mark != std::string_view::npos) firstMark.emplace(value, mark);
    }
    at += run.length;
  }
  for (const auto& [value, mark] : firstMark) first.emplace(value, mark);
  std::vector<FontUse> uses;
  for (const auto& [font, value] : reader.Fonts()) {
    const auto found = first.find(value);
    if (found != first.end()) uses.push_back({font, found->second, reader.FamilyOf(font)});
  }
  return uses;
}

std::string WithFontFamilies(std::string_view rtf, const std::map<long, unsigned char>& families) {
  std::string out;
  out.reserve(rtf.size() + 16 * families.size());
  Lexer lexer(rtf);
  size_t copied = 0;
  int depth = 0, tableDepth = 0;
  for (Token token = lexer.Next(); token.kind != Token::End; token = lexer.Next()) {
    if (token.kind == Token::Open) {
      ++depth;
    } else if (token.kind == Token::Close) {
      if (depth-- == tableDepth) tableDepth = 0;
    } else if (token.kind == Token::Word && token.word == "fonttbl") {
      tableDepth = depth;
    } else if (token.kind == Token::Word && depth == 1 && token.word == "pard") {
      break;  // the text begins
    } else if (tableDepth > 0 && token.kind == Token::Word && token.word == "f" && token.hasParameter) {
      const auto found = families.find(token.parameter);
      if (found == families.end() || found->second == 0 || (found->second >> 4) >= std::size(kFamilyWords))
        continue;
      // After the number, before any blank that ends the word.
      size_t end = token.begin + 2;
      while (end < rtf.size() && (rtf[end] == '-' || (rtf[end] >= '0' && rtf[end] <= '9'))) ++end;
      out.append(rtf, copied, end - copied);
      copied = end;
      out += '\\';
      out += kFamilyWords[found->second >> 4];
      if ((found->second & 0x0F) != 0) out += "\\fprq" + std::to_string(found->second & 0x0F);
    }
  }
  out.append(rtf, copied, std::string_view::npos);
  return out;
}

bool NamesFontFamilies(std::string_view rtf) {
  Lexer lexer(rtf);
  int depth = 0;
  for (Token token = lexer.Next(); token.kind != Token::End; token = lexer.Next()) {
    if (token.kind == Token::Open) ++depth;
    else if (token.kind == Token::Close) --depth;
    else if (token.kind == Token::Word && depth == 1 && token.word == "pard") return false;
    else if (token.kind == Token::Word && (token.word == "fprq" || FamilyOfWord(token.word) >= 0))
      return true;
  }
  return false;
}

std::optional<Unwritten> FindUnwritten(std::string_view rtf) {
  const std::optional<Runs> runs = Reader(rtf, nullptr, true, true).Run();
  if (!runs) return std::nullopt;
  Unwritten found;
  const std::string& text = runs->Text();
  for (size_t at = text.find_first_of(kUnwrittenCharacters); at != std::string::npos;
       at = text.find_first_of(kUnwrittenCharacters, at + 1))
    found.at.push_back(at);
  found.length = runs->Length();
  return found;
}

namespace {

// A group of a paragraph's number, its opening brace just read: the number as shown
// ("{\\pntext ...}") or as told ("{\\*\\pn ...}"); where it ends, and which it is. None, the
// lexer where it was, for any other group; else the lexer stands after it.
struct NumberGroup {
  size_t end = 0;
  bool told = false;
};

std::optional<NumberGroup> NumberGroupAt(Lexer& lexer) {
  const Lexer start = lexer;
  Token first = lexer.Next();
  const bool starred = first.kind == Token::Symbol && first.symbol == '*';
  if (starred) first = lexer.Next();
  const bool told = starred && first.kind == Token::Word && first.word == "pn";
  if (told || (first.kind == Token::Word && first.word == "pntext")) {
    for (int depth = 1;;) {
      const Token token = lexer.Next();
      if (token.kind == Token::End) break;
      if (token.kind == Token::Open) ++depth;
      else if (token.kind == Token::Close && --depth == 0) return NumberGroup{token.end, told};
    }
  }
  lexer = start;
  return std::nullopt;
}

// Whether a numbering group ("{\\*\\pn ...}") holds words alone, but for the text of its
// number's own groups (before and after it), which readers pass over.
bool OnlyNumberingWords(std::string_view group) {
  Lexer lexer(group);
  std::vector<bool> passedOver;
  bool opened = false;
  for (Token token = lexer.Next(); token.kind != Token::End; token = lexer.Next()) {
    if (token.kind == Token::Open) {
      const bool inside = !passedOver.empty() && passedOver.back();
      passedOver.push_back(inside);
      opened = true;
      continue;
    }
    if (token.kind == Token::Close) {
      if (passedOver.empty()) return false;
      passedOver.pop_back();
      continue;
    }
    if (opened && token.kind == Token::Word && (token.word == "pntxta" || token.word == "pntxtb"))
      passedOver.back() = true;
    opened = false;
    if ((token.kind == Token::Text || token.kind == Token::Symbol) &&
        !(token.kind == Token::Symbol && token.symbol == '*' && passedOver.size() == 1) &&
        !(!passedOver.empty() && passedOver.back()))
      return false;
  }
  return passedOver.empty();
}

}  // namespace

std::string MendIndents(std::string_view rtf) {
  std::string out;
  out.reserve(rtf.size() + 64);
  Lexer lexer(rtf);
  size_t copied = 0;
  for (Token token = lexer.Next(); token.kind != Token::End; token = lexer.Next()) {
    if (token.kind != Token::Word || token.word != "pard") continue;
    out.append(rtf, copied, token.end - copied);
    copied = token.end;
    // The paragraph's words follow "\pard" without a blank; a blank ends them.
    if (rtf[token.end - 1] == ' ') continue;
    long left = 0, first = 0;
    bool indents = false, blank = false;
    for (;;) {
      const Lexer before = lexer;
      const Token word = lexer.Next();
      // A numbered paragraph's number, as shown and as told ("{\\pntext ...}{\\*\\pn ...}"),
      // stands between "\\pard" and the other words.
      if (word.kind == Token::Open) {
        if (const std::optional<NumberGroup> group = NumberGroupAt(lexer)) {
          out.append(rtf, word.begin, group->end - word.begin);
          copied = group->end;
          continue;
        }
      }
      if (word.kind != Token::Word || !IsParagraphWord(word.word)) {
        lexer = before;
        break;
      }
      if (word.word == "li" || word.word == "fi") {
        (word.word == "li" ? left : first) = word.parameter;
        indents = true;
      } else {
        out.append(rtf, word.begin, word.end - word.begin);
        if (out.back() == ' ') out.pop_back();
      }
      copied = word.end;
      if (rtf[word.end - 1] == ' ') {
        blank = true;
        break;
      }
    }
    // Written: "\li" the offset of the lines after the first, "\fi" the first line's indent.
    if (indents) {
      if (first + left != 0) out += "\\li" + std::to_string(first + left);
      if (left != 0) out += "\\fi" + std::to_string(-left);
    }
    // The blank that ended the words ends the last one written (after a group it would be text);
    // without one, a blank keeps the last word written apart from text that would lengthen it.
    const auto joins = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    if ((blank && out.back() != '}') ||
        (!blank && joins(out.back()) && copied < rtf.size() && (joins(rtf[copied]) || rtf[copied] == '-')))
      out += ' ';
  }
  out.append(rtf, copied, std::string_view::npos);
  return out;
}

std::optional<std::string> WithPlainStart(std::string_view rtf) {
  Lexer lexer(rtf);
  int depth = 0;
  for (Token token = lexer.Next(); token.kind != Token::End; token = lexer.Next()) {
    if (token.kind == Token::Open) ++depth;
    else if (token.kind == Token::Close) --depth;
    else if (depth == 1 && token.kind == Token::Word && token.word == "pard") {
      std::string out;
      out.reserve(rtf.size() + kPlainStart.size());
      out.append(rtf, 0, token.begin);
      out += kPlainStart;
      out.append(rtf, token.begin, std::string_view::npos);
      return out;
    } else if (depth == 1 && (token.kind == Token::Text || token.kind == Token::Symbol ||
                              (token.kind == Token::Word && IsCharacterOfItsOwn(token.word)))) {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

std::optional<std::string> FirstParagraphWords(std::string_view rtf) {
  Lexer lexer(rtf);
  int depth = 0;
  for (Token token = lexer.Next(); token.kind != Token::End; token = lexer.Next()) {
    if (token.kind == Token::Open) ++depth;
    else if (token.kind == Token::Close) --depth;
    if (depth != 1 || token.kind != Token::Word || token.word != "pard") continue;
    std::string words(rtf.substr(token.begin, token.end - token.begin));
    for (;;) {
      const Lexer before = lexer;
      const Token word = lexer.Next();
      if (word.kind == Token::Word && IsParagraphWord(word.word)) {
        words.append(rtf, word.begin, word.end - word.begin);
        continue;
      }
      // A numbered paragraph's number: as told, kept; as shown, which the reader passes over,
      // left out.
      if (word.kind == Token::Open) {
        if (const std::optional<NumberGroup> group = NumberGroupAt(lexer)) {
          const std::string_view text = rtf.substr(word.begin, group->end - word.begin);
          if (group->told) {
            if (!OnlyNumberingWords(text)) return std::nullopt;
            words += text;
          }
          continue;
        }
      }
      lexer = before;
      break;
    }
    // A blank ends the last word (none after a group, where it would be text).
    if (words.back() != ' ' && words.back() != '}') words += ' ';
    return words;
  }
  return std::nullopt;
}

std::optional<size_t> MissingParagraphWordsAt(std::string_view rtf) {
  Lexer lexer(rtf);
  int depth = 0;
  for (Token token = lexer.Next(); token.kind != Token::End; token = lexer.Next()) {
    if (token.kind == Token::Ignore) continue;
    if (token.kind == Token::Open && depth == 1) {
      // The font and colour tables and the writer's name come before the text.
      Lexer peek = lexer;
      Token first = peek.Next();
      if (first.kind == Token::Symbol && first.symbol == '*') first = peek.Next();
      if (first.kind != Token::Word ||
          !(first.word == "fonttbl" || first.word == "colortbl" || first.word == "stylesheet" ||
            first.word == "generator" || first.word == "info"))
        return token.begin;
      for (int inner = 1; inner > 0;) {
        const Token skipped = lexer.Next();
        if (skipped.kind == Token::End) return std::nullopt;
        if (skipped.kind == Token::Open) ++inner;
        else if (skipped.kind == Token::Close) --inner;
      }
      continue;
    }
    if (token.kind == Token::Open) {
      ++depth;
      continue;
    }
    if (token.kind == Token::Close) return std::nullopt;
    if (token.kind == Token::Word && IsDocumentWord(token.word)) continue;
    if (token.kind == Token::Word && token.word == "pard") return std::nullopt;
    // A text that is a destination as a whole has no paragraphs of its own.
    if (token.kind == Token::Symbol && token.symbol == '*') return std::nullopt;
    return token.begin;
  }
  return std::nullopt;
}

std::string WithFirstParagraphWords(std::string_view rtf, std::string_view words) {
  const std::optional<size_t> at = MissingParagraphWordsAt(rtf);
  if (!at) return std::string(rtf);
  std::string out(rtf.substr(0, *at));
  out += words;
  out += rtf.substr(*at);
  return out;
}

int CodePageOfCharset(long charset) {
  switch (charset) {
    case 0: case 1: return 0;
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 130: return 1361;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 255: return 437;
    default: return -1;
  }
}

std::string KeepCharacters(std::string_view rtf, std::u16string_view held, const CodePages& pages) {
  struct Frame {
    enum { Text, Skipped, FontTable } kind = Text;
    int codePage = 0;  // 0: the document's
    long skip = 1;     // \ucN
    bool starred = false;  // skipped after "\\*", and nothing read since
  };
  std::map<long, int> fontPages;
  long fontIndex = -1;
  int documentPage = 1252;
  std::vector<Frame> stack;
  std::string out;
  size_t copied = 0, position = 0;
  long pendingSkip = 0;
  bool changed = false;
  Lexer lexer(rtf);
  // A byte of text, or the lead byte of a pair, waiting for its second byte.
  std::string pair;
  size_t pairBegin = 0;
  // A paragraph mark: CR LF, or a lone CR where the control held one (a table's row, which it
  // holds as its cells' text, a tab for each cell and a lone CR, and writes as a paragraph).
  const auto paragraphMark = [&] {
    const bool loneCr = position < held.size() && held[position] == u'\r' &&
                        (position + 1 == held.size() || held[position + 1] != u'\n');
    position += loneCr ? 1 : 2;
  };
  const auto fallback = [](long count) { return std::string(static_cast<size_t>(std::max(count, 0L)), '?'); };
  // One character of text from these bytes [begin, end) of the rich text.
  const auto character = [&](const Frame& frame, std::string_view bytes, size_t begin, size_t end) {
    const int page = frame.codePage == 0 ? documentPage : frame.codePage;
    const std::u16string decoded = page < 0 ? std::u16string() : pages.decode(page, bytes);
    if (position >= held.size()) {
      position += std::max<size_t>(decoded.size(), 1);
      return;
    }
    if (decoded.empty() || held.compare(position, decoded.size(), decoded) == 0) {
      position += std::max<size_t>(decoded.size(), 1);
      return;
    }
    // The bytes stand for another character: the one held goes in its own number.
    out.append(rtf, copied, begin - copied);
    out += "\\u" + std::to_string(static_cast<int16_t>(held[position])) + fallback(frame.skip);
    copied = end;
    changed = true;
    ++position;
  };
  for (Token token = lexer.Next(); token.kind != Token::End; token = lexer.Next()) {
    if (token.kind == Token::Open) {
      stack.push_back(stack.empty() ? Frame{} : stack.back());
      if (stack.back().kind == Frame::FontTable) fontIndex = -1;
      continue;
    }
    if (token.kind == Token::Close) {
      if (stack.empty()) return std::string(rtf);
      stack.pop_back();
      if (stack.empty()) break;
      continue;
    }
    if (token.kind == Token::Ignore || stack.empty()) continue;
    Frame& frame = stack.back();
    if (frame.kind == Frame::Skipped) {
      // The picture of a shape, as the control writes a picture: one character.
      if (frame.starred && token.kind == Token::Word && token.word == "shppict") ++position;
      frame.starred = false;
      continue;
    }
    if (frame.kind == Frame::FontTable) {
      if (token.kind == Token::Word && token.word == "f") fontIndex = token.parameter;
      if (token.kind == Token::Word && token.word == "fcharset" && fontIndex >= 0)
        fontPages[fontIndex] = CodePageOfCharset(token.parameter);
      continue;
    }
    const bool isByte = token.kind == Token::Text || (token.kind == Token::Symbol && token.word == "'");
    if (!pair.empty() && !isByte) return std::string(rtf);  // a lead byte without its second
    if (isByte) {
      if (pendingSkip > 0) {
        --pendingSkip;
        continue;
      }
      const int page = frame.codePage == 0 ? documentPage : frame.codePage;
      const auto byte = static_cast<unsigned char>(token.symbol);
      if (pair.empty() && page > 0 && byte >= 0x80 && pages.isLeadByte(page, byte)) {
        pair = std::string(1, token.symbol);
        pairBegin = token.begin;
        continue;
      }
      if (!pair.empty()) {
        pair += token.symbol;
        character(frame, pair, pairBegin, token.end);
        pair.clear();
        continue;
      }
      if (byte < 0x80 && (position >= held.size() || held[position] == byte)) {
        // Most bytes are ASCII and stand for themselves.
        ++position;
        continue;
      }
      character(frame, std::string_view(&token.symbol, 1), token.begin, token.end);
      continue;
    }
    if (token.kind == Token::Symbol) {
      if (token.symbol == '*' && frame.kind == Frame::Text) {
        frame.kind = Frame::Skipped;
        frame.starred = true;
        continue;
      }
      if (pendingSkip > 0) {
        --pendingSkip;
        continue;
      }
      if (token.symbol == '\\' || token.symbol == '{' || token.symbol == '}' || token.symbol == '~' ||
          token.symbol == '-' || token.symbol == '_')
        ++position;
      else if (token.symbol == '\r' || token.symbol == '\n')
        paragraphMark();
      continue;
    }
    // A control word.
    const std::string_view word = token.word;
    if (IsSkippedDestination(word) || word == "colortbl") {
      frame.kind = Frame::Skipped;
      continue;
    }
    if (word == "fonttbl") {
      frame.kind = Frame::FontTable;
      continue;
    }
    if (word == "ansicpg") documentPage = static_cast<int>(token.parameter);
    else if (word == "f") {
      const auto found = fontPages.find(token.parameter);
      frame.codePage = found == fontPages.end() ? 0 : found->second;
    } else if (word == "uc") {
      frame.skip = token.hasParameter ? token.parameter : 1;
    } else if (word == "u") {
      ++position;
      pendingSkip = frame.skip;
    } else if (word == "par") {
      paragraphMark();
    } else if (word == "tab" || word == "line" || word == "emdash" || word == "endash" ||
               word == "bullet" || word == "lquote" || word == "rquote" || word == "ldblquote" ||
               word == "rdblquote" || word == "emspace" || word == "enspace") {
      ++position;
    } else if (word == "pict") {
      ++position;
      frame.kind = Frame::Skipped;
    } else if (word == "cell" || word == "row" || word == "object" || word == "bin" ||
               word == "field" || word == "page" || word == "sect" || word == "nestcell" ||
               word == "nestrow" || word == "shppict") {
      return std::string(rtf);
    }
  }
  // The writer ends the whole text with the mark of its last paragraph.
  if (!changed || (position != held.size() && position != held.size() + 2)) return std::string(rtf);
  out.append(rtf, copied, std::string_view::npos);
  return out;
}

}  // namespace rtf_formats
