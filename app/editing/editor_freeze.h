// The redraw freeze around a bulk change of a document: its notifications masked, its redraw off
// and its selection hidden, all restored on every way out.
#pragma once
#include "app/documents/myr.h"

class EditorFreeze {
 public:
  explicit EditorFreeze(TmyR* editor) : editor_(editor), mask_(editor->SetEventMask(0)) {
    editor_->Invalidate(false);
    editor_->SetRedraw(false);
    editor_->HideSelection(true);
  }
  ~EditorFreeze() {
    editor_->HideSelection(false);
    editor_->SetRedraw(true);
    editor_->Invalidate(true);
    editor_->SetEventMask(mask_);
  }
  EditorFreeze(const EditorFreeze&) = delete;
  EditorFreeze& operator=(const EditorFreeze&) = delete;

 private:
  TmyR* editor_;
  DWORD mask_;
};

// Only the redraw switched off, for a scope: Prefix and Suffix (whose editor's events still fire)
// and the page control while pages come and go.
class RedrawOff {
 public:
  explicit RedrawOff(ui::Control* control) : control_(control) {
    control_->Invalidate(false);
    control_->SetRedraw(false);
  }
  ~RedrawOff() {
    control_->SetRedraw(true);
    control_->Invalidate(true);
  }
  RedrawOff(const RedrawOff&) = delete;
  RedrawOff& operator=(const RedrawOff&) = delete;

 private:
  ui::Control* control_;
};
