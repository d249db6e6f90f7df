// The base of every named part of a window: controls, menu items and tool buttons.
#pragma once
#include <functional>
#include <stdexcept>
#include <string>

namespace ui {

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  std::string Name;
  int Tag = 0;
};

// A click or change: the handler learns which component raised it.
using NotifyEvent = std::function<void(Component* sender)>;

// Ends the current command without a message; the dispatch layer swallows it.
struct Abort : std::exception {
  const char* what() const noexcept override { return "Operation aborted"; }
};

// A failure that the application's exception display shows to the user.
struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Runs `action`, showing what it throws through the application's exception display, so that no
// exception ever crosses a window procedure.
void Guarded(const std::function<void()>& action);

}  // namespace ui
