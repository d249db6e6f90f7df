/*
 * Wraps the common progress-bar control: each method sends one message, so the range, step and
 * position are held by the control itself.
 */
#include "ui/progress_bar.h"

#include <commctrl.h>

namespace ui {

ProgressBar::ProgressBar(Control* parent) : Control(parent) { CreateHandle(PROGRESS_CLASSA, 0, 0); }

void ProgressBar::SetRange(int minimum, int maximum) {
  // PBM_SETRANGE32 takes full int bounds, with the maximum in lparam.
  SendMessageA(Handle(), PBM_SETRANGE32, static_cast<WPARAM>(minimum), maximum);
}

void ProgressBar::SetStep(int step) { SendMessageA(Handle(), PBM_SETSTEP, static_cast<WPARAM>(step), 0); }

void ProgressBar::SetPosition(int position) {
  SendMessageA(Handle(), PBM_SETPOS, static_cast<WPARAM>(position), 0);
}

int ProgressBar::Position() const { return static_cast<int>(SendMessageA(Handle(), PBM_GETPOS, 0, 0)); }

void ProgressBar::StepIt() { SendMessageA(Handle(), PBM_STEPIT, 0, 0); }

}  // namespace ui
