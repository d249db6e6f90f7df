// The texts of the ASCII table: what each of its cells shows, and the font sizes its size box
// accepts. No window needed.
#pragma once
#include <string>

namespace ascii_table {

constexpr int kColumns = 5;
constexpr int kCodes = 256;

// The header of a column: "ASCII", "DEC", "HEX", "NAME", "CTRL".
const char* Header(int column);
// The cell of a code (0 to 255) in a column: the character itself (code 0 a single NUL), the
// code in decimal and in two upper-case hexadecimal digits, the name of codes 0 to 32 and the
// control-key notation of codes 0 to 31; empty where a column has nothing for the code.
std::string Cell(int column, int code);

// The font size that a text of the size box stands for: a whole number from 1 to 1638 (larger
// sizes make no font the grid can show, and its row height is the size plus 8); false otherwise.
bool ParseFontSize(const std::string& text, int& size);

}  // namespace ascii_table
