// The Clip Box's rules that need no window: the built-in libraries, what a clip inserts, and the
// clip search.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/lists/vok_list.h"

namespace clip_logic {

// The seven built-in libraries, by their place in the library chooser.
struct BuiltinLibrary {
  const char* caption;
  const char* fileName;     // in the program folder
  const char* loadFailure;  // the message when the file cannot be loaded
};
constexpr int kBuiltinCount = 7;
constexpr int kFontNamesIndex = 5;
const BuiltinLibrary& Builtin(int index);

// Empties the list and fills it with the built-in library's default items and title; the Font
// Names library takes the installed fonts.
void BuildDefaults(int index, VokList& list, const std::vector<std::string>& installedFonts);

// What a clip puts into the document: its body, or its header when the body is empty. In the Font
// Names library an empty snippet inserts nothing, and with a quote option the name is put between
// apostrophes (singleQuotes) or double quotes. Nothing is inserted when the result is empty.
std::optional<std::string> Snippet(const std::string& key, const std::string& text, bool fontNames,
                                   bool singleQuotes, bool doubleQuotes);

// The search: the candidate contains the typed text, ASCII letters compared without regard to
// case; an empty text matches everything.
bool Matches(const std::string& candidate, const std::string& typed);

// The items that a search from `start` finds, in list order: from row 0 every match, from a
// later row only the first match at or after it. Headers or bodies are searched.
std::vector<int> Search(const VokList& list, const std::string& typed, bool bodies, int start);

// The text that stands for a clip in the library file: a backtick would end a body there.
std::string WithoutBackticks(std::string text);

}  // namespace clip_logic
