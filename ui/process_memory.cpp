#include "ui/process_memory.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "ui/edit_cost.h"

namespace ui {

namespace {

// What a document must leave free beside its control, per byte of its text: the commands that
// take a whole text out keep it as bytes for Undo and read it once more meanwhile, and Cut puts
// it on the clipboard too.
constexpr unsigned long long kCopiesKept = 3;

// A test's limit: the memory that the process may commit beyond what it had committed when the
// limit was set (0: none). Committed memory, the measure of the control's estimates, and not the
// address space taken: Wine's heap reserves address space in sub-heaps of 8 to 64 MB, each twice
// the last, and gives one back whole once its blocks are freed, so that against a limit of a few
// megabytes the same fill held or not by the heap's history (measured: a control destroyed with
// its 16 MB sub-heap, then 16 KB put into a fresh control reserving 32 MB, 1.2 MB of it
// committed; a control of 32 KB of short lines commits 5.1 MB in all).
unsigned long long test_limit = 0;
unsigned long long committed_at_limit = 0;

}  // namespace

unsigned long long ProcessMemory::Committed() {
  unsigned long long committed = 0;
  MEMORY_BASIC_INFORMATION info;
  const char* at = nullptr;
  while (VirtualQuery(at, &info, sizeof info) == sizeof info) {
    if (info.State == MEM_COMMIT) committed += info.RegionSize;
    const char* next = static_cast<const char*>(info.BaseAddress) + info.RegionSize;
    if (next <= at) break;
    at = next;
  }
  return committed;
}

// Reserved in pieces, then given back: what the system reports as free leaves out areas that Wine
// hands out on demand.
unsigned long long ProcessMemory::Reservable(unsigned long long atMost) {
  std::vector<void*> pieces;
  unsigned long long total = 0;
  SIZE_T piece = 64u << 20;
  while (total < atMost && piece >= (1u << 20)) {
    void* reserved = VirtualAlloc(nullptr, piece, MEM_RESERVE, PAGE_NOACCESS);
    if (!reserved) {
      piece /= 2;
      continue;
    }
    pieces.push_back(reserved);
    total += piece;
  }
  for (void* reserved : pieces) VirtualFree(reserved, 0, MEM_RELEASE);
  return total;
}

bool ProcessMemory::HasRoomFor(unsigned long long bytes) {
  if (test_limit) {
    const unsigned long long committed = ProcessMemory::Committed();
    const unsigned long long used = committed - std::min(committed, committed_at_limit);
    if (used + bytes > test_limit) return false;
  }
  return Reservable(bytes) >= bytes;
}

void ProcessMemory::Require(unsigned long long bytes) {
  if (!HasRoomFor(bytes)) throw NoRoom();
}

unsigned long long ProcessMemory::ForText(std::string_view text) {
  return edit_cost::ControlMemory(text) + kReserve;
}

bool ProcessMemory::CanHold(uint64_t characters) {
  return HasRoomFor(characters * kPerCharacter + kReserve);
}

bool ProcessMemory::CanHoldText(std::string_view text) {
  return HasRoomFor(edit_cost::ControlMemory(text) + KeptFree(text.size()));
}

unsigned long long ProcessMemory::KeptFree(size_t bytes) { return kReserve + kCopiesKept * bytes; }

void ProcessMemory::LimitForTesting(unsigned long long bytes) {
  test_limit = bytes;
  committed_at_limit = ProcessMemory::Committed();
}

}  // namespace ui
