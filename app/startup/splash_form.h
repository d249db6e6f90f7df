// The caption-less box with the program's version: shown at start until its timer ticks, and as
// the About box until the user dismisses it.
#pragma once
#include <functional>

#include "ui/form.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/timer.h"

// A label that reports clicks and mouse moves (a plain static lets them through to its form).
class SplashLabel : public ui::Label {
 public:
  explicit SplashLabel(ui::Control* parent);
  ui::NotifyEvent OnClick;
  std::function<void(ui::Control* sender, unsigned shift, int x, int y)> OnMouseMove;
  LRESULT WndProc(UINT message, WPARAM wparam, LPARAM lparam) override;
};

class TfrmSplashi : public ui::Form {
 public:
  TfrmSplashi();
  ~TfrmSplashi() override;

  ui::Image* Image1 = nullptr;
  SplashLabel* Label3 = nullptr;
  SplashLabel* Label1 = nullptr;
  std::unique_ptr<ui::Timer> Timer1;

  void FormClick(Component* sender);
  void FormClose(Component* sender, ui::CloseAction& action);
  void FormKeyDown(Component* sender, WORD& key, unsigned shift);
  void FormMouseMove(ui::Control* sender, unsigned shift, int x, int y);
  void Label1Click(Component* sender);
  void Label1MouseMove(ui::Control* sender, unsigned shift, int x, int y);
  void Timer1Timer(Component* sender);

  LRESULT WndProc(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  // Takes the keys typed for the splash that wait unread and posts them back to it.
  void KeepTypedKeys();
};

// The splash box while it is up, else null.
extern TfrmSplashi* frmSplashi;

// The program entry's splash: unless "GENERAL"/"NoSplash" is set in the settings file, the box
// shows at once, painted, and closes itself.
void ShowSplashForm();
