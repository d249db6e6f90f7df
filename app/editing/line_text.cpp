/*
 * Line-level queries and edits for narrow and wide text, where CR, LF and CR LF each end a line:
 * line bounds and numbers, splitting, blank trimming, byte and word counts, and stripping an
 * outermost element. Prefixing or suffixing every line goes through Build, which runs one engine
 * first into a counting Sink and then into a writing Sink reserved to that count. The limit is
 * checked between the two passes, and progress is reported only during the second. ToBytes and
 * FromBytes work as a pair: units with no byte of their own become numbered byte sequences, and
 * the units list that ToBytes returns must be handed to FromBytes to bring them back.
 */
#include "app/editing/line_text.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <stdexcept>

namespace line_text {

namespace {

// Steps a progress report 20 times over a long text: when the index modulo a twentieth of the
// text is one short of it.
class Stepper {
 public:
  // Reports only when the text is longer than kProgressThreshold and the callback tests true;
  // otherwise progress_ is null and every call does nothing.
  Stepper(size_t total, const Progress& progress)
      : total_(total), step_(total / 20), progress_(total > kProgressThreshold ? &progress : nullptr) {
    if (progress_ && !*progress_) progress_ = nullptr;
  }
  void At(size_t index) const {
    // With total 100 the step is 5, so indexes 4 and 9 report 5 and 10 of 100. A total under 20
    // gives step 0, and then only Done reports.
    if (progress_ && step_ > 0 && index % step_ == step_ - 1) (*progress_)(index + 1, total_);
  }
  void Done() const {
    if (progress_) (*progress_)(total_, total_);
  }

 private:
  size_t total_;
  size_t step_;
  const Progress* progress_;
};

// Builds a result in two passes over the same rules: the first only counts its bytes, so the
// second writes into a buffer of exactly that size.
template <class Char>
class Sink {
 public:
  explicit Sink(std::basic_string<Char>* out) : out_(out) {}
  void Put(Char c) {
    if (out_) out_->push_back(c);
    // The count grows on both passes, so the reserved size matches the written length only if the
    // engine puts the same units each time.
    ++size_;
  }
  void Put(std::basic_string_view<Char> s) {
    if (out_) out_->append(s);
    size_ += s.size();
  }
  uint64_t Size() const { return size_; }

 private:
  std::basic_string<Char>* out_;
  uint64_t size_ = 0;
};

template <class Char>
void Prefix(std::basic_string_view<Char> text, std::basic_string_view<Char> prefix,
            bool blankLinesToo, Sink<Char>& sink, const Stepper* stepper) {
  const size_t n = text.size();
  size_t i = 0;
  // Empty text has no LF, so the test below prefixes it once and never reads text[0].
  const bool hasLineFeed = text.find(Char('\n')) != std::basic_string_view<Char>::npos;
  // An empty first line gets no prefix; the byte that ends it goes through the loop, so that the
  // line after a lone first LF gets its prefix too.
  if (blankLinesToo || !hasLineFeed || (text[0] != '\r' && text[0] != '\n')) sink.Put(prefix);
  for (; i < n; ++i) {
    sink.Put(text[i]);
    if (text[i] == '\n') {
      // Only an LF starts a new prefixed line, so text after a lone CR gets no prefix of its own,
      // and a CR LF prefixes once, after its LF. A break at the very end counts as an empty line,
      // so "a\n" gives "Pa\n" unless blank lines are prefixed too.
      const bool emptyLine = i + 1 == n || text[i + 1] == '\r' || text[i + 1] == '\n';
      if (blankLinesToo || !emptyLine) sink.Put(prefix);
    }
    if (stepper) stepper->At(i);
  }
}

template <class Char>
void Suffix(std::basic_string_view<Char> text, std::basic_string_view<Char> suffix,
            bool blankLinesToo, Sink<Char>& sink, const Stepper* stepper) {
  const size_t n = text.size();
  // Empty text is one empty line and takes the suffix even when blank lines are skipped.
  if (n == 0) {
    sink.Put(suffix);
    return;
  }
  // The first unit is copied before any break test, so an empty first line never takes a suffix;
  // the loop then starts at the first break after it.
  sink.Put(text[0]);
  size_t i = 1;
  while (i < n && text[i] != '\r' && text[i] != '\n') sink.Put(text[i++]);
  // The loop runs to i == n so that the last line is suffixed there. For "a\r\nb" it puts the
  // suffix at the CR, none at the LF that follows a CR, and one at the end, giving "aS\r\nbS".
  for (; i <= n; ++i) {
    const bool afterLineFeed = text[i - 1] == '\n';
    if (i == n || text[i] == '\r') {
      if (blankLinesToo || !afterLineFeed) sink.Put(suffix);
      if (i < n) sink.Put('\r');
    } else if (text[i] == '\n') {
      // A lone LF ends its line here; after a CR the suffix went in already.
      if (text[i - 1] != '\r' && (blankLinesToo || !afterLineFeed)) sink.Put(suffix);
      sink.Put('\n');
    } else {
      sink.Put(text[i]);
    }
    // The end step i == n has no unit, so it is not reported.
    if (stepper && i < n) stepper->At(i);
  }
}

template <class Char>
using Engine = void (*)(std::basic_string_view<Char>, std::basic_string_view<Char>, bool,
                        Sink<Char>&, const Stepper*);

template <class Char>
std::optional<std::basic_string<Char>> Build(Engine<Char> engine, std::basic_string_view<Char> text,
                                             std::basic_string_view<Char> affix, bool blankLinesToo,
                                             uint64_t limit, const Progress& progress) {
  Sink<Char> counter(nullptr);
  engine(text, affix, blankLinesToo, counter, nullptr);
  // The size check runs before anything is allocated, and a size equal to max_size is refused too.
  if (counter.Size() > limit || counter.Size() >= std::basic_string<Char>().max_size())
    return std::nullopt;
  // Reserving the counted size lets the writing pass run without growing the string; an allocation
  // or length failure still yields nullopt instead of an exception.
  try {
    std::basic_string<Char> result;
    result.reserve(static_cast<size_t>(counter.Size()));
    Sink<Char> writer(&result);
    // Progress counts input units, not output size.
    const Stepper stepper(text.size(), progress);
    engine(text, affix, blankLinesToo, writer, &stepper);
    stepper.Done();
    return result;
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  } catch (const std::length_error&) {
    return std::nullopt;
  }
}

}  // namespace

template <class Char>
size_t LineStartOf(std::basic_string_view<Char> text, size_t position) {
  // Positions past the end clamp to the end; the walk stops just after the nearest CR or LF before
  // the position.
  position = std::min(position, text.size());
  while (position > 0 && text[position - 1] != '\n' && text[position - 1] != '\r') --position;
  return position;
}

template <class Char>
size_t LineEndOf(std::basic_string_view<Char> text, size_t position) {
  position = std::min(position, text.size());
  // A position between the CR and the LF of one break belongs to the line before.
  if (position > 0 && position < text.size() && text[position - 1] == '\r' && text[position] == '\n')
    return position - 1;
  while (position < text.size() && text[position] != '\n' && text[position] != '\r') ++position;
  return position;
}

template <class Char>
size_t LineNumberOf(std::basic_string_view<Char> text, size_t position) {
  position = std::min(position, text.size());
  // Line numbers count from 0. An LF counts, and a CR counts unless an LF follows, so CR LF counts
  // once. In "a\r\nb\rc", position 5 has the LF at 2 and the CR at 4 before it, giving 2.
  size_t number = 0;
  for (size_t i = 0; i < position; ++i) {
    if (text[i] == '\n') ++number;
    else if (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')) ++number;
  }
  return number;
}

template <class Char>
size_t StartOfLineOf(std::basic_string_view<Char> text, size_t number) {
  // Works as the inverse of LineNumberOf: each break met lowers number by one and moves start past
  // the break. A number past the last line stops at the start of the last line.
  size_t start = 0;
  for (size_t i = 0; i < text.size() && number > 0; ++i) {
    const bool lineBreak =
        text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'));
    if (!lineBreak) continue;
    // A break at the very end starts the empty last line, where the caret can stand too.
    start = i + 1;
    --number;
  }
  return start;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  // A CR LF pair is one break, and a break at the end adds no empty last line. "a\n\nb" gives "a",
  // "", "b", while "a\n" gives just "a" and empty text gives none.
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n' && text[i] != '\r') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

std::vector<edit_text::TextChange> LineBlankCuts(std::string_view text, bool leading,
                                                 bool trailing) {
  // Any byte up to 0x20 counts as blank here, control bytes included.
  const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
  std::vector<edit_text::TextChange> cuts;
  for (const std::string_view line : SplitLines(text)) {
    // The views point into text, so their distance from text.data() is the line's offset.
    const auto at = static_cast<size_t>(line.data() - text.data());
    size_t begin = 0, end = line.size();
    if (trailing)
      while (end > 0 && blank(line[end - 1])) --end;
    // Leading trimming stops at end, so when both sides are trimmed an all-blank line becomes one
    // trailing cut starting at its first byte.
    if (leading)
      while (begin < end && blank(line[begin])) ++begin;
    if (begin > 0) cuts.push_back({at, begin, {}});
    // Cuts come out in rising offset order, with a line's leading cut before its trailing one.
    if (end < line.size()) cuts.push_back({at + end, line.size() - end, {}});
  }
  return cuts;
}

std::optional<std::string> PrefixLines(std::string_view text, std::string_view prefix,
                                       bool blankLinesToo, uint64_t limit,
                                       const Progress& progress) {
  return Build<char>(Prefix<char>, text, prefix, blankLinesToo, limit, progress);
}

std::optional<std::wstring> PrefixLines(std::wstring_view text, std::wstring_view prefix,
                                        bool blankLinesToo, uint64_t limit,
                                        const Progress& progress) {
  return Build<wchar_t>(Prefix<wchar_t>, text, prefix, blankLinesToo, limit, progress);
}

std::optional<std::string> SuffixLines(std::string_view text, std::string_view suffix,
                                       bool blankLinesToo, uint64_t limit,
                                       const Progress& progress) {
  return Build<char>(Suffix<char>, text, suffix, blankLinesToo, limit, progress);
}

std::optional<std::wstring> SuffixLines(std::wstring_view text, std::wstring_view suffix,
                                        bool blankLinesToo, uint64_t limit,
                                        const Progress& progress) {
  return Build<wchar_t>(Suffix<wchar_t>, text, suffix, blankLinesToo, limit, progress);
}

// CR and LF are not blanks here, so they stop the strip.
bool IsTrailingBlank(unsigned char c) { return c == '\t' || c == '\v' || c == '\f' || c == ' '; }

// Overwrites each trailing blank with NUL in place, from the end back to the first other byte, and
// returns the same pointer; length 0 changes nothing.
char* StripTrailingBlanks(char* line, size_t length) {
  for (size_t i = length; i > 0; --i) {
    const auto c = static_cast<unsigned char>(line[i - 1]);
    if (c >= 0x80 || !IsTrailingBlank(c)) break;
    line[i - 1] = '\0';
  }
  return line;
}

ByteWordCount CountBytesAndWords(std::string_view text) {
  ByteWordCount count;
  count.bytes = text.size();
  unsigned char before = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // A word starts at a byte above 0x20 that is first or follows a byte from 0x01 to 0x20. Bytes
    // from 0x80 up count as word bytes, and a byte after NUL starts no word, so "ab  cd" gives 2.
    if (c > 0x20 && (i == 0 || (before >= 0x01 && before <= 0x20))) ++count.words;
    if (c == '\r') ++count.carriageReturns;
    if (c == '\n') ++count.lineFeeds;
    before = c;
  }
  return count;
}

std::string ByteWordReport(const ByteWordCount& count, bool selection) {
  char report[512];
  const auto n = static_cast<unsigned long long>(count.bytes);
  const auto words = static_cast<unsigned long long>(count.words);
  const auto crs = static_cast<unsigned long long>(count.carriageReturns);
  const auto lfs = static_cast<unsigned long long>(count.lineFeeds);
  if (selection) {
    std::snprintf(report, sizeof report,
                  "Bytes  : %llu \nWords : %llu\n\nCarriage Returns    : %llu\nLine Feeds            "
                  ": %llu\n\n%s",
                  n, words, crs, lfs, "in the selection.");
  } else {
    // Lines are the LF count plus one, so CR-only breaks add no lines here; an empty document has
    // 0.
    const unsigned long long lines = n == 0 ? 0 : lfs + 1;
    std::snprintf(report, sizeof report,
                  "Bytes  : %llu \nWords : %llu\n\nLines(unwrapped) : %llu\n\nCarriage Returns    : "
                  "%llu\nLine Feeds            : %llu\n\n%s",
                  n, words, lines, crs, lfs, "in the whole document.");
  }
  return report;
}

template <class Char>
std::optional<std::basic_string<Char>> StripElementOf(std::basic_string_view<Char> s) {
  using View = std::basic_string_view<Char>;
  static constexpr Char kCloseTag[] = {Char('<'), Char('/')};
  // The element spans from the first '<' to the last '>', and the text outside it is kept as head
  // and tail.
  const size_t first = s.find('<');
  const size_t last = s.rfind('>');
  if (first == View::npos || last == View::npos || last < first)
    return std::nullopt;
  const View head = s.substr(0, first);
  const View tail = s.substr(last + 1);
  const View core = s.substr(first, last - first + 1);
  // Positions below count from 1, as the core's first "<" is position 1.
  const size_t m = core.size();
  if (m < 6) return std::nullopt;
  const size_t closeAt = core.find('>', 1);  // index of the opening tag's ">"
  if (closeAt == View::npos) return std::nullopt;
  const size_t j = closeAt + 1;
  // At least three units must follow the opening tag's '>'.
  if (j > m - 3) return std::nullopt;
  if (core.substr(1, j - 1).find('<') != View::npos) return std::nullopt;
  // The name runs from position 2 to the first blank inside the opening tag (from position 3 on).
  size_t nameEnd = closeAt;
  const size_t blank = core.find(' ', 2);
  if (blank != View::npos && blank < closeAt) nameEnd = blank;
  const View name = core.substr(1, nameEnd - 1);
  const size_t k = core.rfind(View(kCloseTag, 2));  // index of the last closing-tag start
  if (k == View::npos || k < 1) return std::nullopt;
  // The name must sit just before the core's final '>', as in "</b>".
  if (name.size() > m - 1 || core.substr(m - 1 - name.size(), name.size()) != name)
    return std::nullopt;
  // For "x<b>hi</b>y" the core is "<b>hi</b>", closeAt is 2, the name is "b" and k is 5, so the
  // result is "x" + "hi" + "y".
  std::basic_string<Char> result(head);
  if (k > closeAt) result.append(core.substr(closeAt + 1, k - closeAt - 1));
  result.append(tail);
  return result;
}

size_t LineStart(std::string_view text, size_t position) { return LineStartOf(text, position); }
size_t LineStart(std::wstring_view text, size_t position) { return LineStartOf(text, position); }
size_t LineEnd(std::string_view text, size_t position) { return LineEndOf(text, position); }
size_t LineEnd(std::wstring_view text, size_t position) { return LineEndOf(text, position); }
size_t LineNumber(std::string_view text, size_t position) { return LineNumberOf(text, position); }
size_t LineNumber(std::wstring_view text, size_t position) { return LineNumberOf(text, position); }
size_t StartOfLine(std::string_view text, size_t number) { return StartOfLineOf(text, number); }
size_t StartOfLine(std::wstring_view text, size_t number) { return StartOfLineOf(text, number); }

std::optional<std::string> StripOutermostElement(std::string_view selection) {
  return StripElementOf(selection);
}
std::optional<std::wstring> StripOutermostElement(std::wstring_view selection) {
  return StripElementOf(selection);
}

namespace {

constexpr unsigned char kStandInStart = 0x01;
constexpr unsigned char kStandInEnd = 0x02;
// A number is written as one byte per hex digit, 0x10 plus the digit, between kStandInStart and
// kStandInEnd.
constexpr unsigned char kStandInDigit = 0x10;

// The bytes that stand-ins are made of: a text's own byte of these goes as a stand-in too.
bool IsStandInByte(int byte) {
  // NUL and 0x09 to 0x0D (tab, LF, VT, FF, CR) are left out and pass through as themselves. The
  // digit bytes are inside the set, so a text's own byte of that kind cannot be read as a digit.
  return (byte >= 0x01 && byte <= 0x08) || (byte >= 0x0E && byte <= 0x1F);
}

}  // namespace

ByteStandIns ToBytes(std::wstring_view text, const std::function<int(wchar_t)>& byteOf) {
  ByteStandIns out;
  out.bytes.reserve(text.size());
  for (const wchar_t unit : text) {
    const int byte = byteOf(unit);
    // A negative byteOf result, or a byte inside the set, is kept in units and written as a
    // numbered sequence instead.
    if (byte >= 0 && !IsStandInByte(byte)) {
      out.bytes.push_back(static_cast<char>(byte));
      continue;
    }
    const size_t number = out.units.size();
    out.units.push_back(unit);
    out.bytes.push_back(static_cast<char>(kStandInStart));
    int shift = 0;
    // Finds the highest nonzero hex digit, so the number is written with no leading zeros but at
    // least one digit: 0 gives 01 10 02, and 26 gives 01 11 1A 02.
    while (shift + 4 < static_cast<int>(sizeof(size_t) * 8) && (number >> (shift + 4)) != 0)
      shift += 4;
    for (; shift >= 0; shift -= 4)
      out.bytes.push_back(static_cast<char>(kStandInDigit + ((number >> shift) & 0xF)));
    out.bytes.push_back(static_cast<char>(kStandInEnd));
  }
  return out;
}

std::wstring FromBytes(std::string_view bytes, const ByteStandIns& standIns,
                       const std::function<wchar_t(unsigned char)>& unitOf) {
  std::wstring out;
  out.reserve(bytes.size());
  for (size_t at = 0; at < bytes.size(); ++at) {
    const auto byte = static_cast<unsigned char>(bytes[at]);
    if (!IsStandInByte(byte)) {
      out.push_back(unitOf(byte));
      continue;
    }
    // Any other byte of the set, such as a stray digit or end byte, is dropped.
    if (byte != kStandInStart) continue;
    size_t number = 0;
    size_t end = at + 1;
    while (end < bytes.size() && static_cast<unsigned char>(bytes[end]) >= kStandInDigit &&
           static_cast<unsigned char>(bytes[end]) <= kStandInDigit + 0xF)
      number = number * 16 + (static_cast<unsigned char>(bytes[end++]) - kStandInDigit);
    // A sequence counts only with at least one digit and kStandInEnd right after it.
    const bool whole = end > at + 1 && end < bytes.size() &&
                       static_cast<unsigned char>(bytes[end]) == kStandInEnd;
    if (whole && number < standIns.units.size()) {
      out.push_back(standIns.units[number]);
      at = end;
    } else {
      // A broken or out-of-range sequence is dropped: at moves to the last digit, so the loop
      // resumes at the byte after the digits.
      at = end - 1;
    }
  }
  return out;
}

}  // namespace line_text
