// The files named on the command line.
#pragma once
#include <string>
#include <vector>

struct CommandLineFiles {
  // True when the joined text is one file name (it holds no further drive path).
  bool single = true;
  std::vector<std::string> files;
};

// The arguments joined without separators; when the joined text holds a drive path ("X:\") after
// its first character, it is split before each one from its sixth character on.
CommandLineFiles SplitCommandLine(const std::vector<std::string>& arguments);
