// The built-in strings of the HTML bar buttons, one per button tag.
#pragma once

inline constexpr int kHtmlBarStringCount = 23;

// The default string of the button with tag 0 to 22.
extern const char* const kHtmlBarDefaults[kHtmlBarStringCount];
