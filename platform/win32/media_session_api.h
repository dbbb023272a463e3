// The Windows Runtime interfaces of the system's media sessions
// (Windows.Media.Control), declared by hand as plain COM vtables: no header
// of the toolchain declares them. Slots 0-2 are IUnknown's, 3-5
// IInspectable's, and each interface's members follow in the order the
// system's metadata gives them. Only what the link calls is given a typed
// signature; a member it never calls keeps its slot with a placeholder.
//
// The functions of the Windows Runtime itself are looked up in combase.dll
// at run time, so that the program also starts on systems without it.
#pragma once

#include <cstdint>

#include "platform/win32/windows_api.h"

#include <inspectable.h>

namespace mw::win32::media {

// The placeholder of a slot the link never calls.
#define MW_UNUSED_SLOT(name) virtual HRESULT STDMETHODCALLTYPE name() = 0

inline constexpr GUID kManagerStaticsIid = {0x2050c4ee, 0x11a0, 0x57de, {0xae, 0xd7, 0xc9, 0x7c, 0x70, 0x33, 0x82, 0x45}};
inline constexpr GUID kAsyncInfoIid = {0x00000036, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
inline constexpr const wchar_t* kManagerClass =
    L"Windows.Media.Control.GlobalSystemMediaTransportControlsSessionManager";

// IAsyncInfo, the non-generic side of every asynchronous operation.
enum AsyncStatus : std::int32_t { kStarted = 0, kCompleted = 1, kCanceled = 2, kError = 3 };
struct IAsyncInfo : IInspectable {
  virtual HRESULT STDMETHODCALLTYPE get_Id(UINT32* id) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Status(std::int32_t* status) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ErrorCode(HRESULT* code) = 0;
  virtual HRESULT STDMETHODCALLTYPE Cancel() = 0;
  virtual HRESULT STDMETHODCALLTYPE Close() = 0;
};

// IAsyncOperation<T>: GetResults writes a T (an interface pointer, or a
// boolean) where it is told.
struct IAsyncOperation : IInspectable {
  MW_UNUSED_SLOT(put_Completed);
  MW_UNUSED_SLOT(get_Completed);
  virtual HRESULT STDMETHODCALLTYPE GetResults(void* results) = 0;
};

// IReference<T>: the value is its first member.
struct IReferenceBoolean : IInspectable {
  virtual HRESULT STDMETHODCALLTYPE get_Value(boolean* value) = 0;
};

struct IPlaybackControls : IInspectable {
  virtual HRESULT STDMETHODCALLTYPE get_IsPlayEnabled(boolean* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsPauseEnabled(boolean* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsStopEnabled(boolean* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsRecordEnabled(boolean* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsFastForwardEnabled(boolean* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsRewindEnabled(boolean* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsNextEnabled(boolean* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsPreviousEnabled(boolean* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsChannelUpEnabled(boolean* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsChannelDownEnabled(boolean* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsPlayPauseToggleEnabled(boolean* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsShuffleEnabled(boolean* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsRepeatEnabled(boolean* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsPlaybackRateEnabled(boolean* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsPlaybackPositionEnabled(boolean* value) = 0;
};

struct IPlaybackInfo : IInspectable {
  virtual HRESULT STDMETHODCALLTYPE get_Controls(IPlaybackControls** value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_PlaybackStatus(std::int32_t* value) = 0;
  MW_UNUSED_SLOT(get_PlaybackType);
  MW_UNUSED_SLOT(get_AutoRepeatMode);
  MW_UNUSED_SLOT(get_PlaybackRate);
  virtual HRESULT STDMETHODCALLTYPE get_IsShuffleActive(IReferenceBoolean** value) = 0;
};

// TimeSpan: 100 ns units. DateTime: 100 ns units since 1601-01-01 UTC.
struct ITimelineProperties : IInspectable {
  virtual HRESULT STDMETHODCALLTYPE get_StartTime(std::int64_t* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_EndTime(std::int64_t* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_MinSeekTime(std::int64_t* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_MaxSeekTime(std::int64_t* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Position(std::int64_t* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_LastUpdatedTime(std::int64_t* value) = 0;
};

struct IMediaProperties : IInspectable {
  virtual HRESULT STDMETHODCALLTYPE get_Title(HSTRING* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Subtitle(HSTRING* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_AlbumArtist(HSTRING* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Artist(HSTRING* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_AlbumTitle(HSTRING* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_TrackNumber(std::int32_t* value) = 0;
};

struct ISession : IInspectable {
  virtual HRESULT STDMETHODCALLTYPE get_SourceAppUserModelId(HSTRING* value) = 0;
  virtual HRESULT STDMETHODCALLTYPE TryGetMediaPropertiesAsync(IAsyncOperation** operation) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetTimelineProperties(ITimelineProperties** value) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetPlaybackInfo(IPlaybackInfo** value) = 0;
  virtual HRESULT STDMETHODCALLTYPE TryPlayAsync(IAsyncOperation** operation) = 0;
  virtual HRESULT STDMETHODCALLTYPE TryPauseAsync(IAsyncOperation** operation) = 0;
  virtual HRESULT STDMETHODCALLTYPE TryStopAsync(IAsyncOperation** operation) = 0;
  MW_UNUSED_SLOT(TryRecordAsync);
  MW_UNUSED_SLOT(TryFastForwardAsync);
  MW_UNUSED_SLOT(TryRewindAsync);
  virtual HRESULT STDMETHODCALLTYPE TrySkipNextAsync(IAsyncOperation** operation) = 0;
  virtual HRESULT STDMETHODCALLTYPE TrySkipPreviousAsync(IAsyncOperation** operation) = 0;
  MW_UNUSED_SLOT(TryChangeChannelUpAsync);
  MW_UNUSED_SLOT(TryChangeChannelDownAsync);
  virtual HRESULT STDMETHODCALLTYPE TryTogglePlayPauseAsync(IAsyncOperation** operation) = 0;
  MW_UNUSED_SLOT(TryChangeAutoRepeatModeAsync);
  MW_UNUSED_SLOT(TryChangePlaybackRateAsync);
  virtual HRESULT STDMETHODCALLTYPE TryChangeShuffleActiveAsync(boolean active, IAsyncOperation** operation) = 0;
  virtual HRESULT STDMETHODCALLTYPE TryChangePlaybackPositionAsync(std::int64_t position,
                                                                   IAsyncOperation** operation) = 0;
};

struct IManager : IInspectable {
  virtual HRESULT STDMETHODCALLTYPE GetCurrentSession(ISession** session) = 0;
};

struct IManagerStatics : IInspectable {
  virtual HRESULT STDMETHODCALLTYPE RequestAsync(IAsyncOperation** operation) = 0;
};

#undef MW_UNUSED_SLOT

// The functions of combase.dll the link uses.
using RoInitializeFn = HRESULT(WINAPI*)(int type);
using RoUninitializeFn = void(WINAPI*)();
using RoGetActivationFactoryFn = HRESULT(WINAPI*)(HSTRING classId, REFIID iid, void** factory);
using WindowsCreateStringFn = HRESULT(WINAPI*)(const wchar_t* text, UINT32 length, HSTRING* string);
using WindowsGetStringRawBufferFn = const wchar_t*(WINAPI*)(HSTRING string, UINT32* length);
using WindowsDeleteStringFn = HRESULT(WINAPI*)(HSTRING string);
inline constexpr int kRoInitMultithreaded = 1;

}  // namespace mw::win32::media
