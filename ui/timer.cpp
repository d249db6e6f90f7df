/*
 * Each timer takes the next id from a counter and is listed under it in a shared map. Its system
 * timer runs on the application window with that id, and Dispatch uses the map to pass each
 * WM_TIMER back to the timer's OnTimer.
 */
#include "ui/timer.h"

#include <map>

#include "ui/application.h"

namespace ui {

namespace {
std::map<UINT_PTR, Timer*>& Timers() {
  static std::map<UINT_PTR, Timer*> timers;
  return timers;
}
UINT_PTR next_id = 1;
}  // namespace

Timer::Timer() : id_(next_id++) {
  App().Initialize();
  Timers()[id_] = this;
  Update();
}

Timer::~Timer() {
  if (running_) KillTimer(App().Handle(), id_);
  Timers().erase(id_);
}

void Timer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Update();
}

void Timer::SetInterval(UINT milliseconds) {
  interval_ = milliseconds;
  Update();
}

void Timer::Update() {
  if (running_) KillTimer(App().Handle(), id_);
  // Killing first means a new interval restarts the count; running_ stays false when disabled, at
  // interval 0 or when SetTimer fails.
  running_ = enabled_ && interval_ > 0 && SetTimer(App().Handle(), id_, interval_, nullptr) != 0;
}

bool Timer::Dispatch(UINT_PTR id) {
  auto it = Timers().find(id);
  if (it == Timers().end()) return false;
  Timer* timer = it->second;
  if (timer->enabled_ && timer->OnTimer) Guarded([timer] { timer->OnTimer(timer); });
  return true;
}

}  // namespace ui
