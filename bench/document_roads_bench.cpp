// Times the roads of a user through whole large documents that whole_text_bench leaves out, in a
// maximised main window, each road twice in a row, against opening the same documents in the same
// run: OK of Options > Configuration with a change on each of its pages and with none, the font
// and colour commands of the menus and the tool bar, Word Wrap from the menu and the tool bar, a
// click on the tab of the other of two large documents, Select All and Copy and then Paste into a
// new document, Sort Lines and Replace All each with its Ctrl+Z, Find of a word on the last line
// and of one that is nowhere, Ctrl+F4 of a changed document answered No and answered Yes, and the
// questions of closing the program with three changed documents. Every result is checked.
//
// Arguments: the size of each document in KB (default 2048); --no-wrap (documents open without
// word wrap); then the roads to run (default all): config-unchanged config-general config-tabs
// config-html config-filters config-colors config-document config-clips set-font use-default
// reverse reverse-button back-colour back-other back-default word-wrap word-wrap-button
// switch-tabs switch-tabs-resized copy-paste paste-new (either with "-undo": and Ctrl+Z of the
// paste) sort replace-all find-end find-missing close-no close-yes exit-no.
#include <windows.h>

#include <commctrl.h>
#include <commdlg.h>
#include <dlgs.h>
#include <richedit.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/configuration/color_menu.h"
#include "app/configuration/configuration.h"
#include "app/documents/myr.h"
#include "app/window/main_window.h"
#include "bench/bench_support.h"
#include "ui/clipboard_text.h"
#include "ui/color_dialog.h"
#include "ui/font_dialog.h"
#include "ui/prompts.h"

namespace {

using bench::Choose;
using bench::Count;
using bench::ReadFile;
using bench::Time;
using bench::WriteFile;

int Rows(TmyR* editor) { return bench::Rows(editor->Handle()); }

// The user's answers: `closeAnswer` to a question about saving changes, Yes to going on, OK to a
// report; the configuration dialog, the font dialog and the colour dialog by the bench's own
// functions.
class Answers : public ui::PromptHandler {
 public:
  std::function<INT_PTR(ui::PromptRequest&)> form;
  ui::Font font;
  ui::Color colour = 0;
  int closeAnswer = IDNO;
  std::vector<std::string> messages;
  INT_PTR Answer(ui::PromptRequest& request) override {
    switch (request.kind) {
      case ui::PromptKind::Message:
        messages.push_back(request.caption + ": " + request.text);
        for (char& c : messages.back())
          if (c == '\n') c = ' ';
        if ((request.flags & 0xF) == MB_YESNOCANCEL) return closeAnswer;
        return (request.flags & 0xF) == MB_YESNO ? IDYES : IDOK;
      case ui::PromptKind::Form:
        return form ? form(request) : ui::mrOk;
      case ui::PromptKind::Font:
        static_cast<ui::FontDialog*>(request.dialog)->Font = font;
        return 1;
      case ui::PromptKind::Color:
        static_cast<ui::ColorDialog*>(request.dialog)->Color = colour;
        return 1;
      default:
        return 0;
    }
  }
};


using bench::Press;


void Click(ui::ToolButton* button) {
  button->Click();
  ui::App().ProcessMessages();
}

// Lines of HTML of 150 characters (a maximised window's row holds about 125 of Fixedsys), with
// blanks at both ends and one "lazy" each, CR LF ended; the last line alone holds "zebra" (what
// Find looks for from the top).
std::string MakeText(size_t bytes) {
  std::string text;
  text.reserve(bytes + 200);
  for (size_t line = 0; text.size() + 100 < bytes; ++line)
    text += "  Line " + std::to_string((line * 7919) % 100003) +
            ": The <b>quick</b> brown Fox jumps over the lazy dog &amp; more; then the dog "
            "sleeps in the warm sun by the old barn, and the fox runs home.  \r\n";
  return text + "The end: a zebra.\r\n";
}





struct Bench {
  TForm1* form = nullptr;
  Answers* answers = nullptr;
  std::string sizeName;
  std::string bytes;               // each document's text
  std::vector<std::string> paths;  // the documents' files
  double open = 0;                 // opening the documents of the road running, together
  bool wrap = true;                // documents open with word wrap

  TmyR* Editor() const { return form->ActiveEditor(); }
  HWND Handle() const { return form->ActiveEditor()->Handle(); }
  std::string Text(TmyR* editor = nullptr) const {
    if (!editor) editor = Editor();
    return editor->GetRange(0, editor->TextLength());
  }

  // Opens the first `count` documents, each in a page of its own; `open` is their time.
  void OpenDocuments(int count) {
    open = 0;
    for (int i = 0; i < count; ++i) {
      WriteFile(paths[static_cast<size_t>(i)], bytes);
      open += Time([&] { form->OpenFile(paths[static_cast<size_t>(i)], true); });
      form->ActiveEditor()->SetFocus();
      form->ActiveEditor()->Select(0, 0);
      ui::App().ProcessMessages();
    }
  }
  // Closes every page but the two empty ones the bench started with, unasked.
  void CloseDocuments() {
    while (form->pc1->PageCount() > 2) {
      form->pc1->SetActivePageIndex(form->pc1->PageCount() - 1);
      form->ActiveEditor()->SetModified(false);
      form->pc1->DeletePage(form->pc1->ActivePage());
    }
    form->pc1Change(form->pc1);
  }
  std::string Note() const {
    std::string note = Editor()->WordWrap() ? "wrap" : "no wrap";
    for (int i = 2; i < form->pc1->PageCount(); ++i)
      note += (i == 2 ? ", rows " : "+") + std::to_string(Rows(form->EditorOfPage(i)));
    return note;
  }
  void Row(const std::string& name, double first, double second, const std::string& note) const {
    std::printf("%-26s %-8s %6.2f %7.2f %6.2fx %7.2f %6.2fx  %s\n", name.c_str(), sizeName.c_str(),
                open, first, first / open, second, second / open, note.c_str());
    std::fflush(stdout);
  }
  // One road run twice, `between` (untimed) before the second; what `check` says is wrong after a
  // run goes into the notes.
  void Twice(const std::string& name, const std::function<void(int run)>& run,
             const std::function<std::string(int run)>& check, const std::string& extra = "") {
    double times[2];
    std::string wrong;
    for (int i = 0; i < 2; ++i) {
      times[i] = Time([&] { run(i); });
      const std::string what = check ? check(i) : "";
      if (!what.empty()) wrong += "; run " + std::to_string(i + 1) + " WRONG: " + what;
    }
    Row(name, times[0], times[1], Note() + extra + wrong);
  }
};

std::string Expect(bool ok, const std::string& what) { return ok ? "" : what; }

// OK of the configuration dialog after `change` (none: nothing changed), the page `page` shown
// first; the seconds from the click on OK until it returned.
double ConfigurationOk(Bench& b, int page, const std::function<void(TfrmConf*)>& change) {
  double seconds = 0;
  b.answers->form = [&](ui::PromptRequest& request) -> INT_PTR {
    auto* dialog = dynamic_cast<TfrmConf*>(static_cast<ui::Form*>(request.dialog));
    if (!dialog) return ui::mrOk;
    dialog->Show();
    dialog->pcConf->SetActivePageIndex(page);
    ui::App().ProcessMessages();
    if (change) change(dialog);
    seconds = Time([&] { SendMessageA(dialog->btnOk->Handle(), BM_CLICK, 0, 0); });
    dialog->Hide();
    return dialog->ModalResult ? dialog->ModalResult : ui::mrOk;
  };
  Choose(b.form, b.form->mnuConfig);
  ui::App().ProcessMessages();
  b.answers->form = nullptr;
  return seconds;
}

void Toggle(ui::CheckBox* box) { SendMessageA(box->Handle(), BM_CLICK, 0, 0); }

void ConfigurationRoads(Bench& b, const std::string& road) {
  b.OpenDocuments(2);
  struct Variant {
    const char* name;
    int page;  // 0 General, 1 HTML, 2 Filters, 3 Colors, 4 Document, 5 Clips
    std::function<void(TfrmConf*, int run)> change;
  };
  const ui::Color colours[][2] = {{0x000080, 0xE0FFFF}, {0x004000, 0xFFFFFF}};
  const std::vector<Variant> variants = {
      {"config-unchanged", 0, nullptr},
      {"config-general", 0,
       [](TfrmConf* d, int run) {
         d->cbMmru->SetItemIndex(run ? 3 : 5);
         Toggle(d->chkConfirm);
         Toggle(d->chkOneClick);
       }},
      {"config-tabs", 0, [](TfrmConf* d, int) { Toggle(d->chkTabsAtBottom); }},
      {"config-html", 1,
       [](TfrmConf* d, int run) {
         d->edtBmain->SetText(run ? "C:\\browsers\\b.exe" : "C:\\browsers\\a.exe");
       }},
      {"config-filters", 2,
       [](TfrmConf* d, int run) {
         SendMessageA(d->btnAdd->Handle(), BM_CLICK, 0, 0);
         d->edtDesc->SetText(run ? "Logs" : "Notes");
         d->edtExt->SetText(run ? "*.log" : "*.not");
       }},
      {"config-colors", 3,
       [&colours](TfrmConf* d, int run) {
         if (d->chkDefaultCol->Checked()) Toggle(d->chkDefaultCol);
         d->SetSampleColors(colours[run][0], colours[run][1]);
       }},
      {"config-document", 4,
       [](TfrmConf* d, int) {
         Toggle(d->chkDefaultWrap);
         Toggle(d->chkTrimOnSave);
         Toggle(d->chkBackup);
       }},
      {"config-clips", 5, nullptr},
  };
  for (const Variant& variant : variants) {
    if (road != "config" && road != variant.name) continue;
    const std::string before = b.Text();
    const int rows = Rows(b.Editor());
    b.Twice(
        variant.name,
        [&](int run) {
          std::function<void(TfrmConf*)> change;
          if (variant.change) change = [&](TfrmConf* d) { variant.change(d, run); };
          ConfigurationOk(b, variant.page, change);
        },
        [&](int run) {
          if (variant.page == 3)
            return Expect(b.Editor()->BackColor() == colours[run][1], "not recoloured");
          return Expect(b.Text() == before && (variant.page == 0 || Rows(b.Editor()) == rows),
                        "text or rows changed");
        });
  }
  b.CloseDocuments();
  // OK puts the document page's settings, as the settings file holds them, in force: the bench's
  // own come back for the next road.
  b.form->OptionFlags.WrapNewDocuments = b.wrap;
  b.form->OptionFlags.BackupBeforeSave = false;
  b.form->OptionFlags.TrimTrailingOnSave = false;
}

// The font and colour commands, each on both documents.
void FontRoads(Bench& b, const std::string& road) {
  b.OpenDocuments(2);
  TForm1* f = b.form;
  const auto allFaces = [&](const std::string& face) {
    for (int i = 2; i < f->pc1->PageCount(); ++i)
      if (f->EditorOfPage(i)->GetFont().Name != face) return false;
    return true;
  };
  const auto allBack = [&](ui::Color colour) {
    for (int i = 2; i < f->pc1->PageCount(); ++i)
      if (f->EditorOfPage(i)->BackColor() != colour) return false;
    return true;
  };
  const std::string before = b.Text();
  if (road == "set-font") {
    const char* faces[] = {"Courier New", "Tahoma"};
    b.Twice(
        road,
        [&](int run) {
          b.answers->font = b.Editor()->GetFont();
          b.answers->font.Name = faces[run];
          b.answers->font.Size = 10;
          Choose(f, f->mnuSetFont);
        },
        [&](int run) { return Expect(allFaces(faces[run]) && b.Text() == before, "font not set"); },
        ", Courier New then Tahoma");
  } else if (road == "use-default") {
    b.answers->font = b.Editor()->GetFont();
    b.answers->font.Name = "Courier New";
    Choose(f, f->mnuSetFont);
    b.Twice(
        road, [&](int) { Choose(f, f->mnuUseDefault); },
        [&](int run) {
          const std::string wrong = Expect(allFaces("Fixedsys"), "not Fixedsys");
          if (run == 0) {  // Courier New again between the runs, untimed
            b.answers->font = b.Editor()->GetFont();
            b.answers->font.Name = "Courier New";
            Choose(f, f->mnuSetFont);
          }
          return wrong;
        },
        ", Courier New set before each");
  } else if (road == "reverse" || road == "reverse-button") {
    const ui::Color back = b.Editor()->BackColor();
    b.Twice(
        road,
        [&](int) {
          if (road == "reverse")
            Choose(f, f->mnuReverse);
          else
            Click(f->btnReverse);
        },
        [&](int run) {
          const ui::Color now = b.Editor()->BackColor();
          return Expect(allBack(now) && (run == 1) == (now == back), "colours not swapped");
        });
  } else if (road == "back-colour") {
    // The tool bar's background button, its arrow's menu: Navy, then Teal.
    ui::MenuItem* items[] = {f->Navy1, f->Teal1};
    b.Twice(
        road,
        [&](int run) {
          f->OptionFlags.ColorPopupForBackground = 1;
          items[run]->Click();
          ui::App().ProcessMessages();
        },
        [&](int) { return Expect(b.Editor()->BackColor() != 0xFFFFFF, "background unchanged"); },
        ", Navy then Teal");
  } else if (road == "back-other") {
    const ui::Color colours[] = {0x203040, 0x405060};
    b.Twice(
        road,
        [&](int run) {
          b.answers->colour = colours[run];
          f->OptionFlags.ColorPopupForBackground = 1;
          f->mnpNone->Click();
          ui::App().ProcessMessages();
        },
        [&](int run) { return Expect(allBack(colours[run]), "background not set"); },
        ", Other... (colour dialog)");
  } else if (road == "back-default") {
    const ui::Color standard = color_menu::kDefaultBackground;
    Choose(f, f->mnuReverse);  // away from the default scheme, untimed
    b.Twice(
        road,
        [&](int) {
          f->OptionFlags.ColorPopupForBackground = 1;
          f->mnpDefault->Click();
          ui::App().ProcessMessages();
        },
        [&](int run) {
          const std::string wrong = Expect(allBack(standard), "not the default background");
          if (run == 0) Choose(f, f->mnuReverse);  // the colours swapped between, untimed
          return wrong;
        },
        ", Reverse Colors between");
  }
  b.CloseDocuments();
}

// Word Wrap four times, from the menu or the tool bar: away from the state opened and back, twice.
void WordWrapRoad(Bench& b, bool button) {
  b.OpenDocuments(1);
  const std::string name = button ? "word-wrap-button" : "word-wrap";
  const bool opened = b.Editor()->WordWrap();
  const int rows = Rows(b.Editor());
  double times[4];
  std::string wrong;
  for (int i = 0; i < 4; ++i) {
    times[i] = Time([&] {
      if (button)
        Click(b.form->btnWordWrap);
      else
        Choose(b.form, b.form->mnuWordWrap);
    });
    if (b.Editor()->WordWrap() == opened ? i % 2 == 0 : i % 2 == 1)
      wrong += "; WRONG: not switched";
    if (i % 2 == 1 && Rows(b.Editor()) != rows) wrong += "; WRONG: rows not back";
  }
  b.Row(name + (opened ? " off" : " on"), times[0], times[2], b.Note() + wrong);
  b.Row(name + (opened ? " on again" : " off again"), times[1], times[3], "");
  b.CloseDocuments();
}

// A click on the tab of the other document, four times (to the first, back to the second...).
// `resized`: the documents are opened in the window restored from its maximised size, which is
// then maximised again (timed; the document shown takes the new size), so that the other
// document's window has the old size until its tab is clicked, as after a start with files.
void SwitchTabsRoad(Bench& b, bool resized) {
  if (resized) {
    ShowWindow(b.form->Handle(), SW_RESTORE);
    ui::App().ProcessMessages();
  }
  b.OpenDocuments(2);
  std::string name = "switch-tabs";
  if (resized) {
    const double maximise = Time([&] {
      ShowWindow(b.form->Handle(), SW_SHOWMAXIMIZED);
      ui::App().ProcessMessages();
    });
    b.Row("maximise after opening", maximise, 0,
          b.Note() + (IsZoomed(b.form->Handle()) ? "" : "; WRONG: not maximised"));
    name = "switch-tabs after maximise";
  }
  HWND tabs = b.form->pc1->Handle();
  double times[4];
  std::string wrong;
  for (int i = 0; i < 4; ++i) {
    const int target = i % 2 == 0 ? 2 : 3;
    RECT box{};
    SendMessageA(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(target),
                 reinterpret_cast<LPARAM>(&box));
    const LPARAM at = MAKELPARAM((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    times[i] = Time([&] {
      PostMessageA(tabs, WM_LBUTTONDOWN, MK_LBUTTON, at);
      PostMessageA(tabs, WM_LBUTTONUP, 0, at);
      ui::App().ProcessMessages();
    });
    if (b.form->pc1->ActivePageIndex() != target) wrong += "; WRONG: tab not switched";
  }
  b.Row(name + ", to the first", times[0], times[2], b.Note() + wrong);
  b.Row(name + ", back", times[1], times[3], "");
  b.CloseDocuments();
}

// Ctrl+A and Ctrl+C, then Ctrl+N and Ctrl+V (or Paste to New), then (`undo`) Ctrl+Z; twice. Each
// time is shown as soon as it is taken.
void CopyPasteRoad(Bench& b, bool pasteNew, bool undoToo) {
  b.OpenDocuments(1);
  TmyR* source = b.Editor();
  const std::string text = b.Text();
  double copy[2], paste[2], undo[2];
  std::string wrong;
  for (int i = 0; i < 2; ++i) {
    source->SetFocus();
    Press(source->Handle(), 'A', true);
    copy[i] = Time([&] { Press(source->Handle(), 'C', true); });
    const std::optional<std::string> copied = ui::ClipboardText(b.form->Handle());
    if (!copied || *copied != text) wrong += "; WRONG: clipboard";
    paste[i] = Time([&] {
      if (pasteNew) {
        Choose(b.form, b.form->mnuPasteNew);
      } else {
        Press(source->Handle(), 'N', true);
        Press(b.Handle(), 'V', true);
      }
    });
    if (b.Editor() == source || b.Text() != text) wrong += "; WRONG: not pasted into a new page";
    std::printf("  run %d: copy %.2f s, paste %.2f s\n", i + 1, copy[i], paste[i]);
    undo[i] = 0;
    if (undoToo) {
      undo[i] = Time([&] { Press(b.Handle(), 'Z', true); });
      std::printf("  run %d: Ctrl+Z %.2f s\n", i + 1, undo[i]);
      if (b.Editor()->TextLength() != 0) wrong += "; WRONG: Ctrl+Z left text";
    }
    b.Editor()->SetModified(false);
    b.form->pc1->DeletePage(b.form->pc1->ActivePage());
    b.form->pc1->SetActivePageIndex(2);
    b.form->pc1Change(b.form->pc1);
  }
  const std::string name = pasteNew ? "paste-new" : "copy-paste";
  b.Row(name + ": Ctrl+A, Ctrl+C", copy[0], copy[1], b.Note() + wrong);
  b.Row(name + (pasteNew ? ": Paste to New" : ": Ctrl+N, Ctrl+V"), paste[0], paste[1], "");
  if (undoToo) b.Row(name + ": Ctrl+Z", undo[0], undo[1], "");
  b.CloseDocuments();
}

// A command and its Ctrl+Z, twice. Where Ctrl+Z gives nothing back (a whole new text empties the
// undo history), F4 reloads the file for the second run (timed, shown in the notes).
void WithUndoRoad(Bench& b, const std::string& name, const std::function<void()>& command,
                  const std::function<std::string(const std::string& before)>& check) {
  b.OpenDocuments(1);
  const std::string opened = b.Text();
  double run[2], undo[2];
  std::string wrong, note;
  for (int i = 0; i < 2; ++i) {
    run[i] = Time(command);
    wrong += check(opened);
    undo[i] = Time([&] { Press(b.Handle(), 'Z', true); });
    if (b.Text() == opened) continue;
    if (i == 0) note += "; Ctrl+Z gave nothing back";
    char reload[64];
    std::snprintf(reload, sizeof reload, "; F4 %.2f s", Time([&] {
                    b.Editor()->SetModified(false);
                    Press(b.Handle(), VK_F4, false);
                  }));
    note += reload;
    if (b.Text() != opened) wrong += "; WRONG: F4 did not give the text back";
  }
  b.Row(name, run[0], run[1], b.Note() + note + wrong);
  b.Row(name + ": Ctrl+Z", undo[0], undo[1], "");
  b.CloseDocuments();
}

void SortRoad(Bench& b) {
  WithUndoRoad(
      b, "sort", [&] { Choose(b.form, b.form->mnuSortLines); },
      [&](const std::string& before) {
        const std::string now = b.Text();
        return Expect(
            now != before && now.size() + 2 >= before.size() && now.size() <= before.size() + 2,
            "; WRONG: not sorted");
      });
}

void ReplaceAllRoad(Bench& b) {
  WithUndoRoad(
      b, "replace-all",
      [&] {
        b.Editor()->Select(0, 0);
        b.form->mnuReplaceClick(b.form->mnuReplace);
        HWND dialog = b.form->ReplaceDialog1.Handle();
        SetDlgItemTextA(dialog, edt1, "lazy");
        SetDlgItemTextA(dialog, edt2, "sleepy");
        ui::App().ProcessMessages();
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(psh2, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, psh2)));
        ui::App().ProcessMessages();
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
        ui::App().ProcessMessages();
      },
      [&](const std::string& before) {
        const std::string now = b.Text();
        return Expect(Count(now, "lazy") == 0 && Count(now, "sleepy") == Count(before, "lazy"),
                      "; WRONG: not every match replaced");
      });
}

// Find from the top, the caret at the start: a word on the last line, or one that is nowhere
// (its report answered); each Find Next of the open dialog timed, twice.
void FindRoad(Bench& b, bool missing) {
  b.OpenDocuments(1);
  const std::string what = missing ? "walrus" : "zebra";
  const int at = static_cast<int>(b.bytes.rfind("zebra"));
  b.Twice(
      missing ? "find-missing" : "find-end",
      [&](int) {
        b.Editor()->Select(0, 0);
        b.form->mnuFindClick(b.form->mnuFind);
        HWND dialog = b.form->FindDialog1.Handle();
        SetDlgItemTextA(dialog, edt1, what.c_str());
        ui::App().ProcessMessages();
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
        ui::App().ProcessMessages();
        if (b.form->FindDialog1.IsOpen())
          SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                       reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
        ui::App().ProcessMessages();
      },
      [&](int) {
        if (missing)
          return Expect(!b.answers->messages.empty() &&
                            b.answers->messages.back().find("walrus") != std::string::npos,
                        "not reported");
        return Expect(b.Editor()->SelStart() == at, "not found at the end");
      },
      missing ? ", the report answered" : "");
  b.CloseDocuments();
}

// Ctrl+F4 of a changed document, the question answered No (or Yes: it is saved); the document is
// opened and changed again between the runs.
void CloseRoad(Bench& b, bool yes) {
  b.answers->closeAnswer = yes ? IDYES : IDNO;
  double times[2], opens[2];
  std::string wrong;
  for (int i = 0; i < 2; ++i) {
    b.OpenDocuments(1);
    opens[i] = b.open;
    const int end = b.Editor()->TextLength();
    b.Editor()->Select(end, end);
    bench::Type(b.Handle(), 'Q');
    const int pages = b.form->pc1->PageCount();
    b.answers->messages.clear();
    times[i] = Time([&] { Press(b.Handle(), VK_F4, true); });
    if (b.form->pc1->PageCount() != pages - 1) wrong += "; WRONG: not closed";
    if (b.answers->messages.empty()) wrong += "; WRONG: not asked";
    const std::string saved = ReadFile(b.paths[0]);
    if (yes != (saved.size() == b.bytes.size() + 1)) wrong += "; WRONG: saved wrongly";
  }
  b.open = (opens[0] + opens[1]) / 2;
  b.Row(
      yes ? "close-yes (Ctrl+F4, Yes)" : "close-no (Ctrl+F4, No)", times[0], times[1],
      (b.Editor()->WordWrap() ? "wrap" : "no wrap") + wrong + "; opened between, opening the mean");
  b.answers->closeAnswer = IDNO;
  b.CloseDocuments();
}

// The questions of closing the program (FormCloseQuery, as Alt+F4 raises it) with three changed
// documents, answered No each; twice, the documents opened and changed again between.
void ExitRoad(Bench& b) {
  double times[2], opens[2];
  std::string wrong;
  for (int i = 0; i < 2; ++i) {
    b.OpenDocuments(3);
    opens[i] = b.open;
    for (int page = 2; page < 5; ++page) {
      b.form->pc1->SetActivePageIndex(page);
      b.form->pc1Change(b.form->pc1);
      TmyR* editor = b.form->EditorOfPage(page);
      editor->Select(0, 0);
      bench::Type(editor->Handle(), 'Q');
    }
    b.answers->messages.clear();
    bool canClose = true;
    times[i] = Time([&] {
      b.form->FormCloseQuery(b.form, canClose);
      ui::App().ProcessMessages();
    });
    if (!canClose || b.answers->messages.size() != 3) wrong += "; WRONG: not asked three times";
    // The two empty pages went too: the next round starts again with two.
    while (b.form->pc1->PageCount() < 2) b.form->mnuNewClick(b.form);
    b.form->pc1->SetVisible(true);
    ui::App().ProcessMessages();
  }
  b.open = (opens[0] + opens[1]) / 2;
  b.Row("exit-no (3 changed docs)", times[0], times[1],
        std::string(b.form->OptionFlags.WrapNewDocuments ? "wrap" : "no wrap") + wrong +
            "; opening the three: the mean");
  b.CloseDocuments();
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  long kilobytes = 2048;
  bool wrap = true;
  std::vector<std::string> roads;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--no-wrap")
      wrap = false;
    else if (std::atol(arg.c_str()) > 0)
      kilobytes = std::atol(arg.c_str());
    else
      roads.push_back(arg);
  }
  if (roads.empty())
    roads = {"config-unchanged",
             "config-general",
             "config-tabs",
             "config-html",
             "config-filters",
             "config-colors",
             "config-document",
             "config-clips",
             "set-font",
             "use-default",
             "reverse",
             "reverse-button",
             "back-colour",
             "back-other",
             "back-default",
             "word-wrap",
             "word-wrap-button",
             "switch-tabs",
             "switch-tabs-resized",
             "copy-paste",
             "paste-new",
             "sort",
             "replace-all",
             "find-end",
             "find-missing",
             "close-no",
             "close-yes",
             "exit-no"};
  Answers answers;
  ui::SetPromptHandler(&answers);
  TForm1* form = bench::StartMainWindow(bench::TempFolder());
  ShowWindow(form->Handle(), SW_SHOWMAXIMIZED);
  form->Show();
  ShowWindow(form->Handle(), SW_SHOWMAXIMIZED);
  form->OptionFlags.WrapNewDocuments = wrap;
  form->OptionFlags.BackupBeforeSave = false;
  form->OptionFlags.TrimTrailingOnSave = false;
  // Two empty pages stay open throughout, so that every document opens in a page of its own.
  form->mnuNewClick(form);
  form->mnuNewClick(form);
  ui::App().ProcessMessages();
  RECT window{};
  GetWindowRect(form->Handle(), &window);

  Bench b;
  b.form = form;
  b.answers = &answers;
  b.sizeName = std::to_string(kilobytes) + " KB";
  b.wrap = wrap;
  b.bytes = MakeText(static_cast<size_t>(kilobytes) << 10);
  for (const char* name : {"roads_a.txt", "roads_b.txt", "roads_c.txt"})
    b.paths.push_back(bench::TempFolder() + name);
  std::printf("plain text, %s, main window %s %ldx%ld; each road twice in a row\n",
              wrap ? "word wrap on" : "word wrap off",
              IsZoomed(form->Handle()) ? "maximised" : "NOT maximised", window.right - window.left,
              window.bottom - window.top);
  std::printf("%-26s %-8s %6s %7s %7s %7s %7s  %s\n", "road", "size", "open", "first", "ratio",
              "second", "ratio", "notes");
  for (const std::string& road : roads) {
    answers.messages.clear();
    if (road.rfind("config", 0) == 0)
      ConfigurationRoads(b, road);
    else if (road == "set-font" || road == "use-default" || road.rfind("reverse", 0) == 0 ||
             road.rfind("back-", 0) == 0)
      FontRoads(b, road);
    else if (road == "word-wrap" || road == "word-wrap-button")
      WordWrapRoad(b, road == "word-wrap-button");
    else if (road == "switch-tabs" || road == "switch-tabs-resized")
      SwitchTabsRoad(b, road == "switch-tabs-resized");
    else if (road.rfind("copy-paste", 0) == 0 || road.rfind("paste-new", 0) == 0)
      CopyPasteRoad(b, road.rfind("paste-new", 0) == 0, road.find("-undo") != std::string::npos);
    else if (road == "sort")
      SortRoad(b);
    else if (road == "replace-all")
      ReplaceAllRoad(b);
    else if (road == "find-end" || road == "find-missing")
      FindRoad(b, road == "find-missing");
    else if (road == "close-no" || road == "close-yes")
      CloseRoad(b, road == "close-yes");
    else if (road == "exit-no")
      ExitRoad(b);
    else
      std::printf("(no road \"%s\")\n", road.c_str());
  }
  for (const std::string& path : b.paths) DeleteFileA(path.c_str());
  delete form;
  return 0;
}
