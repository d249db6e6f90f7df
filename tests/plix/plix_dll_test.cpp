// Loads plix.dll the way the editor does, by file name from the program's folder, and binds the
// routines by export name.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "plix/plix.h"
#include "tests/plix/image_files.h"
#include "tests/scratch_folder.h"

namespace {

// One row of the table: the name a caller binds by and the ordinal that must give the same
// routine.
struct Export {
  const char* name;
  WORD ordinal;
};

// The export table as callers know it: ordinals 2 to 16 in the ASCII order of the names.
constexpr Export kExports[] = {
    {"vokCapitalize", 2},     {"vokGetGIFSize", 3},   {"vokGetJPGSize", 4},
    {"vokGetPNGSize", 5},     {"vokInvertCase", 6},   {"vokLowerCase", 7},
    {"vokStripHTMLTags", 8},  {"vokTrimBothText", 9}, {"vokTrimLeadText", 10},
    {"vokTrimTrailText", 11}, {"vokUpperCase", 12},   {"vokisBmp", 13},
    {"vokisGif", 14},         {"vokisJpeg", 15},      {"vokisPng", 16},
};

// SetUp loads the library and TearDown frees it, so each test reads the module the loader actually
// mapped.
class PlixDll : public testing::Test {
 protected:
  void SetUp() override {
    // A bare file name makes the loader search its usual order, which starts with the folder of
    // the running program.
    library_ = LoadLibraryA("plix.dll");
    ASSERT_NE(library_, nullptr) << "LoadLibrary failed with error " << GetLastError();
  }
  void TearDown() override {
    if (library_) FreeLibrary(library_);
  }

  // Binds a routine by its export name, typed as the header declares it.
  template <typename Routine>
  Routine Bind(const char* name) {
    // A name the library does not export gives a null pointer, which is returned as is, so only
    // names in the export table may be bound and called.
    return reinterpret_cast<Routine>(reinterpret_cast<void*>(GetProcAddress(library_, name)));
  }

  // The library's export directory, read from its image in memory.
  const IMAGE_EXPORT_DIRECTORY& ExportDirectory() const {
    // An HMODULE is the address the image was mapped at, so the relative addresses in the headers
    // are offsets from it: e_lfanew leads to the NT headers, and their export entry gives the
    // directory's offset.
    const auto* base = reinterpret_cast<const BYTE*>(library_);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& entry =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    return *reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + entry.VirtualAddress);
  }

  std::vector<std::string> ExportNames() const {
    const auto* base = reinterpret_cast<const BYTE*>(library_);
    const IMAGE_EXPORT_DIRECTORY& directory = ExportDirectory();
    // AddressOfNames holds NumberOfNames offsets to NUL-terminated names, which the PE format
    // keeps sorted; that is why kExports is in ASCII order.
    const auto* names = reinterpret_cast<const DWORD*>(base + directory.AddressOfNames);
    std::vector<std::string> result;
    for (DWORD i = 0; i < directory.NumberOfNames; ++i) {
      result.emplace_back(reinterpret_cast<const char*>(base + names[i]));
    }
    return result;
  }

  // Reads a string under the language and code page pair that the Translation check expects. An
  // absent key gives <missing>, so it can be told apart from a present key with an empty value,
  // which comes back with size zero.
  std::string VersionString(const std::vector<char>& block, const char* key) {
    char* value = nullptr;
    UINT size = 0;
    const std::string path = std::string("\\StringFileInfo\\040904E4\\") + key;
    if (!VerQueryValueA(block.data(), path.c_str(), reinterpret_cast<void**>(&value), &size)) {
      return "<missing>";
    }
    return size ? std::string(value) : std::string();
  }

  HMODULE library_ = nullptr;
};

// Comparing whole lists catches an extra name as well as a missing one; NumberOfFunctions shows
// the address table has no entries beyond the fifteen.
TEST_F(PlixDll, ExportsExactlyTheFifteenRoutinesByName) {
  std::vector<std::string> expected;
  for (const Export& entry : kExports) expected.emplace_back(entry.name);
  EXPECT_EQ(ExportNames(), expected);
  EXPECT_EQ(ExportDirectory().NumberOfFunctions, 15u);
}

TEST_F(PlixDll, EveryNameAndItsOrdinalBindTheSameRoutine) {
  for (const Export& entry : kExports) {
    const FARPROC by_name = GetProcAddress(library_, entry.name);
    EXPECT_NE(by_name, nullptr) << entry.name;
    // MAKEINTRESOURCEA gives a pointer whose high bits are zero, which GetProcAddress takes as an
    // ordinal instead of a name.
    EXPECT_EQ(GetProcAddress(library_, MAKEINTRESOURCEA(entry.ordinal)), by_name) << entry.name;
  }
}

TEST_F(PlixDll, OrdinalOneAndThoseAfterSixteenAreNoRoutines) {
  // Base is the lowest ordinal, so with Base 2 and fifteen functions the ordinals run from 2 to
  // 16: 1 lies below the table and 17 lies past it.
  EXPECT_EQ(ExportDirectory().Base, 2u);
  EXPECT_EQ(GetProcAddress(library_, MAKEINTRESOURCEA(1)), nullptr);
  EXPECT_EQ(GetProcAddress(library_, MAKEINTRESOURCEA(17)), nullptr);
  EXPECT_EQ(GetProcAddress(library_, "DllEntryPoint"), nullptr);
  EXPECT_EQ(GetProcAddress(library_, "DllMain"), nullptr);
}

TEST_F(PlixDll, TextRoutinesWorkThroughBoundPointers) {
  // sizeof text - 1 leaves out the NUL. Capitalize lowers a letter after a hyphen, so PAUL becomes
  // paul; UpperCase then gets only 4 bytes and changes just It's.
  char text[] = "it's jean-PAUL";
  Bind<decltype(&vokCapitalize)>("vokCapitalize")(text, sizeof text - 1);
  EXPECT_STREQ(text, "It's Jean-paul");
  Bind<decltype(&vokUpperCase)>("vokUpperCase")(text, 4);
  EXPECT_STREQ(text, "IT'S Jean-paul");

  const char page[] = "<P>one&nbsp;<!-- x -->two";
  char target[sizeof page];
  std::int32_t length = -1;
  EXPECT_EQ(
      Bind<decltype(&vokStripHTMLTags)>("vokStripHTMLTags")(page, sizeof page - 1, target, &length),
      target);
  // The <P> gives CR LF, &nbsp; gives a blank and the comment gives nothing; target holds the
  // length plus one bytes, so the result has room for its NUL.
  EXPECT_EQ(std::string(target, length), "\r\none two");

  const char lines[] = "  a  \r\n\tb ";
  EXPECT_EQ(
      Bind<decltype(&vokTrimBothText)>("vokTrimBothText")(lines, sizeof lines - 1, target, &length),
      target);
  EXPECT_EQ(std::string(target, length), "a\r\nb");
}

TEST_F(PlixDll, ImageRoutinesWorkThroughBoundPointers) {
  test_support::ScratchFolder folder;
  const std::string png = folder.Write("image.png", plix_test::PngFile(300, 200));
  const std::string jpeg = folder.Write("image.jpg", plix_test::JfifFile(64, 48));
  EXPECT_TRUE(Bind<decltype(&vokisPng)>("vokisPng")(png.c_str()));
  EXPECT_FALSE(Bind<decltype(&vokisPng)>("vokisPng")(jpeg.c_str()));
  EXPECT_TRUE(Bind<decltype(&vokisJpeg)>("vokisJpeg")(jpeg.c_str()));
  std::int16_t width = 0, height = 0;
  EXPECT_TRUE(Bind<decltype(&vokGetPNGSize)>("vokGetPNGSize")(png.c_str(), &width, &height));
  EXPECT_EQ(width, 300);
  EXPECT_EQ(height, 200);
  EXPECT_TRUE(Bind<decltype(&vokGetJPGSize)>("vokGetJPGSize")(jpeg.c_str(), &width, &height));
  EXPECT_EQ(width, 64);
  EXPECT_EQ(height, 48);
  // width still holds 64 from the JPEG call, so reading 0 shows that the failed call writes zero
  // into width.
  EXPECT_FALSE(Bind<decltype(&vokGetGIFSize)>("vokGetGIFSize")(png.c_str(), &width, &height));
  EXPECT_EQ(width, 0);
}

TEST_F(PlixDll, CarriesItsVersionBlock) {
  char path[MAX_PATH];
  // GetModuleFileNameA gives the path the loader used, so the version block read is that of the
  // loaded module; a return of 0 means failure.
  ASSERT_GT(GetModuleFileNameA(library_, path, MAX_PATH), 0u);
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeA(path, &ignored);
  ASSERT_GT(size, 0u);
  std::vector<char> block(size);
  ASSERT_TRUE(GetFileVersionInfoA(path, 0, size, block.data()));

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT fixed_size = 0;
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &fixed_size));
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->dwFileVersionLS, 0x00010001u);
  EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->dwProductVersionLS, 0x00010001u);
  EXPECT_EQ(fixed->dwFileOS, static_cast<DWORD>(VOS__WINDOWS32));
  EXPECT_EQ(fixed->dwFileType, 1u);

  WORD* translation = nullptr;
  UINT translation_size = 0;
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\VarFileInfo\\Translation",
                             reinterpret_cast<void**>(&translation), &translation_size));
  ASSERT_GE(translation_size, 4u);
  EXPECT_EQ(translation[0], 0x0409);
  EXPECT_EQ(translation[1], 0x04E4);

  EXPECT_EQ(VersionString(block, "FileDescription"), "Quillory Dynamic Common DLL");
  EXPECT_EQ(VersionString(block, "FileVersion"), "1.0.1.1");
  EXPECT_EQ(VersionString(block, "OriginalFilename"), "plix.dll");
  EXPECT_EQ(VersionString(block, "ProductName"), "PLIX.DLL");
  EXPECT_EQ(VersionString(block, "ProductVersion"), "1.0");
  EXPECT_EQ(VersionString(block, "Comments"), "Dynamically Linked Library for Quillory");
  EXPECT_EQ(VersionString(block, "CompanyName"), "Quillory Software");
  // These keys must be present but empty, since an absent key would give <missing>.
  for (const char* key : {"InternalName", "LegalCopyright", "LegalTrademarks"}) {
    EXPECT_EQ(VersionString(block, key), "") << key;
  }
}

}  // namespace
