// A lock for what the program's thread shares with a worker of its own: a
// critical section, which cannot fail, where std::mutex would bring the
// library's system_error machinery into the program for a throw that never
// happens here.
#pragma once

#include "platform/win32/windows_api.h"

namespace mw::win32 {

class Section {
 public:
  Section() { InitializeCriticalSection(&section_); }
  ~Section() { DeleteCriticalSection(&section_); }
  Section(const Section&) = delete;
  Section& operator=(const Section&) = delete;
  class Held {
   public:
    explicit Held(Section& s) : s_(s) { EnterCriticalSection(&s_.section_); }
    ~Held() { LeaveCriticalSection(&s_.section_); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

   private:
    Section& s_;
  };

 private:
  CRITICAL_SECTION section_;
};

}  // namespace mw::win32
