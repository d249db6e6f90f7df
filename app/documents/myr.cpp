#include "app/documents/myr.h"

#include <richedit.h>

#include "app/documents/file_checks.h"

namespace {
std::string NowAsText() {
  char date[128] = {}, time[128] = {};
  GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, date, sizeof(date));
  GetTimeFormatA(LOCALE_USER_DEFAULT, 0, nullptr, nullptr, time, sizeof(time));
  return std::string(date) + " " + time;
}
}  // namespace

int32_t FileAge(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return -1;
  if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return -1;
  FILETIME local{};
  WORD dosDate = 0, dosTime = 0;
  if (!FileTimeToLocalFileTime(&data.ftLastWriteTime, &local) ||
      !FileTimeToDosDateTime(&local, &dosDate, &dosTime))
    return -1;
  return static_cast<int32_t>((static_cast<uint32_t>(dosDate) << 16) | dosTime);
}

// Both scroll bars stand for good, greyed while the text does not need them. A bar that comes or
// goes changes the size of the text's area, and Wine's control then lays out all of its text
// again, in a time that grows faster than the text: the bar that one line too wide for the page
// brought into a wrapped text of 2.4 MB cost a minute, whether the line was loaded or typed.
TmyR::TmyR(ui::Control* sheet)
    : ui::RichEdit(sheet, ui::RichEdit::kEditorStyle | ES_DISABLENOSCROLL) {
  CreateWnd();
}

TmyR::~TmyR() = default;

void TmyR::CreateWnd() {
  SendMessageA(Handle(), EM_EXLIMITTEXT, 0, 0x7FFFFFF0);
  SetDefaultFontName("Fixedsys");
  SetModified(false);
  PlainText = true;
  InsertMode = true;
  DiskFileSize = 0;
  DiskFileAge = -1;
}

void TmyR::LoadFromFile(const std::string& path) {
  // The name is taken only once the text is in: an editor never claims a file it did not read,
  // so a later Save cannot overwrite that file with an empty page. A reload that failed after the
  // old text had gone lets go of the name too, and the page counts as changed: saving it asks
  // for a name, and closing it asks first.
  try {
    Lines().LoadFromFile(path);
  } catch (const ui::RichEdit::TextLost&) {
    FileName.clear();
    DiskFileSize = 0;
    DiskFileAge = -1;
    SetModified(true);
    throw;
  }
  FileName = path;
  DiskFileSize = GetDiskFileSize();
  DiskFileAge = FileAge(path);
  SetModified(false);
  if (PlainText && Lines().Count() > 0 && IsLogFirstLine(Lines()[0])) {
    const int end = TextLength();
    Select(end, end);
    SetSelText("\r\n" + NowAsText() + "\r\n");
  }
}

void TmyR::Save() {
  Lines().SaveToFile(FileName);
  SetModified(false);
  DiskFileAge = FileAge(FileName);
  DiskFileSize = GetDiskFileSize();
}

void TmyR::SaveAs(const std::string& path) {
  // The document takes the new name only once it is on disk: a failed write leaves it as it was.
  Lines().SaveToFile(path);
  FileName = path;
  SetModified(false);
  DiskFileSize = GetDiskFileSize();
  DiskFileAge = FileAge(FileName);
}

void TmyR::ChangeInPlace(const std::vector<edit_text::TextChange>& changes, bool undoable) {
  if (changes.empty()) return;
  std::vector<Change> stretches;
  stretches.reserve(changes.size());
  for (const edit_text::TextChange& change : changes)
    stretches.push_back({static_cast<int>(change.start), static_cast<int>(change.length), change.text});
  // Drawing is off meanwhile: with it on, Wine's control brings its display up to date after
  // every replacement (1,000 of them in 100 KB of rich text took 4 to 8 s instead of about 1 s).
  const bool redraw = RedrawOn();
  if (redraw) SetRedraw(false);
  ChangeStretches(stretches, undoable);
  if (redraw) {
    SetRedraw(true);
    Invalidate(true);
  }
  SetModified(true);
}

int32_t TmyR::GetDiskFileSize() const {
  if (FileName.empty()) return 0;
  HANDLE file = CreateFileA(FileName.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 0;
  const DWORD size = GetFileSize(file, nullptr);
  CloseHandle(file);
  return size == INVALID_FILE_SIZE ? 0 : static_cast<int32_t>(size);
}
