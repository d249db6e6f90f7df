// File > Print and Print Setup.
#include <richedit.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/documents/myr.h"
#include "app/window/main_window.h"

namespace {

// Ends a device context on every way out.
class PrinterContext {
 public:
  explicit PrinterContext(HDC dc) : dc_(dc) {}
  ~PrinterContext() {
    if (dc_) DeleteDC(dc_);
  }
  PrinterContext(const PrinterContext&) = delete;
  PrinterContext& operator=(const PrinterContext&) = delete;
  HDC get() const { return dc_; }

 private:
  HDC dc_;
};

// The text's lines with tabs set out as blanks to the next multiple of eight.
std::vector<std::string> PrintLines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else if (c == '\t') {
      lines.back().append(8 - lines.back().size() % 8, ' ');
    } else {
      lines.back() += c;
    }
  }
  if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
  return lines;
}

// Draws the text on the page that is open and the pages after it, in the editor's font, each
// line wrapped at the page's printable width. Wine's rich-edit control prints nothing itself.
void DrawTextPages(HDC dc, const std::string& text, const ui::Font& editorFont) {
  ui::Font font = editorFont;
  LOGFONTA description{};
  description.lfHeight = -MulDiv(font.Size, GetDeviceCaps(dc, LOGPIXELSY), 72);
  description.lfWeight = font.Bold ? FW_BOLD : FW_NORMAL;
  description.lfItalic = font.Italic;
  description.lfCharSet = font.Charset;
  lstrcpynA(description.lfFaceName, font.Name.c_str(), LF_FACESIZE);
  HFONT printFont = CreateFontIndirectA(&description);
  HGDIOBJ old = SelectObject(dc, printFont);
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  const int lineHeight = std::max<int>(1, metrics.tmHeight + metrics.tmExternalLeading);
  const int marginX = GetDeviceCaps(dc, LOGPIXELSX) / 2;
  const int marginY = GetDeviceCaps(dc, LOGPIXELSY) / 2;
  const int width = std::max(1, GetDeviceCaps(dc, HORZRES) - 2 * marginX);
  const int bottom = GetDeviceCaps(dc, VERTRES) - marginY;
  int y = marginY;
  auto newLine = [&] {
    y += lineHeight;
    if (y + lineHeight > bottom) {
      if (EndPage(dc) <= 0 || StartPage(dc) <= 0) throw ui::Error("The printer stopped the job");
      SelectObject(dc, printFont);
      y = marginY;
    }
  };
  const std::vector<std::string> lines = PrintLines(text);
  for (size_t n = 0; n < lines.size(); ++n) {
    std::string rest = lines[n];
    do {
      int fit = 0;
      SIZE size{};
      GetTextExtentExPointA(dc, rest.c_str(), static_cast<int>(rest.size()), width, &fit, nullptr,
                            &size);
      size_t take = std::max<size_t>(1, static_cast<size_t>(fit));
      if (take < rest.size()) {
        const size_t blank = rest.rfind(' ', take);
        if (blank != std::string::npos && blank > 0) take = blank + 1;
      }
      TextOutA(dc, marginX, y, rest.c_str(), static_cast<int>(std::min(take, rest.size())));
      rest.erase(0, take);
      if (!rest.empty()) newLine();
    } while (!rest.empty());
    if (n + 1 < lines.size()) newLine();
  }
  SelectObject(dc, old);
  DeleteObject(printFont);
}

// Prints the editor's text on the current printer as one job with this title.
void PrintEditor(TmyR& editor, const std::string& title) {
  PrinterContext dc(ui::Printer::Current().OpenContext());
  if (!dc.get()) throw ui::Error("There is no printer to print on");
  DOCINFOA job{};
  job.cbSize = sizeof(job);
  job.lpszDocName = title.c_str();
  if (StartDocA(dc.get(), &job) <= 0) throw ui::Error("The printer refused the job");
  try {
    if (StartPage(dc.get()) <= 0) throw ui::Error("The printer refused the job");
    const int length = editor.TextLength();
    const int dpiX = GetDeviceCaps(dc.get(), LOGPIXELSX);
    const int dpiY = GetDeviceCaps(dc.get(), LOGPIXELSY);
    FORMATRANGE range{};
    range.hdc = range.hdcTarget = dc.get();
    range.rcPage = {0, 0, MulDiv(GetDeviceCaps(dc.get(), HORZRES), 1440, dpiX),
                    MulDiv(GetDeviceCaps(dc.get(), VERTRES), 1440, dpiY)};
    range.rc = {720, 720, range.rcPage.right - 720, range.rcPage.bottom - 720};
    range.chrg = {0, -1};
    LRESULT next = SendMessageA(editor.Handle(), EM_FORMATRANGE, TRUE,
                                reinterpret_cast<LPARAM>(&range));
    if (next <= 0 && length > 0) {
      // The control laid out nothing: the lines are drawn here instead.
      DrawTextPages(dc.get(), editor.GetRange(0, length), editor.GetFont());
    } else {
      while (next > range.chrg.cpMin && next < length) {
        if (EndPage(dc.get()) <= 0 || StartPage(dc.get()) <= 0)
          throw ui::Error("The printer stopped the job");
        range.chrg.cpMin = static_cast<LONG>(next);
        next = SendMessageA(editor.Handle(), EM_FORMATRANGE, TRUE,
                            reinterpret_cast<LPARAM>(&range));
      }
    }
    SendMessageA(editor.Handle(), EM_FORMATRANGE, FALSE, 0);
    if (EndPage(dc.get()) <= 0) throw ui::Error("The printer stopped the job");
  } catch (...) {
    // What was sent so far is not a finished print.
    SendMessageA(editor.Handle(), EM_FORMATRANGE, FALSE, 0);
    AbortDoc(dc.get());
    throw;
  }
  if (EndDoc(dc.get()) <= 0) throw ui::Error("The printer could not finish the job");
}

}  // namespace

void TForm1::mnuPrintSetupClick(Component*) { psd1.Execute(); }

void TForm1::mnuPrintClick(Component*) {
  // Print is hidden without a document, but its shortcut still reaches here.
  if (pc1->PageCount() == 0) return;
  if (!pd1.Execute()) return;
  TmyR* editor = ActiveEditor();
  if (!editor) return;
  PrintEditor(*editor, editor->FileName);
}
