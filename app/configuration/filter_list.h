// The filter lists of the configuration dialog: a file dialog's filter text taken apart into rows
// of description and masks, put together again, and the backup extension's rules.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace filter_list {

struct Rows {
  std::vector<std::string> Descriptions;
  std::vector<std::string> Masks;
};

// Cuts the text at every "|": even parts are descriptions, odd parts masks; a pair with an empty
// half is dropped so that both lists stay parallel. A trailing description without a mask stays.
Rows Split(const std::string& filter);

// The longest filter that the settings file gives back whole.
constexpr size_t kMaxFilterLength = 2047;

// The filter text of every row that has both a description and masks, with any "|" typed into
// them dropped; nothing when no row is complete or the text would be longer than the settings
// file reads back.
std::optional<std::string> Join(const std::vector<std::string>& descriptions,
                                 const std::vector<std::string>& masks);

// A backup extension must name a file beside the original: not empty, and none of the characters
// that Windows refuses in a name or reads as a folder.
bool AcceptableBackupExtension(const std::string& extension);

}  // namespace filter_list
