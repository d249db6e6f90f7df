// A file whose first line starts ".LOG" gets a time-stamp line each time it is loaded, and that line
// is an edit: the document opens modified on every road that loads a file, so the exit asks.
#include <gtest/gtest.h>

#include "app/documents/myr.h"
#include "tests/case_name.h"
#include "tests/gui/harness.h"

using testing_support::MainWindowTest;
using testing_support::MakeDrop;
using testing_support::PressKey;
using testing_support::Pump;
using ui::PromptKind;

namespace {

constexpr char kJournal[] = ".LOG\r\nfirst entry";

enum class Road { CommandLine, CommandLineOfTwo, OpenDialog, Drop, MruFile, MruFiles, Reload };

struct LogCase {
  const char* name;
  Road road;
};

class LogFileRoads : public MainWindowTest, public testing::WithParamInterface<LogCase> {
 protected:
  void SetUp() override { MakeFolders(); }

  // Starts the program and loads the journal by the road of the case; returns its editor.
  TmyR* LoadJournal(const std::string& path) {
    const std::string other = docs->Write("other.txt", "other");
    ui::IniFile ini = Settings();
    switch (GetParam().road) {
      case Road::CommandLine: params = {path}; break;
      case Road::CommandLineOfTwo: params = {other, path}; break;
      case Road::MruFile:
        ini.WriteInteger("SETTINGS", "StartWith", 2);
        ini.WriteString("SETTINGS", "LstFile", path);
        break;
      case Road::MruFiles:
        ini.WriteInteger("SETTINGS", "StartWith", 3);
        ini.WriteInteger("OPENED MRUs", "Files", 2);
        ini.WriteString("OPENED MRUs", "0", path);
        ini.WriteString("OPENED MRUs", "1", other);
        break;
      default: break;
    }
    StartProgram();
    switch (GetParam().road) {
      case Road::OpenDialog:
        prompts->ExpectFileDialog(PromptKind::OpenFile, {path});
        PressKey('O', testing_support::kCtrl);
        break;
      case Road::Drop:
        SendMessageA(form->Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({path})), 0);
        Pump();
        break;
      case Road::Reload:
        // Loaded once and saved with its stamp; the reload stamps it again.
        form->OpenFile(path, true);
        PressKey('S', testing_support::kCtrl);
        form->OpenFile(path, true);
        break;
      default: break;
    }
    for (int i = 0; i < form->pc1->PageCount(); ++i)
      if (form->EditorOfPage(i)->FileName == path) return form->EditorOfPage(i);
    return nullptr;
  }
};

TEST_P(LogFileRoads, JournalOpensModifiedWithItsStampAndTheExitAsks) {
  const std::string path = docs->Write("j.txt", kJournal);
  TmyR* editor = LoadJournal(path);
  ASSERT_NE(editor, nullptr);
  const std::string text = editor->GetRange(0, editor->TextLength());
  // The stamp follows the last line: a line break, the date and time, a line break.
  ASSERT_GT(text.size(), sizeof(kJournal) + 2) << text;
  EXPECT_EQ(text.rfind("\r\n"), text.size() - 2) << text;
  const size_t stamp = text.rfind("\r\n", text.size() - 3);
  EXPECT_GT(text.size() - stamp, 8u) << "a date and a time" << text;
  EXPECT_TRUE(editor->Modified());
  // The exit asks about the stamped document; Cancel keeps the program running.
  prompts->ExpectMessage("Save changes to \"" + path + "\"?", "Exit - Quillory", IDCANCEL);
  EXPECT_FALSE(form->Close());
  prompts->VerifyAllShown();
}

const LogCase kRoads[] = {
    {"CommandLine", Road::CommandLine}, {"CommandLineOfTwo", Road::CommandLineOfTwo},
    {"OpenDialog", Road::OpenDialog},   {"Drop", Road::Drop},
    {"MruFile", Road::MruFile},         {"MruFiles", Road::MruFiles},
    {"Reload", Road::Reload},
};
INSTANTIATE_TEST_SUITE_P(Roads, LogFileRoads, testing::ValuesIn(kRoads), CaseName<LogCase>);

using LogFile = MainWindowTest;

TEST_F(LogFile, LowerCaseOrShortMarkerOrRichTextGetsNoStamp) {
  for (const char* bytes : {".log\r\nx", ".LO\r\nx", "{\\rtf1 .LOG}"}) {
    const std::string path = docs->Write("plain.txt", bytes);
    form->OpenFile(path, true);
    TmyR* editor = Active();
    EXPECT_FALSE(editor->Modified()) << bytes;
    form->mnuCloseClick(form);
  }
}

}  // namespace
