// The system's media-session interfaces (Windows.Media.Control) as the
// stand-in library serves them: tables of function pointers, one per
// interface, every slot named and typed in the order the system's metadata
// gives. Written apart from the program's own declarations, so that a slot
// out of place on either side shows as a wrong call in the transcript.
//
// Every table begins with IUnknown's three slots and IInspectable's three;
// each function gets the interface pointer it was called through.
#pragma once

#include <cstdint>

#include "platform/win32/windows_api.h"

#include <winstring.h>

namespace mw::desk::media_control {

using Bool = unsigned char;          // the Windows Runtime's boolean
using TimeSpan = std::int64_t;       // 100 ns units
using DateTime = std::int64_t;       // 100 ns units since 1601-01-01 UTC
using Token = std::int64_t;          // an event registration
using Self = void*;                  // the interface pointer called through
// Each slot points to a stdcall function that returns an HRESULT and takes the interface pointer
// first. __VA_OPT__ adds the comma only when more parameters follow, so MC_SLOT(Cancel) declares a
// function of Self alone.
#define MC_SLOT(name, ...) HRESULT(STDMETHODCALLTYPE* name)(Self __VA_OPT__(, ) __VA_ARGS__)

// The six slots every table starts with. AddRef and Release return a count rather than an HRESULT,
// so they are written out instead of going through MC_SLOT.
#define MC_INSPECTABLE_SLOTS                                  \
  MC_SLOT(QueryInterface, REFIID iid, void** out);            \
  ULONG(STDMETHODCALLTYPE* AddRef)(Self);                     \
  ULONG(STDMETHODCALLTYPE* Release)(Self);                    \
  MC_SLOT(GetIids, ULONG * count, IID * *iids);               \
  MC_SLOT(GetRuntimeClassName, HSTRING * name);               \
  MC_SLOT(GetTrustLevel, int* level)

// {00000035-0000-0000-C000-000000000046}
struct ActivationFactorySlots {
  MC_INSPECTABLE_SLOTS;
  MC_SLOT(ActivateInstance, void** instance);
};

// GlobalSystemMediaTransportControlsSessionManager's statics.
struct ManagerStaticsSlots {
  MC_INSPECTABLE_SLOTS;
  // Typed as void**: a table fixes only slot order and calling convention, and the caller chooses
  // which table to read the returned pointer through.
  MC_SLOT(RequestAsync, void** operation);
};

struct ManagerSlots {
  MC_INSPECTABLE_SLOTS;
  MC_SLOT(GetCurrentSession, void** session);
  MC_SLOT(GetSessions, void** sessions);
  // Events come in add/remove pairs: add writes a Token through its out pointer, and remove takes
  // that token by value.
  MC_SLOT(add_CurrentSessionChanged, void* handler, Token* token);
  MC_SLOT(remove_CurrentSessionChanged, Token token);
  MC_SLOT(add_SessionsChanged, void* handler, Token* token);
  MC_SLOT(remove_SessionsChanged, Token token);
};

struct SessionSlots {
  MC_INSPECTABLE_SLOTS;
  // Property getters, named get_X as the metadata projects them, write their value through an out
  // pointer.
  MC_SLOT(get_SourceAppUserModelId, HSTRING* value);
  MC_SLOT(TryGetMediaPropertiesAsync, void** operation);
  MC_SLOT(GetTimelineProperties, void** timeline);
  MC_SLOT(GetPlaybackInfo, void** info);
  MC_SLOT(TryPlayAsync, void** operation);
  MC_SLOT(TryPauseAsync, void** operation);
  MC_SLOT(TryStopAsync, void** operation);
  MC_SLOT(TryRecordAsync, void** operation);
  MC_SLOT(TryFastForwardAsync, void** operation);
  MC_SLOT(TryRewindAsync, void** operation);
  MC_SLOT(TrySkipNextAsync, void** operation);
  MC_SLOT(TrySkipPreviousAsync, void** operation);
  MC_SLOT(TryChangeChannelUpAsync, void** operation);
  MC_SLOT(TryChangeChannelDownAsync, void** operation);
  MC_SLOT(TryTogglePlayPauseAsync, void** operation);
  // Arguments other than Self come before the out pointer. The mode, an enum, travels as a 32-bit
  // integer.
  MC_SLOT(TryChangeAutoRepeatModeAsync, std::int32_t mode, void** operation);
  MC_SLOT(TryChangePlaybackRateAsync, double rate, void** operation);
  // The Windows Runtime boolean is one byte, hence Bool rather than the four-byte BOOL.
  MC_SLOT(TryChangeShuffleActiveAsync, Bool active, void** operation);
  // A TimeSpan in 100 ns units: one second is 10,000,000.
  MC_SLOT(TryChangePlaybackPositionAsync, TimeSpan position, void** operation);
  MC_SLOT(add_TimelinePropertiesChanged, void* handler, Token* token);
  MC_SLOT(remove_TimelinePropertiesChanged, Token token);
  MC_SLOT(add_PlaybackInfoChanged, void* handler, Token* token);
  MC_SLOT(remove_PlaybackInfoChanged, Token token);
  MC_SLOT(add_MediaPropertiesChanged, void* handler, Token* token);
  MC_SLOT(remove_MediaPropertiesChanged, Token token);
};

struct MediaPropertiesSlots {
  MC_INSPECTABLE_SLOTS;
  MC_SLOT(get_Title, HSTRING* value);
  MC_SLOT(get_Subtitle, HSTRING* value);
  MC_SLOT(get_AlbumArtist, HSTRING* value);
  MC_SLOT(get_Artist, HSTRING* value);
  MC_SLOT(get_AlbumTitle, HSTRING* value);
  // Counts are 32-bit integers. Genres, playback type and thumbnail are objects and come back as
  // untyped pointers.
  MC_SLOT(get_TrackNumber, std::int32_t* value);
  MC_SLOT(get_Genres, void** value);
  MC_SLOT(get_AlbumTrackCount, std::int32_t* value);
  MC_SLOT(get_PlaybackType, void** value);
  MC_SLOT(get_Thumbnail, void** value);
};

struct TimelinePropertiesSlots {
  MC_INSPECTABLE_SLOTS;
  MC_SLOT(get_StartTime, TimeSpan* value);
  MC_SLOT(get_EndTime, TimeSpan* value);
  MC_SLOT(get_MinSeekTime, TimeSpan* value);
  MC_SLOT(get_MaxSeekTime, TimeSpan* value);
  MC_SLOT(get_Position, TimeSpan* value);
  // The only absolute time here; the others are spans.
  MC_SLOT(get_LastUpdatedTime, DateTime* value);
};

struct PlaybackInfoSlots {
  MC_INSPECTABLE_SLOTS;
  MC_SLOT(get_Controls, void** controls);
  // The status is an enum passed as a 32-bit integer. The values after it are reference objects
  // and come back as pointers.
  MC_SLOT(get_PlaybackStatus, std::int32_t* status);
  MC_SLOT(get_PlaybackType, void** reference);
  MC_SLOT(get_AutoRepeatMode, void** reference);
  MC_SLOT(get_PlaybackRate, void** reference);
  MC_SLOT(get_IsShuffleActive, void** reference);
};

struct PlaybackControlsSlots {
  MC_INSPECTABLE_SLOTS;
  // Each slot answers, as a one-byte Bool, whether one control is enabled. A caller reaches each
  // one by its index in this fixed order.
  MC_SLOT(get_IsPlayEnabled, Bool* value);
  MC_SLOT(get_IsPauseEnabled, Bool* value);
  MC_SLOT(get_IsStopEnabled, Bool* value);
  MC_SLOT(get_IsRecordEnabled, Bool* value);
  MC_SLOT(get_IsFastForwardEnabled, Bool* value);
  MC_SLOT(get_IsRewindEnabled, Bool* value);
  MC_SLOT(get_IsNextEnabled, Bool* value);
  MC_SLOT(get_IsPreviousEnabled, Bool* value);
  MC_SLOT(get_IsChannelUpEnabled, Bool* value);
  MC_SLOT(get_IsChannelDownEnabled, Bool* value);
  MC_SLOT(get_IsPlayPauseToggleEnabled, Bool* value);
  MC_SLOT(get_IsShuffleEnabled, Bool* value);
  MC_SLOT(get_IsRepeatEnabled, Bool* value);
  MC_SLOT(get_IsPlaybackRateEnabled, Bool* value);
  MC_SLOT(get_IsPlaybackPositionEnabled, Bool* value);
};

// IReference<boolean>.
struct BooleanReferenceSlots {
  MC_INSPECTABLE_SLOTS;
  // The one slot IReference adds after the inspectable ones: the boxed value.
  MC_SLOT(get_Value, Bool* value);
};

// IAsyncOperation<T>: the result is an interface pointer or a boolean.
struct AsyncOperationSlots {
  MC_INSPECTABLE_SLOTS;
  // put_Completed hands over a handler to call on completion; get_Completed gives it back.
  MC_SLOT(put_Completed, void* handler);
  MC_SLOT(get_Completed, void** handler);
  // The result's type depends on T, so it is written through an untyped pointer, either an
  // interface pointer or a one-byte Bool. The caller must pass room for the right one.
  MC_SLOT(GetResults, void* result);
};

// IAsyncInfo, {00000036-0000-0000-C000-000000000046}.
struct AsyncInfoSlots {
  MC_INSPECTABLE_SLOTS;
  MC_SLOT(get_Id, std::uint32_t* id);
  MC_SLOT(get_Status, std::int32_t* status);  // 0 started, 1 completed, 2 canceled, 3 error
  MC_SLOT(get_ErrorCode, HRESULT* code);
  // Cancel and Close take nothing besides Self, the case __VA_OPT__ in MC_SLOT allows for.
  MC_SLOT(Cancel);
  MC_SLOT(Close);
};

#undef MC_INSPECTABLE_SLOTS
#undef MC_SLOT

// IIDs, as text: parsed where they are needed.
inline constexpr const wchar_t* kUnknownIid = L"{00000000-0000-0000-C000-000000000046}";
inline constexpr const wchar_t* kInspectableIid = L"{AF86E2E0-B12D-4C6A-9C5A-D7AA65101E90}";
// IAgileObject: an object answering to it declares that it may be called from any apartment
// without marshalling.
inline constexpr const wchar_t* kAgileObjectIid = L"{94EA2B94-E9CC-49E0-C0FF-EE64CA8F5B90}";
inline constexpr const wchar_t* kActivationFactoryIid = L"{00000035-0000-0000-C000-000000000046}";
inline constexpr const wchar_t* kAsyncInfoIid = L"{00000036-0000-0000-C000-000000000046}";
// The IIDs from here on belong to the Windows.Media.Control interfaces, one for each slots table
// above, from the manager's statics to the playback controls.
inline constexpr const wchar_t* kManagerStaticsIid = L"{2050C4EE-11A0-57DE-AED7-C97C70338245}";
inline constexpr const wchar_t* kManagerIid = L"{CACE8EAC-E86E-504A-AB31-5FF8FF1BCE49}";
inline constexpr const wchar_t* kSessionIid = L"{7148C835-9B14-5AE2-AB85-DC9B1C14E1A8}";
inline constexpr const wchar_t* kMediaPropertiesIid = L"{68856CF6-ADB4-54B2-AC16-05837907ACB6}";
inline constexpr const wchar_t* kTimelinePropertiesIid = L"{EDE34136-6F25-588D-8ECF-EA5B6735AAA5}";
inline constexpr const wchar_t* kPlaybackInfoIid = L"{94B4B6CF-E8BA-51AD-87A7-C10ADE106127}";
inline constexpr const wchar_t* kPlaybackControlsIid = L"{6501A3E6-BC7A-503A-BB1B-68F158F3FB03}";

}  // namespace mw::desk::media_control
