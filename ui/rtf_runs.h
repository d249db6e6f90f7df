// The characters of a text and the formats of each, stretch by stretch, as the format reader
// (rtf_formats::Read) gives them: what two texts are compared by, character by character.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rtf_formats {

// The character that stands for a line break ("\line") in a text read with its line breaks.
inline constexpr char kLineBreakCharacter = '\v';
inline constexpr std::string_view kLineBreak{&kLineBreakCharacter, 1};
// And the one that stands for a picture, in a text read with its pictures.
inline constexpr char kPictureCharacter = '\x01';
inline constexpr std::string_view kPicture{&kPictureCharacter, 1};
// Both: the characters whose formats the control's writer does not write.
inline constexpr char kUnwrittenArray[] = {kLineBreakCharacter, kPictureCharacter};
inline constexpr std::string_view kUnwrittenCharacters{kUnwrittenArray, 2};

// A stretch of characters that share one character format and one paragraph format. A format is
// a canonical text: two stretches look alike exactly when their texts are equal.
struct Run {
  size_t length = 0;
  std::string character;
  std::string paragraph;
  bool operator==(const Run&) const = default;
};

// The characters of a text and their formats, stretch by stretch; neighbours that look alike are
// one stretch.
class Runs {
 public:
  // Characters in these formats; `paragraphMark`: they end a paragraph.
  void Append(std::string_view text, const std::string& character, const std::string& paragraph,
              bool paragraphMark = false);
  // The stretch of `other` from position `from` to `to`.
  void AppendSlice(const Runs& other, size_t from, size_t to);
  // The formats of the character at `position`; nothing past the end.
  const Run* At(size_t position) const;
  size_t Length() const { return text_.size(); }
  const std::string& Text() const { return text_; }
  const std::vector<Run>& All() const { return runs_; }
  // Where the paragraph that holds `position` begins, and where it ends (after its mark).
  size_t ParagraphStart(size_t position) const;
  size_t ParagraphEnd(size_t position) const;
  // Gives every character from `from` to `to` this paragraph format.
  void SetParagraph(size_t from, size_t to, const std::string& paragraph);
  // Gives every character from `from` to `to` the paragraph format that `other` has there.
  void CopyParagraphs(const Runs& other, size_t from, size_t to);
  // Gives every line break (kLineBreak) the character format of the character before it (none
  // at the start), as the control's writer writes one.
  void GiveLineBreaksTheFormatBefore();
  // The same for every picture (kPicture) too: the writer writes no format of either.
  void GiveUnwrittenTheFormatBefore();
  // The data of the picture (kPicture) at `position`: the words and bytes of its "\\pict" group,
  // line ends left out. Two texts that hold pictures differ where their pictures' data differ.
  void NamePicture(size_t position, std::string data);
  // The first position at which the two differ in a character or a format; npos when they are
  // alike.
  size_t FirstDifference(const Runs& other) const;
  bool operator==(const Runs& other) const { return FirstDifference(other) == std::string::npos; }

 private:
  std::vector<Run> runs_;
  std::string text_;
  std::vector<size_t> marks_;  // where each paragraph mark ends
  // The pictures named, by position, in the order of the text.
  std::vector<std::pair<size_t, std::string>> pictures_;

  void GiveTheFormatBefore(std::string_view characters);
};

}  // namespace rtf_formats
