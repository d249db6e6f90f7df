// Times the commands that touch the whole of a large document from the user's side (keys and menu
// commands through the application's loop), each run twice in a row on the same document, against
// opening that document in a new page just before, in the same run. The first run of most of them
// puts a fresh window in the place of the control's; the second works after that window and the
// memory it gave back, where Wine's heap makes changes made in place (word wrap, formats, a new
// size) slower at each round. A command that empties the document gets its text back between the
// two runs, by Ctrl+Z where that brings it back, else by F4 (both timed and shown). Every result
// is checked against what the command must leave.
//
// Arguments: the size in KB (default 2048); then any of
//   --no-wrap     documents open without word wrap (block indent always opens them so);
//   rtf           a rich-text document (RTF) with a bold word on every line;
//   NAME ...      only the commands (or groups: edit, line, saving) named.
// The names: select-all-delete clear-all copy-all cut-all word-wrap word-wrap-edited
// trim-trailing trim-leading trim-both upper lower capitalize invert prefix suffix sort
// strip-tags strip-element block-indent replace-all save-trim save; config (or one of
// config-colours, config-unchanged, config-tabs) and set-font, which open one 2 MB and one 5 MB
// document whatever the size asked for, or the two sizes in KB of an argument "docs=KB,KB".
// "steps", then step names, instead times the steps that those commands are made of (see
// RunSteps).
#include <windows.h>

#include <commdlg.h>
#include <dlgs.h>
#include <richedit.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/configuration/configuration.h"
#include "app/documents/myr.h"
#include "app/editing/editor_freeze.h"
#include "app/window/main_window.h"
#include "bench/bench_support.h"
#include "ui/clipboard_text.h"
#include "ui/font_dialog.h"
#include "ui/prompts.h"

namespace {

using bench::Choose;
using bench::Count;
using bench::ReadFile;
using bench::Time;
using bench::WriteFile;

int Rows(TmyR* editor) { return bench::Rows(editor->Handle()); }

// The answers of a user who wants each command done: Yes to a question about going on, No to
// saving changes before a reload, OK to a report, the proposed value of an input box. The
// configuration dialog and the font dialog are answered by the bench's own functions.
class Answers : public ui::PromptHandler {
 public:
  std::function<INT_PTR(ui::PromptRequest&)> form;
  std::function<INT_PTR(ui::PromptRequest&)> font;
  std::vector<std::string> messages;
  INT_PTR Answer(ui::PromptRequest& request) override {
    switch (request.kind) {
      case ui::PromptKind::Message:
        messages.push_back(request.caption + ": " + request.text);
        std::replace(messages.back().begin(), messages.back().end(), '\n', ' ');
        if ((request.flags & 0xF) == MB_YESNOCANCEL) return IDNO;
        return (request.flags & 0xF) == MB_YESNO ? IDYES : IDOK;
      case ui::PromptKind::Form:
        if (form) {
          if (const INT_PTR answer = form(request)) return answer;
        }
        return ui::mrOk;
      case ui::PromptKind::Font:
        return font ? font(request) : 0;
      default:
        return 0;
    }
  }
};

using bench::Press;


// Lines of HTML with blanks at both ends, mixed case, one "lazy" each, between two nested DIV
// elements (for Strip Element, once for each), CR LF ended.
std::string MakeText(size_t bytes) {
  std::string text = "<div>\r\n<div>\r\n";
  text.reserve(bytes + 200);
  for (size_t line = 0; text.size() + 20 < bytes; ++line)
    text += "  Line " + std::to_string((line * 7919) % 100003) +
            ": The <b>quick</b> brown Fox jumps over the lazy dog &amp; more.  \r\n";
  return text + "</div>\r\n</div>\r\n";
}


// The text with the blanks at the chosen ends of every line taken out.
std::string Trimmed(const std::string& text, bool leading, bool trailing) {
  std::string out;
  out.reserve(text.size());
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    const bool last = end == std::string::npos;
    if (last) end = text.size();
    size_t stop = end > start && text[end - 1] == '\r' ? end - 1 : end;
    size_t from = start;
    if (leading)
      while (from < stop && (text[from] == ' ' || text[from] == '\t')) ++from;
    size_t to = stop;
    if (trailing)
      while (to > from && (text[to - 1] == ' ' || text[to - 1] == '\t')) --to;
    out.append(text, from, to - from);
    out.append(text, stop, end - stop);
    if (last) break;
    out += '\n';
    start = end + 1;
  }
  return out;
}



struct Context {
  TForm1* form = nullptr;
  Answers* answers = nullptr;
  std::string path;      // the document's file
  std::string fileBytes;  // what the file holds
  TmyR* Editor() const { return form->ActiveEditor(); }
  HWND Handle() const { return form->ActiveEditor()->Handle(); }
  std::string Text() const {
    TmyR* editor = Editor();
    return editor->GetRange(0, editor->TextLength());
  }
};

// One command: `run` is timed twice; `between`, when set, runs between the two and is timed too
// (its name says what it is); `check` says what is wrong with the text after a run, "" when
// nothing. `before` sets up each run untimed (a selection). `original` is the text just
// before the run (for `betweenCheck`: the text as it was opened).
struct Command {
  Command(std::string commandName, std::string commandGroup)
      : name(std::move(commandName)), group(std::move(commandGroup)) {}
  Command& Rich() {
    rich = true;
    return *this;
  }
  Command& NoWrap() {
    noWrap = true;
    return *this;
  }
  Command& Before(std::function<void(Context&)> step) {
    before = std::move(step);
    return *this;
  }
  Command& Run(std::function<void(Context&)> step) {
    run = std::move(step);
    return *this;
  }
  Command& Check(std::function<std::string(Context&, const std::string&)> test) {
    check = std::move(test);
    return *this;
  }
  Command& Between(std::string what, std::function<void(Context&)> step,
                   std::function<std::string(Context&, const std::string&)> test) {
    betweenName = std::move(what);
    between = std::move(step);
    betweenCheck = std::move(test);
    return *this;
  }

  std::string name;
  std::string group;
  bool rich = false;    // offered on rich text too
  bool noWrap = false;  // the document opens without word wrap whatever was asked
  std::function<void(Context&)> before;
  std::function<void(Context&)> run;
  std::function<std::string(Context&, const std::string& original)> check;
  std::string betweenName;
  std::function<void(Context&)> between;
  std::function<std::string(Context&, const std::string& original)> betweenCheck;
};

std::string Expect(bool ok, const std::string& what) { return ok ? "" : what; }


// Reloads the document from its file with F4, the way a user gets back an emptied document.
void ReloadWithF4(Context& c) {
  c.Editor()->SetModified(false);
  Press(c.Handle(), VK_F4, false);
}

std::vector<Command> Commands() {
  std::vector<Command> list;
  const auto selectAll = [](Context& c) { Press(c.Handle(), 'A', true); };
  const auto emptied = [](Context& c, const std::string&) {
    return Expect(c.Editor()->TextLength() == 0, "text left");
  };
  const auto backAgain = [](Context& c, const std::string& original) {
    return Expect(c.Text() == original, "Ctrl+Z did not give the text back");
  };
  const auto undo = [](Context& c) { Press(c.Handle(), 'Z', true); };

  // --- Edit ---
  list.push_back(Command("select-all-delete", "edit")
        .Rich()
        .Before(selectAll)
        .Run([](Context& c) { Press(c.Handle(), VK_DELETE, false); })
        .Check(emptied)
        .Between("Ctrl+Z", undo, backAgain));
  // Clear All empties the undo history: where Ctrl+Z brings nothing back, F4 reloads the file.
  const auto undoOrReload = [](Context& c) {
    const double undone = Time([&] { Press(c.Handle(), 'Z', true); });
    if (c.Editor()->TextLength() != 0) return;
    const double reload = Time([&] { ReloadWithF4(c); });
    std::printf("    Ctrl+Z after Clear All: %.2f s, gave nothing back; F4 then: %.2f s\n", undone,
                reload);
  };
  const auto backInFull = [](Context& c, const std::string& original) {
    return Expect(c.Editor()->TextLength() == static_cast<int>(original.size()), "text not back");
  };
  list.push_back(Command("clear-all", "edit")
        .Rich()
        .Run([](Context& c) { Press(c.Handle(), 'E', true); })
        .Check(emptied)
        .Between("Ctrl+Z (then F4 if still empty)", undoOrReload, backInFull));
  list.push_back(Command("copy-all", "edit")
        .Run([](Context& c) { Choose(c.form, c.form->mnuCopyAll); })
        .Check([](Context& c, const std::string& original) {
          const std::optional<std::string> copied = ui::ClipboardText(c.form->Handle());
          return Expect(copied && *copied == original, "clipboard does not hold the text");
        }));
  list.push_back(Command("cut-all", "edit")
        .Before(selectAll)
        .Run([](Context& c) { Press(c.Handle(), 'X', true); })
        .Check([](Context& c, const std::string& original) {
          const std::optional<std::string> copied = ui::ClipboardText(c.form->Handle());
          if (!copied || *copied != original)
            return std::string("clipboard does not hold the text");
          return Expect(c.Editor()->TextLength() == 0, "text left");
        })
        .Between("Ctrl+Z", undo, backAgain));

  // --- line commands ---
  const auto trim = [](const char* name, WORD key, bool leading, bool trailing) {
    return Command(name, "line")
        .Rich()
        .Run([key](Context& c) { Press(c.Handle(), key, true); })
        .Check([leading, trailing](Context& c, const std::string& original) {
          return Expect(c.Text() == Trimmed(original, leading, trailing),
                        "not trimmed as it should be");
        });
  };
  list.push_back(trim("trim-trailing", 'T', false, true));
  list.push_back(trim("trim-leading", 'G', true, false));
  list.push_back(trim("trim-both", 'B', true, true));
  // Convert Case of the whole text: Ctrl+A, then the menu item; `rule` gives each character's
  // expected case (none: only the length is checked).
  const auto cased = [selectAll](const char* name, ui::MenuItem* TMenuItems::*item,
                                 std::function<char(char)> rule) {
    return Command(name, "line")
        .Before(selectAll)
        .Run([item](Context& c) { Choose(c.form, c.form->*item); })
        .Check([rule](Context& c, const std::string& original) {
          const std::string now = c.Text();
          if (now.size() != original.size()) return std::string("length changed");
          if (!rule) return std::string();
          for (size_t i = 0; i < now.size(); ++i)
            if (now[i] != rule(original[i])) return "wrong case at " + std::to_string(i);
          return std::string();
        });
  };
  const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  list.push_back(cased("upper", &TMenuItems::mnuToUpper, upper));
  list.push_back(cased("lower", &TMenuItems::mnuToLower, lower));
  list.push_back(cased("capitalize", &TMenuItems::mnuCapitalization, nullptr));
  list.push_back(cased("invert", &TMenuItems::mnuInversion, [](char c) {
    if (c >= 'a' && c <= 'z') return static_cast<char>(c - 32);
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c + 32);
    return c;
  }));
  // Prefix and Suffix (with the blank lines) of every line, the value proposed.
  const auto affix = [](const char* name, ui::MenuItem* TMenuItems::*item,
                        const std::string& added) {
    return Command(name, "line")
        .Rich()
        .Run([item](Context& c) { Choose(c.form, c.form->*item); })
        .Check([added](Context& c, const std::string& original) {
          const size_t lines = Count(original, "\n") + 1;
          const std::string now = c.Text();
          return Expect(now.size() + added.size() >= original.size() + lines * added.size() &&
                            Count(now, added) + 1 >= Count(original, added) + lines,
                        "not every line got \"" + added + "\"");
        });
  };
  list.push_back(affix("prefix", &TMenuItems::mnuPplus, ">"));
  list.push_back(affix("suffix", &TMenuItems::mnuBplus, "<BR>"));
  list.push_back(Command("sort", "line")
        .Run([](Context& c) { Choose(c.form, c.form->mnuSortLines); })
        .Check([](Context& c, const std::string& original) {
          const std::string now = c.Text();
          return Expect(now.size() + 2 >= original.size() && now.size() <= original.size() + 2 &&
                            Count(now, "\n") + 1 >= Count(original, "\n"),
                        "lines lost");
        }));
  list.push_back(Command("strip-tags", "line")
        .Rich()
        .Run([](Context& c) { Choose(c.form, c.form->mnuStripTags); })
        .Check([](Context& c, const std::string&) {
          return Expect(c.Text().find('<') == std::string::npos, "tags left");
        }));
  // The selection runs from the outer DIV that is left to its end tag; each run takes one pair.
  list.push_back(Command("strip-element", "line")
        .Rich()
        .Before([](Context& c) {
          const std::string text = c.Text();
          const size_t from = text.find("<div>");
          const size_t to = text.rfind("</div>");
          c.Editor()->Select(static_cast<int>(from), static_cast<int>(to + 6));
        })
        .Run([](Context& c) { Press(c.Handle(), 'K', true); })
        .Check([](Context& c, const std::string& original) {
          const std::string now = c.Text();
          return Expect(now.size() + 11 == original.size() &&
                            Count(now, "<div>") + 1 == Count(original, "<div>"),
                        "the element was not stripped");
        }));
  // Ctrl+Shift+L asks for word wrap off: the document opens without it.
  list.push_back(Command("block-indent", "line")
        .Rich()
        .NoWrap()
        .Before(selectAll)
        .Run([](Context& c) { Press(c.Handle(), 'L', true, true); })
        .Check([](Context& c, const std::string& original) {
          const std::string now = c.Text();
          return Expect(now.size() >= original.size() + Count(original, "\n"),
                        "not every line indented");
        }));
  // Replace All of the word that every line holds once: "lazy" for "sleepy", then back.
  list.push_back(Command("replace-all", "line")
        .Rich()
        .Before([](Context& c) {
          const bool first = c.Text().find("lazy") != std::string::npos;
          c.Editor()->Select(0, 0);
          c.form->mnuReplaceClick(c.form->mnuReplace);
          HWND dialog = c.form->ReplaceDialog1.Handle();
          SetDlgItemTextA(dialog, edt1, first ? "lazy" : "sleepy");
          SetDlgItemTextA(dialog, edt2, first ? "sleepy" : "lazy");
          ui::App().ProcessMessages();
        })
        .Run([](Context& c) {
          HWND dialog = c.form->ReplaceDialog1.Handle();
          SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(psh2, BN_CLICKED),
                       reinterpret_cast<LPARAM>(GetDlgItem(dialog, psh2)));
          ui::App().ProcessMessages();
        })
        .Check([](Context& c, const std::string& original) {
          const std::string now = c.Text();
          const bool first = original.find("lazy") != std::string::npos;
          const std::string gone = first ? "lazy" : "sleepy", come = first ? "sleepy" : "lazy";
          return Expect(Count(now, gone) == 0 && Count(now, come) == Count(original, gone),
                        "not every match replaced");
        }));

  // --- saving (Ctrl+S of a modified document) ---
  list.push_back(Command("save-trim", "saving")
        .Before([](Context& c) {
          c.form->OptionFlags.TrimTrailingOnSave = true;
          c.Editor()->SetModified(true);
        })
        .Run([](Context& c) { Press(c.Handle(), 'S', true); })
        .Check([](Context& c, const std::string& original) {
          c.form->OptionFlags.TrimTrailingOnSave = false;
          const std::string saved = ReadFile(c.path);
          return Expect(saved == Trimmed(original, false, true) && c.Text() == saved,
                        "file not saved trimmed");
        }));
  list.push_back(Command("save", "saving")
        .Rich()
        .Before([](Context& c) {
          c.form->OptionFlags.TrimTrailingOnSave = false;
          c.Editor()->SetModified(true);
        })
        .Run([](Context& c) { Press(c.Handle(), 'S', true); })
        .Check([](Context& c, const std::string& original) {
          const std::string saved = ReadFile(c.path);
          return Expect(c.Editor()->PlainText ? saved == original : saved.size() > original.size(),
                        "file not saved");
        }));
  return list;
}

void PrintRow(const std::string& name, const std::string& size, double open, double first,
              double second, const std::string& note) {
  std::printf("%-22s %-10s %7.2f %8.2f %6.2fx %8.2f %6.2fx  %s\n", name.c_str(), size.c_str(), open,
              first, first / open, second, second / open, note.c_str());
  std::fflush(stdout);
}

// One run as soon as it is done, for the runs that may take long.
void PrintRun(const std::string& name, int run, double seconds, double open) {
  std::printf("  %-20s run %d: %8.2f s %7.2fx\n", name.c_str(), run, seconds, seconds / open);
  std::fflush(stdout);
}

// Opens the file in a new page and returns the seconds it took.
double Open(TForm1* form, const std::string& path) {
  const double seconds = Time([&] { form->OpenFile(path, true); });
  form->ActiveEditor()->SetFocus();
  form->ActiveEditor()->Select(0, 0);
  ui::App().ProcessMessages();
  return seconds;
}

void ClosePage(TForm1* form) {
  form->ActiveEditor()->SetModified(false);
  form->pc1->DeletePage(form->pc1->ActivePage());
  form->pc1Change(form->pc1);
}


void RunCommand(Context& c, const Command& command, const std::string& sizeName) {
  WriteFile(c.path, c.fileBytes);
  const bool wrapAsked = c.form->OptionFlags.WrapNewDocuments;
  if (command.noWrap) c.form->OptionFlags.WrapNewDocuments = false;
  const double open = Open(c.form, c.path);
  c.form->OptionFlags.WrapNewDocuments = wrapAsked;
  c.answers->messages.clear();
  std::string note = (c.Editor()->WordWrap() ? "wrap, " : "no wrap, ") +
                     std::to_string(Rows(c.Editor())) + " rows";
  double times[2] = {};
  const std::string opened = c.Text();
  for (int round = 0; round < 2; ++round) {
    if (round == 1 && command.between) {
      const double seconds = Time([&] { command.between(c); });
      // What the first run took out must be back.
      const std::string wrong = command.betweenCheck ? command.betweenCheck(c, opened) : "";
      std::printf("  %-20s %-10s %7s %8.2f %6.2fx  (%s between the runs)%s\n", command.name.c_str(),
                  sizeName.c_str(), "", seconds, seconds / open, command.betweenName.c_str(),
                  wrong.empty() ? "" : (" WRONG: " + wrong).c_str());
    }
    if (command.before) command.before(c);
    const std::string original = c.Text();
    times[round] = Time([&] { command.run(c); });
    const std::string wrong = command.check ? command.check(c, original) : "";
    if (!wrong.empty()) note += "; run " + std::to_string(round + 1) + " WRONG: " + wrong;
  }
  for (const std::string& message : c.answers->messages) {
    if (message.find("Finished") != std::string::npos) continue;
    if (message.find("Continue?") != std::string::npos) continue;
    note += "; asked \"" + message.substr(0, 60) + "\"";
  }
  PrintRow(command.name, sizeName, open, times[0], times[1], note);
  ClosePage(c.form);
}

// Word Wrap switched four times: from the state the document opened in and back, twice; each
// direction gets a first and a second run. The rows must come back to what opening gave whenever
// the wrap is back as it opened, and be the same after each switch the other way. `edited`: a
// character typed in the middle first (one undo step of the control's own), which Ctrl+Z must
// still take back after the four switches.
void RunWordWrap(Context& c, const std::string& sizeName, bool edited) {
  WriteFile(c.path, c.fileBytes);
  const double open = Open(c.form, c.path);
  const std::string opened = c.Text();
  const bool openedWrapped = c.Editor()->WordWrap();
  const int openedRows = Rows(c.Editor());
  if (edited) {
    const int middle = c.Editor()->TextLength() / 2;
    c.Editor()->Select(middle, middle);
    PostMessageA(c.Handle(), WM_CHAR, 'Q', 1);
    ui::App().ProcessMessages();
  }
  double times[4] = {};
  int switchedRows = -1;
  std::string note = std::to_string(openedRows) + " rows opened";
  for (int i = 0; i < 4; ++i) {
    const bool back = i % 2 == 1;  // back to the wrap the document opened with
    const char* name = openedWrapped == back ? "word-wrap on" : "word-wrap off";
    times[i] = Time([&] { Choose(c.form, c.form->mnuWordWrap); });
    PrintRun(name, i / 2 + 1, times[i], open);
    const int rows = Rows(c.Editor());
    if (back && rows != openedRows)
      note += "; WRONG: " + std::to_string(rows) + " rows after switching back";
    if (!back && switchedRows >= 0 && rows != switchedRows)
      note += "; WRONG: " + std::to_string(rows) + " rows, " + std::to_string(switchedRows) +
              " the first time";
    if (!back) switchedRows = rows;
  }
  note += ", " + std::to_string(switchedRows) + " switched";
  if (edited) {
    const double undo = Time([&] { Press(c.Handle(), 'Z', true); });
    note += c.Text() == opened ? "; Ctrl+Z took the typing back"
                               : "; WRONG: Ctrl+Z did not take the typing back";
    std::printf("    Ctrl+Z after the switches: %.2f s\n", undo);
  }
  const std::string suffix = edited ? " (edited)" : "";
  const std::string away = openedWrapped ? "word-wrap off" : "word-wrap on";
  const std::string home = openedWrapped ? "word-wrap on" : "word-wrap off";
  PrintRow(away + suffix, sizeName, open, times[0], times[2], note);
  PrintRow(home + suffix, sizeName, open, times[1], times[3], "");
  c.Editor()->SetModified(false);
  ClosePage(c.form);
}

// The commands that act on every open document, with one 2 MB and one 5 MB document open: the
// reference is opening both. OK of the configuration dialog with new colours, OK with nothing
// changed, OK that moves the tabs to the bottom and back (the documents' windows change size);
// Options > Set Font with another font and Use Default.
void RunAllDocuments(Context& c, bool configuration, bool wrap, const std::vector<long>& sizes,
                     const std::set<std::string>& variants) {
  const std::string small = bench::TempFolder() + "whole_first.txt";
  const std::string large = bench::TempFolder() + "whole_second.txt";
  WriteFile(small, MakeText(static_cast<size_t>(sizes[0]) << 10));
  WriteFile(large, MakeText(static_cast<size_t>(sizes[1]) << 10));
  const double openSmall = Open(c.form, small);
  const double openLarge = Open(c.form, large);
  const double open = openSmall + openLarge;
  const std::string sizeName = std::to_string(sizes[0]) + "+" + std::to_string(sizes[1]) + " KB";
  std::printf("  opening %ld KB: %.2f s, %ld KB: %.2f s\n", sizes[0], openSmall, sizes[1],
              openLarge);
  const auto bothRows = [&] {
    const int pages = c.form->pc1->PageCount();
    return std::to_string(Rows(c.form->EditorOfPage(pages - 2))) + "+" +
           std::to_string(Rows(c.form->EditorOfPage(pages - 1))) + " rows";
  };
  std::string wrapNote = wrap ? "wrap, " : "no wrap, ";
  if (configuration) {
    ui::Color colours[][2] = {{0x000080, 0xE0FFFF}, {0x004000, 0xFFFFFF}};
    int round = 0;
    double okSeconds = 0;
    const auto ok = [&](const std::function<void(TfrmConf*)>& change) {
      c.answers->form = [&, change](ui::PromptRequest& request) -> INT_PTR {
        auto* dialog = dynamic_cast<TfrmConf*>(static_cast<ui::Form*>(request.dialog));
        if (!dialog) return 0;
        dialog->Show();
        if (change) change(dialog);
        okSeconds = Time([&] { SendMessageA(dialog->btnOk->Handle(), BM_CLICK, 0, 0); });
        dialog->Hide();
        return dialog->ModalResult ? dialog->ModalResult : ui::mrOk;
      };
      Choose(c.form, c.form->mnuConfig);
      return okSeconds;
    };
    int runs = 0;
    const auto timed = [&](const char* name, const std::function<void(TfrmConf*)>& change) {
      const double seconds = ok(change);
      PrintRun(name, runs++ % 2 + 1, seconds, open);
      return seconds;
    };
    const auto newColours = [&](TfrmConf* dialog) {
      if (dialog->chkDefaultCol->Checked())
        SendMessageA(dialog->chkDefaultCol->Handle(), BM_CLICK, 0, 0);
      dialog->SetSampleColors(colours[round % 2][0], colours[round % 2][1]);
      ++round;
    };
    if (variants.count("colours")) {
      const double colour1 = timed("config OK colours", newColours);
      const double colour2 = timed("config OK colours", newColours);
      const bool recoloured =
          c.form->EditorOfPage(c.form->pc1->PageCount() - 1)->BackColor() == colours[1][1];
      PrintRow("config OK colours", sizeName, open, colour1, colour2,
               wrapNote + bothRows() + (recoloured ? "" : "; NOT RECOLOURED"));
    }
    if (variants.count("unchanged")) {
      const double same1 = timed("config OK unchanged", nullptr);
      const double same2 = timed("config OK unchanged", nullptr);
      PrintRow("config OK unchanged", sizeName, open, same1, same2, wrapNote + bothRows());
    }
    if (variants.count("tabs")) {
      const auto toggleTabs = [](TfrmConf* dialog) {
        SendMessageA(dialog->chkTabsAtBottom->Handle(), BM_CLICK, 0, 0);
      };
      const double bottom = timed("config OK tabs moved", toggleTabs);
      const double top = timed("config OK tabs moved", toggleTabs);
      PrintRow("config OK tabs moved", sizeName, open, bottom, top,
               wrapNote + "to the bottom, then back; " + bothRows());
    }
    c.answers->form = nullptr;
  } else {
    ui::Font chosen = c.form->ActiveEditor()->GetFont();
    chosen.Name = "Courier New";
    chosen.Size = 10;
    c.answers->font = [&](ui::PromptRequest& request) -> INT_PTR {
      static_cast<ui::FontDialog*>(request.dialog)->Font = chosen;
      return 1;
    };
    const double font1 = Time([&] { Choose(c.form, c.form->mnuSetFont); });
    PrintRun("Set Font", 1, font1, open);
    chosen.Name = "Tahoma";
    const double font2 = Time([&] { Choose(c.form, c.form->mnuSetFont); });
    PrintRun("Set Font", 2, font2, open);
    // The control fills a window more slowly in these faces than in Fixedsys: a copy of the
    // larger document opened now, in Tahoma, costs what a fill in the font chosen costs.
    const std::string rows = bothRows();
    const std::string copy = bench::TempFolder() + "whole_third.txt";
    WriteFile(copy, ReadFile(large));
    const double openAgain = Open(c.form, copy);
    ClosePage(c.form);
    DeleteFileA(copy.c_str());
    char again[96];
    std::snprintf(again, sizeof(again), "; opening %ld KB in Tahoma %.2f s (%.2fx)", sizes[1],
                  openAgain, openAgain / openLarge);
    PrintRow("Set Font (all docs)", sizeName, open, font1, font2,
             wrapNote + "Courier New, then Tahoma; " + rows + again);
    const double default1 = Time([&] { Choose(c.form, c.form->mnuUseDefault); });
    PrintRun("Use Default font", 1, default1, open);
    chosen.Name = "Courier New";
    Choose(c.form, c.form->mnuSetFont);
    const double default2 = Time([&] { Choose(c.form, c.form->mnuUseDefault); });
    PrintRun("Use Default font", 2, default2, open);
    PrintRow("Use Default font", sizeName, open, default1, default2,
             "Courier New set between the runs");
    c.answers->font = nullptr;
  }
  ClosePage(c.form);
  ClosePage(c.form);
  DeleteFileA(small.c_str());
  DeleteFileA(large.c_str());
}

// The steps that the whole-text commands are made of, each timed alone through the editor's own
// calls on a document opened just before, in the order asked for (`order`, after "steps"):
//   read          reading the whole text (EM_GETTEXTRANGE);
//   renew         a renewal of the window with the same text (what every whole-text command does);
//   empty         a renewal with no text (it destroys the full window);
//   fill          the whole text put back into the emptied window, drawing off;
//   lastline      the last line (EM_EXLINEFROMCHAR at the end, as after every bulk change);
//   lineindex     the start of every row, one EM_LINEINDEX each (as block indent asks);
//   wrapon, wrapoff                  word wrap switched in place, drawing off;
//   wrapon-renew, wrapoff-renew      the same by emptying, switching and filling again;
//   colour, colour-renew             the text colour in place, and by emptying and filling again;
//   colour-default, colour-all       the text colour as the default format alone, or for all text;
//   font, font-renew                 another font (Courier New, then Fixedsys) likewise;
//   back          the background colour;
//   lower, higher the window 20 pixels lower and back (a bar or the tabs moving);
//   narrower, wider  the window 100 pixels narrower and back (a pane shown, the main window
//                 resized);
//   pump          the application's loop run until it is idle (paints);
//   rows          nothing: shows the rows.
// Without names: read renew renew renew lastline lineindex colour colour colour-renew wrapoff
// wrapon wrapon-renew.
void RunSteps(Context& c, const std::string& sizeName, std::vector<std::string> order) {
  if (order.empty())
    order = {"read", "renew", "renew", "renew", "lastline", "lineindex", "colour", "colour",
             "colour-renew", "wrapoff", "wrapon", "wrapon-renew"};
  WriteFile(c.path, c.fileBytes);
  const double open = Open(c.form, c.path);
  TmyR* editor = c.Editor();
  std::printf("steps on %s, %s, %d rows; opening took %.2f s\n", sizeName.c_str(),
              editor->WordWrap() ? "word wrap on" : "word wrap off", Rows(editor), open);
  std::string text = editor->GetRange(0, editor->TextLength());
  int colourRound = 0, fontRound = 0;
  const ui::Color colours[] = {0x800000, 0x008000, 0x000080};
  const auto recolour = [&] { editor->SetFontColor(colours[colourRound++ % 3]); };
  const auto refont = [&] {
    ui::Font font = editor->GetFont();
    font.Name = fontRound++ % 2 ? "Fixedsys" : "Courier New";
    font.Size = 10;
    editor->SetFont(font);
  };
  // Emptied, changed and filled again: what a renewal with the new setting would cost.
  const auto viaEmpty = [&](const std::function<void()>& change) {
    EditorFreeze freeze(editor);
    editor->SetWholeText("");
    change();
    editor->SetWholeText(text);
  };
  const RECT bounds = editor->BoundsRect();
  const auto size = [&](int narrower, int less) {
    SetWindowPos(editor->Handle(), nullptr, 0, 0, bounds.right - bounds.left - narrower,
                 bounds.bottom - bounds.top - less, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    // A long text's window takes its new size once the messages waiting are handled.
    ui::App().ProcessMessages();
  };
  const auto height = [&](int less) { size(0, less); };
  for (const std::string& name : order) {
    std::function<void()> run;
    std::string found;  // what the step found out, shown after its time
    if (name == "read") run = [&] { text = editor->GetRange(0, editor->TextLength()); };
    else if (name == "renew") run = [&] { editor->SetWholeText(text); };
    else if (name == "empty") run = [&] { editor->SetWholeText(""); };
    else if (name == "fill")
      run = [&] {
        EditorFreeze freeze(editor);
        editor->SetWholeText(text);
      };
    else if (name == "lastline")
      run = [&] { found = "; last line " + std::to_string(editor->LineFromChar(0x7FFFFFF0)); };
    else if (name == "lineindex")
      run = [&] {
        const int rows = Rows(editor);
        int last = 0;
        for (int row = 0; row < rows; ++row) last = editor->LineIndex(row);
        found = "; the last row starts at " + std::to_string(last);
      };
    else if (name == "wrapon" || name == "wrapoff")
      run = [&, on = name == "wrapon"] {
        EditorFreeze freeze(editor);
        editor->SetWordWrap(on);
      };
    else if (name == "wrapon-renew" || name == "wrapoff-renew")
      run = [&, on = name == "wrapon-renew"] { viaEmpty([&] { editor->SetWordWrap(on); }); };
    else if (name == "colour")
      run = [&] {
        EditorFreeze freeze(editor);
        recolour();
      };
    else if (name == "colour-renew") run = [&] { viaEmpty(recolour); };
    else if (name == "colour-default" || name == "colour-all")
      run = [&, which = name == "colour-default" ? SCF_DEFAULT : SCF_ALL] {
        EditorFreeze freeze(editor);
        CHARFORMATA format{};
        format.cbSize = sizeof(format);
        format.dwMask = CFM_COLOR;
        format.crTextColor = static_cast<COLORREF>(colours[colourRound++ % 3]);
        SendMessageA(editor->Handle(), EM_SETCHARFORMAT, which, reinterpret_cast<LPARAM>(&format));
        // Whether the text shows the colour now.
        const COLORREF asked = format.crTextColor;
        editor->Select(100, 101);
        SendMessageA(editor->Handle(), EM_GETCHARFORMAT, SCF_SELECTION,
                     reinterpret_cast<LPARAM>(&format));
        found = format.crTextColor == asked ? "; the text took the colour"
                                            : "; the text kept its colour";
      };
    else if (name == "font")
      run = [&] {
        EditorFreeze freeze(editor);
        refont();
      };
    else if (name == "font-renew") run = [&] { viaEmpty(refont); };
    else if (name == "back")
      run = [&] {
        EditorFreeze freeze(editor);
        editor->SetBackColor(0xE0FFFF);
      };
    else if (name == "lower") run = [&] { height(20); };
    else if (name == "higher") run = [&] { height(0); };
    else if (name == "narrower") run = [&] { size(100, 0); };
    else if (name == "wider") run = [&] { size(0, 0); };
    else if (name == "pump") run = [] { ui::App().ProcessMessages(); };
    else if (name == "rows") run = [] {};
    else {
      std::printf("  (no step \"%s\")\n", name.c_str());
      continue;
    }
    const double seconds = Time(run);
    std::printf("  %-14s %8.2f s %7.2fx  %d rows, %s%s\n", name.c_str(), seconds, seconds / open,
                Rows(editor), editor->WordWrap() ? "wrap" : "no wrap", found.c_str());
  }
  editor->SetModified(false);
  ClosePage(c.form);
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  long kilobytes = 2048;
  bool wrap = true, rich = false;
  std::set<std::string> wanted;
  std::vector<std::string> steps;  // the steps' names, in order
  std::vector<long> allDocuments = {2048, 5120};  // the sizes of the two documents of "config"
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--no-wrap") wrap = false;
    else if (arg == "rtf") rich = true;
    else if (arg.rfind("docs=", 0) == 0)
      allDocuments = {std::atol(arg.c_str() + 5), std::atol(arg.c_str() + arg.find(',') + 1)};
    else if (std::atol(arg.c_str()) > 0) kilobytes = std::atol(arg.c_str());
    else if (wanted.count("steps")) steps.push_back(arg);
    else wanted.insert(arg);
  }
  const auto chosen = [&](const std::string& name, const std::string& group) {
    return wanted.empty() || wanted.count(name) || wanted.count(group);
  };
  Answers answers;
  ui::SetPromptHandler(&answers);
  TForm1* form = bench::StartMainWindow(bench::TempFolder());
  form->Show();
  form->OptionFlags.WrapNewDocuments = wrap;
  form->OptionFlags.BackupBeforeSave = false;
  // Two empty pages stay open throughout, so that the page control keeps its place, every
  // document wraps at the same width and every document opens in a page of its own (a single
  // empty page would take the first document itself, with the word wrap it was made with).
  form->mnuNewClick(form);
  form->mnuNewClick(form);
  ui::App().ProcessMessages();

  Context c;
  c.form = form;
  c.answers = &answers;
  const std::string plain = MakeText(static_cast<size_t>(kilobytes) << 10);
  c.path = bench::TempFolder() + (rich ? "whole_text.rtf" : "whole_text.txt");
  c.fileBytes = rich ? bench::RtfWithBoldWord(plain, "quick") : plain;
  const std::string sizeName = std::to_string(kilobytes) + " KB" + (rich ? " rtf" : "");
  std::printf("%s, %s; each command twice in a row on a document opened just before\n",
              rich ? "rich text (a bold word on every line)" : "plain text",
              wrap ? "word wrap on" : "word wrap off");
  std::printf("%-22s %-10s %7s %8s %7s %8s %7s  %s\n", "command", "size", "open", "first", "ratio",
              "second", "ratio", "notes");
  for (const Command& command : Commands()) {
    if (!chosen(command.name, command.group)) continue;
    if (rich && !command.rich) continue;
    RunCommand(c, command, sizeName);
  }
  if (wanted.count("steps")) {
    RunSteps(c, sizeName, steps);
    delete form;
    return 0;
  }
  if (chosen("word-wrap", "edit")) RunWordWrap(c, sizeName, false);
  if (chosen("word-wrap-edited", "edit")) RunWordWrap(c, sizeName, true);
  // OK of the configuration dialog: with new colours, with nothing changed, moving the tabs.
  std::set<std::string> okVariants;
  for (const char* variant : {"colours", "unchanged", "tabs"})
    if (wanted.count(std::string("config-") + variant)) okVariants.insert(variant);
  if (okVariants.empty() && (wanted.empty() || wanted.count("config")))
    okVariants = {"colours", "unchanged", "tabs"};
  if (!rich && !okVariants.empty()) RunAllDocuments(c, true, wrap, allDocuments, okVariants);
  if (!rich && chosen("set-font", "config")) RunAllDocuments(c, false, wrap, allDocuments, {});
  DeleteFileA(c.path.c_str());
  delete form;
  return 0;
}
