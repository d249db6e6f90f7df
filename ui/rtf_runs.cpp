/*
 * Keeps a text with its formats as runs whose lengths add up to the text's length, plus sorted
 * paragraph-mark ends and named pictures by position. Append merges a new stretch into the last
 * run when both formats match, and every edit is built on that. SetParagraph, CopyParagraphs and
 * GiveTheFormatBefore each rebuild into a fresh Runs through Append, carry the marks and pictures
 * over unchanged, and then replace *this. FirstDifference compares the characters, then the runs
 * in order, then the pictures.
 */
#include "ui/rtf_runs.h"

#include <algorithm>

namespace rtf_formats {

void Runs::Append(std::string_view text, const std::string& character,
                  const std::string& paragraph, bool paragraphMark) {
  // An empty stretch adds nothing, and also drops its paragraph mark.
  if (text.empty()) return;
  text_ += text;
  if (paragraphMark) marks_.push_back(text_.size());
  // Merging keeps alike neighbours as one run, which FirstDifference's run-by-run comparison
  // relies on.
  if (!runs_.empty() && runs_.back().character == character && runs_.back().paragraph == paragraph) {
    runs_.back().length += text.size();
    return;
  }
  runs_.push_back({text.size(), character, paragraph});
}

void Runs::AppendSlice(const Runs& other, size_t from, size_t to) {
  // The range is clamped to other's length, so an empty or inverted range appends nothing.
  to = std::min(to, other.Length());
  if (from >= to) return;
  const size_t shift = text_.size();
  size_t at = 0;
  for (const Run& run : other.runs_) {
    // Example: a run at 10 of length 5, sliced from 12 to 20, gives begin 12 and end 15, so three
    // characters go in.
    const size_t begin = std::max(at, from), end = std::min(at + run.length, to);
    if (begin < end) Append(std::string_view(other.text_).substr(begin, end - begin), run.character,
                            run.paragraph);
    at += run.length;
    if (at >= to) break;
  }
  // Marks strictly after from and at most to: a mark at from ends the paragraph before the slice.
  // Example: mark 15, from 10, shift 100 gives 105.
  for (auto mark = std::upper_bound(other.marks_.begin(), other.marks_.end(), from);
       mark != other.marks_.end() && *mark <= to; ++mark)
    marks_.push_back(shift + *mark - from);
  // Pictures in [from, to), found by binary search, so pictures_ must be in text order.
  for (auto picture = std::lower_bound(other.pictures_.begin(), other.pictures_.end(), from,
                                       [](const auto& named, size_t at) { return named.first < at; });
       picture != other.pictures_.end() && picture->first < to; ++picture)
    pictures_.emplace_back(shift + picture->first - from, picture->second);
}

void Runs::NamePicture(size_t position, std::string data) {
  // Appended without sorting: callers must name pictures in text order.
  pictures_.emplace_back(position, std::move(data));
}

const Run* Runs::At(size_t position) const {
  size_t at = 0;
  for (const Run& run : runs_) {
    // A position at or past Length() falls through to nullptr.
    if (position < at + run.length) return &run;
    at += run.length;
  }
  return nullptr;
}

size_t Runs::ParagraphStart(size_t position) const {
  // With marks 5 and 12, position 5 starts at 5, and position 4 starts at 0.
  const auto after = std::upper_bound(marks_.begin(), marks_.end(), position);
  return after == marks_.begin() ? 0 : *(after - 1);
}

size_t Runs::ParagraphEnd(size_t position) const {
  const auto after = std::upper_bound(marks_.begin(), marks_.end(), position);
  // With marks 5 and 12, position 5 ends at 12, and position 12 ends at Length().
  return after == marks_.end() ? Length() : *after;
}

void Runs::SetParagraph(size_t from, size_t to, const std::string& paragraph) {
  Runs changed;
  size_t at = 0;
  for (const Run& run : runs_) {
    const size_t end = at + run.length;
    // The part before `from`, the part inside, the part after `to`.
    const size_t inBegin = std::clamp(from, at, end), inEnd = std::clamp(to, at, end);
    const std::string_view text(text_);
    // Empty pieces are dropped by Append, and alike pieces merge again.
    changed.Append(text.substr(at, inBegin - at), run.character, run.paragraph);
    changed.Append(text.substr(inBegin, inEnd - inBegin), run.character, paragraph);
    changed.Append(text.substr(inEnd, end - inEnd), run.character, run.paragraph);
    at = end;
  }
  // The text is unchanged, so marks and pictures still hold.
  changed.marks_ = std::move(marks_);
  changed.pictures_ = std::move(pictures_);
  *this = std::move(changed);
}

void Runs::CopyParagraphs(const Runs& other, size_t from, size_t to) {
  // Clamped to both texts, since both are read over the stretch.
  to = std::min({to, Length(), other.Length()});
  if (from >= to) return;
  Runs changed;
  changed.AppendSlice(*this, 0, from);
  // Both texts' runs side by side over the stretch: each piece where neither changes.
  size_t mineAt = 0, theirsAt = 0, mine = 0, theirs = 0;
  while (mineAt + runs_[mine].length <= from) mineAt += runs_[mine++].length;
  while (theirsAt + other.runs_[theirs].length <= from) theirsAt += other.runs_[theirs++].length;
  // Each piece ends at the nearest of to, my run's end and their run's end; it keeps my character
  // format and takes their paragraph format.
  for (size_t at = from; at < to;) {
    const size_t end = std::min({to, mineAt + runs_[mine].length, theirsAt + other.runs_[theirs].length});
    changed.Append(std::string_view(text_).substr(at, end - at), runs_[mine].character,
                   other.runs_[theirs].paragraph);
    at = end;
    // Not advanced at to, so neither index passes its last run.
    if (at == mineAt + runs_[mine].length && at < to) mineAt += runs_[mine++].length;
    if (at == theirsAt + other.runs_[theirs].length && at < to) theirsAt += other.runs_[theirs++].length;
  }
  changed.AppendSlice(*this, to, Length());
  // Replaces the marks AppendSlice copied, since the text itself is unchanged.
  changed.marks_ = marks_;
  changed.pictures_ = pictures_;
  *this = std::move(changed);
}

void Runs::GiveLineBreaksTheFormatBefore() { GiveTheFormatBefore(kLineBreak); }

void Runs::GiveUnwrittenTheFormatBefore() { GiveTheFormatBefore(kUnwrittenCharacters); }

void Runs::GiveTheFormatBefore(std::string_view characters) {
  if (text_.find_first_of(characters) == std::string::npos) return;
  Runs changed;
  std::string before;
  size_t at = 0;
  for (const Run& run : runs_) {
    const size_t end = at + run.length;
    for (size_t from = at; from < end;) {
      // Such a character takes the last ordinary stretch's character format, even across runs; at
      // the very start that format is empty.
      if (characters.find(text_[from]) != std::string_view::npos) {
        changed.Append(std::string_view(text_).substr(from, 1), before, run.paragraph);
        ++from;
        continue;
      }
      // Searched within the run: past it, the search would cross the rest of the text for each.
      const size_t stop =
          std::min(std::string_view(text_).substr(0, end).find_first_of(characters, from), end);
      changed.Append(std::string_view(text_).substr(from, stop - from), run.character, run.paragraph);
      before = run.character;
      from = stop;
    }
    at = end;
  }
  changed.marks_ = std::move(marks_);
  changed.pictures_ = std::move(pictures_);
  *this = std::move(changed);
}

size_t Runs::FirstDifference(const Runs& other) const {
  const size_t common = std::min(Length(), other.Length());
  size_t at = 0;
  while (at < common && text_[at] == other.text_[at]) ++at;
  // When the texts are equal and the same length this is npos; when one is a prefix of the other
  // it is the shorter length.
  size_t difference = at < common || Length() != other.Length() ? at : std::string::npos;
  // The first run that differs, and where it begins.
  size_t position = 0;
  for (size_t i = 0; i < runs_.size() && i < other.runs_.size(); ++i) {
    const Run& mine = runs_[i];
    const Run& theirs = other.runs_[i];
    if (mine.character != theirs.character || mine.paragraph != theirs.paragraph)
      return std::min(difference, position);
    // Example: runs of 4 and 6 at position 10 differ at 14.
    if (mine.length != theirs.length) return std::min(difference, position + std::min(mine.length, theirs.length));
    position += mine.length;
  }
  // Extra runs begin where the shared ones end.
  if (runs_.size() != other.runs_.size()) difference = std::min(difference, position);
  // The first picture whose data differ, or that one of the two does not name.
  for (size_t i = 0; i < std::max(pictures_.size(), other.pictures_.size()); ++i) {
    if (i < pictures_.size() && i < other.pictures_.size() && pictures_[i] == other.pictures_[i]) continue;
    const size_t mine = i < pictures_.size() ? pictures_[i].first : std::string::npos;
    const size_t theirs = i < other.pictures_.size() ? other.pictures_[i].first : std::string::npos;
    // A picture one side lacks counts as npos, so the other side's position wins.
    return std::min({difference, mine, theirs});
  }
  return difference;
}

}  // namespace rtf_formats
