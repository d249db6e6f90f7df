// A save never loses the old file: whatever fails, the file on disk keeps its old bytes, no
// temporary file is left beside it, and the document stays modified so that the exit still asks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <vector>

#include "app/documents/myr.h"
#include "tests/case_name.h"
#include "tests/gui/harness.h"
#include "ui/file_io.h"

using testing_support::LockedFile;
using testing_support::MainWindowTest;
using testing_support::PressKey;
using testing_support::ReadFile;
using ui::PromptKind;

namespace {

// Two CRLF lines, so a cut, emptied or half-written file cannot match them. Every check after a
// failed save compares the disk bytes against this text. sizeof(kOld) - 1 is its length without
// the terminating NUL.
constexpr char kOld[] = "the old text, which no failed save may cut or empty\r\nsecond line\r\n";

// The files of a folder, by name.
std::vector<std::string> FilesIn(const std::string& folder) {
  // Lists the folder + "*", so the folder must end with a backslash. Directories, including the
  // dot entries, are skipped. The names are sorted so two listings compare equal whatever order
  // the search returns. A folder that cannot be searched gives an empty list.
  std::vector<std::string> names;
  WIN32_FIND_DATAA found{};
  HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(found.cFileName);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  std::sort(names.begin(), names.end());
  return names;
}

// Fetches the system's message for an error code into a zeroed 512-byte buffer, in the language
// the system picks (0). It then strips trailing CR, LF, blanks and dots so that FailureText can
// add its own single period. If the lookup fails, the buffer stays zeroed and the text is empty.
std::string SystemText(DWORD code) {
  char text[512] = {};
  FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, text,
                 sizeof(text), nullptr);
  std::string message(text);
  while (!message.empty() && std::strchr("\r\n .", message.back())) message.pop_back();
  return message;
}

// What the user reads when a save fails, shown by the application's exception display.
std::string FailureText(const std::string& path, DWORD code) {
  // The path is quoted as given, and the system text for the code comes before the period and the
  // promise about the disk file. A test must pass the path the application writes, which for the
  // save-as roads is the chosen file rather than the open one.
  return "Cannot write file \"" + path + "\": " + SystemText(code) +
         ".\n\nThe file on disk has not been changed.";
}

// Lets every write fail after a few bytes, as a full disk does, for the length of a test.
class FullDisk {
 public:
  // Arms the write failure after 7 bytes. The destructor passes -1 when the object leaves its
  // scope, so a later save in the same test writes normally again.
  FullDisk() { ui::SetWriteFailureAfter(7); }
  ~FullDisk() { ui::SetWriteFailureAfter(-1); }
};

// Each value is one way a save can start; the parameterized test switches over them.
enum class Road { Save, SaveAs, SaveAll, SaveSelectionAs, ReloadQuestion, Exit };

// name becomes the test instance's name through CaseName; road picks the branch of the switch.
struct SaveRoad {
  const char* name;
  Road road;
};

class FailingSave : public MainWindowTest, public testing::WithParamInterface<SaveRoad> {};

// Both files hold kOld, and typing makes the open document modified. The folder listing is taken
// before the failure is armed, so any file a failed save leaves behind shows up as a difference.
TEST_P(FailingSave, KeepsTheOldFileLeavesNoTemporaryFileAndKeepsTheDocumentModified) {
  const std::string path = docs->Write("doc.txt", kOld);
  // other.txt already exists, so the save-as roads overwrite a real file whose old bytes must also
  // survive.
  const std::string other = docs->Write("other.txt", kOld);
  TmyR* editor = OpenNew("doc.txt", kOld);
  ASSERT_EQ(editor->FileName, path);
  testing_support::TypeText("typed ");
  // Gives the save-selection road 20 characters to write.
  editor->Select(0, 20);
  const std::vector<std::string> before = FilesIn(docs->Path());
  {
    // Writes fail only inside this block, which also covers the message pumping below.
    FullDisk full;
    switch (GetParam().road) {
      case Road::Save:
        // Each case queues its prompts in the order they must appear before it starts the save;
        // VerifyAllShown later checks that every one was shown.
        prompts->ExpectMessage(FailureText(path, ERROR_DISK_FULL), "Quillory", IDOK);
        PressKey('S', testing_support::kCtrl);
        break;
      case Road::SaveAs:
        // The save dialog answers with other.txt, so the failure message names that file rather
        // than the open one.
        prompts->ExpectFileDialog(PromptKind::SaveFile, {other});
        prompts->ExpectMessage(FailureText(other, ERROR_DISK_FULL), "Quillory", IDOK);
        PressKey(VK_F12);
        break;
      case Road::SaveAll:
        prompts->ExpectMessage(FailureText(path, ERROR_DISK_FULL), "Quillory", IDOK);
        // Sends the menu item's command id straight to the window, as a click on it would.
        SendMessageA(form->Handle(), WM_COMMAND, form->mnuSaveAll->CommandId(), 0);
        break;
      case Road::SaveSelectionAs:
        prompts->ExpectFileDialog(PromptKind::SaveFile, {other});
        prompts->ExpectMessage(FailureText(other, ERROR_DISK_FULL), "Quillory", IDOK);
        SendMessageA(form->Handle(), WM_COMMAND, form->mnuSaveSelectionAs->CommandId(), 0);
        break;
      case Road::ReloadQuestion:
        // Reopening the open, modified file first asks whether to save. IDYES leads into the
        // failing save before any reload.
        prompts->ExpectMessage("Save changes before reloading the current file ?",
                               "Open - Quillory", IDYES);
        prompts->ExpectMessage(FailureText(path, ERROR_DISK_FULL), "Quillory", IDOK);
        form->OpenFile(path, true);
        break;
      case Road::Exit:
        // Closing asks to save, IDYES tries it, and the failed save must stop the close so the
        // window stays up.
        prompts->ExpectMessage("Save changes to \"" + path + "\"?", "Exit - Quillory", IDYES);
        prompts->ExpectMessage(FailureText(path, ERROR_DISK_FULL), "Quillory", IDOK);
        SendMessageA(form->Handle(), WM_CLOSE, 0, 0);
        EXPECT_TRUE(IsWindowVisible(form->Handle())) << "the exit stops at the failed save";
        break;
    }
    // Handles queued messages while writes still fail, so a save started by a posted message also
    // meets the full disk.
    testing_support::Pump();
  }
  prompts->VerifyAllShown();
  EXPECT_EQ(ReadFile(path), kOld);
  EXPECT_EQ(ReadFile(other), kOld);
  EXPECT_EQ(FilesIn(docs->Path()), before) << "no temporary file is left";
  // Neither the failed exit nor the failed reload may close the page.
  ASSERT_EQ(form->pc1->PageCount(), 1);
  EXPECT_EQ(Active(), editor);
  EXPECT_EQ(editor->FileName, path);
  // The six typed characters sit at the start, before the old text.
  EXPECT_EQ(editor->GetRange(0, 6), "typed ") << "the edits are still there";
  EXPECT_TRUE(editor->Modified());
  // The document can still be saved once the disk has room again.
  PressKey('S', testing_support::kCtrl);
  // The failure has been disarmed here, and the Ctrl+S just above writes "typed " followed by
  // kOld. This shows that the edits were kept and that a save works again.
  EXPECT_EQ(ReadFile(path), "typed " + std::string(kOld));
  EXPECT_FALSE(editor->Modified());
}

// One instance per Road; the names become the instance names.
const SaveRoad kSaveRoads[] = {
    {"Save", Road::Save},
    {"SaveAs", Road::SaveAs},
    {"SaveAll", Road::SaveAll},
    {"SaveSelectionAs", Road::SaveSelectionAs},
    {"ReloadQuestion", Road::ReloadQuestion},
    {"Exit", Road::Exit},
};
INSTANTIATE_TEST_SUITE_P(Roads, FailingSave, testing::ValuesIn(kSaveRoads), CaseName<SaveRoad>);

using Saving = MainWindowTest;

// Hidden and archive are set before the save. The hidden bit is still there afterwards and only
// kept.txt is in the folder, so the saved file carries the old attributes and no extra file is
// left.
TEST_F(Saving, SuccessLeavesOnlyTheFileAndKeepsItsAttributes) {
  TmyR* editor = OpenNew("kept.txt", kOld);
  // A reference to the editor's own FileName; it stays valid while the editor exists.
  const std::string& path = editor->FileName;
  ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
  testing_support::TypeText("new ");
  PressKey('S', testing_support::kCtrl);
  EXPECT_EQ(ReadFile(path), "new " + std::string(kOld));
  EXPECT_EQ(FilesIn(docs->Path()), std::vector<std::string>{"kept.txt"});
  WIN32_FILE_ATTRIBUTE_DATA now{};
  ASSERT_TRUE(GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &now));
  EXPECT_TRUE(now.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN);
  EXPECT_FALSE(editor->Modified());
}

TEST_F(Saving, ReadOnlyFileIsReportedAndLeftAsItWas) {
  TmyR* editor = OpenNew("ro.txt", kOld);
  const std::string path = editor->FileName;
  // The read-only attribute makes the write fail with ERROR_ACCESS_DENIED.
  ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
  testing_support::TypeText("x");
  prompts->ExpectMessage(FailureText(path, ERROR_ACCESS_DENIED), "Quillory", IDOK);
  PressKey('S', testing_support::kCtrl);
  // Clears the attribute again before the file is read back and listed.
  SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(ReadFile(path), kOld);
  EXPECT_EQ(FilesIn(docs->Path()), std::vector<std::string>{"ro.txt"});
  EXPECT_TRUE(editor->Modified());
}

// The backup copy goes the way of a save: a read-only one is reported and kept, and the save of
// the document itself goes on.
TEST_F(Saving, ReadOnlyBackupCopyIsReportedAndKeptWhileTheDocumentIsSaved) {
  TmyR* editor = OpenNew("notes.txt", kOld);
  const std::string backup = docs->Write("notes.bak", "an older backup");
  // Keeps notes.bak read-only while the save runs; Marked() checks afterwards that the save left
  // the attribute in place.
  testing_support::ReadOnlyFile mark(backup);
  // Turns on the backup before each save, so Ctrl+S first tries to replace notes.bak.
  form->OptionFlags.BackupBeforeSave = 1;
  testing_support::TypeText("new ");
  // The backup failure has its own text and caption and is answered first; the document save then
  // goes on.
  prompts->ExpectMessage("Failed creating a backup copy.", "Save - Quillory", IDOK);
  PressKey('S', testing_support::kCtrl);
  EXPECT_EQ(ReadFile(backup), "an older backup");
  EXPECT_TRUE(mark.Marked());
  EXPECT_EQ(ReadFile(editor->FileName), "new " + std::string(kOld));
  // Exactly the two files remain: the failed backup left no copy and no temporary file.
  EXPECT_EQ(FilesIn(docs->Path()), (std::vector<std::string>{"notes.bak", "notes.txt"}));
  EXPECT_FALSE(editor->Modified());
}

TEST_F(Saving, FileLockedByAnotherProgramIsReportedAndLeftAsItWas) {
  TmyR* editor = OpenNew("locked.txt", kOld);
  const std::string path = editor->FileName;
  testing_support::TypeText("x");
  {
    // The lock lasts only for this block, so the file is released before its bytes are read back.
    LockedFile lock(path);
    ASSERT_TRUE(lock.Locked());
    prompts->ExpectMessage(FailureText(path, ERROR_ACCESS_DENIED), "Quillory", IDOK);
    PressKey('S', testing_support::kCtrl);
  }
  EXPECT_EQ(ReadFile(path), kOld);
  EXPECT_EQ(FilesIn(docs->Path()), std::vector<std::string>{"locked.txt"});
  EXPECT_TRUE(editor->Modified());
}

}  // namespace

namespace {

// Uses a fixture folder next to the test program, where link.txt leads to target.txt. The save
// must write through the link, and only the two names may remain, so the link was not swapped for
// an ordinary file. The editor keeps the link's path as its name.
TEST_F(Saving, LinkedFileIsSavedWhereTheLinkPointsAndTheLinkStays) {
  char program[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, program, MAX_PATH);
  std::string folder(program);
  // find_last_of plus one keeps the trailing backslash that FilesIn and the concatenations need.
  folder = folder.substr(0, folder.find_last_of('\\') + 1) + "link_fixture\\";
  const std::string target = folder + "target.txt", link = folder + "link.txt";
  // The temporary stream is closed at the end of the statement, before the link is read.
  std::ofstream(target, std::ios::binary) << kOld;
  ASSERT_EQ(ReadFile(link), kOld) << "the build makes link.txt a link to target.txt";
  form->OpenFile(link, true);
  TmyR* editor = Active();
  ASSERT_NE(editor, nullptr);
  testing_support::TypeText("via link ");
  PressKey('S', testing_support::kCtrl);
  EXPECT_EQ(ReadFile(target), "via link " + std::string(kOld));
  EXPECT_EQ(ReadFile(link), "via link " + std::string(kOld)) << "the link still leads there";
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"link.txt", "target.txt"}));
  EXPECT_EQ(editor->FileName, link);
  EXPECT_FALSE(editor->Modified());
}

}  // namespace

namespace {

// A folder on a file system that the test run mounts for its tests (scripts/run-tests.sh), named by
// an environment variable; empty where the run could not mount one.
std::string MountedFolder(const char* variable) {
  char folder[MAX_PATH] = {};
  // Gives 0 when the variable is unset, and the needed size, which is at least the buffer's, when
  // the value does not fit. Both cases count as no folder.
  const DWORD length = GetEnvironmentVariableA(variable, folder, sizeof(folder));
  if (length == 0 || length >= sizeof(folder)) return {};
  std::string path(folder);
  // Adds a trailing backslash so file names can be appended and FilesIn can list the folder.
  if (path.back() != '\\') path += '\\';
  return path;
}

// Removes every file of the folder, as left by an earlier test of the same shard.
void EmptyFolder(const std::string& folder) {
  // Clears the attributes first, because DeleteFileA fails on a read-only file.
  for (const std::string& name : FilesIn(folder)) {
    SetFileAttributesA((folder + name).c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA((folder + name).c_str());
  }
}

// Needs the small mounted file system, so the disk really runs out rather than a failure being
// armed in the code.
TEST_F(Saving, FullDiskKeepsTheOldFileAndTheEdits) {
  const std::string disk = MountedFolder("QUILLORY_SMALL_DISK");
  if (disk.empty()) GTEST_SKIP() << "no small file system was mounted for this run";
  EmptyFolder(disk);
  const std::string path = disk + "big.txt";
  std::ofstream(path, std::ios::binary) << kOld;
  form->OpenFile(path, true);
  TmyR* editor = Active();
  ASSERT_EQ(editor->FileName, path);
  // More text than the file system has room for: the write fails part way.
  std::string lines;
  while (lines.size() < (600 << 10)) lines += "a line that will not fit on the small disk\r\n";
  editor->SetSelText(lines);
  prompts->ExpectMessage(FailureText(path, ERROR_DISK_FULL), "Quillory", IDOK);
  PressKey('S', testing_support::kCtrl);
  EXPECT_EQ(ReadFile(path), kOld);
  EXPECT_EQ(FilesIn(disk), std::vector<std::string>{"big.txt"}) << "no temporary file is left";
  EXPECT_TRUE(editor->Modified());
  // The new text was inserted without replacing anything: the length is the inserted bytes plus
  // kOld's bytes without its NUL.
  EXPECT_EQ(editor->TextLength(), static_cast<int>(lines.size() + sizeof(kOld) - 1));
  // Leaves the shared folder empty for the next test of the shard.
  EmptyFolder(disk);
}

TEST_F(Saving, FolderThatRefusesNewFilesKeepsTheOldFile) {
  const std::string disk = MountedFolder("QUILLORY_READ_ONLY_DISK");
  if (disk.empty()) GTEST_SKIP() << "no read-only file system was mounted for this run";
  const std::string path = disk + "fixed.txt";
  // fixed.txt is supplied by the run, and its bytes are the reference for the check afterwards.
  const std::string old = ReadFile(path);
  ASSERT_FALSE(old.empty()) << "the run puts fixed.txt there";
  form->OpenFile(path, true);
  TmyR* editor = Active();
  ASSERT_EQ(editor->FileName, path);
  testing_support::TypeText("x");
  // Only the start of the text is checked with rfind(..., 0) == 0, because the rest is the
  // system's message. The text says "create", not "write": the save fails when it makes a new file
  // in the folder.
  prompts->Expect(PromptKind::Message, [&](ui::PromptRequest& request) -> INT_PTR {
    EXPECT_EQ(request.text.rfind("Cannot create file \"" + path + "\": ", 0), 0u) << request.text;
    EXPECT_EQ(request.caption, "Quillory");
    return IDOK;
  });
  PressKey('S', testing_support::kCtrl);
  EXPECT_EQ(ReadFile(path), old);
  // The refused save added no file to the folder.
  EXPECT_EQ(FilesIn(disk), std::vector<std::string>{"fixed.txt"});
  EXPECT_TRUE(editor->Modified());
}

}  // namespace
