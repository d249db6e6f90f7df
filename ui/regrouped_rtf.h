// A whole rich text read into the control in groups (rtf_regroup), the form that Wine's control
// reads in linear time whatever way its formats were written. A document that word processors
// write, lines of six words each in its own face, size, weight and colour set inline, read by
// the control as it is: 2,000 lines 10.8 s, 4,000 lines over 40 s; the same bytes regrouped
// read as fast as the same runs written in groups (bench/rtf_open_bench.cpp).
#pragma once
#include <windows.h>

#include <functional>
#include <string>

namespace ui {

class RegroupedRtf {
 public:
  // Reads `rtf` into the empty `window` regrouped, where the format reader follows the text, a cut
  // helps and the regrouped text reads as the text as given (every character's text and formats),
  // and checks that the window holds what reading the text as given tells (the same characters;
  // stretches alike there alike here). Where it does not, or that cannot be told,
  // `emptyAgain` gives an empty window (the same or a fresh one) and the control reads the text
  // as given, its own way. Throws ui::Error where the text cannot be read.
  static void StreamIn(HWND window, const std::string& rtf,
                       const std::function<HWND()>& emptyAgain);
};

}  // namespace ui
