/*
 * Holds the Clip Box rules that need no window. Builtin and BuildDefaults both take a library's
 * place in the chooser: Builtin reads that row of kBuiltins, and BuildDefaults calls the matching
 * clip_defaults filler. Snippet picks what a clip inserts. Matches and Search compare text after
 * raising ASCII letters to capitals, and WithoutBackticks prepares text for the library file.
 */
#include "panes/clip_logic.h"

#include "app/lists/clip_defaults.h"

namespace clip_logic {

namespace {
// The rows follow the chooser order, so row 5 is the Font Names library, matching kFontNamesIndex.
const BuiltinLibrary kBuiltins[kBuiltinCount] = {
    {"HTML 4.0 Elements", "htm40.ctt", "Error loading HTML elements! Initializing the elements."},
    {"HTML 4.0 Attributes", "hattr40.ctt",
     "Error loading HTML attributes! Initializing the attributes."},
    {"HTML Selectors", "csss.ctt", "Error loading HTML Selectors! Initializing the selectors."},
    {"CSS Level 1", "css1.ctt", "Error loading CSS 1 items! Initializing the items."},
    {"CSS Level 2", "css2.ctt", "Error loading CSS 2 items! Initializing the items."},
    {"Font Names", "fonts.ctt", "Failed getting Font Names!\nLoading default ones."},
    {"Special Characters", "chars.ctt",
     "Failed getting a special character map for the cliptext!\nLoading default values."},
};

// Only a to z are raised; every other byte, including non-ASCII ones, passes through unchanged.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string Uppered(std::string text) {
  for (char& c : text) c = Upper(c);
  return text;
}
}  // namespace

const BuiltinLibrary& Builtin(int index) { return kBuiltins[index]; }

// The list is cleared here as well, so an index outside 0 to 6 leaves it empty.
void BuildDefaults(int index, VokList& list, const std::vector<std::string>& installedFonts) {
  list.Clear();
  switch (index) {
    case 0:
      clip_defaults::InitHtmlElements(list);
      break;
    case 1:
      clip_defaults::InitHtmlAttributes(list);
      break;
    case 2:
      clip_defaults::InitHtmlSelectors(list);
      break;
    case 3:
      // CSS Level 1 and Level 2 share one filler, told apart by its flag.
      clip_defaults::InitCssItems(list, false);
      break;
    case 4:
      clip_defaults::InitCssItems(list, true);
      break;
    case 5:
      clip_defaults::InitFontNames(list, installedFonts);
      break;
    case 6:
      clip_defaults::InitSpecialChars(list);
      break;
    default:
      break;
  }
}

std::optional<std::string> Snippet(const std::string& key, const std::string& text, bool fontNames,
                                   bool singleQuotes, bool doubleQuotes) {
  const std::string& snippet = text.empty() ? key : text;
  if (!fontNames) return snippet;
  // Only the Font Names library can insert nothing; if both quote flags are set, single quotes are
  // used.
  if (snippet.empty()) return std::nullopt;
  if (singleQuotes) return "'" + snippet + "'";
  if (doubleQuotes) return "\"" + snippet + "\"";
  return snippet;
}

bool Matches(const std::string& candidate, const std::string& typed) {
  return Uppered(candidate).find(Uppered(typed)) != std::string::npos;
}

// wanted is raised once, and each candidate is raised per row; a null header or body searches as
// empty. From start 0 every match is collected, and a negative start counts as 0. From a later
// start the loop stops at the first match: start 3 with matches at 1, 4 and 7 gives just {4}.
std::vector<int> Search(const VokList& list, const std::string& typed, bool bodies, int start) {
  std::vector<int> found;
  const std::string wanted = Uppered(typed);
  for (int i = start < 0 ? 0 : start; i < list.Count(); ++i) {
    const char* candidate = list.Get(i, !bodies);
    if (Uppered(candidate ? candidate : "").find(wanted) == std::string::npos) continue;
    found.push_back(i);
    if (start > 0) break;
  }
  return found;
}

std::string WithoutBackticks(std::string text) {
  for (char& c : text)
    if (c == '`') c = '\'';
  return text;
}

}  // namespace clip_logic
