// Decisions about documents that need no window: file signatures, tab icons, names and the ".LOG"
// stamp rule.
#pragma once
#include <string>

// True when the file's first five bytes are "{\rtf" (case-sensitive); false when it cannot be read.
bool IsRtfFile(const std::string& path);
// True when a byte 0 occurs among the file's first 8192 bytes; false when it cannot be read.
bool IsBinaryFile(const std::string& path);

// The tab icon (index in the main image list) of a file, chosen by its extension; -1 for none.
int TabIconForFile(const std::string& name);
bool IsHtmlExtension(const std::string& lowerExt);

// The file name without its folder ("C:\a\b.txt" -> "b.txt").
std::string ExtractFileName(const std::string& path);
// The folder with its trailing backslash ("C:\a\b.txt" -> "C:\a\").
std::string ExtractFilePath(const std::string& path);
// The extension with its dot, or "" ("C:\a.dir\b" -> "").
std::string ExtractFileExt(const std::string& path);
std::string LowerCase(std::string text);

// True when a document's first line asks for a time stamp on every load: it begins ".LOG".
bool IsLogFirstLine(const std::string& firstLine);
