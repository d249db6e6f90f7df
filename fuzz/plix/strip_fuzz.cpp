// Fuzzes the HTML strip routine against a plain byte-by-byte model of its rules. Input bytes from
// F0 up stand for pieces of HTML (tag and comment openers, entity names, line breaks), so that
// runs quickly build overlapping tags, comments and entities; every other byte stands for itself.
// (Bytes from 0x80 up all act alike in the routine, so giving up these sixteen costs nothing.)
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/plix/fuzz_checks.h"

namespace {

constexpr std::string_view kPieces[16] = {
    "<b",  "<BR>", "<P>", "</p>", "<!--", "-->",  "&",  "&amp;",
    "&#0", "&#1",  ";",   ">",    "\r\n", "nbsp", "lt", "#",
};

std::string Expand(const std::uint8_t* data, std::size_t size) {
  std::string text;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] >= 0xF0) {
      text += kPieces[data[i] - 0xF0];
    } else {
      text += static_cast<char>(data[i]);
    }
  }
  return text;
}

// The replacement for an entity name, or null when it stays: each ending tried in turn, "?"
// standing for any one byte and "#0" for "#".
const char* EntityReplacement(const std::string& name) {
  static const std::pair<std::string, const char*> kEndings[] = {
      {"nbsp", " "},  {"amp", "&"},   {"quot", "\""}, {"copy", "(C)"}, {"lt", "<"},
      {"gt", ">"},    {"#39", "'"},   {"#34", "\""},  {"#3?", "&"},    {"#145", "'"},
      {"#146", "'"},  {"#147", "\""}, {"#148", "\""}, {"#150", "-"},   {"#151", "--"},
      {"#152", "\""}, {"#155", ">"},  {"#15?", ""},   {"#169", "(C)"}, {"#180", "'"},
      {"#60", "<"},   {"#62", ">"},   {"#6?", ""},    {"#139", "<"},
  };
  const auto ends_with = [&name](const std::string& ending) {
    if (name.size() < ending.size()) return false;
    for (std::size_t k = 0; k < ending.size(); ++k) {
      const char expected = ending[k];
      const char actual = name[name.size() - ending.size() + k];
      if (expected != '?' && expected != actual) return false;
    }
    return true;
  };
  for (const auto& [ending, replacement] : kEndings) {
    if (ends_with(ending)) return replacement;
    if (ending[0] == '#' && ends_with("#0" + ending.substr(1))) return replacement;
  }
  return nullptr;
}

// The rules one byte at a time, on a growing string.
std::string Model(const std::string& in) {
  std::string out(in.size() + 1, '\0');
  std::size_t o = 0, tag = 0, comment = 0, entity = 0;
  bool in_tag = false, in_comment = false, in_entity = false;
  const auto at = [&in](std::size_t k) -> unsigned char {
    return k < in.size() ? static_cast<unsigned char>(in[k]) : 0;
  };
  for (std::size_t i = 0; i < in.size(); ++i) {
    const unsigned char c = at(i), next = at(i + 1);
    const unsigned char prev1 = i >= 1 ? at(i - 1) : 0, prev2 = i >= 2 ? at(i - 2) : 0;
    out[o] = static_cast<char>(c);
    if (c == '<' && next) {
      tag = o;
      if ((next | 0x20) >= 'a' && (next | 0x20) <= 'z') in_tag = true;
      if (next == '/' || next == '!') in_tag = true;
      if (i + 3 < in.size() && in.compare(i + 1, 3, "!--") == 0) {
        comment = o;
        in_comment = true;
      }
    }
    if (c == '&' && next) {
      entity = o;
      in_entity = true;
    }
    ++o;
    if (c == '>') {
      if (in_tag) {
        o = tag;
        const bool line_end_next = next == '\r' || next == '\n';
        const bool line_end_before = o > 0 && (out[o - 1] == '\r' || out[o - 1] == '\n');
        if ((prev1 | 0x20) == 'r' && (prev2 | 0x20) == 'b' && !line_end_next && o > 0 &&
            !line_end_before) {
          out.replace(o, 2, "\r\n");
          o += 2;
        }
        if ((prev1 | 0x20) == 'p') {
          out.replace(o, 2, "\r\n");
          o += 2;
        }
        in_tag = false;
      }
      if (in_comment && prev1 == '-' && prev2 == '-') {
        o = comment;
        in_comment = false;
      }
    }
    if (c == ';' && in_entity) {
      in_entity = false;
      const std::size_t semicolon = o - 1;
      if (entity < semicolon) {
        const std::string name = out.substr(entity + 1, semicolon - entity - 1);
        if (const char* replacement = EntityReplacement(name)) {
          const std::string_view text(replacement);
          out.replace(entity, text.size(), text);
          o = entity + text.size();
        }
      }
    }
  }
  return out.substr(0, o);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string source = Expand(data, size);
  plix_fuzz::Require(plix_fuzz::Copy(vokStripHTMLTags, source) == Model(source));
  return 0;
}
