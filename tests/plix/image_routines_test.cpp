/*
 * Tests the plix image routines. The vokis checks tell from a file's first bytes whether it is a
 * BMP, JFIF JPEG, GIF or PNG. The vokGet size readers take a path and two int16 output pointers
 * and return whether they found the image size. Test files are built byte by byte with the
 * plix_test helpers and written into a ScratchFolder. Each size case starts the outputs at
 * sentinel values and then reads them back as unsigned 16-bit numbers, which shows whether a
 * reader wrote them. The JPEG and PNG readers leave the outputs untouched when they fail, while
 * the GIF reader zeroes both first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "plix/plix.h"
#include "tests/case_name.h"
#include "tests/plix/image_files.h"
#include "tests/scratch_folder.h"

namespace {

using namespace plix_test;

using TypeTest = decltype(&vokisBmp);
using SizeReader = decltype(&vokGetJPGSize);

// Values a caller might have left in the outputs, to see whether a reader touched them.
constexpr std::int16_t kCallerWidth = 111;
constexpr std::int16_t kCallerHeight = 222;

// The expected results of the four signature checks for one file.
struct TypeCase {
  const char* name;
  std::string file;
  bool bmp, jpeg, gif, png;
};

// gtest prints the case by its name instead of by the file bytes.
void PrintTo(const TypeCase& c, std::ostream* os) { *os << c.name; }

class TypeTests : public testing::TestWithParam<TypeCase> {
 protected:
  test_support::ScratchFolder folder_;
};

// A check needs its whole signature and nothing beyond it: "BM" alone counts as a bitmap, "GIF" as
// a GIF and the first four PNG bytes as a PNG. A JPEG counts only with the JFIF APP0 header of
// length 16 in its first ten bytes, so Exif files and other APP0 lengths fail. Signatures are
// case-sensitive, and a file one byte short fails.
TEST_P(TypeTests, RecogniseAFileOnlyByItsWholeSignature) {
  const std::string path = folder_.Write("file", GetParam().file);
  EXPECT_EQ(vokisBmp(path.c_str()), GetParam().bmp);
  EXPECT_EQ(vokisJpeg(path.c_str()), GetParam().jpeg);
  EXPECT_EQ(vokisGif(path.c_str()), GetParam().gif);
  EXPECT_EQ(vokisPng(path.c_str()), GetParam().png);
}

INSTANTIATE_TEST_SUITE_P(
    Files, TypeTests,
    testing::Values(TypeCase{"Bitmap", "BM" + std::string(52, '\0'), true, false, false, false},
                    TypeCase{"BitmapSignatureOnly", "BM", true, false, false, false},
                    TypeCase{"Jfif", JfifFile(64, 48), false, true, false, false},
                    TypeCase{"JfifSignatureOnly", kJpegStart + JfifHeader().substr(0, 8), false,
                             true, false, false},
                    TypeCase{"ExifIsNoJpegToTheTest", ExifFile(64, 48), false, false, false, false},
                    TypeCase{"JfifWithOtherSegmentLength",
                             std::string("\xFF\xD8\xFF\xE0\x00\x11JFIF", 10), false, false, false,
                             false},
                    TypeCase{"Gif87a", GifHeader("GIF87a", 1, 1, 0) + GifImage(0, 0, 1, 1), false,
                             false, true, false},
                    TypeCase{"GifSignatureOnly", "GIF", false, false, true, false},
                    TypeCase{"Png", PngFile(1, 1), false, false, false, true},
                    TypeCase{"PngFirstFourBytesOnly", "\x89PNG", false, false, false, true},
                    TypeCase{"LowerCaseSignatures", "bm gif", false, false, false, false},
                    TypeCase{"OneByteShort", "B", false, false, false, false},
                    TypeCase{"GifCutShort", "GI", false, false, false, false},
                    TypeCase{"PngCutShort", "\x89PN", false, false, false, false},
                    TypeCase{"JfifCutShort", std::string("\xFF\xD8\xFF\xE0\x00\x10JFI", 9), false,
                             false, false, false},
                    TypeCase{"Empty", "", false, false, false, false}),
    CaseName<TypeCase>);

// reader is the size routine under test. found is its expected result.
struct SizeCase {
  const char* name;
  SizeReader reader;
  std::string file;
  bool found;
  std::uint16_t width, height;  // what the outputs hold afterwards, read as unsigned numbers
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class SizeReaders : public testing::TestWithParam<SizeCase> {
 protected:
  test_support::ScratchFolder folder_;
};

// width and height start at the caller sentinels, so the expected values show both the size found
// and whether a failing reader wrote anything.
TEST_P(SizeReaders, DeliverTheSizeOnlyWhenTheyFoundIt) {
  const std::string path = folder_.Write("image", GetParam().file);
  std::int16_t width = kCallerWidth, height = kCallerHeight;
  EXPECT_EQ(GetParam().reader(path.c_str(), &width, &height), GetParam().found);
  EXPECT_EQ(static_cast<std::uint16_t>(width), GetParam().width);
  EXPECT_EQ(static_cast<std::uint16_t>(height), GetParam().height);
}

SizeCase Found(const char* name, SizeReader reader, std::string file, std::uint16_t width,
               std::uint16_t height) {
  return {name, reader, std::move(file), true, width, height};
}

// The JPEG and PNG readers leave the caller's values alone when they fail.
SizeCase NotFound(const char* name, SizeReader reader, std::string file) {
  return {name, reader, std::move(file), false, kCallerWidth, kCallerHeight};
}

// The GIF reader sets both outputs to 0 before it looks at the file.
SizeCase GifNotFound(const char* name, std::string file) {
  return {name, vokGetGIFSize, std::move(file), false, 0, 0};
}

// The start of image followed by the JFIF header. Cases append a frame header or other segments
// after it.
const std::string kAfterStart = kJpegStart + JfifHeader();

// A segment whose length field is below the 2 bytes of the field itself. A frame header follows
// at the distance that the length minus 2, taken as an unsigned 16-bit number, would skip to.
std::string WithSegmentLength(std::uint32_t length) {
  // A length of 0 gives a skip of 65534 bytes and a length of 1 a skip of 65535. A reader that
  // wrapped the subtraction would land exactly on the 8 x 9 frame, but the cases expect failure.
  const std::uint16_t wrapped_skip = static_cast<std::uint16_t>(length - 2);
  return kJpegStart + "\xFF\xE0" + BigEndian16(length) + std::string(wrapped_skip, '\0') +
         JpegFrame(0xC0, 8, 9);
}

// Start-of-frame markers C0, C1 and C2 give the size, while C3 and C9 do not count. Fill FF bytes
// before a marker and markers without a length, such as 01 and D0 to D7, are skipped. Sizes up to
// 65535 come back through the unsigned read. Any cut, missing FF, early end of image or segment
// running past the end gives failure.
INSTANTIATE_TEST_SUITE_P(
    Jpeg, SizeReaders,
    testing::Values(
        Found("Jfif", vokGetJPGSize, JfifFile(640, 480), 640, 480),
        Found("ExifFrameMarkerInApp1IsSkipped", vokGetJPGSize, ExifFile(1024, 768), 1024, 768),
        Found("Extended", vokGetJPGSize, kAfterStart + JpegFrame(0xC1, 30, 20), 30, 20),
        Found("Progressive", vokGetJPGSize, kAfterStart + JpegFrame(0xC2, 300, 200), 300, 200),
        NotFound("Lossless", vokGetJPGSize,
                 kAfterStart + JpegFrame(0xC3, 30, 20) + JpegTablesAndScan()),
        NotFound("Arithmetic", vokGetJPGSize,
                 kAfterStart + JpegFrame(0xC9, 30, 20) + JpegTablesAndScan()),
        Found("FillBytesBeforeTheMarker", vokGetJPGSize,
              kJpegStart + "\xFF\xFF\xFF" + JpegFrame(0xC0, 8, 9).substr(1), 8, 9),
        Found("MarkersWithoutLength", vokGetJPGSize,
              kJpegStart + "\xFF\x01\xFF\xD0\xFF\xD7" + JpegFrame(0xC0, 8, 9), 8, 9),
        Found("SizesAboveInt16", vokGetJPGSize, kAfterStart + JpegFrame(0xC0, 65535, 40000), 65535,
              40000),
        NotFound("NoStartOfImage", vokGetJPGSize, JfifFile(640, 480).substr(2)),
        NotFound("NoFFAfterASegment", vokGetJPGSize,
                 kAfterStart + std::string(1, '\0') + JpegFrame(0xC0, 8, 9)),
        NotFound("EndOfImageFirst", vokGetJPGSize, kJpegStart + kJpegEnd),
        NotFound("SegmentLengthZero", vokGetJPGSize, WithSegmentLength(0)),
        NotFound("SegmentLengthOne", vokGetJPGSize, WithSegmentLength(1)),
        NotFound("SegmentLengthPastTheEnd", vokGetJPGSize,
                 kJpegStart + std::string("\xFF\xE0\x40\x00xyz", 7)),
        NotFound("CutInTheFrameHeader", vokGetJPGSize,
                 (kAfterStart + JpegFrame(0xC0, 640, 480)).substr(0, kAfterStart.size() + 8)),
        NotFound("CutInASegmentLength", vokGetJPGSize, kJpegStart + "\xFF\xE0\x01"),
        NotFound("CutAfterAMarker", vokGetJPGSize, kJpegStart + "\xFF"),
        NotFound("CutAfterTheStart", vokGetJPGSize, kJpegStart),
        NotFound("MegabyteOfFFAfterTheStart", vokGetJPGSize,
                 kJpegStart + std::string(1 << 20, '\xFF')),
        NotFound("OnlyFF", vokGetJPGSize, std::string(4096, '\xFF')),
        NotFound("OneByte", vokGetJPGSize, "\xFF"), NotFound("Empty", vokGetJPGSize, "")),
    CaseName<SizeCase>);

// The width 70000 keeps only its low 16 bits: 70000 - 65536 = 4464. All eight signature bytes must
// match. A 23-byte file stops inside the height, which occupies bytes 20 to 23, so it fails.
INSTANTIATE_TEST_SUITE_P(
    Png, SizeReaders,
    testing::Values(Found("Truecolour", vokGetPNGSize, PngFile(300, 200), 300, 200),
                    Found("SizesAboveUint16AreCutToTheLowHalf", vokGetPNGSize,
                          PngFile(70000, 65535), 4464, 65535),
                    NotFound("OtherBytesAfterTheFirstFour", vokGetPNGSize,
                             "\x89PNG\r\n\x1A\x0B" + PngFile(300, 200).substr(8)),
                    NotFound("CutBeforeTheHeight", vokGetPNGSize, PngFile(300, 200).substr(0, 23)),
                    NotFound("SignatureOnly", vokGetPNGSize, kPngSignature),
                    NotFound("Jfif", vokGetPNGSize, JfifFile(300, 200)),
                    NotFound("OneByte", vokGetPNGSize, "\x89"),
                    NotFound("Empty", vokGetPNGSize, "")),
    CaseName<SizeCase>);

// Flags 0xF7 announce a global color table of 2^(7+1) = 256 entries. Every entry holds 2C, so a
// reader must skip the table by its length.
const std::string kGif16 = GifHeader("GIF89a", 16, 16, 0xF7) + GifColourTable(256);

// The size is that of the first image descriptor, not the screen: 30 x 20 rather than 100 x 80.
// Extensions are skipped block by block even when their bytes hold 2C. A trailer before any image,
// a cut anywhere or a wrong signature makes the reader fail with both outputs zeroed.
INSTANTIATE_TEST_SUITE_P(
    Gif, SizeReaders,
    testing::Values(
        Found("GlobalTableAndControlExtension", vokGetGIFSize,
              kGif16 + GifControlExtension(10, 0) + GifImage(0, 0, 16, 16), 16, 16),
        Found("FirstImageSmallerThanTheScreen", vokGetGIFSize,
              GifHeader("GIF89a", 100, 80, 0x80) + GifColourTable(2) + GifImage(5, 7, 30, 20) +
                  GifImage(0, 0, 100, 80),
              30, 20),
        Found("NoGlobalTable", vokGetGIFSize, GifHeader("GIF87a", 9, 9, 0) + GifImage(0, 0, 4, 3),
              4, 3),
        Found("SeparatorByteInsideAnExtension", vokGetGIFSize,
              kGif16 + GifControlExtension(0x2C2C, 0x2C) + GifImage(0, 0, 12, 10), 12, 10),
        Found("CommentExtensionOfSeveralBlocks", vokGetGIFSize,
              kGif16 + "\x21\xFE\x03,,,\x02,," + std::string(1, '\0') + GifImage(0, 0, 5, 6), 5, 6),
        Found("SizesAboveInt16", vokGetGIFSize,
              GifHeader("GIF89a", 1, 1, 0) + GifImage(0, 0, 65535, 32768), 65535, 32768),
        GifNotFound("NoImage", kGif16 + GifControlExtension(10, 0) + "\x3B"),
        GifNotFound("CutInTheDescriptor",
                    (kGif16 + GifImage(0, 0, 16, 16)).substr(0, kGif16.size() + 7)),
        GifNotFound("CutInAnExtension", kGif16 + "\x21\xFE\x10,,,"),
        GifNotFound("CutInTheGlobalTable", kGif16.substr(0, 100)),
        GifNotFound("CutInTheHeader", GifHeader("GIF89a", 16, 16, 0).substr(0, 12)),
        GifNotFound("NotAGif", "GIX89a" + kGif16.substr(6) + GifImage(0, 0, 16, 16)),
        GifNotFound("OneByte", "G"), GifNotFound("Empty", "")),
    CaseName<SizeCase>);

// With a missing file every check fails. The JPEG and PNG readers keep the sentinels, and only the
// GIF reader zeroes its outputs.
TEST(ImageRoutines, AllFailOnAMissingFile) {
  test_support::ScratchFolder folder;
  const std::string path = folder.Path("missing.img");
  EXPECT_FALSE(vokisBmp(path.c_str()));
  EXPECT_FALSE(vokisJpeg(path.c_str()));
  EXPECT_FALSE(vokisGif(path.c_str()));
  EXPECT_FALSE(vokisPng(path.c_str()));
  for (SizeReader reader : {vokGetJPGSize, vokGetPNGSize}) {
    std::int16_t width = kCallerWidth, height = kCallerHeight;
    EXPECT_FALSE(reader(path.c_str(), &width, &height));
    EXPECT_EQ(width, kCallerWidth);
    EXPECT_EQ(height, kCallerHeight);
  }
  std::int16_t width = kCallerWidth, height = kCallerHeight;
  EXPECT_FALSE(vokGetGIFSize(path.c_str(), &width, &height));
  EXPECT_EQ(width, 0);
  EXPECT_EQ(height, 0);
}

// The GIF reader returns false for a null path.
TEST(ImageRoutines, GifReaderRefusesANullPath) {
  std::int16_t width = 0, height = 0;
  EXPECT_FALSE(vokGetGIFSize(nullptr, &width, &height));
}

}  // namespace
