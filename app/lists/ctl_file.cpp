/*
 * Recognises old ".ctl" clip libraries and rewrites one as ".ctt" text in memory. All reading goes
 * through NextPiece, which yields pieces ending at a line feed and no wider than a buffer width,
 * so an overlong line is tested piece by piece. The converter turns the title line into the
 * description line, numbers each "#T=" header from 0, copies the text lines after it and closes
 * every item with a backtick.
 */
#include "app/lists/ctl_file.h"

#include <algorithm>

namespace ctl_file {

namespace {

constexpr std::string_view kHeader = "#T=";

bool IsHeader(std::string_view line) { return line.size() >= 3 && line.starts_with(kHeader); }

std::string WithoutBackticks(std::string_view text) {
  std::string out(text);
  std::replace(out.begin(), out.end(), '`', '\'');
  return out;
}

// "#T", the item number, a backtick and the header from its "=" on.
void PutHeader(std::string& out, int number, std::string_view line) {
  out += "#T";
  out += std::to_string(number);
  out += '`';
  out += '=';
  out += WithoutBackticks(line.substr(3));
}

}  // namespace

std::string_view NextPiece(std::string_view bytes, size_t& pos, size_t width) {
  if (pos >= bytes.size()) return {};
  const size_t limit = std::min(bytes.size() - pos, width);
  const size_t feed = bytes.substr(pos, limit).find('\n');
  // A piece keeps its line feed; with none inside the window the piece is the full width, so width
  // 30 on a 50-byte line without a feed gives 30 bytes, then 20.
  const size_t length = feed == std::string_view::npos ? limit : feed + 1;
  std::string_view piece = bytes.substr(pos, length);
  pos += length;
  return piece;
}

bool LooksLikeCtt(std::string_view bytes) {
  size_t pos = 0;
  return NextPiece(bytes, pos, 29).find("#DESC.=") != std::string_view::npos;
}

bool LooksLikeCtl(std::string_view bytes) {
  size_t pos = 0;
  const std::string_view first = NextPiece(bytes, pos, 30);
  if (first.find("#TITLE=") == std::string_view::npos) return false;
  while (pos < bytes.size()) {
    const std::string_view line = NextPiece(bytes, pos, 30);
    // Strictly longer than 3 bytes, unlike IsHeader, so a bare "#T=" line does not count.
    if (line.size() > 3 && line.starts_with(kHeader)) return true;
  }
  return false;
}

std::string ConvertCtlToCtt(std::string_view source) {
  constexpr size_t kWidth = 2047;
  std::string out;
  out.reserve(source.size() + source.size() / 16 + 64);
  size_t pos = 0;
  std::string_view line;
  // Empty lines before the title line.
  do {
    line = NextPiece(source, pos, kWidth);
  } while (!line.empty() && (line[0] == '\r' || line[0] == '\n'));
  std::string title(line);
  if (const size_t at = title.find("#TITLE="); at != std::string::npos)
    title.replace(at, 7, "#DESC.=");
  out += title;
  out += "\r\n";

  // Up to the first item header.
  bool found = false;
  while (pos < source.size()) {
    line = NextPiece(source, pos, kWidth);
    if (IsHeader(line)) {
      found = true;
      break;
    }
  }
  if (!found) {
    // A library without items; no item is left open.
    out += "#Tend";
    return out;
  }
  int number = 0;
  PutHeader(out, number, line);
  bool lastWasText = false;
  std::string piece;
  while (pos < source.size()) {
    line = NextPiece(source, pos, kWidth);
    piece.assign(line);
    // Starting at 1, each "^!" pair becomes "^|"; the first byte has no byte before it.
    for (size_t i = 1; i < piece.size(); ++i)
      if (piece[i] == '!' && piece[i - 1] == '^') piece[i] = '|';
    // A lone "#" line closes the current item without opening another, yet still takes a number,
    // so the next header's number skips one.
    if (IsHeader(piece) || piece == "#") {
      // The item's text ends at its last character.
      if (lastWasText && out.ends_with("\r\n")) out.resize(out.size() - 2);
      ++number;
      if (piece != "#") {
        out += "`\r\n";
        PutHeader(out, number, piece);
        lastWasText = false;
      }
    } else {
      std::replace(piece.begin(), piece.end(), '`', '\'');
      out += piece;
      lastWasText = true;
    }
  }
  // Closes the last open item, then ends the file with the "#Tend" marker.
  out += "`\r\n#Tend";
  return out;
}

}  // namespace ctl_file
