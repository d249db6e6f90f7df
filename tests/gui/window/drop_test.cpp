/*
 * Checks what the main window does with a WM_DROPFILES message built by the harness. Each dropped
 * path is opened in the order dropped, and a path that cannot be opened gets its expected failure
 * prompt without stopping the paths after it. A dropped file that is already open is reloaded from
 * disk instead of being opened on a second page.
 */
#include <gtest/gtest.h>

#include "app/documents/myr.h"
#include "tests/gui/harness.h"

using testing_support::MainWindowTest;
using testing_support::MakeDrop;
using testing_support::Pump;

namespace {

using DroppedFiles = MainWindowTest;

TEST_F(DroppedFiles, OpenInDropOrderAndOneFailingDoesNotStopTheOthers) {
  const std::string a = docs->Write("a.txt", "A");
  const std::string missing = docs->Path() + "missing.txt";
  const std::string c = docs->Write("c.htm", "C");
  const std::string d = docs->Write("d.css", "D");
  prompts->ExpectOpenFailure(missing);
  SendMessageA(form->Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({a, missing, c, d})),
               0);
  Pump();
  ASSERT_EQ(form->pc1->PageCount(), 3);
  EXPECT_EQ(form->EditorOfPage(0)->FileName, a);
  EXPECT_EQ(form->EditorOfPage(1)->FileName, c);
  EXPECT_EQ(form->EditorOfPage(2)->FileName, d);
  // The last file opened ends up active and at the top of the recent list, which runs newest
  // first, so d comes before c and then a.
  EXPECT_EQ(form->pc1->ActivePageIndex(), 2);
  EXPECT_EQ((*form->MruList)[0], d);
  EXPECT_EQ((*form->MruList)[1], c);
  EXPECT_EQ((*form->MruList)[2], a);
  EXPECT_EQ(form->OpenDialog1.FileName, d);
}

TEST_F(DroppedFiles, AFolderGetsTheMessageAndAnOpenFileIsReloaded) {
  const std::string a = docs->Write("a.txt", "first");
  form->OpenFile(a, true);
  // Changes the file on disk after it was opened, so reading "second" later proves that the drop
  // reloaded it.
  docs->Write("a.txt", "second");
  const std::string folder = docs->Path() + "sub";
  CreateDirectoryA(folder.c_str(), nullptr);
  prompts->ExpectOpenFailure(folder);
  SendMessageA(form->Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({folder, a})), 0);
  Pump();
  ASSERT_EQ(form->pc1->PageCount(), 1);
  EXPECT_EQ(Active()->Lines()[0], "second");
}

}  // namespace
