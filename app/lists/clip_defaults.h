// The default contents of the built-in clip libraries, used when a library file cannot be loaded
// and when the user resets the libraries. Each builder appends its items to the list it is given
// (the caller empties it first) and sets the list's title.
#pragma once
#include <string>
#include <vector>

#include "app/lists/vok_list.h"

namespace clip_defaults {

// "HTML 4.0 Elements" (htm40.ctt).
void InitHtmlElements(VokList& list);

// "HTML 4.0 Attributes" (hattr40.ctt).
void InitHtmlAttributes(VokList& list);

// "HTML Selectors" (csss.ctt).
void InitHtmlSelectors(VokList& list);

// "CSS Level 2" (css2.ctt) when level2 is true, else "CSS Level 1" (css1.ctt).
void InitCssItems(VokList& list, bool level2);

// "Font Names" (fonts.ctt): the five generic families, then the installed fonts given in the
// platform's order: the ordinary names sorted case-blind without duplicates, then the vertical "@"
// names in their own order, never the pseudo-font "Default".
void InitFontNames(VokList& list, const std::vector<std::string>& installedFonts);

// "Special Characters" (chars.ctt).
void InitSpecialChars(VokList& list);

}  // namespace clip_defaults
