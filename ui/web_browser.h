// The system's embedded web browser (CLSID_WebBrowser) held in a window of our own: a small OLE
// container with the client site, in-place site and frame that the control asks for.
#pragma once
#include <windows.h>
#include <exdisp.h>
#include <ole2.h>

#include <string>

#include "ui/control.h"

namespace ui {

class WebBrowser : public Control {
 public:
  // Initialises OLE for the thread, creates the control and activates it in place; throws
  // ui::Error when the control cannot be had.
  explicit WebBrowser(Control* parent);
  // Deactivates, closes and releases the control while its window still exists.
  ~WebBrowser() override;

  // Shows a local file given by its plain path; true when the control took the request.
  bool Navigate(const std::string& path);
  // The path last given to Navigate; empty before the first.
  const std::string& NavigatedPath() const { return path_; }
  // Where the control says it is (its LocationURL); empty when it says nothing.
  std::string LocationURL() const;

  LRESULT WndProc(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  class Site;
  // A COM pointer released on every way out.
  template <class T>
  struct ComPtr {
    T* p = nullptr;
    ~ComPtr() { Reset(); }
    void Reset() {
      if (p) p->Release();
      p = nullptr;
    }
  };
  void Shut();
  bool ole_started_ = false;
  Site* site_ = nullptr;
  ComPtr<IOleObject> object_;
  ComPtr<IWebBrowser2> browser_;
  std::string path_;
};

}  // namespace ui
