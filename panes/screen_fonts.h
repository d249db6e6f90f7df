// The fonts the screen offers, for the Font Names library: the editor and the build's writer of the
// built-in clip libraries list them with this one routine, so both write the same library.
#pragma once
#include <string>
#include <vector>

// The screen fonts in the order the system lists them.
std::vector<std::string> InstalledFontNames();
