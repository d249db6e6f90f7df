// Sort Lines' order: case-blind in the user's locale, as CompareString with NORM_IGNORECASE.
#pragma once
#include <string>
#include <string_view>

// The lines of the text in that order, equal lines in the order they had, each followed by CR LF.
std::string SortedLines(std::string_view text);
