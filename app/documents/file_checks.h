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

// The name of the backup copy of a file: its extension replaced by backupExt, or backupExt
// appended when the extension already is backupExt or there is none.
std::string BackupFileName(const std::string& fileName, const std::string& backupExt);

// The 1-based entry of a file-dialog filter ("description|masks|description|masks...") whose
// masks list the file's extension. Without one: 1 when noAllFilesFallback, else the all-files entry.
int FilterIndexForFile(const std::string& fileName, const std::string& filter,
                       bool noAllFilesFallback);
// The 1-based entry whose masks begin with "*.*", or the number of entries without one.
int AllFilesFilterIndex(const std::string& filter);
