// The formats of a rich text as the rich-edit control writes it: what every character looks like,
// read from the bytes, so that two texts can be compared character by character without a window.
#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/rtf_runs.h"

namespace rtf_formats {

// Control words that give a paragraph its format, and words of the header or of the document as
// a whole; every other word that is no character of the text gives characters their format.
bool IsParagraphWord(std::string_view word);
bool IsDocumentWord(std::string_view word);

// The formats of every character of a rich text that the control wrote (a whole text or a
// selection, EM_STREAMOUT), a paragraph mark counting as the two characters CR LF. What only
// changes how a character is stored and not how it looks does not count (the kind of underline
// of text that is not underlined, the colour value behind automatic colour). As the control reads
// them: a field, and the rest of the group it stands in, is nothing, a page's or section's end a
// paragraph mark. Nothing for what the reader does not follow (a table's cells, a picture, an
// object, a line break, binary data, unbalanced groups).
std::optional<Runs> Read(std::string_view rtf);

// As Read, and line breaks ("\line") too: each a character kLineBreak in the format that the
// reading has reached. The control holds a line break as a blank in a format of its own, which its
// writer does not write (the format of the character before it, when read back) and its reader
// does not always give as the format reached (after "\b\line" the format of the text before);
// comparing texts read so, what a line break looks like does not count.
std::optional<Runs> ReadWithLineBreaks(std::string_view rtf);
// As ReadWithLineBreaks, and pictures too: each (a "\\pict" group, or the picture of a shape in a
// "\\*\\shppict" group, as the control writes one) a character kPicture in the format reached.
// The control holds a picture it can draw as a character of its own, and leaves out one it
// cannot: only a window compared with the text tells which.
std::optional<Runs> ReadWithLineBreaksAndPictures(std::string_view rtf);
// As Read and ReadWithLineBreaks, for a text that the control wrote: pictures too, each a
// character kPicture in the format reached and named by its data (Runs::NamePicture), so that
// two texts differ where a picture does. The control writes only pictures that it holds, which
// it can draw; it writes no picture's format, as it writes no line break's.
std::optional<Runs> ReadWritten(std::string_view rtf);
std::optional<Runs> ReadWrittenWithLineBreaks(std::string_view rtf);
// One of the readings above, for the callers that read texts the same way throughout.
using Reading = std::optional<Runs> (*)(std::string_view rtf);

// Words that the control reads as nothing: marks of the page layout, of columns and of fields
// that the page fills in.
bool IsShownAsNothing(std::string_view word);
// Words that the control reads as a character of their own (joiners, marks of direction).
bool IsMarkCharacter(std::string_view word);

// Where a rich text that the control wrote has the characters whose formats its writer does not
// write: its line breaks ("\line") and its pictures, counted as ReadWrittenWithLineBreaks counts
// characters. The control holds a line break as a blank of its own, which its writer writes with
// no format (as if in the format of the character before it) and its reader puts in the format
// of the place where the reading began; so Read does not follow one. Nothing where the reader
// does not follow the rest.
struct Unwritten {
  std::vector<size_t> at;
  size_t length = 0;  // the characters of the whole text, each line break and picture one
};
std::optional<Unwritten> FindUnwritten(std::string_view rtf);

// A font's family (its pitch and family as a character's format holds them) is no part of a
// format as Read gives it: the control's writer writes none, and its reader gives each character
// the one its font's entry in the table names. The first character in each font (a paragraph
// mark only where the font has no other, no line break; line breaks counted as characters), with
// the family the table names.
struct FontUse {
  long font = 0;
  size_t at = 0;
  unsigned char family = 0;
};
std::optional<std::vector<FontUse>> FirstFontUses(std::string_view rtf);
// The rich text with these families named in its font table (0: none).
std::string WithFontFamilies(std::string_view rtf, const std::map<long, unsigned char>& families);
// Whether the font table of a rich text names any family.
bool NamesFontFamilies(std::string_view rtf);

// The control writes a paragraph's indents wrongly: "\li" with the offset of the lines after
// the first and "\fi" with the first line's indent, where the reader, rightly, takes "\li" for
// the indent of the lines after the first and "\fi" for the first line's indent relative to
// it. Every pass through its writer and reader would shift the indents; this rewrites the
// writer's pair so that the reader gets back the indents that were written.
std::string MendIndents(std::string_view rtf);

// A piece as the control's writer writes it, with words before its first paragraph that bring
// the reader to the plain formats the writer starts from (no effects, automatic colours): the
// reader starts a piece from the formats where it is read in. Empty where the piece has text
// before its first "\pard".
std::optional<std::string> WithPlainStart(std::string_view rtf);
inline constexpr std::string_view kPlainStart = "\\plain\\v0\\nosupersub ";

// The words of the first paragraph of a text the control's writer wrote ("\\pard" and its
// paragraph words, with the blank that ends them); none where the paragraph is numbered (its
// words hold groups that name the writer's fonts) or where the text has none.
std::optional<std::string> FirstParagraphWords(std::string_view rtf);
// The control's writer writes a paragraph's words only where its format differs from the
// paragraph before it in the window, also where that one stands before the piece it writes: a
// piece that begins in or after a paragraph of the same format starts with paragraphs of no
// words of their own, which a reader gives the format where the piece goes in. Where such a
// piece's text begins (before any paragraph's words), the place for the words of its first
// paragraph; none where a paragraph's words come first.
std::optional<size_t> MissingParagraphWordsAt(std::string_view rtf);
// The piece with those words (as FirstParagraphWords gives them) put in there.
std::string WithFirstParagraphWords(std::string_view rtf, std::string_view words);

// How the bytes of a code page stand for characters, for KeepCharacters: the UTF-16 units of
// one character's bytes (empty when the code page is unknown), and whether a byte begins a
// character of two bytes.
struct CodePages {
  std::function<std::u16string(int codePage, std::string_view bytes)> decode;
  std::function<bool(int codePage, unsigned char byte)> isLeadByte;
};

// The code page that a font's character set (\fcharset) writes its text in; 0 for one without
// a code page of its own (the document's \ansicpg then), -1 for none known (symbols).
int CodePageOfCharset(long charset);

// Wine's writer writes a character that the code page of its font lacks as a look-alike byte of
// that code page where there is one (a Greek alpha as "a"), and only the others as "\uN". Given
// the characters that the writer's text stands for, in UTF-16 (`held`: the whole text, or the
// selection it wrote), this writes each character whose bytes stand for another as "\uN" with
// the fallback that "\ucN" asks for. A table's row, which the control holds with a lone CR and
// writes as a paragraph, lines up. The rich text as it is where it does not line up with `held`
// (a picture, what the reader does not follow).
std::string KeepCharacters(std::string_view rtf, std::u16string_view held, const CodePages& pages);

}  // namespace rtf_formats
