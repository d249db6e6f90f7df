// The redraw freeze around a bulk change of a document: its notifications masked, its redraw off
// and its selection hidden, all restored on every way out.
#pragma once
#include "edit/myr.h"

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

// Only the redraw switched off, as Prefix and Suffix do: the editor's events still fire.
class RedrawOff {
 public:
  explicit RedrawOff(TmyR* editor) : editor_(editor) {
    editor_->Invalidate(false);
    editor_->SetRedraw(false);
  }
  ~RedrawOff() {
    editor_->SetRedraw(true);
    editor_->Invalidate(true);
  }
  RedrawOff(const RedrawOff&) = delete;
  RedrawOff& operator=(const RedrawOff&) = delete;

 private:
  TmyR* editor_;
};
