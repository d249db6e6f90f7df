// The memory the process has for the rich-edit control's text: how much the control takes, and
// whether the address space still holds it. A 32-bit process that runs out of address space inside
// the control crashes (the control writes through the null pointer an allocation gave back), so
// every road that puts much text into a control asks here first.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/component.h"

namespace ui {

// Thrown where the process ran short of memory while a text went into the control, before the
// control itself ran out (which crashes the process).
struct OutOfRoom : Error {
  OutOfRoom() : Error("Not enough memory") {}

 protected:
  explicit OutOfRoom(const char* message) : Error(message) {}
};

// Thrown by a road that asked before it began and found no room for what it would add or keep:
// nothing has changed in any document.
struct NoRoom : OutOfRoom {
  NoRoom() : OutOfRoom("Not enough memory: close other documents and try again") {}
};

// Thrown by a load (or an insertion of a file) that the process has no room for: the file is
// readable, but its text would not fit beside what the process holds; nothing has changed.
struct NoRoomToLoad : Error {
  explicit NoRoomToLoad(const std::string& path) : Error("Not enough memory to load \"" + path + "\"") {}
};

class ProcessMemory {
 public:
  // What the control takes for each character it holds at the least, measured under Wine (about
  // 120 bytes for short lines of letters), with a margin: for the commands that know only a count
  // of characters. A text's own need is edit_cost::ControlMemory.
  static constexpr unsigned long long kPerCharacter = 140;
  // What the control gives back per character when its text goes, for the text that takes its
  // place (a 20 MB document of short lines reloads with this).
  static constexpr unsigned long long kFreedPerCharacter = 100;
  // The address space kept free beside any fill: a piece put in takes at most about 12 MB.
  static constexpr unsigned long long kReserve = 64ull << 20;

  // The memory the process has committed.
  static unsigned long long Committed();
  // The address space that can still be reserved, up to `atMost`: in pieces of 64 MB, then
  // smaller ones down to 1 MB, all given back at once.
  static unsigned long long Reservable(unsigned long long atMost);
  // Whether this much address space can still be had.
  static bool HasRoomFor(unsigned long long bytes);
  // Throws NoRoom where it cannot: for a road to ask before it changes anything.
  static void Require(unsigned long long bytes);
  // What the control needs to take `text` in, with the least margin beside it.
  static unsigned long long ForText(std::string_view text);
  // Whether the process has the memory for the control to hold this many characters (of the
  // kind that takes the least), and to hold this text with room left for the commands that keep
  // the whole of it as bytes.
  static bool CanHold(uint64_t characters);
  static bool CanHoldText(std::string_view text);
  // The address space that a document of this many bytes must leave free.
  static unsigned long long KeptFree(size_t bytes);
  // For tests: from now on the process is taken to have room for no more than this many bytes
  // of memory beyond what it has committed now (0: the room the system gives).
  static void LimitForTesting(unsigned long long bytes);
};

}  // namespace ui
