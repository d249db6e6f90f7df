// A rich text of lines of six words, each word in its own face (of three), size, weight and colour,
// as word processors write such a text: each word's format inline before it, or each word in a
// group of its own.
#pragma once
#include <string>

namespace testing_support {

// Three faces, then a Japanese, a Greek and a Cyrillic font; three colours after automatic.
inline const std::string kSixWordFonts =
    "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman\\fcharset0 Times New Roman;}"
    "{\\f2\\fmodern\\fcharset0 Courier New;}{\\f3\\fnil\\fcharset128 MS Gothic;}"
    "{\\f4\\fswiss\\fcharset161 Arial Greek;}{\\f5\\fswiss\\fcharset204 Arial Cyr;}}\r\n"
    "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green128\\blue0;\\red0\\green0\\blue255;}\r\n";

// What word processors write among the runs of a line besides words: fields, a line break, a
// picture, the end of a page, a mark of the layout, a joiner.
inline const std::string kSixWordExtras =
    "{\\field{\\*\\fldinst HYPERLINK \"http://example.com/\"}{\\fldrslt {\\ul\\cf3 a link}}}"
    "\\b\\line {\\i x\\field{\\*\\fldinst PAGE}{\\fldrslt 7}} \\page\\chpgn\\zwj "
    "{\\pict\\wmetafile8\\picw100\\pich100\\picwgoal100\\pichgoal100 "
    "0100090000030c00000000000000050000000b0200000000050000000c02640064000300000000000000}";

// `grouped`: each word in a group of its own, else its format written inline before it, after
// `reset`; `inFifthLines` after the third word of every fifth line (a field, a line break).
inline std::string SixWordLines(int lines, bool grouped, const std::string& reset = "\\plain",
                                const std::string& inFifthLines = "") {
  static const char* const kWords[] = {"lorem", "ipsum", "dolor", "sit", "amet", "elit", "sed"};
  std::string body;
  for (int line = 0; line < lines; ++line) {
    for (int word = 0; word < 6; ++word) {
      const std::string format = "\\f" + std::to_string((line + word) % 3) + "\\fs" +
                                 std::to_string(18 + 2 * ((line * 7 + word) % 5)) +
                                 ((line + word) % 2 ? "\\b" : "\\b0") + "\\cf" +
                                 std::to_string(1 + (line + 2 * word) % 3) + " " +
                                 kWords[(line * 5 + word) % 7] + (word < 5 ? " " : "");
      body += grouped ? "{" + format + "}" : reset + format;
      if (word == 2 && line % 5 == 0) body += inFifthLines;
    }
    body += "\\par\r\n";
  }
  return "{\\rtf1\\ansi\\ansicpg1252\\deff0" + kSixWordFonts + "\\pard " + body + "}";
}

}  // namespace testing_support
