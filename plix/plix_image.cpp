// The image routines of plix.dll: type tests by signature and the JPEG, PNG and GIF size readers.
// Each opens the file itself, only reads, and closes it on every way out. The readers treat the end
// of the file as the end: a value that cannot be read whole is never delivered.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "plix/plix.h"

namespace {

// A file opened for binary reading, closed when the object goes.
class InputFile {
 public:
  explicit InputFile(const char* path) : file_(path ? std::fopen(path, "rb") : nullptr) {}
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile() {
    if (file_) std::fclose(file_);
  }

  bool IsOpen() const { return file_ != nullptr; }

  // Fills `bytes` whole, or reports false at the end of the file.
  template <std::size_t kSize>
  bool Read(std::array<unsigned char, kSize>& bytes) {
    return std::fread(bytes.data(), 1, kSize, file_) == kSize;
  }

  // The next byte, or -1 at the end of the file. Kept apart from the byte values so that the end
  // of a file can never pass for an FF byte.
  int Byte() { return std::getc(file_); }

  // Reads a big-endian 16-bit word into `word`; false at the end of the file.
  bool ReadBigEndianWord(std::uint16_t& word) {
    std::array<unsigned char, 2> bytes;
    if (!Read(bytes)) return false;
    word = static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
    return true;
  }

  // Moves `count` bytes on; a position past the end is allowed and makes the next read fail.
  bool Skip(long count) { return std::fseek(file_, count, SEEK_CUR) == 0; }

 private:
  std::FILE* file_;
};

// Whether the file opens, holds at least the signature's length and begins with the signature.
template <std::size_t kSize>
bool BeginsWith(const char* path, const std::array<unsigned char, kSize>& signature) {
  InputFile file(path);
  std::array<unsigned char, kSize> bytes;
  return file.IsOpen() && file.Read(bytes) && bytes == signature;
}

std::int16_t ToInt16(std::uint16_t value) { return static_cast<std::int16_t>(value); }

std::uint16_t LittleEndianWord(const unsigned char* bytes) {
  return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

constexpr std::array<unsigned char, 8> kPngSignature = {0x89, 'P',  'N',  'G',
                                                        0x0D, 0x0A, 0x1A, 0x0A};

}  // namespace

bool PLIX_CALL vokisBmp(const char* path) { return BeginsWith<2>(path, {'B', 'M'}); }

// Only a JPEG that opens with a JFIF APP0 segment of length 16 counts.
bool PLIX_CALL vokisJpeg(const char* path) {
  return BeginsWith<10>(path, {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F'});
}

bool PLIX_CALL vokisGif(const char* path) { return BeginsWith<3>(path, {'G', 'I', 'F'}); }

bool PLIX_CALL vokisPng(const char* path) { return BeginsWith<4>(path, {0x89, 'P', 'N', 'G'}); }

// Walks the segments from the start of image to the first baseline, extended or progressive frame
// header and reads the size there.
bool PLIX_CALL vokGetJPGSize(const char* path, std::int16_t* width, std::int16_t* height) {
  InputFile file(path);
  std::array<unsigned char, 2> start;
  if (!file.IsOpen() || !file.Read(start) || start[0] != 0xFF || start[1] != 0xD8) return false;
  int byte = file.Byte();
  while (byte == 0xFF) {
    const int marker = file.Byte();
    if (marker < 0) return false;
    // Fill bytes and the markers that carry no segment: the FF stands, read the next marker.
    if (marker == 0xFF || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
    if (marker >= 0xC0 && marker <= 0xC2) {
      // Segment length and sample precision, then height and width.
      std::array<unsigned char, 7> frame;
      if (!file.Read(frame)) return false;
      *height = ToInt16(static_cast<std::uint16_t>(frame[3] << 8 | frame[4]));
      *width = ToInt16(static_cast<std::uint16_t>(frame[5] << 8 | frame[6]));
      return true;
    }
    std::uint16_t segment_length;
    // The length counts its own two bytes; anything shorter cannot be walked over.
    if (!file.ReadBigEndianWord(segment_length) || segment_length < 2) return false;
    if (!file.Skip(segment_length - 2)) return false;
    byte = file.Byte();
  }
  return false;
}

// Reads the low halves of the IHDR chunk's 32-bit width and height, at file offsets 18 and 22.
bool PLIX_CALL vokGetPNGSize(const char* path, std::int16_t* width, std::int16_t* height) {
  InputFile file(path);
  std::array<unsigned char, 24> head;
  if (!file.IsOpen() || !file.Read(head)) return false;
  if (std::memcmp(head.data(), kPngSignature.data(), kPngSignature.size()) != 0) return false;
  *width = ToInt16(static_cast<std::uint16_t>(head[18] << 8 | head[19]));
  *height = ToInt16(static_cast<std::uint16_t>(head[22] << 8 | head[23]));
  return true;
}

// Reads the size of the first image of the file, not the logical screen's.
bool PLIX_CALL vokGetGIFSize(const char* path, std::int16_t* width, std::int16_t* height) {
  if (!path) return false;
  *width = 0;
  *height = 0;
  InputFile file(path);
  // Signature and version, screen width and height, flags, background colour, aspect.
  std::array<unsigned char, 13> header;
  if (!file.IsOpen() || !file.Read(header)) return false;
  if (header[0] != 'G' || header[1] != 'I' || header[2] != 'F') return false;
  const unsigned char flags = header[10];
  if (flags & 0x80) {
    if (!file.Skip(3L << ((flags & 7) + 1))) return false;
  }
  for (int byte = file.Byte(); byte >= 0; byte = file.Byte()) {
    if (byte == 0x21) {
      // An extension: its label, then data sub-blocks, each led by its length, up to an empty one.
      // Walked by those lengths, because its data may well hold a byte 2C (a transparent colour
      // index of 44, say) that a byte-by-byte scan would take for the image separator.
      if (file.Byte() < 0) return false;
      for (int size = file.Byte(); size != 0; size = file.Byte()) {
        if (size < 0 || !file.Skip(size)) return false;
      }
      continue;
    }
    if (byte != 0x2C) continue;
    // The image descriptor: left, top, width, height, packed byte.
    std::array<unsigned char, 9> descriptor;
    if (!file.Read(descriptor)) return false;
    *width = ToInt16(LittleEndianWord(&descriptor[4]));
    *height = ToInt16(LittleEndianWord(&descriptor[6]));
    return true;
  }
  return false;
}
