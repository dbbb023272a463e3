// melowisp-session.dll: the stand-in media sessions as the window system
// hands them to a program. Registered in the desk's Wine prefix as the
// session manager's class, it is loaded into melowisp.exe by the Windows
// Runtime's own activation; every call the program makes reads the channel's
// block, which the desk keeps up to date, and every request it makes is
// appended there for the desk to report, carry out and answer. A session
// object stands for its app's session: after another app's has become the
// current one, its calls still reach its own.
//
// Each object is a plain structure whose first member is its interface's
// table of slots; an object answering for two interfaces (the factory, an
// asynchronous operation) carries a second table, whose calls find the
// object again from that member's place.
#include <atomic>
#include <cstddef>
#include <cstring>
#include <string>

#include "desks/peers/protocol.h"
#include "desks/standins/media_session.h"
#include "desks/win32/session/media_control.h"
#include "desks/win32/session/session_block.h"

namespace mw::desk::media_control {
namespace {

namespace channel = session_channel;
using Stand = standins::MediaSession;

HMODULE g_module = nullptr;
// GetResults before the operation completed.
constexpr HRESULT kNotCompleted = static_cast<HRESULT>(0x8000000EL);

channel::Channel& Shared() {
  static channel::Channel shared;
  shared.Open();  // the desk may have made the block after the first call
  return shared;
}

// --- strings, through the process's own Windows Runtime

using CreateStringFn = HRESULT(WINAPI*)(const wchar_t*, UINT32, HSTRING*);

HSTRING MakeString(const wchar_t* text) {
  static const auto create = [] {
    HMODULE combase = LoadLibraryExW(L"combase.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return combase ? reinterpret_cast<CreateStringFn>(reinterpret_cast<void*>(GetProcAddress(combase, "WindowsCreateString")))
                   : nullptr;
  }();
  HSTRING made = nullptr;
  if (create && FAILED(create(text, static_cast<UINT32>(wcslen(text)), &made))) made = nullptr;
  return made;
}

IID Iid(const wchar_t* text) {
  IID iid{};
  IIDFromString(text, &iid);
  return iid;
}

bool Is(REFIID iid, const wchar_t* text) { return IsEqualIID(iid, Iid(text)); }

// --- the objects

struct Object {
  const void* slots;         // the first interface's table: it must come first
  const void* second;        // a second interface's table, or null
  const wchar_t* iid;        // the first interface
  const wchar_t* secondIid;  // the second
  std::atomic<ULONG> refs{1};
  void (*destroy)(Object*);
};

Object* AsObject(Self self) { return static_cast<Object*>(self); }
Object* FromSecond(Self self) {
  return reinterpret_cast<Object*>(static_cast<char*>(self) - offsetof(Object, second));
}

HRESULT Query(Object* object, REFIID iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (Is(iid, kUnknownIid) || Is(iid, kInspectableIid) || Is(iid, kAgileObjectIid) ||
      (object->iid && Is(iid, object->iid))) {
    *out = &object->slots;
  } else if (object->second && Is(iid, object->secondIid)) {
    *out = &object->second;
  } else {
    return E_NOINTERFACE;
  }
  ++object->refs;
  return S_OK;
}
ULONG Keep(Object* object) { return ++object->refs; }
ULONG Drop(Object* object) {
  const ULONG left = --object->refs;
  if (left == 0) object->destroy(object);
  return left;
}

HRESULT STDMETHODCALLTYPE QueryFirst(Self self, REFIID iid, void** out) { return Query(AsObject(self), iid, out); }
ULONG STDMETHODCALLTYPE AddRefFirst(Self self) { return Keep(AsObject(self)); }
ULONG STDMETHODCALLTYPE ReleaseFirst(Self self) { return Drop(AsObject(self)); }
HRESULT STDMETHODCALLTYPE QuerySecond(Self self, REFIID iid, void** out) { return Query(FromSecond(self), iid, out); }
ULONG STDMETHODCALLTYPE AddRefSecond(Self self) { return Keep(FromSecond(self)); }
ULONG STDMETHODCALLTYPE ReleaseSecond(Self self) { return Drop(FromSecond(self)); }
HRESULT STDMETHODCALLTYPE GetIids(Self, ULONG* count, IID** iids) {
  if (count) *count = 0;
  if (iids) *iids = nullptr;
  return S_OK;
}
HRESULT STDMETHODCALLTYPE GetRuntimeClassName(Self, HSTRING* name) {
  if (name) *name = nullptr;
  return E_NOTIMPL;
}
HRESULT STDMETHODCALLTYPE GetTrustLevel(Self, int* level) {
  if (level) *level = 0;
  return S_OK;
}

#define MC_FIRST QueryFirst, AddRefFirst, ReleaseFirst, GetIids, GetRuntimeClassName, GetTrustLevel
#define MC_SECOND QuerySecond, AddRefSecond, ReleaseSecond, GetIids, GetRuntimeClassName, GetTrustLevel

template <class T>
void Destroy(Object* object) {
  delete reinterpret_cast<T*>(object);
}

template <class T>
T* Make(const void* slots, const wchar_t* iid) {
  T* made = new T{};
  made->base.slots = slots;
  made->base.iid = iid;
  made->base.destroy = Destroy<T>;
  return made;
}

template <class T>
T& Of(Self self) {
  return *reinterpret_cast<T*>(AsObject(self));
}

HRESULT STDMETHODCALLTYPE NoOperation(Self, void** operation) {
  if (operation) *operation = nullptr;
  return E_NOTIMPL;
}
HRESULT STDMETHODCALLTYPE NoObject(Self, void** value) {
  if (value) *value = nullptr;
  return S_OK;
}
HRESULT STDMETHODCALLTYPE NoEventAdded(Self, void*, Token* token) {
  if (token) *token = 0;
  return E_NOTIMPL;
}
HRESULT STDMETHODCALLTYPE NoEventRemoved(Self, Token) { return E_NOTIMPL; }

// --- IReference<boolean>

struct BooleanReference {
  Object base;
  Bool value;
};
HRESULT STDMETHODCALLTYPE BooleanValue(Self self, Bool* value) {
  if (!value) return E_POINTER;
  *value = Of<BooleanReference>(self).value;
  return S_OK;
}
const BooleanReferenceSlots kBooleanReferenceSlots = {MC_FIRST, BooleanValue};

// --- the playback controls: which of the stand-in's controls are on

struct Controls {
  Object base;
  unsigned bits;
};
template <unsigned Bits>
HRESULT STDMETHODCALLTYPE Enabled(Self self, Bool* value) {
  if (!value) return E_POINTER;
  *value = (Of<Controls>(self).bits & Bits) != 0;
  return S_OK;
}
const PlaybackControlsSlots kControlsSlots = {
    MC_FIRST,
    Enabled<Stand::kPlay>,   // play
    Enabled<Stand::kPause>,  // pause alone
    Enabled<Stand::kStop>,   // stop
    Enabled<0>,              // record
    Enabled<0>,              // fast forward
    Enabled<0>,              // rewind
    Enabled<Stand::kNext>,   // next
    Enabled<Stand::kPrev>,   // previous
    Enabled<0>,              // channel up
    Enabled<0>,              // channel down
    Enabled<Stand::kToggle>,  // play/pause toggle
    Enabled<Stand::kShuffle>,
    Enabled<0>,  // repeat
    Enabled<0>,  // playback rate
    Enabled<Stand::kSeek>,
};

// --- the playback info

struct PlaybackInfo {
  Object base;
  std::int32_t status;
  bool shuffle;
  unsigned controls;
};
HRESULT STDMETHODCALLTYPE InfoControls(Self self, void** controls) {
  if (!controls) return E_POINTER;
  auto* made = Make<Controls>(&kControlsSlots, kPlaybackControlsIid);
  made->bits = Of<PlaybackInfo>(self).controls;
  *controls = made;
  return S_OK;
}
HRESULT STDMETHODCALLTYPE InfoStatus(Self self, std::int32_t* status) {
  if (!status) return E_POINTER;
  *status = Of<PlaybackInfo>(self).status;
  return S_OK;
}
HRESULT STDMETHODCALLTYPE InfoShuffle(Self self, void** reference) {
  if (!reference) return E_POINTER;
  auto* made = Make<BooleanReference>(&kBooleanReferenceSlots, nullptr);
  made->value = Of<PlaybackInfo>(self).shuffle ? 1 : 0;
  *reference = made;
  return S_OK;
}
const PlaybackInfoSlots kPlaybackInfoSlots = {MC_FIRST, InfoControls, InfoStatus, NoObject, NoObject, NoObject,
                                              InfoShuffle};

// --- the timeline

struct Timeline {
  Object base;
  TimeSpan start, end, position;
  DateTime updated;
};
template <TimeSpan Timeline::*Member>
HRESULT STDMETHODCALLTYPE TimelineValue(Self self, TimeSpan* value) {
  if (!value) return E_POINTER;
  *value = Of<Timeline>(self).*Member;
  return S_OK;
}
HRESULT STDMETHODCALLTYPE TimelineMinSeek(Self, TimeSpan* value) {
  if (!value) return E_POINTER;
  *value = 0;
  return S_OK;
}
const TimelinePropertiesSlots kTimelineSlots = {MC_FIRST,
                                                TimelineValue<&Timeline::start>,
                                                TimelineValue<&Timeline::end>,
                                                TimelineMinSeek,
                                                TimelineValue<&Timeline::end>,
                                                TimelineValue<&Timeline::position>,
                                                TimelineValue<&Timeline::updated>};

// --- the media properties

struct MediaProperties {
  Object base;
  std::wstring title, artist;
  std::int32_t track;
};
template <std::wstring MediaProperties::*Member>
HRESULT STDMETHODCALLTYPE MediaText(Self self, HSTRING* value) {
  if (!value) return E_POINTER;
  *value = MakeString((Of<MediaProperties>(self).*Member).c_str());
  return S_OK;
}
HRESULT STDMETHODCALLTYPE MediaNoText(Self, HSTRING* value) {
  if (!value) return E_POINTER;
  *value = nullptr;
  return S_OK;
}
HRESULT STDMETHODCALLTYPE MediaTrack(Self self, std::int32_t* value) {
  if (!value) return E_POINTER;
  *value = Of<MediaProperties>(self).track;
  return S_OK;
}
HRESULT STDMETHODCALLTYPE MediaTrackCount(Self, std::int32_t* value) {
  if (!value) return E_POINTER;
  *value = 0;
  return S_OK;
}
const MediaPropertiesSlots kMediaSlots = {MC_FIRST,
                                          MediaText<&MediaProperties::title>,
                                          MediaNoText,  // subtitle
                                          MediaNoText,  // album artist
                                          MediaText<&MediaProperties::artist>,
                                          MediaNoText,  // album title
                                          MediaTrack,
                                          NoObject,  // genres
                                          MediaTrackCount,
                                          NoObject,  // playback type
                                          NoObject};  // thumbnail

// The media of the session with that id, or null once it has gone.
MediaProperties* ReadMedia(std::uint32_t id) {
  channel::Channel::Held block(Shared());
  if (!block) return nullptr;
  const channel::SessionRecord* record = channel::FindSession(*block, id);
  if (!record) return nullptr;
  auto* made = Make<MediaProperties>(&kMediaSlots, kMediaPropertiesIid);
  made->title = record->title;
  made->artist = record->artist;
  made->track = record->track;
  if (id == block->current) block->seenMedia = block->generation;
  return made;
}

// --- asynchronous operations, each started until what it waits for has
// come (or the caller cancels it): the manager, once the desk has completed
// its activation (at once, unless the desk holds activations); a session's
// media, while that session does not hang; a request's answer, once the desk
// has written it.

enum class Yields { Manager, Media, Answer };
struct Operation {
  Object base;
  Yields yields;
  // Manager: the activation's number, 0 when not held; Media: the session's
  // id; Answer: the request's number.
  std::uint32_t number;
  std::atomic<std::int32_t> status{0};  // 0 until cancelled
};
Operation& OperationOf(Self self) { return *reinterpret_cast<Operation*>(AsObject(self)); }
Operation& OperationOfInfo(Self self) { return *reinterpret_cast<Operation*>(FromSecond(self)); }

constexpr std::int32_t kStarted = 0, kCompleted = 1, kError = 3;

std::int32_t StatusNow(Operation& operation) {
  const std::int32_t status = operation.status;
  if (status != kStarted) return status;
  if (operation.yields == Yields::Manager && operation.number == 0) return kCompleted;
  channel::Channel::Held block(Shared());
  if (!block) return kCompleted;  // no desk: nothing to wait for
  switch (operation.yields) {
    case Yields::Manager: return block->activationsDone >= operation.number ? kCompleted : kStarted;
    case Yields::Media: {
      const channel::SessionRecord* record = channel::FindSession(*block, operation.number);
      if (!record) return kError;  // the session has gone
      return record->hang ? kStarted : kCompleted;
    }
    case Yields::Answer: {
      const auto& slot = block->requests[operation.number % channel::kRequestSlots];
      if (slot.number != operation.number) return kCompleted;  // long taken
      return slot.answer == channel::kUnanswered ? kStarted : kCompleted;
    }
  }
  return kError;
}

// A request's answer: refused only when the desk says so.
Bool Accepted(std::uint32_t number) {
  channel::Channel::Held block(Shared());
  if (!block) return 1;
  const auto& slot = block->requests[number % channel::kRequestSlots];
  return slot.number != number || slot.answer != channel::kRefused;
}

HRESULT STDMETHODCALLTYPE PutCompleted(Self, void*) { return E_NOTIMPL; }
HRESULT STDMETHODCALLTYPE GetCompleted(Self, void** handler) {
  if (handler) *handler = nullptr;
  return S_OK;
}
Object* MakeManager();
HRESULT STDMETHODCALLTYPE GetResults(Self self, void* result) {
  if (!result) return E_POINTER;
  Operation& operation = OperationOf(self);
  if (StatusNow(operation) != kCompleted) return kNotCompleted;
  switch (operation.yields) {
    case Yields::Manager: *static_cast<void**>(result) = MakeManager(); return S_OK;
    case Yields::Media: {
      MediaProperties* media = ReadMedia(operation.number);
      *static_cast<void**>(result) = media;
      return media ? S_OK : E_FAIL;
    }
    case Yields::Answer: *static_cast<Bool*>(result) = Accepted(operation.number); return S_OK;
  }
  return E_FAIL;
}
const AsyncOperationSlots kOperationSlots = {MC_FIRST, PutCompleted, GetCompleted, GetResults};

HRESULT STDMETHODCALLTYPE InfoId(Self, std::uint32_t* id) {
  if (!id) return E_POINTER;
  *id = 1;
  return S_OK;
}
HRESULT STDMETHODCALLTYPE InfoStatusOf(Self self, std::int32_t* status) {
  if (!status) return E_POINTER;
  *status = StatusNow(OperationOfInfo(self));
  return S_OK;
}
HRESULT STDMETHODCALLTYPE InfoError(Self, HRESULT* code) {
  if (!code) return E_POINTER;
  *code = S_OK;
  return S_OK;
}
HRESULT STDMETHODCALLTYPE InfoCancel(Self self) {
  std::int32_t started = kStarted;
  OperationOfInfo(self).status.compare_exchange_strong(started, 2);
  return S_OK;
}
HRESULT STDMETHODCALLTYPE InfoClose(Self) { return S_OK; }
const AsyncInfoSlots kInfoSlots = {MC_SECOND, InfoId, InfoStatusOf, InfoError, InfoCancel, InfoClose};

HRESULT StartOperation(Yields yields, std::uint32_t number, void** operation) {
  if (!operation) return E_POINTER;
  auto* made = Make<Operation>(&kOperationSlots, nullptr);
  made->base.second = &kInfoSlots;
  made->base.secondIid = kAsyncInfoIid;
  made->yields = yields;
  made->number = number;
  *operation = made;
  return S_OK;
}

// --- a session: what it reports is read from its app's record when asked;
// once that has gone, the calls fail

struct Session {
  Object base;
  std::uint32_t id;
};
std::uint32_t IdOf(Self self) { return Of<Session>(self).id; }

HRESULT STDMETHODCALLTYPE SessionApp(Self self, HSTRING* value) {
  if (!value) return E_POINTER;
  *value = nullptr;
  channel::Channel::Held block(Shared());
  const channel::SessionRecord* record = block ? channel::FindSession(*block, IdOf(self)) : nullptr;
  if (!record) return E_FAIL;
  *value = MakeString(record->app);
  return S_OK;
}
HRESULT STDMETHODCALLTYPE SessionMedia(Self self, void** operation) {
  return StartOperation(Yields::Media, IdOf(self), operation);
}
// An app that reports no timeline gives none.
HRESULT STDMETHODCALLTYPE SessionTimeline(Self self, void** timeline) {
  if (!timeline) return E_POINTER;
  *timeline = nullptr;
  channel::Channel::Held block(Shared());
  const channel::SessionRecord* record = block ? channel::FindSession(*block, IdOf(self)) : nullptr;
  if (!record) return E_FAIL;
  if (!record->timeline) return S_OK;
  auto* made = Make<Timeline>(&kTimelineSlots, kTimelinePropertiesIid);
  made->start = record->startTime;
  made->end = record->endTime;
  made->position = record->position;
  made->updated = record->lastUpdated;
  *timeline = made;
  return S_OK;
}
HRESULT STDMETHODCALLTYPE SessionPlayback(Self self, void** info) {
  if (!info) return E_POINTER;
  *info = nullptr;
  channel::Channel::Held block(Shared());
  const channel::SessionRecord* record = block ? channel::FindSession(*block, IdOf(self)) : nullptr;
  if (!record) return E_FAIL;
  auto* made = Make<PlaybackInfo>(&kPlaybackInfoSlots, kPlaybackInfoIid);
  made->status = record->status;
  made->shuffle = record->shuffle != 0;
  made->controls = record->controls;
  *info = made;
  return S_OK;
}

// A request is appended for the desk whether or not the session goes on to
// carry it out; its operation completes with the desk's answer.
HRESULT Ask(Self self, Stand::Request request, std::int64_t value, void** operation) {
  if (!operation) return E_POINTER;
  *operation = nullptr;
  std::uint32_t number = 0;
  {
    channel::Channel::Held block(Shared());
    if (!block || block->requestsWritten - block->requestsRead >= channel::kRequestSlots) return E_FAIL;
    number = block->requestsWritten;
    auto& slot = block->requests[number % channel::kRequestSlots];
    slot.number = number;
    slot.session = IdOf(self);
    slot.kind = static_cast<std::int32_t>(request);
    slot.answer = channel::kUnanswered;
    slot.value = value;
    ++block->requestsWritten;
  }
  return StartOperation(Yields::Answer, number, operation);
}
HRESULT STDMETHODCALLTYPE TryPlay(Self self, void** operation) { return Ask(self, Stand::Request::Play, 0, operation); }
HRESULT STDMETHODCALLTYPE TryPause(Self self, void** operation) {
  return Ask(self, Stand::Request::Pause, 0, operation);
}
HRESULT STDMETHODCALLTYPE TryStop(Self self, void** operation) { return Ask(self, Stand::Request::Stop, 0, operation); }
HRESULT STDMETHODCALLTYPE TryNext(Self self, void** operation) { return Ask(self, Stand::Request::Next, 0, operation); }
HRESULT STDMETHODCALLTYPE TryPrevious(Self self, void** operation) {
  return Ask(self, Stand::Request::Prev, 0, operation);
}
HRESULT STDMETHODCALLTYPE TryToggle(Self self, void** operation) {
  return Ask(self, Stand::Request::Toggle, 0, operation);
}
HRESULT STDMETHODCALLTYPE TryShuffle(Self self, Bool active, void** operation) {
  return Ask(self, Stand::Request::Shuffle, active ? 1 : 0, operation);
}
HRESULT STDMETHODCALLTYPE TryPosition(Self self, TimeSpan position, void** operation) {
  return Ask(self, Stand::Request::Seek, position / 10000, operation);
}
HRESULT STDMETHODCALLTYPE TryRepeat(Self, std::int32_t, void** operation) { return NoOperation(nullptr, operation); }
HRESULT STDMETHODCALLTYPE TryRate(Self, double, void** operation) { return NoOperation(nullptr, operation); }

// The stand-in offers nothing of recording, winding, channels, repeat or
// rate: such a call fails, so a program calling the wrong slot sees no
// request go out.
const SessionSlots kSessionSlots = {
    MC_FIRST,       SessionApp,     SessionMedia, SessionTimeline, SessionPlayback, TryPlay,        TryPause,
    TryStop,        NoOperation,    NoOperation,  NoOperation,     TryNext,         TryPrevious,    NoOperation,
    NoOperation,    TryToggle,      TryRepeat,    TryRate,         TryShuffle,      TryPosition,    NoEventAdded,
    NoEventRemoved, NoEventAdded,   NoEventRemoved, NoEventAdded,  NoEventRemoved,
};

// --- the manager

HRESULT STDMETHODCALLTYPE CurrentSession(Self, void** session) {
  if (!session) return E_POINTER;
  *session = nullptr;
  channel::Channel::Held block(Shared());
  if (!block) return S_OK;  // no desk: no session
  block->seenSession = block->generation;
  if (channel::FindSession(*block, block->current)) {
    Session* made = Make<Session>(&kSessionSlots, kSessionIid);
    made->id = block->current;
    *session = made;
  }
  return S_OK;
}
const ManagerSlots kManagerSlots = {MC_FIRST,     CurrentSession, NoObject,     NoEventAdded,
                                    NoEventRemoved, NoEventAdded,  NoEventRemoved};
struct Manager {
  Object base;
};
Object* MakeManager() { return &Make<Manager>(&kManagerSlots, kManagerIid)->base; }

// --- the class factory, with the manager's statics as its second face

HRESULT STDMETHODCALLTYPE ActivateInstance(Self, void** instance) { return NoOperation(nullptr, instance); }
// Each activation is counted; one the desk holds completes when the desk
// has completed as many.
HRESULT STDMETHODCALLTYPE RequestManager(Self, void** operation) {
  std::uint32_t number = 0;
  {
    channel::Channel::Held block(Shared());
    if (block) {
      const std::uint32_t asked = ++block->activationsAsked;
      if (block->activationHeld) number = asked;
    }
  }
  return StartOperation(Yields::Manager, number, operation);
}
const ActivationFactorySlots kFactorySlots = {MC_FIRST, ActivateInstance};
const ManagerStaticsSlots kStaticsSlots = {MC_SECOND, RequestManager};
struct Factory {
  Object base;
};

#undef MC_FIRST
#undef MC_SECOND

std::wstring RegistryKey() {
  std::wstring key = L"Software\\Microsoft\\WindowsRuntime\\ActivatableClassId\\";
  for (const char* c = peers::session::kManagerClass; *c; ++c) key += static_cast<wchar_t>(*c);
  return key;
}

}  // namespace
}  // namespace mw::desk::media_control

using namespace mw::desk::media_control;

extern "C" {

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) g_module = instance;
  return TRUE;
}

HRESULT WINAPI DllGetActivationFactory(HSTRING, void** factory) {
  if (!factory) return E_POINTER;
  auto* made = Make<Factory>(&kFactorySlots, kActivationFactoryIid);
  made->base.second = &kStaticsSlots;
  made->base.secondIid = kManagerStaticsIid;
  *factory = made;
  return S_OK;
}

HRESULT WINAPI DllCanUnloadNow() { return S_FALSE; }

// Registers this library, where it lies, as the session manager's class.
HRESULT WINAPI DllRegisterServer() {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(g_module, path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return E_FAIL;
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, RegistryKey().c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) !=
      ERROR_SUCCESS)
    return E_FAIL;
  const DWORD inProcess = 0, both = 0;
  LONG written = RegSetValueExW(key, L"DllPath", 0, REG_SZ, reinterpret_cast<const BYTE*>(path),
                                (length + 1) * sizeof(wchar_t));
  if (written == ERROR_SUCCESS)
    written = RegSetValueExW(key, L"ActivationType", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&inProcess),
                             sizeof inProcess);
  if (written == ERROR_SUCCESS)
    written = RegSetValueExW(key, L"Threading", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&both), sizeof both);
  RegCloseKey(key);
  return written == ERROR_SUCCESS ? S_OK : E_FAIL;
}

HRESULT WINAPI DllUnregisterServer() {
  const LONG removed = RegDeleteKeyW(HKEY_LOCAL_MACHINE, RegistryKey().c_str());
  return removed == ERROR_SUCCESS || removed == ERROR_FILE_NOT_FOUND ? S_OK : E_FAIL;
}

}  // extern "C"
