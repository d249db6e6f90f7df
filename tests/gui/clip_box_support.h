// Driving the Clips page as a user does: choosing a library, clicking rows, the popup's items.
#pragma once
#include <windows.h>

#include <functional>
#include <string>

#include "panes/edit_item.h"
#include "tests/gui/harness.h"

namespace testing_support {

class ClipBoxTest : public MainWindowTest {
 protected:
  // A user clip file, listed in the settings before the program starts: the library at chooser
  // index 7. Returns its path.
  std::string AddUserLibrary(const std::string& bytes);
  // The settings file's value, set before the program starts.
  void SetSetting(const char* section, const char* key, const std::string& value);
  std::string LibraryFile(const std::string& name) const { return program->Path() + name; }

  // Chooses a library in the chooser as the user does.
  void ChooseLibrary(int index);
  // A click or a double click on a row of a list box.
  static void ClickRow(ui::ListBox* list, int row);
  static void DoubleClickRow(ui::ListBox* list, int row);
  // The right button pressed on a row of the clip list, or below its last row (row -1).
  void RightClickRow(int row);
  // A click on a button or check box of a window.
  static void ClickButton(ui::Control* button);
  // Answers the clip item editor: shows it, runs the script, and closes it as the script left it
  // (the script presses a closing button, or the editor is closed with its window button).
  void ExpectItemEditor(std::function<void(TfrmEditItem& editor)> script);
  // The input query of a search, answered with the text (or cancelled when null).
  void ExpectSearch(const std::string& caption, const char* text,
                    const std::string& proposed = std::string());
  // The headers shown in a list box, in order.
  static std::vector<std::string> Rows(ui::ListBox* list);
  // A document that takes clips.
  TmyR* Document(const std::string& text = "");
};

}  // namespace testing_support
