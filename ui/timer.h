// A clock that raises OnTimer every Interval milliseconds while it is enabled.
#pragma once
#include <windows.h>

#include "ui/component.h"

namespace ui {

class Timer : public Component {
 public:
  Timer();
  ~Timer() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  UINT Interval() const { return interval_; }
  void SetInterval(UINT milliseconds);

  NotifyEvent OnTimer;

  // Routes a WM_TIMER of the application window to its timer; false when the id is none of ours.
  static bool Dispatch(UINT_PTR id);

 private:
  // Starts or stops the system timer to match Enabled and Interval.
  void Update();
  UINT_PTR id_;
  bool enabled_ = true;
  UINT interval_ = 1000;
  bool running_ = false;
};

}  // namespace ui
