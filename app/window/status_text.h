// Texts of the status panels.
#pragma once
#include <cstdint>
#include <string>

// The file-size panel: "1023 Byte(s)" below 1024 bytes, else kilobytes with two decimals and the
// system's separators, as "1,500.00 KB".
std::string FileSizeText(int32_t size);
// The code of the character at a column of a line in upper-case hexadecimal: two digits for a
// byte, four for a double-byte character; empty at or after the line's end.
std::string CaretCodeText(const std::string& line, int column);
