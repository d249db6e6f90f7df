#include "ui/rtf_regroup.h"

#include <algorithm>
#include <unordered_set>
#include <map>
#include <utility>
#include <vector>

#include "ui/rtf_text.h"

namespace rtf_regroup {
namespace {

// Format words read since the last cut before a new one: enough to keep each group's chain
// short, few enough that the restated formats add little.
constexpr size_t kWordsPerGroup = 48;

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHex(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

struct Token {
  enum Kind { Open, Close, Word, Symbol, Byte, End } kind = End;
  std::string_view word;
  bool hasParameter = false;
  long parameter = 0;
  char symbol = 0;
  size_t begin = 0, end = 0;
};

class Lexer {
 public:
  explicit Lexer(std::string_view rtf) : rtf_(rtf) {}
  // Where the next token begins.
  size_t At() const { return at_; }
  Token Next() {
    Token token;
    token.begin = at_;
    if (at_ >= rtf_.size()) return token;
    const char c = rtf_[at_];
    token.end = ++at_;
    if (c == '{' || c == '}') {
      token.kind = c == '{' ? Token::Open : Token::Close;
      return token;
    }
    if (c != '\\' || at_ >= rtf_.size()) {
      token.kind = Token::Byte;
      token.symbol = c;
      return token;
    }
    const char next = rtf_[at_];
    if (!IsLetter(next)) {
      token.kind = Token::Symbol;
      token.symbol = next;
      // "\\'hh" with two hex digits, else the two bytes alone, as the format reader takes them.
      const bool hex =
          next == '\'' && at_ + 2 < rtf_.size() && IsHex(rtf_[at_ + 1]) && IsHex(rtf_[at_ + 2]);
      at_ += hex ? 3 : 1;
      token.end = at_;
      return token;
    }
    size_t j = at_;
    while (j < rtf_.size() && IsLetter(rtf_[j])) ++j;
    token.kind = Token::Word;
    token.word = rtf_.substr(at_, j - at_);
    size_t digits = j;
    if (digits < rtf_.size() && rtf_[digits] == '-') ++digits;
    size_t k = digits;
    // Ten digits at most: the format reader takes any more for text.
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

// Words that stand for characters of the text, end a paragraph or start a new one's format, or
// that the format reader does not follow (the text then does not go this way).
bool IsTextWord(std::string_view word) {
  static const std::unordered_set<std::string_view> kWords{
      "pard", "par", "tab", "emdash", "endash", "bullet", "lquote", "rquote", "ldblquote",
      "rdblquote", "emspace", "enspace", "u", "line", "cell", "row", "page", "sect", "bin",
      "pict", "object", "field", "fldinst", "fldrslt", "shppict", "result"};
  return kWords.contains(word) ||
         rtf_formats::IsShownAsNothing(word) || rtf_formats::IsMarkCharacter(word);
}

// Words of tables that the control may act on at every statement: a text that holds one in its
// body is left as it is.
bool IsLeftToTheControl(std::string_view word) {
  static const std::unordered_set<std::string_view> kWords{"nestrow", "nesttableprops", "cellx", "lastrow"};
  return kWords.contains(word) ||
         word.starts_with("tr") || word.starts_with("cl") || word.starts_with("tbl");
}

// Words that set a character's format, and "\\ucN" (the count of bytes that stand in after
// "\\uN", which the control keeps per group as well): what a group's format is made of. Stating
// again a word that the control ignores changes nothing; words of a paragraph's format, of the
// document, or that stand for characters are never stated again.
bool IsCharacterWord(std::string_view word) {
  if (word == "uc") return true;
  return !rtf_formats::IsParagraphWord(word) && !rtf_formats::IsDocumentWord(word) &&
         !IsTextWord(word) && !IsLeftToTheControl(word);
}

// Groups whose content is no running text of the body: a cut inside one would change what
// they mean.
bool IsDestination(std::string_view word) {
  static const std::unordered_set<std::string_view> kWords{
      "fonttbl", "colortbl", "stylesheet", "info", "pict", "object", "field", "fldinst",
      "fldrslt", "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr",
      "footerf", "footnote", "annotation", "listtable", "listoverridetable", "listtext",
      "pntext", "pn", "shp", "shpinst", "shptxt", "shppict", "nonshppict", "result", "objdata",
      "bkmkstart", "bkmkend", "txe", "xe", "tc", "rxe", "generator", "filetbl", "revtbl",
      "rsidtbl", "themedata", "colorschememapping", "latentstyles", "datastore", "xmlnstbl",
      "pgdsctbl", "do", "atnid", "atnauthor", "atndate", "atnref", "atrfstart", "atrfend",
      "pnseclvl", "pntxta", "pntxtb", "upr", "ud", "falt", "panose", "fname", "leveltext",
      "levelnumbers", "list", "listoverride", "mmathPr", "ftnsep", "ftnsepc", "aftnsep",
      "aftnsepc", "userprops", "docvar", "template", "background", "sp", "sn", "sv"};
  return kWords.contains(word);
}

// The words that say a paragraph belongs to a table, and the one that ends that.
bool StartsTable(std::string_view word) {
  return word == "intbl" || word == "trowd" || word == "itap" || word == "cell" ||
         word == "nestcell" || word == "row" || word == "nestrow";
}

struct Frame {
  // Cuts may go here: the running text of the body, not a destination.
  bool body = false;
  // Whether the frame's first token has come, which tells what the group is.
  bool opened = false;
  // A group of our own is open in this frame.
  bool wrapped = false;
  // The format words read since the cutting began, each the last of its kind, in order.
  std::vector<std::pair<std::string, std::string>> formats;
  size_t wordsInGroup = 0;
  // Format words read in the frame at all, inline before the text they format.
  size_t formatWords = 0;
  bool table = false;
};

// What stands for a format word of this kind: one of a kind replaces the one before it.
// Words whose effect hangs on their parameter (a font, a colour) are a kind each.
std::string KindOf(const Token& token) {
  std::string kind(token.word);
  if (token.word == "f" || token.word == "cf" || token.word == "cb" || token.word == "highlight" ||
      token.word == "af" || token.word == "chcbpat" || token.word == "chcfpat") {
    kind += std::to_string(token.parameter);
  }
  if (token.hasParameter) kind += '#';
  return kind;
}

}  // namespace

namespace {

// A byte that the readers pass over: a line break of the rich text, a byte 0.
bool PassedOver(const Token& token) {
  return token.kind == Token::Byte &&
         (token.symbol == '\r' || token.symbol == '\n' || token.symbol == '\0');
}

// Whether the next character that `lexer` reads is a line break ("\line") or a picture, past
// format words, groups and destinations. The control gives a line break the format of the
// character before it ("\b\line" and "{\i x}\line" alike), and makes a picture in the same
// way: no cut may come between them and the text before them. Past kLookAhead tokens without a
// character, it may be one.
bool LineBreakAhead(Lexer lexer) {
  constexpr int kLookAhead = 64;
  int depthOfDestination = 0;
  bool justOpened = false;
  for (int i = 0; i < kLookAhead; ++i) {
    const Token token = lexer.Next();
    if (token.kind == Token::End) return false;
    const bool opened = justOpened;
    justOpened = false;
    if (token.kind == Token::Open) {
      if (depthOfDestination > 0) ++depthOfDestination;
      justOpened = true;
      continue;
    }
    if (token.kind == Token::Close) {
      if (depthOfDestination > 0) --depthOfDestination;
      continue;
    }
    if (depthOfDestination > 0) continue;
    // A picture, or a shape's picture: a character that the control makes in a format of the
    // same kind.
    if (opened && token.kind == Token::Word && token.word == "pict") return true;
    if (opened && token.kind == Token::Symbol && token.symbol == '*') {
      Lexer ahead = lexer;
      const Token next = ahead.Next();
      if (next.kind == Token::Word && next.word == "shppict") return true;
    }
    if (opened && ((token.kind == Token::Symbol && token.symbol == '*') ||
                   (token.kind == Token::Word && IsDestination(token.word)))) {
      depthOfDestination = 1;
      continue;
    }
    if (PassedOver(token)) continue;
    if (token.kind == Token::Word) {
      if (token.word == "line") return true;
      if (token.word == "bin" || (IsTextWord(token.word) && token.word != "pard")) return false;
      continue;
    }
    if (token.kind == Token::Symbol && token.symbol == '*') continue;
    return false;
  }
  return true;
}

std::optional<std::string> RegroupAsGiven(std::string_view rtf);

}  // namespace

std::string FormatsBeforeLineBreaks(std::string_view rtf) {
  std::string out;
  size_t copied = 0;
  Lexer lexer(rtf);
  // The bytes that stand in after "\\uN" ("\\ucN" of them, a word or a symbol counting as one):
  // a line break among them is passed over, and so would be a word moved before it.
  std::vector<long> standIns{1};
  long skip = 0;
  for (Token token = lexer.Next(); token.kind != Token::End; token = lexer.Next()) {
    if (token.kind == Token::Open || token.kind == Token::Close) {
      skip = 0;
      if (token.kind == Token::Open) standIns.push_back(standIns.back());
      else if (standIns.size() > 1) standIns.pop_back();
      continue;
    }
    if (token.kind == Token::Word && token.word == "uc") {
      standIns.back() = token.hasParameter ? token.parameter : 1;
      continue;
    }
    if (token.kind == Token::Word && token.word == "u") {
      skip = std::max(standIns.back(), 0L);
      continue;
    }
    // Counted as the regrouping counts them (no format word, no line break of the rich text):
    // a line break that might stand in is left where it is.
    if (token.kind == Token::Word && IsCharacterWord(token.word)) continue;
    if (token.kind == Token::Byte && (token.symbol == '\r' || token.symbol == '\n')) continue;
    if (skip > 0) {
      --skip;
      continue;
    }
    if (token.kind != Token::Word || token.word != "line") continue;
    // The line breaks that follow, with only format words between them, go together: each has
    // the format of the text before the first.
    std::string words, breaks, between;
    const auto addBreak = [&](const Token& lineBreak) {
      breaks.append(rtf, lineBreak.begin, lineBreak.end - lineBreak.begin);
      // A blank ends the word whatever follows.
      if (breaks.back() != ' ') breaks += ' ';
    };
    addBreak(token);
    for (;;) {
      const Lexer before = lexer;
      const Token next = lexer.Next();
      if (next.kind == Token::Byte && (next.symbol == '\r' || next.symbol == '\n')) {
        between += next.symbol;
      } else if (next.kind == Token::Word && next.word == "line") {
        addBreak(next);
      } else if (next.kind == Token::Word && IsCharacterWord(next.word)) {
        if (next.word == "uc") standIns.back() = next.hasParameter ? next.parameter : 1;
        words.append(rtf, next.begin, next.end - next.begin);
      } else {
        lexer = before;
        break;
      }
    }
    if (words.empty()) continue;
    out.append(rtf, copied, token.begin - copied);
    out += words;
    out += breaks;
    out += between;
    copied = lexer.At();
  }
  if (copied == 0) return std::string(rtf);
  out.append(rtf, copied, std::string_view::npos);
  return out;
}

std::optional<std::string> Regroup(std::string_view rtf) {
  if (rtf.find("\\line") != std::string_view::npos) {
    const std::string moved = FormatsBeforeLineBreaks(rtf);
    if (moved != rtf) return RegroupAsGiven(moved);
  }
  return RegroupAsGiven(rtf);
}

namespace {

std::optional<std::string> RegroupAsGiven(std::string_view rtf) {
  std::string out;
  out.reserve(rtf.size() + rtf.size() / 8);
  std::vector<Frame> stack;
  Lexer lexer(rtf);
  size_t copied = 0;
  bool cut = false;
  // A paragraph mark was read in a format that inline words reached: what the control reads
  // slowly. A text without one (each run in a group, the marks outside) is read quickly as it is.
  bool helps = false;
  // Bytes still to be skipped after "\uN", as the group's "\ucN" says; no cut among them.
  long skip = 0;
  std::vector<long> skipCounts{1};
  bool pendingCut = false;
  const auto copyTo = [&](size_t end) {
    out.append(rtf, copied, end - copied);
    copied = end;
  };
  const auto cutHere = [&](Frame& frame, size_t at) {
    copyTo(at);
    // The first cut leaves the frame's format as it is, for every later group to start from.
    if (!frame.wrapped) frame.formats.clear();
    if (frame.wrapped) out += '}';
    out += '{';
    for (const auto& [kind, text] : frame.formats) out += text;
    if (!frame.formats.empty()) out += ' ';
    frame.wrapped = true;
    frame.wordsInGroup = 0;
    cut = true;
  };
  // Only a text with a line break or a picture needs to look ahead before a cut.
  const bool looksAhead = rtf.find("\\line") != std::string_view::npos ||
                          rtf.find("\\pict") != std::string_view::npos;
  for (;;) {
    const Lexer before = lexer;
    const Token token = lexer.Next();
    if (token.kind == Token::End) break;
    if (token.kind == Token::Open) {
      pendingCut = false;
      const bool parentBody = stack.empty() || stack.back().body;
      // Our own groups count in the depth too.
      size_t depth = 0;
      for (const Frame& frame : stack) depth += frame.wrapped ? 2 : 1;
      Frame frame;
      frame.body = parentBody && depth + 3 < rtf_text::kDeepestGroups;
      if (!stack.empty()) frame.table = stack.back().table;
      stack.push_back(std::move(frame));
      skipCounts.push_back(skipCounts.back());
      continue;
    }
    if (stack.empty()) break;  // what follows the text's last group is no part of it
    Frame& frame = stack.back();
    if (token.kind == Token::Close) {
      pendingCut = false;
      if (frame.wrapped) {
        copyTo(token.begin);
        out += '}';
      }
      // A table's paragraphs are not the group's: they stay one after it.
      const bool table = frame.table;
      stack.pop_back();
      skipCounts.pop_back();
      if (!stack.empty()) stack.back().table = table;
      skip = 0;
      if (stack.empty()) {
        copyTo(token.end);
        break;
      }
      continue;
    }
    if (!frame.opened) {
      frame.opened = true;
      const bool rtfGroup = token.kind == Token::Word && token.word == "rtf";
      if (stack.size() == 1) frame.body = rtfGroup;
      else if ((token.kind == Token::Symbol && token.symbol == '*') ||
               (token.kind == Token::Word && (IsDestination(token.word) || rtfGroup)))
        frame.body = false;
    }
    if (token.kind == Token::Word && token.word == "bin") return std::nullopt;
    if (!frame.body) continue;
    // A field, a picture or an object: the rest of the group is not cut.
    if (token.kind == Token::Word && IsDestination(token.word) && IsTextWord(token.word)) {
      frame.body = false;
      continue;
    }
    if (token.kind == Token::Word && IsLeftToTheControl(token.word)) return std::nullopt;
    const bool formatWord = token.kind == Token::Word && IsCharacterWord(token.word);
    // A group that began with "\\*" or a destination's name would be that destination.
    const bool opensDestination = (token.kind == Token::Symbol && token.symbol == '*') ||
                                  (token.kind == Token::Word && IsDestination(token.word));
    // Bytes that the readers pass over tell nothing of what a group is: a cut before them would
    // make a destination of a "\\*" or a destination's name after them, which stays uncut.
    if (pendingCut && PassedOver(token)) {
      Lexer ahead = lexer;
      Token next = ahead.Next();
      while (PassedOver(next)) next = ahead.Next();
      if ((next.kind == Token::Symbol && next.symbol == '*') ||
          (next.kind == Token::Word && IsDestination(next.word)))
        pendingCut = false;
    }
    if (pendingCut && skip == 0 && !frame.table && !opensDestination &&
        !(looksAhead && LineBreakAhead(before)))
      cutHere(frame, token.begin);
    pendingCut = false;
    if (token.kind == Token::Word) {
      // "\\itap0": a paragraph in no table, as word processors write every such paragraph.
      if (token.word == "itap" && token.hasParameter && token.parameter == 0) frame.table = false;
      else if (StartsTable(token.word)) frame.table = true;
      else if (token.word == "pard") frame.table = false;
    }
    if (formatWord) {
      // Stated first in a group of its own, a destination's name would make a destination of it.
      if (IsDestination(token.word)) return std::nullopt;
      if (frame.wordsInGroup >= kWordsPerGroup && skip == 0 && !frame.table &&
          !(looksAhead && LineBreakAhead(before)))
        cutHere(frame, token.begin);
      // Stated again as written.
      std::string text(rtf.substr(token.begin, token.end - token.begin));
      if (text.back() == ' ') text.pop_back();
      std::string kind = KindOf(token);
      const auto same = std::find_if(frame.formats.begin(), frame.formats.end(),
                                     [&](const auto& entry) { return entry.first == kind; });
      if (same != frame.formats.end()) frame.formats.erase(same);
      frame.formats.emplace_back(std::move(kind), std::move(text));
      ++frame.wordsInGroup;
      ++frame.formatWords;
      if (token.word == "uc") skipCounts.back() = token.hasParameter ? token.parameter : 1;
      continue;
    }
    if (token.kind == Token::Word && token.word == "u") {
      skip = std::max(skipCounts.back(), 0L);
      continue;
    }
    if (skip > 0) {
      // Line breaks in the rich text are no characters.
      if (token.kind != Token::Byte || (token.symbol != '\r' && token.symbol != '\n')) --skip;
      continue;
    }
    // The end of a page or a section is a paragraph mark too.
    if (token.kind == Token::Word &&
        (token.word == "par" || token.word == "page" || token.word == "sect") && !frame.table) {
      helps = helps || frame.formatWords > 0;
      // The mark in a group of its own.
      cutHere(frame, token.begin);
      pendingCut = true;
    }
  }
  if (!stack.empty() || !cut || !helps) return std::nullopt;
  copyTo(rtf.size());
  if (rtf_text::GroupDepth(out) > rtf_text::kDeepestGroups) return std::nullopt;
  return out;
}

}  // namespace

bool ReadAlike(rtf_formats::Runs& given, rtf_formats::Runs& regrouped) {
  given.GiveLineBreaksTheFormatBefore();
  regrouped.GiveLineBreaksTheFormatBefore();
  return given == regrouped;
}

bool FormatsAgree(const rtf_formats::Runs& read, const rtf_formats::Runs& held) {
  // A character that a rich text gives by its number ("\\uN") reads as "?" (its number's
  // stand-in); the other writer may give the same character as a byte of its font's code page.
  if (!std::equal(read.Text().begin(), read.Text().end(), held.Text().begin(), held.Text().end(),
                  [](char mine, char theirs) {
                    return mine == theirs || mine == '?' || theirs == '?';
                  }))
    return false;
  std::map<std::string, std::string> characters, paragraphs;
  // The control holds the default format's colour apart from automatic colour ("\\cf0"), which
  // the format reader does not, and writes it as explicit black: black counts as automatic.
  const auto withoutBlack = [](std::string format) {
    const std::string_view black = "color=0,0,0;";
    if (const size_t at = format.find(black); at != std::string::npos)
      format.erase(at, black.size());
    return format;
  };
  const auto agree = [&](std::map<std::string, std::string>& seen, const std::string& mine,
                         const std::string& theirs) {
    const auto [found, added] = seen.emplace(withoutBlack(mine), withoutBlack(theirs));
    return added || found->second == withoutBlack(theirs);
  };
  const std::vector<rtf_formats::Run>& mine = read.All();
  const std::vector<rtf_formats::Run>& theirs = held.All();
  size_t i = 0, j = 0, mineEnd = 0, theirsEnd = 0;
  if (!mine.empty()) mineEnd = mine[0].length;
  if (!theirs.empty()) theirsEnd = theirs[0].length;
  size_t at = 0;
  const std::string& text = read.Text();
  while (i < mine.size() && j < theirs.size()) {
    const size_t end = std::min(mineEnd, theirsEnd);
    // The control's writer writes no format of a tab's or a paragraph mark's own: they come back
    // in the format of the character before them.
    // Nor does it write a line break's (rtf_formats::ReadWithLineBreaks) or a picture's.
    const bool marksOnly = std::all_of(
        text.begin() + static_cast<std::ptrdiff_t>(at), text.begin() + static_cast<std::ptrdiff_t>(end),
        [](char c) {
          return c == '\t' || c == '\r' || c == '\n' || c == rtf_formats::kLineBreakCharacter ||
                 c == rtf_formats::kPictureCharacter;
        });
    if ((!marksOnly && !agree(characters, mine[i].character, theirs[j].character)) ||
        !agree(paragraphs, mine[i].paragraph, theirs[j].paragraph))
      return false;
    at = end;
    if (end == mineEnd && ++i < mine.size()) mineEnd += mine[i].length;
    if (end == theirsEnd && ++j < theirs.size()) theirsEnd += theirs[j].length;
  }
  return true;
}

}  // namespace rtf_regroup
