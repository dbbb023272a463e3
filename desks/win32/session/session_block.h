// The channel between the test desk and the stand-in session library that
// runs inside melowisp.exe: one block of shared memory under a named lock.
// The desk writes what the stand-in session reports (on the scenario's
// clock) and reads the requests the program made; the library reads the
// former whenever the program asks, and appends the latter.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/win32/windows_api.h"

namespace mw::desk::session_channel {

inline constexpr const wchar_t* kBlockName = L"Local\\MelowispDeskSession";
inline constexpr const wchar_t* kLockName = L"Local\\MelowispDeskSessionLock";
inline constexpr std::size_t kTextUnits = 512;  // UTF-16 units, the last one 0
inline constexpr std::uint32_t kRequestSlots = 64;

struct Block {
  // --- written by the desk
  std::int32_t open;   // a session is the current one
  std::int32_t hang;   // its asynchronous calls never complete
  std::int32_t status;  // peers::session::Status
  std::int32_t track;
  std::int32_t shuffle;
  std::uint32_t controls;  // standins::MediaSession::Control bits
  std::int64_t startTime, endTime, position;  // 100 ns units
  std::int64_t lastUpdated;  // 100 ns units since 1601, as a FILETIME
  wchar_t app[kTextUnits];
  wchar_t title[kTextUnits];
  wchar_t artist[kTextUnits];
  std::uint32_t generation;  // counts what the scenario changed
  // --- written by the library: the generation it last handed out
  std::uint32_t seenSession;  // the current session (or none)
  std::uint32_t seenMedia;    // a session's media properties
  // --- the requests: the library appends, the desk takes
  std::uint32_t requestsWritten, requestsRead;
  struct Request {
    std::int32_t kind;  // standins::MediaSession::Request
    std::int32_t unused;
    std::int64_t value;  // ms for a seek, 0/1 for shuffle
  } requests[kRequestSlots];
};

// The block and its lock, opened (or, by the desk, made) in this process.
class Channel {
 public:
  Channel() = default;
  ~Channel() {
    if (block_) UnmapViewOfFile(block_);
    if (mapping_) CloseHandle(mapping_);
    if (lock_) CloseHandle(lock_);
  }
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;

  // The desk makes it; the library opens what the desk made.
  bool Make() {
    mapping_ = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(Block), kBlockName);
    lock_ = CreateMutexW(nullptr, FALSE, kLockName);
    return Map();
  }
  bool Open() {
    if (block_) return true;
    if (!mapping_) mapping_ = OpenFileMappingW(FILE_MAP_ALL_ACCESS, FALSE, kBlockName);
    if (!lock_) lock_ = OpenMutexW(SYNCHRONIZE | MUTEX_MODIFY_STATE, FALSE, kLockName);
    return Map();
  }

  // Requests appended and not yet taken, seen without the lock (a glance:
  // the lock is then taken to read them).
  bool RequestsWaiting() const {
    if (!block_) return false;
    const volatile Block* b = block_;
    return b->requestsWritten != b->requestsRead;
  }

  // The block, held while it lives; null when there is none (or the lock
  // was not had within a second).
  class Held {
   public:
    explicit Held(Channel& channel) : channel_(channel) {
      if (!channel_.block_) return;
      const DWORD got = WaitForSingleObject(channel_.lock_, 1000);
      if (got == WAIT_OBJECT_0 || got == WAIT_ABANDONED) block_ = channel_.block_;
    }
    ~Held() {
      if (block_) ReleaseMutex(channel_.lock_);
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    Block* operator->() const { return block_; }
    explicit operator bool() const { return block_ != nullptr; }

   private:
    Channel& channel_;
    Block* block_ = nullptr;
  };

 private:
  bool Map() {
    if (!mapping_ || !lock_) return false;
    block_ = static_cast<Block*>(MapViewOfFile(mapping_, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(Block)));
    return block_ != nullptr;
  }

  HANDLE mapping_ = nullptr;
  HANDLE lock_ = nullptr;
  Block* block_ = nullptr;
};

}  // namespace mw::desk::session_channel
