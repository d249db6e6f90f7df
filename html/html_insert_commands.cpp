// The Html menu's insertions: page outlines, new web pages, and the references to a chosen style
// sheet, image, file or script.
#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/documents/file_checks.h"
#include "app/documents/myr.h"
#include "app/shell/plix_binding.h"
#include "app/window/main_window.h"
#include "common/common.h"
#include "html/html_bar_defaults.h"
#include "html/html_text.h"
#include "html/page_text.h"
#include "plix/plix.h"
#include "ui/application.h"
#include "ui/prompts.h"

namespace {

// Index of the new-page template, both among the HTML bar's strings and in kHtmlBarDefaults.
constexpr int kPageStringTag = 22;

// A missing menu item counts as unchecked, so the Auto-indent tests below need no null check of
// their own.
bool Checked(const ui::MenuItem* item) { return item && item->Checked(); }

// The commands borrow the File menu's open dialog and put only its filter back, on every way out.
class FilterKeeper {
 public:
  explicit FilterKeeper(ui::FileDialog& dialog) : dialog_(dialog), filter_(dialog.Filter) {}
  ~FilterKeeper() { dialog_.Filter = filter_; }
  FilterKeeper(const FilterKeeper&) = delete;
  FilterKeeper& operator=(const FilterKeeper&) = delete;

 private:
  // Held by reference, so the dialog must outlive the keeper; each command keeps its keeper local
  // for its whole run.
  ui::FileDialog& dialog_;
  // The filter as it stood at construction, copied so that later assignments to the dialog leave
  // it unchanged.
  std::string filter_;
};

std::string Slashed(const std::string& text) { return vokChar2char(text.c_str(), '\\', '/'); }

// True when the library exports the type test and it recognises the file.
bool Recognises(const PlixRoutine& test, const std::string& file) {
  // Every type test is called through vokisPng's signature; a routine that failed to load counts
  // as no match and is not called.
  return test && test.As<decltype(&vokisPng)>()(file.c_str());
}

// The size that a size routine reads, as unsigned 16-bit numbers; none when the routine is missing
// or finds no size.
std::optional<page_text::ImageSize> SizeFrom(const char* routineName, const std::string& file) {
  PlixRoutine routine(routineName);
  if (!routine) return std::nullopt;
  int16_t width = 0;
  int16_t height = 0;
  // Every size routine is called through vokGetPNGSize's signature; a false return gives no size.
  if (!routine.As<decltype(&vokGetPNGSize)>()(file.c_str(), &width, &height)) return std::nullopt;
  // The 16-bit values are reread as unsigned, so a stored -1 becomes 65535.
  return page_text::ImageSize{static_cast<uint16_t>(width), static_cast<uint16_t>(height)};
}

std::optional<page_text::ImageSize> BitmapSize(const std::string& file) {
  // The whole bitmap is loaded only to read its dimensions. A file that cannot be loaded throws,
  // which ends the image command before anything is inserted.
  HANDLE bitmap = LoadImageA(nullptr, file.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
  if (!bitmap) throw ui::Error("Bitmap image is not valid");
  BITMAP info{};
  GetObjectA(bitmap, sizeof(info), &info);
  // Freed right after GetObjectA has copied the dimensions out.
  DeleteObject(bitmap);
  return page_text::ImageSize{static_cast<uint16_t>(info.bmWidth),
                              static_cast<uint16_t>(info.bmHeight)};
}

}  // namespace

// Wraps the active editor's selection between the outline's opening and closing parts, which are
// built with the registered owner's name; without an active editor nothing happens.
void TForm1::InsertPageOutline(bool inverted) {
  CurEditor = ActiveEditor();
  if (!CurEditor) return;
  // Starts empty, so the outline gets an empty owner if GetRegisteredOwner writes nothing.
  char owner[52] = "";
  GetRegisteredOwner(owner);
  const page_text::OutlineParts parts = page_text::PageOutline(inverted, owner);
  if (Checked(mnuAutoindent)) {
    // With Auto-indent each part goes through IndentTemplate; the buffers it returns are owned
    // here and freed when the branch ends, after InsertTagPair has used them.
    const std::unique_ptr<char[]> opening(IndentTemplate(parts.opening.c_str()));
    const std::unique_ptr<char[]> closing(IndentTemplate(parts.closing.c_str()));
    InsertTagPair(opening.get(), closing.get());
  } else {
    InsertTagPair(parts.opening.c_str(), parts.closing.c_str());
  }
}

void TForm1::mnuNormalClick(Component*) { InsertPageOutline(false); }

void TForm1::mnuInvertedClick(Component*) { InsertPageOutline(true); }

void TForm1::NewOutlinePage(bool inverted) {
  // The counter is read, then raised: with UntitledCount at 3 the tab is "Untitled3" and the next
  // one "Untitled4".
  AddDocumentTab("Untitled" + std::to_string(UntitledCount++), true, 0, false, false);
  UpdateDocumentPanels(pc1->ActivePageIndex());
  InsertPageOutline(inverted);
  // Cleared only after the outline has gone in, so the fresh template page counts as unchanged and
  // Save stays off until the user edits.
  if (TmyR* editor = ActiveEditor()) editor->SetModified(false);
  if (btnSave) btnSave->SetEnabled(false);
}

void TForm1::mnuNormalpClick(Component*) { NewOutlinePage(false); }

void TForm1::mnuInvertedpClick(Component*) { NewOutlinePage(true); }

void TForm1::mnuNewWebPageClick(Component*) {
  AddDocumentTab("Untitled" + std::to_string(UntitledCount++), true, 0, false, false);
  UpdateDocumentPanels(pc1->ActivePageIndex());
  // When the string is missing, the bar's clips are rebuilt once before it is read again.
  if (!HtmlBarString(kPageStringTag)) ResetHtmlBarClips(HtmlBarClips, false, kPageStringTag);
  // A table too short to count the string still gets the page.
  const char* text = HtmlBarString(kPageStringTag);
  if (!text) text = kHtmlBarDefaults[kPageStringTag];
  if (Checked(mnuAutoindent)) {
    const std::unique_ptr<char[]> indented(IndentTemplate(text));
    InsertTemplate(indented.get());
  } else {
    InsertTemplate(text);
  }
  if (TmyR* editor = ActiveEditor()) editor->SetModified(false);
  if (btnSave) btnSave->SetEnabled(false);
}

void TForm1::mnuInsCssClick(Component*) {
  CurEditor = ActiveEditor();
  if (!CurEditor) return;
  // Puts the filter back on every return below, including a cancel inside the loop.
  const FilterKeeper keeper(OpenDialog1);
  // The dialog comes back until the user cancels or picks a file that IsBinaryFile rejects; every
  // pass sets the fields again, because the previous pass's choice is left in them.
  for (;;) {
    OpenDialog1.Filter = page_text::kStyleSheetFilter;
    OpenDialog1.InitialDir = ExtractFilePath(CurEditor->FileName);
    OpenDialog1.FileName = ExtractFileName(CurEditor->FileName);
    OpenDialog1.Title = "Insert Style Sheet";
    if (!OpenDialog1.Execute()) return;
    if (!IsBinaryFile(OpenDialog1.FileName)) break;
    ui::CenterMousePointer();
    ui::ShowMessageBox(
        "It could not be identified as a valid style "
        "sheet.\n\nPlease choose another valid one.",
        "Insert Style Sheet - Quillory", MB_OK | MB_ICONEXCLAMATION);
  }
  // Taken again after the modal dialog, so the link goes into whichever editor is active now.
  CurEditor = ActiveEditor();
  // Empties the selection, so the link replaces it instead of enclosing it.
  CurEditor->SetSelTextNoUndo("");
  const std::string path =
      Slashed(html_text::RelativePath(CurEditor->FileName, OpenDialog1.FileName));
  const std::string opening = std::string(page_text::kLinkOpening) + path;
  InsertTagPair(opening.c_str(), std::string(page_text::kLinkClosing).c_str());
  // Steps back from the caret over the whole opening, then forward past the link prefix. With the
  // caret right after the opening, the selection covers just the path: caret 100 and a
  // 12-character path select 88 to 100.
  const int start = CurEditor->SelStart() - static_cast<int>(opening.size()) +
                    static_cast<int>(page_text::kLinkOpening.size());
  CurEditor->Select(start, start + static_cast<int>(path.size()));
}

void TForm1::mnuInsImgClick(Component*) {
  CurEditor = ActiveEditor();
  if (!CurEditor) return;
  const FilterKeeper keeper(OpenDialog1);
  for (;;) {
    // Starts in LastFile's folder when there is one, otherwise in the document's folder.
    OpenDialog1.InitialDir =
        LastFile.empty() ? ExtractFilePath(CurEditor->FileName) : ExtractFilePath(LastFile);
    OpenDialog1.Filter = page_text::kImageFilter;
    OpenDialog1.Title = "Insert Image";
    OpenDialog1.FileName.clear();
    if (!OpenDialog1.Execute()) return;
    // Every image file holds a byte 0 near its start; a text file cannot be one.
    if (IsBinaryFile(OpenDialog1.FileName)) break;
    ui::CenterMousePointer();
    ui::ShowMessageBox(
        "It could not be identified as a valid image "
        "file.\n\nPlease choose another valid one.",
        "Insert Image - Quillory", MB_OK | MB_ICONEXCLAMATION);
  }
  const std::string file = OpenDialog1.FileName;

  std::optional<page_text::ImageSize> size;
  // Reset for each insertion; it is set only when one of the type tests below matches.
  ImageRecognised = false;
  {
    const PlixRoutine isBmp("vokisBmp");
    // Without the bitmap test, the library is reported missing and the image goes in with no size.
    if (!isBmp.Loaded()) {
      ReportMissingPlix("Insert Image - Quillory");
    } else if (Recognises(isBmp, file)) {
      ImageRecognised = true;
      size = BitmapSize(file);
    } else if (Recognises(PlixRoutine("vokisJpeg"), file)) {
      ImageRecognised = true;
      size = SizeFrom("vokGetJPGSize", file);
    } else if (Recognises(PlixRoutine("vokisPng"), file)) {
      ImageRecognised = true;
      size = SizeFrom("vokGetPNGSize", file);
    } else if (Recognises(PlixRoutine("vokisGif"), file)) {
      ImageRecognised = true;
      size = SizeFrom("vokGetGIFSize", file);
    }
  }

  CurEditor = ActiveEditor();
  CurEditor->SetSelTextNoUndo("");
  // The selection below reaches back the alt text's length from the caret, so it covers the alt
  // text when that text ends the opening.
  const std::string alt = vokNoext(ExtractFileName(file).c_str());
  const std::string opening = Slashed(
      page_text::ImageOpening(html_text::RelativePath(CurEditor->FileName, file), size, alt));
  InsertTagPair(opening.c_str(), std::string(page_text::kImageClosing).c_str());
  const int end = CurEditor->SelStart();
  CurEditor->Select(end - static_cast<int>(alt.size()), end);
}

void TForm1::mnuInsSrcClick(Component* sender) {
  CurEditor = ActiveEditor();
  if (!CurEditor) return;
  const FilterKeeper keeper(OpenDialog1);
  OpenDialog1.Filter = page_text::kLocationFilter;
  // The script title and filter index are used only when mnuJavaScript is the sender, as when
  // mnuJavaScriptClick hands on its own sender.
  if (sender && sender == mnuJavaScript) {
    OpenDialog1.Title = "Insert Java Script";
    OpenDialog1.FilterIndex = page_text::kScriptFilterIndex;
  } else {
    OpenDialog1.Title = "Insert SRC";
    OpenDialog1.FilterIndex = 1;
  }
  const int selected = CurEditor->SelLength();
  // A selection of 4 to 259 characters is handed to FilterIndexForFile, whose result replaces the
  // index chosen above.
  if (selected >= 4 && selected <= 259)
    OpenDialog1.FilterIndex = FilterIndexForFile(CurEditor->SelText(), OpenDialog1.Filter, true);
  OpenDialog1.InitialDir = ExtractFilePath(CurEditor->FileName);
  OpenDialog1.FileName.clear();
  if (!OpenDialog1.Execute()) return;
  CurEditor = ActiveEditor();
  const std::string path =
      Slashed(html_text::RelativePath(CurEditor->FileName, OpenDialog1.FileName));
  // The relative path replaces any selection and is then selected, counted back from the caret.
  CurEditor->SetSelTextNoUndo(path);
  const int end = CurEditor->SelStart();
  CurEditor->Select(end - static_cast<int>(path.size()), end);
}

void TForm1::mnuJavaScriptClick(Component* sender) {
  CurEditor = ActiveEditor();
  if (!CurEditor) return;
  // The chosen script takes the place of a selection, as a style sheet's link does.
  CurEditor->SetSelTextNoUndo("");
  const std::string opening(page_text::kScriptOpening);
  const std::string closing(page_text::kScriptClosing);
  if (Checked(mnuAutoindent)) {
    const std::unique_ptr<char[]> indentedOpening(IndentTemplate(opening.c_str()));
    const std::unique_ptr<char[]> indentedClosing(IndentTemplate(closing.c_str()));
    InsertTagPair(indentedOpening.get(), indentedClosing.get());
  } else {
    InsertTagPair(opening.c_str(), closing.c_str());
  }
  // Runs after the tags are in, so the path goes in at the caret that InsertTagPair left;
  // cancelling the dialog leaves the empty script tags in place.
  mnuInsSrcClick(sender);
}
