// What the Clip Box's files share beyond the main window.
#pragma once
#include <string>
#include <vector>

// The screen fonts in the order the system lists them, for the Font Names library.
std::vector<std::string> InstalledFontNames();
