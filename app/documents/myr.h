// The document editor: a rich-edit control that knows its file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/editing/edit_text.h"
#include "ui/rich_edit.h"

class TmyR : public ui::RichEdit {
 public:
  // The editor belongs to its tab sheet, which is also its parent window.
  explicit TmyR(ui::Control* sheet);
  ~TmyR() override;

  std::string FileName;
  bool InsertMode = true;
  bool IsBinary = false;
  int32_t DiskFileSize = 0;
  int32_t DiskFileAge = -1;

  // Loads the file in the format that PlainText selects and stamps ".LOG" files.
  void LoadFromFile(const std::string& path);
  void Save();
  void SaveAs(const std::string& path);
  // Makes each change where it stands (RichEdit::ChangeStretches): every character outside the
  // changes keeps its format, which a rich text loses when its whole text is put in anew.
  // `changes` run in the order of the text and do not overlap. A single change can be undone;
  // several empty the undo history. The text ends modified when anything changed.
  // Without `undoable` the undo history is empty afterwards, and nothing is kept for it.
  void ChangeInPlace(const std::vector<edit_text::TextChange>& changes, bool undoable = true);
  // The size of the file on disk, 0 when it is missing or cannot be opened exclusively.
  int32_t GetDiskFileSize() const;

 private:
  // Settings of a new editor window; they are set once, the window is never recreated.
  void CreateWnd();
};

// The file's time stamp as a packed DOS date and time (local time), -1 when it is missing.
int32_t FileAge(const std::string& path);
