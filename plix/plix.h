// The fifteen routines of plix.dll. The editor does not link against the library: it loads
// "plix.dll" by file name and binds each routine by its export name, so a caller holds a pointer of
// type decltype(&vokUpperCase) and the like. Every buffer belongs to the caller; the library keeps
// no state between calls.
#pragma once
#include <cstdint>

// The routines use the Windows standard calling convention on 32-bit x86; elsewhere the platform's
// own convention applies (the routines are also built natively for testing).
#if defined(_WIN32) && !defined(_WIN64)
#define PLIX_CALL __stdcall
#else
#define PLIX_CALL
#endif

// A true/false result crosses the interface as one byte holding 1 or 0.
static_assert(sizeof(bool) == 1, "the true/false results are one byte wide");

extern "C" {

// In-place case routines: `text` holds `length` bytes followed by the caller's NUL; only bytes 0 to
// length - 1 may change, and only the ASCII letters among them.

// a-z become A-Z.
void PLIX_CALL vokUpperCase(char* text, std::uint32_t length);
// A-Z become a-z.
void PLIX_CALL vokLowerCase(char* text, std::uint32_t length);
// A-Z and a-z swap case.
void PLIX_CALL vokInvertCase(char* text, std::uint32_t length);
// Words begin upper case and go on lower case; a letter after a letter, "'" or "-" is lower case.
void PLIX_CALL vokCapitalize(char* text, std::uint32_t length);

// Copying routines: `source` holds `length` bytes followed by the caller's NUL, `target` is a
// separate buffer with room for at least length + 1 bytes (bytes after the result may be used as
// scratch space). Each writes its NUL-terminated result into `target`, stores the result's length
// (without the NUL) in *targetLength and returns `target`. The result is never longer than the
// source.

// Blank runs before every line end removed.
char* PLIX_CALL vokTrimTrailText(const char* source, std::uint32_t length, char* target,
                                 std::int32_t* targetLength);
// Blank runs at the start of every line removed.
char* PLIX_CALL vokTrimLeadText(const char* source, std::uint32_t length, char* target,
                                std::int32_t* targetLength);
// Blank runs at the start of every line and before every line end removed.
char* PLIX_CALL vokTrimBothText(const char* source, std::uint32_t length, char* target,
                                std::int32_t* targetLength);
// The text without its HTML tags and comments, with line breaks for BR and P and with the common
// entities replaced.
char* PLIX_CALL vokStripHTMLTags(const char* source, std::uint32_t length, char* target,
                                 std::int32_t* targetLength);

// Image type tests: whether the file at `path` begins with the type's signature.
bool PLIX_CALL vokisBmp(const char* path);
bool PLIX_CALL vokisJpeg(const char* path);
bool PLIX_CALL vokisGif(const char* path);
bool PLIX_CALL vokisPng(const char* path);

// Image size readers: true when the size was found, then *width and *height hold it. The JPEG and
// PNG readers leave both untouched when they return false; the GIF reader sets both to 0 first.
bool PLIX_CALL vokGetJPGSize(const char* path, std::int16_t* width, std::int16_t* height);
bool PLIX_CALL vokGetPNGSize(const char* path, std::int16_t* width, std::int16_t* height);
bool PLIX_CALL vokGetGIFSize(const char* path, std::int16_t* width, std::int16_t* height);

}  // extern "C"
