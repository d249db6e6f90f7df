// The settings-file object: every read and every write goes straight to the file.
#pragma once
#include <optional>
#include <string>

namespace ui {

// Reads an integer as the settings file stores it: decimal, or hexadecimal after "0x", "0X" or
// "$"; nothing when the text is not a whole 32-bit number.
std::optional<int> ParseIniInteger(const std::string& text);

class IniFile {
 public:
  explicit IniFile(std::string path) : path_(std::move(path)) {}

  const std::string& FileName() const { return path_; }

  // Strings are read back up to 2047 characters.
  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& fallback) const;
  int ReadInteger(const std::string& section, const std::string& key, int fallback) const;
  bool ReadBool(const std::string& section, const std::string& key, bool fallback) const;
  bool ValueExists(const std::string& section, const std::string& key) const;

  // A write that the system refuses, or one to a file marked read-only, raises "Unable to write to
  // <path>" and leaves the file as it was.
  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  void WriteInteger(const std::string& section, const std::string& key, int value);
  void WriteBool(const std::string& section, const std::string& key, bool value);
  // Removes the key, if the file holds it.
  void DeleteKey(const std::string& section, const std::string& key);

 private:
  std::string path_;
};

}  // namespace ui
