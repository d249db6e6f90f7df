// Runs a clean-up on every way out of a scope, the silent abort of a cancelled dialog included.
#pragma once
#include <utility>

template <typename F>
class OnExit {
 public:
  explicit OnExit(F f) : f_(std::move(f)) {}
  ~OnExit() { f_(); }
  OnExit(const OnExit&) = delete;
  OnExit& operator=(const OnExit&) = delete;

 private:
  F f_;
};
