#include "ui/rtf_text.h"

#include <algorithm>

namespace rtf_text {

size_t GroupDepth(std::string_view rtf) {
  size_t depth = 0, deepest = 0;
  for (size_t i = 0; i < rtf.size(); ++i) {
    const char c = rtf[i];
    if (c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == '}') {
      if (depth > 0) --depth;
    } else if (c == '\\' && i + 1 < rtf.size()) {
      // "\bin" and its number: that many raw bytes follow one delimiting blank.
      if (rtf.compare(i + 1, 3, "bin") == 0) {
        size_t j = i + 4;
        size_t count = 0;
        while (j < rtf.size() && rtf[j] >= '0' && rtf[j] <= '9' && count < rtf.size())
          count = count * 10 + static_cast<size_t>(rtf[j++] - '0');
        if (j > i + 4) {
          if (j < rtf.size() && rtf[j] == ' ') ++j;
          i = std::min(rtf.size(), j + count) - 1;
          continue;
        }
      }
      // A control symbol: the escaped byte is text, whatever it is.
      ++i;
    }
  }
  return deepest;
}

namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A character of the plain text and the bytes of the rich text that make it.
struct Unit {
  size_t begin = 0, end = 0;  // its bytes in the rich text
  char byte = 0;              // what it shows: one byte,
  bool mark = false;          // or CR LF for a paragraph mark
  bool afterWord = false;     // it follows a control word that ended without a blank
};

// Groups that hold no text of the document.
bool IsSkippedGroup(std::string_view word) {
  return word == "fonttbl" || word == "colortbl" || word == "stylesheet" || word == "info" ||
         word == "pict" || word == "object" || word == "header" || word == "footer" ||
         word == "footnote" || word == "listtable" || word == "listoverridetable" ||
         word == "rsidtbl" || word == "generator" || word == "themedata";
}

struct Read {
  std::vector<Unit> units;
  size_t closing = 0;             // the brace that closes the text
  bool closingAfterWord = false;  // it follows a control word that ended without a blank
};

// The characters of the rich text in order, or nothing for what it does not follow.
std::optional<Read> Units(std::string_view rtf) {
  Read read;
  std::vector<Unit>& units = read.units;
  size_t lastWordEnd = std::string_view::npos;
  // How deep the group is that is skipped (0: none).
  size_t depth = 0, skipFrom = 0;
  // The bytes that stand in for a character given by its number ("\\ucN"), group by group.
  std::vector<long> standIns{1};
  for (size_t i = 0; i < rtf.size();) {
    const char c = rtf[i];
    if (c == '{') {
      ++depth;
      ++i;
      standIns.push_back(standIns.back());
      if (skipFrom) continue;
      // "{\\*" or a group of a kind that holds no text: skipped whole.
      if (i + 1 < rtf.size() && rtf[i] == '\\' && rtf[i + 1] == '*') {
        skipFrom = depth;
        continue;
      }
      if (i < rtf.size() && rtf[i] == '\\') {
        size_t j = i + 1;
        while (j < rtf.size() && IsLetter(rtf[j])) ++j;
        if (IsSkippedGroup(rtf.substr(i + 1, j - i - 1))) skipFrom = depth;
      }
      continue;
    }
    if (c == '}') {
      if (depth == 0) return std::nullopt;
      if (skipFrom == depth) skipFrom = 0;
      if (standIns.size() > 1) standIns.pop_back();
      if (--depth == 0) {
        read.closing = i;
        read.closingAfterWord = lastWordEnd == i;
        // The control ends what it writes with a byte 0; nothing but that and line breaks may
        // follow the text.
        for (size_t j = i + 1; j < rtf.size(); ++j)
          if (rtf[j] != '\0' && rtf[j] != '\r' && rtf[j] != '\n' && rtf[j] != ' ') return std::nullopt;
        return read;
      }
      ++i;
      continue;
    }
    if (c == '\r' || c == '\n') {
      ++i;
      continue;
    }
    if (c != '\\') {
      if (!skipFrom) units.push_back({i, i + 1, c, false, lastWordEnd == i});
      ++i;
      continue;
    }
    if (i + 1 >= rtf.size()) return std::nullopt;
    const char next = rtf[i + 1];
    if (next == '\\' || next == '{' || next == '}') {
      if (!skipFrom) units.push_back({i, i + 2, next, false, lastWordEnd == i});
      i += 2;
      continue;
    }
    if (next == '\'') {
      if (i + 3 >= rtf.size()) return std::nullopt;
      const int high = HexValue(rtf[i + 2]), low = HexValue(rtf[i + 3]);
      if (high < 0 || low < 0) return std::nullopt;
      if (!skipFrom)
        units.push_back({i, i + 4, static_cast<char>(high * 16 + low), false,
                         lastWordEnd == i});
      i += 4;
      continue;
    }
    if (!IsLetter(next)) {
      // Other control symbols (a non-breaking space, an optional hyphen...) are not followed.
      if (skipFrom) {
        i += 2;
        continue;
      }
      return std::nullopt;
    }
    size_t j = i + 1;
    while (j < rtf.size() && IsLetter(rtf[j])) ++j;
    const std::string_view word = rtf.substr(i + 1, j - i - 1);
    if (j < rtf.size() && rtf[j] == '-') ++j;
    const size_t digits = j;
    while (j < rtf.size() && IsDigit(rtf[j])) ++j;
    const bool blank = j < rtf.size() && rtf[j] == ' ';
    const size_t end = blank ? j + 1 : j;
    if (word == "uc" && j > digits && j - digits < 3) {
      standIns.back() = std::stol(std::string(rtf.substr(digits, j - digits)));
    } else if (word == "u" && !skipFrom && j > digits && standIns.back() >= 1) {
      // A character given by its number, and the bytes that stand in for it: one character,
      // which the control's text shows as the one byte that stands in for it (else as "?").
      size_t at = end;
      char shown = '?';
      for (long k = 0; k < standIns.back(); ++k) {
        if (at < rtf.size() && rtf[at] == '\\' && at + 3 < rtf.size() && rtf[at + 1] == '\'') {
          const int high = HexValue(rtf[at + 2]), low = HexValue(rtf[at + 3]);
          if (high < 0 || low < 0) return std::nullopt;
          shown = static_cast<char>(high * 16 + low);
          at += 4;
        } else if (at < rtf.size() && rtf[at] != '\\' && rtf[at] != '{' && rtf[at] != '}' &&
                   rtf[at] != '\r' && rtf[at] != '\n') {
          shown = rtf[at++];
        } else {
          return std::nullopt;
        }
      }
      units.push_back({i, at, standIns.back() == 1 ? shown : '?', false, lastWordEnd == i});
      lastWordEnd = std::string_view::npos;
      i = at;
      continue;
    }
    if (!skipFrom) {
      const bool after = lastWordEnd == i;
      if (word == "par") {
        units.push_back({i, end, '\r', true, after});
      } else if (word == "tab") {
        units.push_back({i, end, '\t', false, after});
      } else if (word == "line") {
        // A line break within a paragraph: a blank of its own in the control's text.
        units.push_back({i, end, ' ', false, after});
      } else if (word == "bin" || word == "u" || word == "cell" ||
                 word == "row" || word == "page" || word == "sect" || word == "emdash" ||
                 word == "endash" || word == "bullet" || word == "lquote" || word == "rquote" ||
                 word == "ldblquote" || word == "rdblquote" || word == "emspace" ||
                 word == "enspace" || word == "zwj" || word == "zwnj" || word == "ltrmark" ||
                 word == "rtlmark" || word == "chftn" || word == "chdate" || word == "chtime" ||
                 word == "chpgn" || word == "field" || word == "nestcell" || word == "nestrow") {
        return std::nullopt;
      }
    }
    lastWordEnd = blank ? std::string_view::npos : end;
    i = end;
  }
  // The text never closed.
  return std::nullopt;
}

std::string Joined(const std::vector<Unit>& units) {
  std::string text;
  text.reserve(units.size());
  for (const Unit& unit : units) {
    text += unit.byte;
    if (unit.mark) text += '\n';
  }
  return text;
}

// The new text written as rich text.
std::optional<std::string> Escaped(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\\' || c == '{' || c == '}') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      out += "\\par ";
      ++i;
    } else if (c == '\t') {
      out += "\\tab ";
    } else if (c == '\r' || c == '\n') {
      return std::nullopt;
    } else if (c < 0x20 || c >= 0x80) {
      static const char kHex[] = "0123456789abcdef";
      out += "\\'";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace

std::optional<std::string> PlainText(std::string_view rtf) {
  const std::optional<Read> read = Units(rtf);
  if (!read) return std::nullopt;
  return Joined(read->units);
}

std::optional<std::string> ChangeText(std::string_view rtf, const std::vector<TextChange>& changes) {
  const std::optional<Read> read = Units(rtf);
  if (!read) return std::nullopt;
  const std::vector<Unit>& units = read->units;
  // The plain position where each unit begins, and one past the last.
  std::vector<size_t> starts;
  starts.reserve(units.size() + 1);
  size_t position = 0;
  for (const Unit& unit : units) {
    starts.push_back(position);
    position += unit.mark ? 2 : 1;
  }
  starts.push_back(position);
  const auto unitAt = [&](size_t at) -> std::optional<size_t> {
    const auto found = std::lower_bound(starts.begin(), starts.end(), at);
    if (found == starts.end() || *found != at) return std::nullopt;
    return static_cast<size_t>(found - starts.begin());
  };
  // The bytes that change, in the order of the text: each takes the place of [begin, end).
  struct Edit {
    size_t begin, end;
    std::string bytes;
  };
  std::vector<Edit> edits;
  std::string plain;
  size_t copiedPlain = 0;
  const std::string original = Joined(units);
  for (const TextChange& change : changes) {
    const std::optional<size_t> first = unitAt(change.start);
    const std::optional<size_t> last = unitAt(change.start + change.length);
    if (!first || !last || change.start < copiedPlain) return std::nullopt;
    std::optional<std::string> inserted = Escaped(change.text);
    if (!inserted) return std::nullopt;
    if (*last > *first) {
      // The characters go, the control words between them stay; the new text stands where the
      // first character stood. A character right after a control word that ended without a blank
      // leaves a blank behind, so that what follows does not run into the word.
      for (size_t u = *first; u < *last; ++u) {
        const Unit& unit = units[u];
        std::string bytes = unit.afterWord ? " " : "";
        if (u == *first) bytes += *inserted;
        edits.push_back({unit.begin, unit.end, std::move(bytes)});
      }
    } else {
      // An insertion goes before the character at the place (before the closing brace at the
      // very end).
      const bool atEnd = *first >= units.size();
      const size_t at = atEnd ? read->closing : units[*first].begin;
      const bool afterWord = atEnd ? read->closingAfterWord : units[*first].afterWord;
      if (!inserted->empty() && afterWord) inserted->insert(0, " ");
      edits.push_back({at, at, std::move(*inserted)});
    }
    plain.append(original, copiedPlain, change.start - copiedPlain);
    plain += change.text;
    copiedPlain = change.start + change.length;
  }
  plain.append(original, copiedPlain, std::string::npos);
  std::string out;
  out.reserve(rtf.size() + rtf.size() / 8);
  size_t copied = 0;
  for (const Edit& edit : edits) {
    out.append(rtf, copied, edit.begin - copied);
    out += edit.bytes;
    copied = edit.end;
  }
  out.append(rtf, copied, std::string_view::npos);
  // What the control will read must be the changed text, or nothing is changed here.
  const std::optional<std::string> check = PlainText(out);
  if (!check || *check != plain) return std::nullopt;
  return out;
}

}  // namespace rtf_text
