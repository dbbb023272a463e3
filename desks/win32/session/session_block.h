// The channel between the test desk and the stand-in session library that
// runs inside melowisp.exe: one block of shared memory under a named lock.
// The desk writes what the stand-in sessions report (on the scenario's
// clock), the answers to the program's requests and the session manager's
// activations; the library reads the former whenever the program asks, and
// appends the requests and the activations asked for.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/win32/windows_api.h"

namespace mw::desk::session_channel {

inline constexpr const wchar_t* kBlockName = L"Local\\MelowispDeskSession";
inline constexpr const wchar_t* kLockName = L"Local\\MelowispDeskSessionLock";
inline constexpr std::size_t kTextUnits = 512;  // UTF-16 units, the last one 0
inline constexpr std::uint32_t kRequestSlots = 64;
inline constexpr std::uint32_t kSessionSlots = 8;  // standins::MediaSessions::kMost

// One app's session as it reports itself.
struct SessionRecord {
  std::uint32_t id;     // the desk's number for it, never 0, never used again
  std::int32_t hang;    // its asynchronous calls never complete
  std::int32_t status;  // peers::session::Status
  std::int32_t track;
  std::int32_t shuffle;
  std::int32_t timeline;   // it reports a timeline
  std::uint32_t controls;  // standins::MediaSession::Control bits
  std::int32_t unused;
  std::int64_t startTime, endTime, position;  // 100 ns units
  std::int64_t lastUpdated;  // 100 ns units since 1601, as a FILETIME
  wchar_t app[kTextUnits];
  wchar_t title[kTextUnits];
  wchar_t artist[kTextUnits];
};

// What a request comes to.
enum Answer : std::int32_t { kUnanswered = 0, kAccepted = 1, kRefused = 2 };

struct Block {
  // --- written by the desk
  SessionRecord sessions[kSessionSlots];  // the first `count` are there
  std::uint32_t count;
  std::uint32_t current;     // the id of the system's current session, 0: none
  std::uint32_t generation;  // counts what the scenario changed
  // Activations are held (each completes when the desk says so) rather
  // than completed at once.
  std::int32_t activationHeld;
  // --- written by the library: the generation it last handed out
  std::uint32_t seenSession;  // the current session (or none)
  std::uint32_t seenMedia;    // the current session's media properties
  // --- the session manager's activations: the library counts those asked
  // for; the desk, those completed (each held one completes in turn)
  std::uint32_t activationsAsked, activationsDone;
  // --- the requests: the library appends, the desk takes and answers
  std::uint32_t requestsWritten, requestsRead;
  struct Request {
    std::uint32_t number;   // requestsWritten when it was appended
    std::uint32_t session;  // the id of the session it was made to
    std::int32_t kind;      // standins::MediaSession::Request
    std::int32_t answer;    // Answer, written by the desk
    std::int64_t value;     // ms for a seek (on the app's clock), 0/1 for shuffle
  } requests[kRequestSlots];
};

// The record of the session with that id, or null.
inline SessionRecord* FindSession(Block& block, std::uint32_t id) {
  if (id == 0) return nullptr;
  for (std::uint32_t i = 0; i < block.count && i < kSessionSlots; ++i)
    if (block.sessions[i].id == id) return &block.sessions[i];
  return nullptr;
}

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

  // Requests appended and not yet taken, and activations asked for beyond
  // the `seen` first ones, seen without the lock (a glance: the lock is then
  // taken to read them).
  bool RequestsWaiting() const {
    if (!block_) return false;
    const volatile Block* b = block_;
    return b->requestsWritten != b->requestsRead;
  }
  bool ActivationsWaiting(std::uint32_t seen) const {
    if (!block_) return false;
    const volatile Block* b = block_;
    return b->activationsAsked != seen;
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
    Block& operator*() const { return *block_; }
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
