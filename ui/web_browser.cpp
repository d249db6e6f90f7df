/*
 * Hosts the system web browser as an in-place OLE object inside this control's window. The
 * constructor starts OLE, creates the object, gives it a Site, activates it over the client area
 * and asks for IWebBrowser2. Any failing step runs Shut and throws. Shut undoes these steps in
 * reverse and clears each pointer, so the destructor's later call finds nothing left. Navigate and
 * LocationURL convert between the ANSI code page and BSTRs, and WndProc keeps the object's
 * rectangles matched to the window's size.
 */
#include "ui/web_browser.h"



namespace ui {

namespace {

// The first call counts the terminator, which is dropped afterwards: "abc" gives 4, a 4-character
// buffer, then 3. When conversion fails (0), a one-character buffer still lets that resize leave
// an empty string.
std::wstring Widen(const std::string& text) {
  const int length = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
  std::wstring wide(length > 0 ? static_cast<size_t>(length) : 1, L'\0');
  if (length > 0) MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide.data(), length);
  wide.resize(wide.size() - 1);
  return wide;
}

std::string Narrow(const wchar_t* text) {
  if (!text) return {};
  const int length = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
  // A count of 1 is only the terminator, so an empty wide string gives an empty result.
  if (length <= 1) return {};
  std::string narrow(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_ACP, 0, text, -1, narrow.data(), length, nullptr, nullptr);
  narrow.resize(narrow.size() - 1);
  return narrow;
}

}  // namespace

// What the control asks of its container. One object answers as client site, in-place site and
// frame; it lives while the control or the container holds a reference.
class WebBrowser::Site : public IOleClientSite, public IOleInPlaceSite, public IOleInPlaceFrame {
 public:
  // Starts with one reference, which WebBrowser holds in site_ and gives up in Shut.
  explicit Site(HWND window) : window_(window) {}

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    // Each interface maps to one base, so IUnknown always comes back as the same pointer. Every
    // success adds a reference that the caller must release.
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IOleClientSite))
      *out = static_cast<IOleClientSite*>(this);
    else if (IsEqualIID(iid, IID_IOleWindow) || IsEqualIID(iid, IID_IOleInPlaceSite))
      *out = static_cast<IOleInPlaceSite*>(this);
    else if (IsEqualIID(iid, IID_IOleInPlaceUIWindow) || IsEqualIID(iid, IID_IOleInPlaceFrame))
      *out = static_cast<IOleInPlaceFrame*>(this);
    else
      return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  // The destructor is private, so only the last Release ends the object.
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  // IOleClientSite
  HRESULT STDMETHODCALLTYPE SaveObject() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
  // Offers no container, so the control cannot list other embedded objects.
  HRESULT STDMETHODCALLTYPE GetContainer(IOleContainer** container) override {
    *container = nullptr;
    return E_NOINTERFACE;
  }
  HRESULT STDMETHODCALLTYPE ShowObject() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnShowWindow(BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE RequestNewObjectLayout() override { return E_NOTIMPL; }

  // IOleWindow, for the site and the frame alike
  HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override {
    *window = window_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

  // IOleInPlaceSite
  HRESULT STDMETHODCALLTYPE CanInPlaceActivate() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnInPlaceActivate() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnUIActivate() override { return S_OK; }
  // The frame is this same object, with a reference added for the caller. There is no document
  // window, position and clip both cover the whole client area, the frame window is the top-level
  // ancestor, and no accelerators are given.
  HRESULT STDMETHODCALLTYPE GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document,
                                             LPRECT position, LPRECT clip,
                                             LPOLEINPLACEFRAMEINFO info) override {
    *frame = static_cast<IOleInPlaceFrame*>(this);
    AddRef();
    *document = nullptr;
    GetClientRect(window_, position);
    GetClientRect(window_, clip);
    info->fMDIApp = FALSE;
    info->hwndFrame = GetAncestor(window_, GA_ROOT);
    info->haccel = nullptr;
    info->cAccelEntries = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Scroll(SIZE) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE OnUIDeactivate(BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnInPlaceDeactivate() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE DiscardUndoState() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE DeactivateAndUndo() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE OnPosRectChange(LPCRECT) override { return S_OK; }

  // IOleInPlaceUIWindow
  HRESULT STDMETHODCALLTYPE GetBorder(LPRECT) override { return INPLACE_E_NOTOOLSPACE; }
  HRESULT STDMETHODCALLTYPE RequestBorderSpace(LPCBORDERWIDTHS) override {
    return INPLACE_E_NOTOOLSPACE;
  }
  HRESULT STDMETHODCALLTYPE SetBorderSpace(LPCBORDERWIDTHS) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override {
    return S_OK;
  }

  // IOleInPlaceFrame
  HRESULT STDMETHODCALLTYPE InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE RemoveMenus(HMENU) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetStatusText(LPCOLESTR) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE EnableModeless(BOOL) override { return S_OK; }
  // S_FALSE tells the control that the container translates no keys.
  HRESULT STDMETHODCALLTYPE TranslateAccelerator(LPMSG, WORD) override { return S_FALSE; }

 private:
  virtual ~Site() = default;
  HWND window_;
  ULONG references_ = 1;
};

// The window is made first, because the Site and DoVerb both need its handle.
WebBrowser::WebBrowser(Control* parent) : Control(parent) {
  CreateHandle(nullptr, WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0);
  // The control needs OLE, not only COM, on this thread; a second start-up is only counted.
  const HRESULT started = OleInitialize(nullptr);
  // S_FALSE from a repeated start-up also counts as success, so Shut balances every start-up that
  // succeeded.
  ole_started_ = SUCCEEDED(started);
  site_ = new Site(Handle());
  HRESULT result = CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_IOleObject, reinterpret_cast<void**>(&object_.p));
  if (SUCCEEDED(result)) {
    // The site is set before DoVerb, so the control can ask it for a window and a frame during
    // activation.
    object_.p->SetClientSite(static_cast<IOleClientSite*>(site_));
    OleSetContainedObject(object_.p, TRUE);
    RECT area{};
    GetClientRect(Handle(), &area);
    result = object_.p->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr,
                               static_cast<IOleClientSite*>(site_), 0, Handle(), &area);
  }
  // The browser interface is requested only after in-place activation has succeeded.
  if (SUCCEEDED(result))
    result = object_.p->QueryInterface(IID_IWebBrowser2, reinterpret_cast<void**>(&browser_.p));
  if (FAILED(result)) {
    // Shut releases whatever was made, including the OLE start-up, before the throw.
    Shut();
    throw Error("Cannot create the web browser control");
  }
}

WebBrowser::~WebBrowser() { Shut(); }

void WebBrowser::Shut() {
  // The browser interface goes first. The object is then deactivated, closed unsaved and cut off
  // from the site, and OLE is uninitialised last, after all its objects are gone.
  browser_.Reset();
  if (object_.p) {
    IOleInPlaceObject* inPlace = nullptr;
    if (SUCCEEDED(object_.p->QueryInterface(IID_IOleInPlaceObject,
                                            reinterpret_cast<void**>(&inPlace)))) {
      inPlace->InPlaceDeactivate();
      inPlace->Release();
    }
    object_.p->Close(OLECLOSE_NOSAVE);
    // Drops the object's reference to the site, so releasing site_ can free it.
    object_.p->SetClientSite(nullptr);
    object_.Reset();
  }
  if (site_) site_->Release();
  site_ = nullptr;
  if (ole_started_) OleUninitialize();
  ole_started_ = false;
}

bool WebBrowser::Navigate(const std::string& path) {
  // The path is stored before the check, so NavigatedPath reports it even without a browser.
  path_ = path;
  if (!browser_.p) return false;
  BSTR url = SysAllocString(Widen(path).c_str());
  // Empty VARIANTs leave the flags, target frame, post data and headers unset.
  VARIANT none;
  VariantInit(&none);
  const HRESULT result = browser_.p->Navigate(url, &none, &none, &none, &none);
  SysFreeString(url);
  return SUCCEEDED(result);
}

std::string WebBrowser::LocationURL() const {
  if (!browser_.p) return {};
  BSTR url = nullptr;
  // The caller owns the returned BSTR; Narrow turns a null one into an empty string.
  if (FAILED(browser_.p->get_LocationURL(&url))) return {};
  std::string text = Narrow(url);
  SysFreeString(url);
  return text;
}

LRESULT WebBrowser::WndProc(UINT message, WPARAM wparam, LPARAM lparam) {
  // On every resize, both the object's position and its clip become the new client area; the
  // message then goes on to Control as usual.
  if (message == WM_SIZE && object_.p) {
    IOleInPlaceObject* inPlace = nullptr;
    if (SUCCEEDED(object_.p->QueryInterface(IID_IOleInPlaceObject,
                                            reinterpret_cast<void**>(&inPlace)))) {
      RECT area{};
      GetClientRect(Handle(), &area);
      inPlace->SetObjectRects(&area, &area);
      inPlace->Release();
    }
  }
  return Control::WndProc(message, wparam, lparam);
}

}  // namespace ui
