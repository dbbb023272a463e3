/*
 * Answers screen readers for a FacetButton window with a hand-written IAccessible. On the first
 * WM_GETOBJECT for OBJID_CLIENT, the window's ButtonAccessibility looks up the accessibility
 * functions once, joins the thread to a single-threaded apartment, makes one AccessibleButton and
 * returns it through LresultFromObject; the answers that depend on the button call
 * button::ReadAccessible at the time of the call. On destruction the owner detaches the object,
 * disconnects COM's stubs and drops its reference, after which the calls that read the button
 * answer CO_E_OBJNOTCONNECTED. Notice compares each reading with the previous one and raises name
 * and state change events for listeners.
 */
#include "platform/win32/accessible_button.h"

#include <oleacc.h>

#include <string>
#include <string_view>

#include "button/facet_button.h"
#include "platform/win32/system_library.h"
#include "platform/win32/wide_text.h"

namespace mw::win32 {

namespace {

// The calls into the accessibility libraries, looked up once, when a window
// first answers a reader.
struct AccessibilityLibraries {
  // Each pointer has the type of the declared function it stands for, and stays null when its
  // lookup fails.
  decltype(&LresultFromObject) lresultFromObject = nullptr;
  decltype(&AccessibleObjectFromWindow) accessibleObjectFromWindow = nullptr;
  decltype(&CoInitializeEx) coInitializeEx = nullptr;
  decltype(&CoDisconnectObject) coDisconnectObject = nullptr;
  decltype(&SysAllocStringLen) sysAllocStringLen = nullptr;

  // Answer declines every request unless all five were found.
  bool Ready() const {
    return lresultFromObject && accessibleObjectFromWindow && coInitializeEx && coDisconnectObject && sysAllocStringLen;
  }
};

template <class Fn>
void Find(HMODULE library, const char* name, Fn& fn) {
  fn = SystemFunction<Fn>(library, name);
}

const AccessibilityLibraries& Libraries() {
  // A function-local static, built once on the first call even if threads race; a lookup that
  // failed then stays null for the rest of the process.
  static const AccessibilityLibraries libraries = [] {
    HMODULE oleacc = LoadSystemLibrary(L"oleacc.dll"), ole32 = LoadSystemLibrary(L"ole32.dll"),
            oleaut32 = LoadSystemLibrary(L"oleaut32.dll");
    AccessibilityLibraries l;
    Find(oleacc, "LresultFromObject", l.lresultFromObject);
    Find(oleacc, "AccessibleObjectFromWindow", l.accessibleObjectFromWindow);
    Find(ole32, "CoInitializeEx", l.coInitializeEx);
    Find(ole32, "CoDisconnectObject", l.coDisconnectObject);
    Find(oleaut32, "SysAllocStringLen", l.sysAllocStringLen);
    return l;
  }();
  return libraries;
}

// Only CHILDID_SELF held as VT_I4 names this object; the callers refuse any other id or variant
// type with E_INVALIDARG.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

void SetEmpty(VARIANT* v) {
  v->vt = VT_EMPTY;
  v->llVal = 0;
}

void SetLong(VARIANT* v, LONG value) {
  SetEmpty(v);
  v->vt = VT_I4;
  v->lVal = value;
}

// Each flag of the reading sets one STATE_SYSTEM bit, e.g. focusable and focused give FOCUSABLE |
// FOCUSED; Notice compares readings by this mask.
LONG StatesOf(const button::AccessibleReading& r) {
  LONG states = 0;
  if (r.unavailable) states |= STATE_SYSTEM_UNAVAILABLE;
  if (r.focusable) states |= STATE_SYSTEM_FOCUSABLE;
  if (r.focused) states |= STATE_SYSTEM_FOCUSED;
  if (r.pressed) states |= STATE_SYSTEM_PRESSED;
  if (r.checked) states |= STATE_SYSTEM_CHECKED;
  return states;
}

}  // namespace

// The object a reader holds. It reads the button while its window lives;
// afterwards (Detach) every call answers CO_E_OBJNOTCONNECTED. Readers in
// other processes reach it through COM's marshalling, on the window's
// thread, so it is never used by two threads at once.
class AccessibleButton final : public IAccessible {
 public:
  AccessibleButton(HWND hwnd, const button::FacetButton& button) : hwnd_(hwnd), button_(&button) {}

  void Detach() {
    // Clearing button_ is the disconnected mark that the IAccessible methods test before touching
    // the button.
    hwnd_ = nullptr;
    button_ = nullptr;
  }

  // --- IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
    if (!out) return E_POINTER;
    // IAccessible derives from IDispatch and IUnknown, so one pointer answers all three, and each
    // successful query adds a reference for the caller.
    if (riid == __uuidof(IUnknown) || riid == __uuidof(IDispatch) || riid == __uuidof(IAccessible)) {
      *out = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG left = InterlockedDecrement(&references_);
    // The object deletes itself when the last reference goes, which is why the destructor is
    // private.
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
  }

  // --- IDispatch: no type information; readers call IAccessible directly.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
    if (info) *info = nullptr;
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }

  // --- IAccessible
  // The parent is the window object of the button's own window, as for
  // every window's client area.
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    if (!parent) return E_POINTER;
    *parent = nullptr;
    if (!button_) return CO_E_OBJNOTCONNECTED;
    // The parent is asked of the system as the OBJID_WINDOW object of the same window, and its
    // result is returned unchanged.
    return Libraries().accessibleObjectFromWindow(hwnd_, static_cast<DWORD>(OBJID_WINDOW), __uuidof(IDispatch),
                                                  reinterpret_cast<void**>(parent));
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    if (!count) return E_POINTER;
    *count = 0;
    return button_ ? S_OK : CO_E_OBJNOTCONNECTED;
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT, IDispatch** child) override {
    if (!child) return E_POINTER;
    *child = nullptr;
    return button_ ? E_INVALIDARG : CO_E_OBJNOTCONNECTED;
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    return Text(child, name, [](const button::AccessibleReading& r) { return r.name; });
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override { return NoText(child, value); }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    return NoText(child, description);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    const HRESULT hr = Check(child, role);
    if (hr != S_OK) return hr;
    // The role follows the reading at call time, so a button that becomes a check button is
    // reported as one on the next call.
    SetLong(role, button::ReadAccessible(*button_).checkButton ? ROLE_SYSTEM_CHECKBUTTON : ROLE_SYSTEM_PUSHBUTTON);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    const HRESULT hr = Check(child, state);
    if (hr != S_OK) return hr;
    SetLong(state, StatesOf(button::ReadAccessible(*button_)));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override { return NoText(child, help); }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, LONG* topic) override {
    if (file) *file = nullptr;
    if (topic) *topic = 0;
    return button_ ? S_FALSE : CO_E_OBJNOTCONNECTED;
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return Text(child, shortcut, [](const button::AccessibleReading& r) { return r.shortcut; });
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    if (!focus) return E_POINTER;
    SetEmpty(focus);
    if (!button_) return CO_E_OBJNOTCONNECTED;
    // When the button lacks focus, the answer is S_FALSE with an empty variant.
    if (!button::ReadAccessible(*button_).focused) return S_FALSE;
    SetLong(focus, CHILDID_SELF);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    if (!selection) return E_POINTER;
    SetEmpty(selection);
    return button_ ? S_FALSE : CO_E_OBJNOTCONNECTED;
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return Text(child, action, [](const button::AccessibleReading&) { return std::string("Press"); });
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG, VARIANT) override { return button_ ? E_NOTIMPL : CO_E_OBJNOTCONNECTED; }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override {
    if (!left || !top || !width || !height) return E_POINTER;
    *left = *top = *width = *height = 0;
    if (!button_) return CO_E_OBJNOTCONNECTED;
    if (!IsSelf(child)) return E_INVALIDARG;
    RECT r;
    // The rectangle is the whole window in screen coordinates, e.g. (100, 50, 180, 74) gives left
    // 100, top 50, width 80, height 24.
    if (!GetWindowRect(hwnd_, &r)) return E_FAIL;
    *left = r.left;
    *top = r.top;
    *width = r.right - r.left;
    *height = r.bottom - r.top;
    return S_OK;
  }
  // Siblings are the parent's to find; the button has no children.
  HRESULT STDMETHODCALLTYPE accNavigate(LONG, VARIANT start, VARIANT* end) override {
    const HRESULT hr = Check(start, end);
    // A valid start still yields S_FALSE and an empty end: nothing is reported in any direction.
    return hr == S_OK ? S_FALSE : hr;
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* at) override {
    if (!at) return E_POINTER;
    SetEmpty(at);
    if (!button_) return CO_E_OBJNOTCONNECTED;
    RECT r;
    // Screen coordinates, with right and bottom exclusive: x equal to r.right lies outside, and a
    // miss answers S_FALSE with an empty variant.
    if (!GetWindowRect(hwnd_, &r) || x < r.left || x >= r.right || y < r.top || y >= r.bottom) return S_FALSE;
    SetLong(at, CHILDID_SELF);
    return S_OK;
  }
  // "Press": the access-key steps, posted to the window (they check that
  // the button is enabled).
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    if (!button_) return CO_E_OBJNOTCONNECTED;
    if (!IsSelf(child)) return E_INVALIDARG;
    const UINT press = AccessiblePressMessage();
    // E_FAIL when the message could not be registered (0) or could not be posted; S_OK means only
    // that it was queued.
    return press != 0 && PostMessageW(hwnd_, press, 0, 0) ? S_OK : E_FAIL;
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  ~AccessibleButton() = default;  // by Release only

  // Whether the call can be answered: S_OK, or what to answer instead. The
  // result is cleared first either way, as COM's rules ask.
  HRESULT Check(const VARIANT& child, VARIANT* out) const {
    if (!out) return E_POINTER;
    SetEmpty(out);
    if (!button_) return CO_E_OBJNOTCONNECTED;
    return IsSelf(child) ? S_OK : E_INVALIDARG;
  }
  HRESULT Check(const VARIANT& child, BSTR* out) const {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!button_) return CO_E_OBJNOTCONNECTED;
    return IsSelf(child) ? S_OK : E_INVALIDARG;
  }
  // A text of the reading; S_FALSE and no text when it is empty.
  template <class Pick>
  HRESULT Text(const VARIANT& child, BSTR* out, Pick pick) const {
    const HRESULT hr = Check(child, out);
    if (hr != S_OK) return hr;
    const std::wstring text = Wide(pick(button::ReadAccessible(*button_)));
    // An empty text returns S_FALSE with *out left null rather than an empty BSTR.
    if (text.empty()) return S_FALSE;
    *out = Libraries().sysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT NoText(const VARIANT& child, BSTR* out) const {
    const HRESULT hr = Check(child, out);
    return hr == S_OK ? S_FALSE : hr;
  }

  // Starts at 1 for the reference ButtonAccessibility keeps, so the object lives until both it and
  // every reader have let go.
  LONG references_ = 1;
  HWND hwnd_;
  const button::FacetButton* button_;
};

UINT AccessiblePressMessage() {
  // Registered once per process; every window gets the same number, and 0 means registration
  // failed.
  static const UINT message = RegisterWindowMessageW(L"MelowispAccessiblePress");
  return message;
}

ButtonAccessibility::ButtonAccessibility(HWND hwnd, const button::FacetButton& button)
    : hwnd_(hwnd), button_(button) {}

ButtonAccessibility::~ButtonAccessibility() {
  // Nothing was handed out when no reader ever asked.
  if (!object_) return;
  // Detach runs first, so a reader in this process that keeps its pointer after our Release gets
  // CO_E_OBJNOTCONNECTED instead of reaching the destroyed button.
  object_->Detach();
  // The references COM's stubs hold for readers elsewhere go now; their
  // next call fails instead of reaching a button that is gone.
  Libraries().coDisconnectObject(object_, 0);
  // Drops only our reference; the object itself lives on while readers still hold theirs.
  object_->Release();
}

std::optional<LRESULT> ButtonAccessibility::Answer(WPARAM w, LPARAM l) {
  // Only the low 32 bits of l are compared, as a LONG, with the negative OBJID_CLIENT.
  if (static_cast<LONG>(l) != OBJID_CLIENT) return std::nullopt;
  const AccessibilityLibraries& libraries = Libraries();
  if (!libraries.Ready()) return std::nullopt;
  if (!apartment_) {
    // The window's thread joins a single-threaded apartment once: a reader's
    // calls then arrive here as messages, one at a time.
    const HRESULT hr = libraries.coInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // A failure leaves apartment_ false, so the next request tries again; S_FALSE, an apartment
    // already joined, counts as success.
    if (FAILED(hr)) return std::nullopt;
    apartment_ = true;
  }
  if (!object_) object_ = new AccessibleButton(hwnd_, button_);
  // LresultFromObject takes its own reference for the reader, so ours is kept for the destructor.
  const LRESULT answer = libraries.lresultFromObject(__uuidof(IAccessible), w, object_);
  if (answer < 0) return std::nullopt;  // a COM error: the window's default answer is still worth more
  return answer;
}

void ButtonAccessibility::Notice() {
  // With no listener for either event, no reading is taken, and last_ is cleared so that the first
  // reading after a listener appears is only a baseline.
  if (!IsWinEventHookInstalled(EVENT_OBJECT_NAMECHANGE) && !IsWinEventHookInstalled(EVENT_OBJECT_STATECHANGE)) {
    last_.reset();  // nobody listens: nothing to compare with later
    return;
  }
  button::AccessibleReading now = button::ReadAccessible(button_);
  // With no earlier reading both flags are false, and the new reading only becomes the baseline.
  const bool nameChanged = last_ && now.name != last_->name;
  // States are compared through StatesOf's mask, so a change of the shortcut or of checkButton
  // raises no event.
  const bool statesChanged = last_ && StatesOf(now) != StatesOf(*last_);
  last_ = std::move(now);
  if (nameChanged) NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, hwnd_, OBJID_CLIENT, CHILDID_SELF);
  if (statesChanged) NotifyWinEvent(EVENT_OBJECT_STATECHANGE, hwnd_, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace mw::win32
