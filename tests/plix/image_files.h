// Builds small image files byte by byte for the image routines' tests.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace plix_test {

// The parts one after the other. (Building the files with "literal" + std::string trips a false
// -Wrestrict warning of GCC 12.)
inline std::string Join(std::initializer_list<std::string_view> parts) {
  std::string joined;
  for (std::string_view part : parts) joined.append(part);
  return joined;
}

inline std::string BigEndian16(std::uint32_t value) {
  return {static_cast<char>(value >> 8 & 0xFF), static_cast<char>(value & 0xFF)};
}

inline std::string BigEndian32(std::uint32_t value) {
  return BigEndian16(value >> 16) + BigEndian16(value & 0xFFFF);
}

inline std::string LittleEndian16(std::uint32_t value) {
  return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8 & 0xFF)};
}

// JPEG pieces.
inline const std::string kJpegStart = "\xFF\xD8";
inline const std::string kJpegEnd = "\xFF\xD9";

// A marker segment: FF, the marker, the length (which counts itself) and the payload.
inline std::string JpegSegment(unsigned char marker, std::string_view payload) {
  return std::string("\xFF") + static_cast<char>(marker) +
         BigEndian16(static_cast<std::uint32_t>(payload.size() + 2)) + std::string(payload);
}

// The JFIF APP0 segment of length 16.
inline std::string JfifHeader() {
  return JpegSegment(0xE0, std::string("JFIF\0\x01\x01\x00", 8) + BigEndian16(72) +
                               BigEndian16(72) + std::string("\0\0", 2));
}

// A frame header (start-of-frame `marker`) for a three-component image.
inline std::string JpegFrame(unsigned char marker, std::uint32_t width, std::uint32_t height) {
  return JpegSegment(marker,
                     Join({"\x08", BigEndian16(height), BigEndian16(width),
                           std::string_view("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10)}));
}

// A quantisation table, a scan header with a little entropy-coded data, and the end of image.
inline std::string JpegTablesAndScan() {
  return JpegSegment(0xDB, std::string(1, '\0') + std::string(64, '\x10')) +
         JpegSegment(0xDA, std::string("\x03\x01\x00\x02\x11\x03\x11\x00\x3F\x00", 10)) +
         std::string("\x12\x34\xFF\x00\x56", 5) + kJpegEnd;
}

// A baseline JFIF file of the given size.
inline std::string JfifFile(std::uint32_t width, std::uint32_t height) {
  return kJpegStart + JfifHeader() + JpegFrame(0xC0, width, height) + JpegTablesAndScan();
}

// An Exif JPEG whose APP1 payload holds the bytes of a frame header for a 1 x 1 image (as the
// thumbnail of a real camera file would), before the real frame header of width x height.
inline std::string ExifFile(std::uint32_t width, std::uint32_t height) {
  const std::string payload = std::string("Exif\0\0MM\0\x2A\0\0\0\x08", 14) + JpegFrame(0xC0, 1, 1);
  return kJpegStart + JpegSegment(0xE1, payload) + JpegFrame(0xC0, width, height) +
         JpegTablesAndScan();
}

// PNG pieces.
inline const std::string kPngSignature = "\x89PNG\r\n\x1A\n";

inline std::uint32_t Crc32(std::string_view bytes) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
  }
  return ~crc;
}

inline std::string PngChunk(std::string_view type, std::string_view data) {
  const std::string body = std::string(type) + std::string(data);
  return BigEndian32(static_cast<std::uint32_t>(data.size())) + body + BigEndian32(Crc32(body));
}

// A truecolour PNG file of the given size (its pixel data left out).
inline std::string PngFile(std::uint32_t width, std::uint32_t height) {
  return kPngSignature +
         PngChunk("IHDR",
                  BigEndian32(width) + BigEndian32(height) + std::string("\x08\x02\0\0\0", 5)) +
         PngChunk("IEND", "");
}

// GIF pieces.
// The header: signature and version, screen size, flags (bit 7: global colour table of
// 2^(bits 0-2 + 1) entries), background colour index and aspect.
inline std::string GifHeader(std::string_view version, std::uint32_t screen_width,
                             std::uint32_t screen_height, unsigned char flags) {
  return std::string(version) + LittleEndian16(screen_width) + LittleEndian16(screen_height) +
         static_cast<char>(flags) + std::string("\0\0", 2);
}

// Every entry is 2C 2C 2C, so that a reader that did not skip the table would find an image
// separator in it.
inline std::string GifColourTable(int entries) { return std::string(3 * entries, '\x2C'); }

// A graphic control extension with the given delay and transparent colour index.
inline std::string GifControlExtension(std::uint32_t delay, unsigned char transparent) {
  const char tail[] = {static_cast<char>(transparent), '\0'};
  return Join({"\x21\xF9\x04\x01", LittleEndian16(delay), std::string_view(tail, 2)});
}

// An image descriptor, a minimal image data block and the trailer.
inline std::string GifImage(std::uint32_t left, std::uint32_t top, std::uint32_t width,
                            std::uint32_t height) {
  return Join({"\x2C", LittleEndian16(left), LittleEndian16(top), LittleEndian16(width),
               LittleEndian16(height), std::string_view("\0\x02\x02\x4C\x01\0\x3B", 7)});
}

}  // namespace plix_test
