/*
 * Makes a captionless popup tool window with a thin border, centred on the screen and filled by
 * one centred label. ShowWaitBox shows it without taking the activation and paints it at once, or
 * returns nullptr when construction throws Error.
 */
#include "ui/wait_box.h"

namespace ui {

WaitBox::WaitBox(const std::string& caption) {
  SetWindowLongA(Handle(), GWL_STYLE, WS_POPUP | WS_BORDER);
  SetWindowLongA(Handle(), GWL_EXSTYLE, WS_EX_TOOLWINDOW);
  // A 300 by 20 box on a 1920 by 1080 screen starts at (810, 530).
  SetBounds((GetSystemMetrics(SM_CXSCREEN) - 300) / 2, (GetSystemMetrics(SM_CYSCREEN) - 20) / 2,
            300, 20);
  lblWait = Add<Label>();
  lblWait->AutoSize = false;
  SetWindowLongA(lblWait->Handle(), GWL_STYLE,
                 WS_CHILD | WS_VISIBLE | SS_CENTER | SS_CENTERIMAGE | SS_NOPREFIX);
  Font font = GetFont();
  font.Name = "Arial";
  lblWait->SetFont(font);
  lblWait->SetAlign(Align::Client);
  lblWait->SetCaption(caption);
}

void WaitBox::SetCaption(const std::string& caption) {
  lblWait->SetCaption(caption);
  ShowInFrontNow();
}

std::unique_ptr<WaitBox> ShowWaitBox(const std::string& caption) {
  try {
    auto box = std::make_unique<WaitBox>(caption);
    ShowWindow(box->Handle(), SW_SHOWNOACTIVATE);
    box->Realign();
    box->PaintNow();
    return box;
  } catch (const Error&) {
    return nullptr;
  }
}

}  // namespace ui
