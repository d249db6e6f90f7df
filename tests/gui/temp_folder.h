// Folders and files for the tests that run under Wine. Only system calls and the plain clip-list
// code: the end-to-end tests, which start the built program, use them without linking the editor.
#pragma once
#include <string>

namespace testing_support {

// A fresh folder under the temporary folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& Path() const { return path_; }  // ends with a backslash
  // Writes bytes to a file of this folder and returns its full path.
  std::string Write(const std::string& name, const std::string& bytes) const;

 private:
  std::string path_;
};

// A file's bytes (empty when it cannot be read), and whether it exists.
std::string ReadFile(const std::string& path);
bool FileExists(const std::string& path);

// The folder of the running test program: the build puts the program there with its libraries and
// the files it comes with.
std::string BuildFolder();

// The files of the seven built-in clip libraries, by their place in the library chooser.
extern const char* const kBuiltinClipFiles[7];

// Copies the seven built-in clip libraries that the build put beside the program into a folder.
// False when one is missing there or cannot be copied.
bool CopyBuiltClipLibraries(const std::string& folder);

// Writes the HTML bar strings file into a program folder as an earlier run leaves it, with the
// built-in strings: with it, start-up asks nothing.
void WriteHtmlBarStrings(const std::string& folder);

// Writes the seven built-in clip libraries into a program folder, made from their defaults (the
// Font Names library with three fonts), as an earlier run leaves them: with them, start-up and the
// library chooser ask nothing.
void WriteBuiltinClipLibraries(const std::string& folder);

}  // namespace testing_support
