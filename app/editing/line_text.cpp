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
  Stepper(size_t total, const Progress& progress)
      : total_(total), step_(total / 20), progress_(total > kProgressThreshold ? &progress : nullptr) {
    if (progress_ && !*progress_) progress_ = nullptr;
  }
  void At(size_t index) const {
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
class Sink {
 public:
  explicit Sink(std::string* out) : out_(out) {}
  void Put(char c) {
    if (out_) out_->push_back(c);
    ++size_;
  }
  void Put(std::string_view s) {
    if (out_) out_->append(s);
    size_ += s.size();
  }
  uint64_t Size() const { return size_; }

 private:
  std::string* out_;
  uint64_t size_ = 0;
};

void Prefix(std::string_view text, std::string_view prefix, bool blankLinesToo, Sink& sink,
            const Stepper* stepper) {
  const size_t n = text.size();
  size_t i = 0;
  const bool hasLineFeed = text.find('\n') != std::string_view::npos;
  // An empty first line gets no prefix; the byte that ends it goes through the loop, so that the
  // line after a lone first LF gets its prefix too.
  if (blankLinesToo || !hasLineFeed || (text[0] != '\r' && text[0] != '\n')) sink.Put(prefix);
  for (; i < n; ++i) {
    sink.Put(text[i]);
    if (text[i] == '\n') {
      const bool emptyLine = i + 1 == n || text[i + 1] == '\r' || text[i + 1] == '\n';
      if (blankLinesToo || !emptyLine) sink.Put(prefix);
    }
    if (stepper) stepper->At(i);
  }
}

void Suffix(std::string_view text, std::string_view suffix, bool blankLinesToo, Sink& sink,
            const Stepper* stepper) {
  const size_t n = text.size();
  if (n == 0) {
    sink.Put(suffix);
    return;
  }
  sink.Put(text[0]);
  size_t i = 1;
  while (i < n && text[i] != '\r' && text[i] != '\n') sink.Put(text[i++]);
  for (; i <= n; ++i) {
    const bool afterLineFeed = text[i - 1] == '\n';
    if (i == n || text[i] == '\r') {
      if (blankLinesToo || !afterLineFeed) sink.Put(suffix);
      if (i < n) sink.Put('\r');
    } else if (text[i] == '\n') {
      if (text[i - 1] != '\r' && (blankLinesToo || !afterLineFeed)) sink.Put(suffix);
      sink.Put('\n');
    } else {
      sink.Put(text[i]);
    }
    if (stepper && i < n) stepper->At(i);
  }
}

using Engine = void (*)(std::string_view, std::string_view, bool, Sink&, const Stepper*);

std::optional<std::string> Build(Engine engine, std::string_view text, std::string_view affix,
                                 bool blankLinesToo, uint64_t limit, const Progress& progress) {
  Sink counter(nullptr);
  engine(text, affix, blankLinesToo, counter, nullptr);
  if (counter.Size() > limit || counter.Size() >= std::string().max_size()) return std::nullopt;
  try {
    std::string result;
    result.reserve(static_cast<size_t>(counter.Size()));
    Sink writer(&result);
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

size_t LineStart(std::string_view text, size_t position) {
  position = std::min(position, text.size());
  while (position > 0 && text[position - 1] != '\n' && text[position - 1] != '\r') --position;
  return position;
}

size_t LineEnd(std::string_view text, size_t position) {
  position = std::min(position, text.size());
  // A position between the CR and the LF of one break belongs to the line before.
  if (position > 0 && position < text.size() && text[position - 1] == '\r' && text[position] == '\n')
    return position - 1;
  while (position < text.size() && text[position] != '\n' && text[position] != '\r') ++position;
  return position;
}

size_t LineNumber(std::string_view text, size_t position) {
  position = std::min(position, text.size());
  size_t number = 0;
  for (size_t i = 0; i < position; ++i) {
    if (text[i] == '\n') ++number;
    else if (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')) ++number;
  }
  return number;
}

size_t StartOfLine(std::string_view text, size_t number) {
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
  const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
  std::vector<edit_text::TextChange> cuts;
  for (const std::string_view line : SplitLines(text)) {
    const auto at = static_cast<size_t>(line.data() - text.data());
    size_t begin = 0, end = line.size();
    if (trailing)
      while (end > 0 && blank(line[end - 1])) --end;
    if (leading)
      while (begin < end && blank(line[begin])) ++begin;
    if (begin > 0) cuts.push_back({at, begin, {}});
    if (end < line.size()) cuts.push_back({at + end, line.size() - end, {}});
  }
  return cuts;
}

std::optional<std::string> PrefixLines(std::string_view text, std::string_view prefix,
                                       bool blankLinesToo, uint64_t limit,
                                       const Progress& progress) {
  return Build(Prefix, text, prefix, blankLinesToo, limit, progress);
}

std::optional<std::string> SuffixLines(std::string_view text, std::string_view suffix,
                                       bool blankLinesToo, uint64_t limit,
                                       const Progress& progress) {
  return Build(Suffix, text, suffix, blankLinesToo, limit, progress);
}

bool IsTrailingBlank(unsigned char c) { return c == '\t' || c == '\v' || c == '\f' || c == ' '; }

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
    const unsigned long long lines = n == 0 ? 0 : lfs + 1;
    std::snprintf(report, sizeof report,
                  "Bytes  : %llu \nWords : %llu\n\nLines(unwrapped) : %llu\n\nCarriage Returns    : "
                  "%llu\nLine Feeds            : %llu\n\n%s",
                  n, words, lines, crs, lfs, "in the whole document.");
  }
  return report;
}

std::optional<std::string> StripOutermostElement(std::string_view s) {
  const size_t first = s.find('<');
  const size_t last = s.rfind('>');
  if (first == std::string_view::npos || last == std::string_view::npos || last < first)
    return std::nullopt;
  const std::string_view head = s.substr(0, first);
  const std::string_view tail = s.substr(last + 1);
  const std::string_view core = s.substr(first, last - first + 1);
  // Positions below count from 1, as the core's first "<" is position 1.
  const size_t m = core.size();
  if (m < 6) return std::nullopt;
  const size_t closeAt = core.find('>', 1);  // index of the opening tag's ">"
  if (closeAt == std::string_view::npos) return std::nullopt;
  const size_t j = closeAt + 1;
  if (j > m - 3) return std::nullopt;
  if (core.substr(1, j - 1).find('<') != std::string_view::npos) return std::nullopt;
  // The name runs from position 2 to the first blank inside the opening tag (from position 3 on).
  size_t nameEnd = closeAt;
  const size_t blank = core.find(' ', 2);
  if (blank != std::string_view::npos && blank < closeAt) nameEnd = blank;
  const std::string_view name = core.substr(1, nameEnd - 1);
  const size_t k = core.rfind("</");  // index of the last closing-tag start
  if (k == std::string_view::npos || k < 1) return std::nullopt;
  if (name.size() > m - 1 || core.substr(m - 1 - name.size(), name.size()) != name)
    return std::nullopt;
  std::string result(head);
  if (k > closeAt) result.append(core.substr(closeAt + 1, k - closeAt - 1));
  result.append(tail);
  return result;
}

}  // namespace line_text
