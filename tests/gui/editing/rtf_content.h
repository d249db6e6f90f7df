// What a saved RTF file holds, read as a user sees it: its text and its bold words.
#pragma once
#include <cctype>
#include <string>
#include <vector>

namespace testing_support {

// What a saved RTF file holds: its text (a paragraph mark as CR LF) and its bold words, in order.
// A word is a run of letters and digits; it is bold when all of its characters are.
struct RtfContent {
  std::string text;
  std::vector<std::string> boldWords;
};

inline RtfContent ReadRtf(const std::string& rtf) {
  struct State {
    bool bold = false;
    bool skip = false;  // a destination that holds no text: font table, colours, \*...
  };
  RtfContent content;
  std::vector<State> stack{State{}};
  std::string word;
  bool wordBold = true;
  const auto endWord = [&] {
    if (!word.empty() && wordBold) content.boldWords.push_back(word);
    word.clear();
    wordBold = true;
  };
  const auto put = [&](char c) {
    if (stack.back().skip) return;
    content.text += c;
    if (std::isalnum(static_cast<unsigned char>(c))) {
      wordBold = wordBold && stack.back().bold;
      word += c;
    } else {
      endWord();
    }
  };
  for (size_t i = 0; i < rtf.size(); ++i) {
    const char c = rtf[i];
    if (c == '{') {
      stack.push_back(stack.back());
    } else if (c == '}') {
      if (stack.size() > 1) stack.pop_back();
    } else if (c == '\r' || c == '\n') {
      continue;
    } else if (c != '\\' || i + 1 >= rtf.size()) {
      put(c);
    } else if (std::isalpha(static_cast<unsigned char>(rtf[i + 1]))) {
      std::string name, parameter;
      ++i;
      while (i < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[i]))) name += rtf[i++];
      while (i < rtf.size() && (std::isdigit(static_cast<unsigned char>(rtf[i])) || rtf[i] == '-'))
        parameter += rtf[i++];
      if (i >= rtf.size() || rtf[i] != ' ') --i;  // a space ends the word and is no text
      if (name == "b") stack.back().bold = parameter != "0";
      else if (name == "plain") stack.back().bold = false;
      else if (name == "par") put('\r'), put('\n');
      else if (name == "tab") put('\t');
      else if (name == "fonttbl" || name == "colortbl" || name == "stylesheet" || name == "info")
        stack.back().skip = true;
    } else if (rtf[i + 1] == '\'' && i + 3 < rtf.size()) {
      put(static_cast<char>(std::stoi(rtf.substr(i + 2, 2), nullptr, 16)));
      i += 3;
    } else if (rtf[i + 1] == '*') {
      stack.back().skip = true;
      ++i;
    } else {
      put(rtf[++i]);
    }
  }
  endWord();
  return content;
}

}  // namespace testing_support
