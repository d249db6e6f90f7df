// What a user sees wrong in a window's layout, read from the real windows: a control cut off by
// the edge of the window it stands on, two controls lying over each other, a caption cut off by its
// own control, a one-line box lower than its text.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "ui/control.h"

namespace testing_support {

// Every fault of the visible controls on `root` and, through its panels, pages and groups, on the
// controls they hold; each fault is one line naming the controls (by Name where they have one).
// Frames (bevels and group boxes) may lie under other controls: that is what they are for.
std::vector<std::string> LayoutFaults(const ui::Control* root);
// The faults as one text, a line each, for a test's message; empty when there are none.
std::string Lines(const std::vector<std::string>& faults);
// A control's place in its parent's client area.
RECT PlaceOf(const ui::Control* control);
// Where a control stands in its parent's client area; a width or height below 0 is whatever the
// control has (a combo box's height, which its font makes; a width that follows a pane's).
struct Place {
  const ui::Control* control;
  int left, top, width, height;
};
// A line for each control that stands elsewhere; empty when all stand where they should.
std::string PlaceFaults(const std::vector<Place>& places);

}  // namespace testing_support
