// The text routines of plix.dll: case conversion in place, trimming and HTML stripping into a
// caller's buffer. Every routine makes one pass and touches only the bytes it was given: the NUL
// that follows a text is the caller's, and the routines take "the byte after the text" to be NUL
// without reading it.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "plix/plix.h"

namespace {

constexpr unsigned char kCr = '\r';
constexpr unsigned char kLf = '\n';

// The byte tests answer 1 or 0 as unsigned numbers rather than as bool, so that the loops built on
// them stay free of branches and the compiler can vectorise them.
constexpr unsigned IsUpper(unsigned char c) { return static_cast<unsigned char>(c - 'A') < 26u; }
constexpr unsigned IsLower(unsigned char c) { return static_cast<unsigned char>(c - 'a') < 26u; }
// Only the ASCII letters count; every byte from 0x80 up is a non-letter.
constexpr unsigned IsLetter(unsigned char c) {
  return static_cast<unsigned char>((c | 0x20) - 'a') < 26u;
}
constexpr bool IsLineBreak(unsigned char c) { return c == kCr || c == kLf; }
// Control characters and the space, but not CR and LF, which end lines.
constexpr bool IsBlank(unsigned char c) { return c <= 0x20 && !IsLineBreak(c); }

// Flipping bit 5 switches the case of an ASCII letter.
constexpr unsigned char FlipCaseIf(unsigned char c, unsigned flip) {
  return static_cast<unsigned char>(c ^ (flip << 5));
}
constexpr unsigned char ToUpper(unsigned char c) { return FlipCaseIf(c, IsLower(c)); }
constexpr unsigned char ToLower(unsigned char c) { return FlipCaseIf(c, IsUpper(c)); }
constexpr unsigned char InvertLetter(unsigned char c) { return FlipCaseIf(c, IsLetter(c)); }

unsigned char* Bytes(char* text) { return reinterpret_cast<unsigned char*>(text); }
const unsigned char* Bytes(const char* text) {
  return reinterpret_cast<const unsigned char*>(text);
}

// The byte `c` of a capitalized text when `before` is the byte in front of it: lower case after a
// letter, "'" or "-", else upper case.
constexpr unsigned char Capitalized(unsigned char before, unsigned char c) {
  const unsigned in_word = IsLetter(before) | (before == '\'') | (before == '-');
  return FlipCaseIf(c, (in_word & IsUpper(c)) | (~in_word & IsLower(c) & 1u));
}

// Applies `convert` to every byte of the text.
template <unsigned char (*convert)(unsigned char)>
void ConvertInPlace(char* text, std::uint32_t length) {
  unsigned char* bytes = Bytes(text);
  for (std::uint32_t i = 0; i < length; ++i) bytes[i] = convert(bytes[i]);
}

// Word-at-a-time scanning. The copying routines look at a machine word of text at once to find the
// next byte that needs their byte-by-byte rules, and copy the bytes before it as a whole. Byte k of
// a loaded word is its bits 8k to 8k + 7.
static_assert(std::endian::native == std::endian::little, "words are read as little-endian");
using Word = std::uintptr_t;
constexpr std::uint32_t kWordSize = sizeof(Word);
constexpr Word kOnes = ~Word{0} / 0xFF;  // 01 in every byte
constexpr Word kHighBits = kOnes * 0x80;

Word LoadWord(const unsigned char* bytes) {
  Word word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

void StoreWord(unsigned char* bytes, Word word) { std::memcpy(bytes, &word, sizeof word); }

// Marks (with its high bit) every byte of `word` equal to `c`. A byte above a true match may be
// marked falsely, so only the lowest mark counts.
constexpr Word BytesEqualTo(Word word, unsigned char c) {
  const Word x = word ^ (kOnes * c);
  return (x - kOnes) & ~x & kHighBits;
}

// The number of bytes before the lowest mark, or the word size when nothing is marked.
std::uint32_t BytesBeforeMark(Word marks) {
  return marks ? static_cast<std::uint32_t>(std::countr_zero(marks)) / 8 : kWordSize;
}

enum class Trim { kLead, kTrail, kBoth };

// The output length once the blanks at the end of the `length` bytes written are taken back. The
// line end or non-blank byte before them, or the start of the output, stops it.
std::uint32_t WithoutTrailingBlanks(const unsigned char* out, std::uint32_t length) {
  while (length > 0 && IsBlank(out[length - 1])) --length;
  return length;
}

// One pass of the trim rules. Blanks that lead a line are never written. Every other byte is
// written, and a line end (or the end of the text) takes back the blank run written before it.
template <Trim kMode>
char* TrimLines(const char* source, std::uint32_t length, char* target,
                std::int32_t* targetLength) {
  constexpr bool kDropLeading = kMode != Trim::kTrail;
  constexpr bool kDropTrailing = kMode != Trim::kLead;
  const unsigned char* in = Bytes(source);
  unsigned char* out = Bytes(target);
  std::uint32_t i = 0, o = 0;
  bool line_start = true;  // no byte of the current line has been written yet
  while (i < length) {
    if (!kDropLeading || !line_start) {
      // Whole words are written as they are up to the next line end.
      while (length - i >= kWordSize) {
        const Word word = LoadWord(in + i);
        StoreWord(out + o, word);
        const Word breaks = BytesEqualTo(word, kCr) | BytesEqualTo(word, kLf);
        if (breaks != 0) {
          const std::uint32_t run = BytesBeforeMark(breaks);
          i += run;
          o += run;
          break;
        }
        i += kWordSize;
        o += kWordSize;
      }
      if (i == length) break;
    }
    const unsigned char c = in[i++];
    if (IsLineBreak(c)) {
      if (kDropTrailing) o = WithoutTrailingBlanks(out, o);
      line_start = true;
    } else if (!IsBlank(c)) {
      line_start = false;
    } else if (kDropLeading && line_start) {
      continue;
    }
    out[o++] = c;
  }
  // The end of the text is a line end too.
  if (kDropTrailing) o = WithoutTrailingBlanks(out, o);
  out[o] = '\0';
  *targetLength = static_cast<std::int32_t>(o);
  return target;
}

// An entity ending of the strip routine. With `any_byte_after` the ending is `ending` followed by
// one byte of any value.
struct EntityEnding {
  std::string_view ending;
  bool any_byte_after;
  std::string_view replacement;
};

// The endings are tried in the order of these two tables, the names before the numbers; so the
// exact numbers win over the "any byte after" ones below them.
constexpr EntityEnding kNamedEndings[] = {
    {"nbsp", false, " "},   {"amp", false, "&"}, {"quot", false, "\""},
    {"copy", false, "(C)"}, {"lt", false, "<"},  {"gt", false, ">"},
};

// Numeric endings, written without the "#" in front of them.
constexpr EntityEnding kNumberEndings[] = {
    {"39", false, "'"},    {"34", false, "\""},  {"3", true, "&"},     {"145", false, "'"},
    {"146", false, "'"},   {"147", false, "\""}, {"148", false, "\""}, {"150", false, "-"},
    {"151", false, "--"},  {"152", false, "\""}, {"155", false, ">"},  {"15", true, ""},
    {"169", false, "(C)"}, {"180", false, "'"},  {"60", false, "<"},   {"62", false, ">"},
    {"6", true, ""},       {"139", false, "<"},
};

// Whether `name` ends with the entry's ending, bytes compared exactly; then `stem` is the part of
// the name before the ending. A name shorter than the ending does not match.
bool EndsWith(std::string_view name, const EntityEnding& entry, std::string_view& stem) {
  const std::size_t size = entry.ending.size() + (entry.any_byte_after ? 1 : 0);
  if (name.size() < size) return false;
  stem = name.substr(0, name.size() - size);
  return name.substr(stem.size(), entry.ending.size()) == entry.ending;
}

// The replacement of the entity whose name is `name`, or null when it stays as it is.
const EntityEnding* FindEntity(std::string_view name) {
  std::string_view stem;
  for (const EntityEnding& entry : kNamedEndings) {
    if (EndsWith(name, entry, stem)) return &entry;
  }
  // Every numeric ending needs a "#" at least two bytes from the end.
  if (name.size() < 3 || name.substr(0, name.size() - 2).find('#') == std::string_view::npos) {
    return nullptr;
  }
  for (const EntityEnding& entry : kNumberEndings) {
    // "#0" may stand for "#", so "#039" counts as "#39".
    if (EndsWith(name, entry, stem) && (stem.ends_with('#') || stem.ends_with("#0"))) {
      return &entry;
    }
  }
  return nullptr;
}

}  // namespace

void PLIX_CALL vokUpperCase(char* text, std::uint32_t length) {
  ConvertInPlace<ToUpper>(text, length);
}

void PLIX_CALL vokLowerCase(char* text, std::uint32_t length) {
  ConvertInPlace<ToLower>(text, length);
}

void PLIX_CALL vokInvertCase(char* text, std::uint32_t length) {
  ConvertInPlace<InvertLetter>(text, length);
}

// The rule works position by position: a capital after a letter, "'" or "-" is lowered, and a
// small letter after any other byte is raised (a letter after "-" is first raised, then lowered
// again). Whether a byte is a letter, "'" or "-" does not change with its case, so each byte's
// result depends only on the byte before it as the caller gave it (see Capitalized).
void PLIX_CALL vokCapitalize(char* text, std::uint32_t length) {
  unsigned char* bytes = Bytes(text);
  // The results of a block go to a buffer of their own first, so that the bytes they depend on
  // are still the caller's and the compiler can vectorise the loop.
  constexpr std::uint32_t kBlock = 256;
  unsigned char results[kBlock];
  unsigned char before_block = ' ';  // nothing before the first byte counts like a blank
  for (std::uint32_t start = 0; start < length; start += kBlock) {
    unsigned char* block = bytes + start;
    const std::uint32_t count = std::min(kBlock, length - start);
    results[0] = Capitalized(before_block, block[0]);
    for (std::uint32_t k = 1; k < count; ++k) results[k] = Capitalized(block[k - 1], block[k]);
    before_block = block[count - 1];
    std::memcpy(block, results, count);
  }
}

char* PLIX_CALL vokTrimTrailText(const char* source, std::uint32_t length, char* target,
                                 std::int32_t* targetLength) {
  return TrimLines<Trim::kTrail>(source, length, target, targetLength);
}

char* PLIX_CALL vokTrimLeadText(const char* source, std::uint32_t length, char* target,
                                std::int32_t* targetLength) {
  return TrimLines<Trim::kLead>(source, length, target, targetLength);
}

char* PLIX_CALL vokTrimBothText(const char* source, std::uint32_t length, char* target,
                                std::int32_t* targetLength) {
  return TrimLines<Trim::kBoth>(source, length, target, targetLength);
}

// Copies the source while taking tags, comments and entities out again: each byte is written
// first, and a closing ">" or ";" moves the output back to where the tag, comment or entity began.
// The output only moves to positions it held before, and the two bytes of a line break stand in for
// a tag of at least three, so the result is never longer than the source.
char* PLIX_CALL vokStripHTMLTags(const char* source, std::uint32_t length, char* target,
                                 std::int32_t* targetLength) {
  const unsigned char* in = Bytes(source);
  unsigned char* out = Bytes(target);
  std::uint32_t o = 0;
  std::uint32_t tag_start = 0, comment_start = 0, entity_start = 0;
  bool in_tag = false, in_comment = false, in_entity = false;
  std::uint32_t i = 0;
  while (i < length) {
    if (length - i >= kWordSize) {
      // Only "<" and "&" always act, ">" only in a tag or comment and ";" only in an entity; the
      // bytes before the first that acts are written as they are.
      const Word word = LoadWord(in + i);
      Word marks = BytesEqualTo(word, '<') | BytesEqualTo(word, '&');
      if (in_tag || in_comment) marks |= BytesEqualTo(word, '>');
      if (in_entity) marks |= BytesEqualTo(word, ';');
      // The common case advances by a constant, so the next load need not wait for this one.
      if (marks == 0) {
        StoreWord(out + o, word);
        i += kWordSize;
        o += kWordSize;
        continue;
      }
      const std::uint32_t run = BytesBeforeMark(marks);
      // Storing the whole word writes the bytes after the one that acts ahead of their turn; the
      // byte-by-byte writes normally pass over them again before they count. Not so when an entity
      // removed from inside an open tag or comment has taken the output back before the tag's or
      // comment's start: its ">" moves the output forward to that start again, and the bytes
      // written up to there before belong to the result, so then only the bytes before the mark
      // are written.
      const bool keep_ahead = (in_tag && tag_start > o) || (in_comment && comment_start > o);
      if (keep_ahead) {
        std::memcpy(out + o, in + i, run);
      } else {
        StoreWord(out + o, word);
      }
      i += run;
      o += run;
    }
    const unsigned char c = in[i];
    const unsigned char next = i + 1 < length ? in[i + 1] : 0;
    out[o] = c;
    switch (c) {
      case '<':
        if (next != 0) {
          tag_start = o;
          if (IsLetter(next) || next == '/' || next == '!') in_tag = true;
          if (i + 3 < length && next == '!' && in[i + 2] == '-' && in[i + 3] == '-') {
            comment_start = o;
            in_comment = true;
          }
        }
        ++o;
        break;
      case '&':
        if (next != 0) {
          entity_start = o;
          in_entity = true;
        }
        ++o;
        break;
      case '>': {
        ++o;
        // Both exist whenever a tag or comment is open, which takes at least two bytes before.
        const unsigned char prev1 = i >= 1 ? in[i - 1] : 0;
        const unsigned char prev2 = i >= 2 ? in[i - 2] : 0;
        if (in_tag) {
          o = tag_start;
          const bool br = (prev1 == 'R' || prev1 == 'r') && (prev2 == 'B' || prev2 == 'b');
          if (br && !IsLineBreak(next) && o > 0 && !IsLineBreak(out[o - 1])) {
            out[o++] = kCr;
            out[o++] = kLf;
          }
          if (prev1 == 'P' || prev1 == 'p') {
            out[o++] = kCr;
            out[o++] = kLf;
          }
          in_tag = false;
        }
        if (in_comment && prev1 == '-' && prev2 == '-') {
          o = comment_start;
          in_comment = false;
        }
        break;
      }
      case ';':
        if (in_entity) {
          in_entity = false;
          // A tag or comment that began before the "&" and closed after it has moved the output
          // back before the entity's start; then there is no name and nothing to replace.
          if (entity_start < o) {
            const std::string_view name(target + entity_start + 1, o - entity_start - 1);
            if (const EntityEnding* entity = FindEntity(name)) {
              std::memcpy(out + entity_start, entity->replacement.data(),
                          entity->replacement.size());
              o = entity_start + static_cast<std::uint32_t>(entity->replacement.size());
              break;
            }
          }
        }
        ++o;
        break;
      default:
        ++o;
        break;
    }
    ++i;
  }
  out[o] = '\0';
  *targetLength = static_cast<std::int32_t>(o);
  return target;
}
