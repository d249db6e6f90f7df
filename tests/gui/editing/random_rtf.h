// Random formatted RTF documents from a seed, for comparing the editor's ways of changing a rich
// text with the control's own: the same seed gives the same document on every machine (the
// generator is a fixed one, not the standard library's distributions).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace random_rtf {

// A small fixed pseudo-random generator (splitmix64).
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}
  uint64_t Next();
  // A number in [0, count).
  int Below(int count);
  // A number in [low, high].
  int Between(int low, int high) { return low + Below(high - low + 1); }
  bool Chance(int percent) { return Below(100) < percent; }
  template <typename T>
  const T& Pick(const std::vector<T>& items) {
    return items[static_cast<size_t>(Below(static_cast<int>(items.size())))];
  }

 private:
  uint64_t state_;
};

struct Document {
  std::string rtf;
  // What it holds, for the cases that depend on it.
  bool japaneseFont = false;
  bool tables = false;
  // Paragraphs of about the size of the editor's pieces of 16 KB.
  bool pieceSizedParagraph = false;
};

// A document of random paragraphs with random character and paragraph formats: fonts with
// charsets (a Japanese font with Shift-JIS text sometimes), colours with explicit black beside
// the automatic colour, characters written as \'hh, as \uN after \uc0, \uc1 or \uc2 (characters
// outside the code page, surrogate pairs, wide blanks, letters that look like ASCII ones),
// escaped braces and backslashes, nested groups, {\*\ destinations, \tab, \line, blanks at line
// starts and ends, words that match control words, sometimes tables with padded cells and
// paragraphs around 16 KB; with `pictures`, small pictures that the control draws now and then.
// Its text is about `size` characters (more with a long paragraph).
Document Generate(uint64_t seed, int size = 16000, bool pictures = false);

// Words that the text holds often, for a search to find.
const std::vector<std::string>& SearchWords();

}  // namespace random_rtf
