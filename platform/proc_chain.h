// The procedure chain of one of the program's windows: the procedure it was
// created with, then each procedure that replaced it. Messages go to the last
// one; a replaced procedure is reached through the opaque PrevProc that
// Replace returned. Both desktops keep their program windows' procedures here.
#pragma once

#include <vector>

#include "platform/desktop.h"

namespace mw::platform {

class ProcChain {
 public:
  explicit ProcChain(WndProc original) : procs_{original} {}

  PrevProc Replace(WndProc proc) {
    procs_.push_back(proc);
    return static_cast<PrevProc>(procs_.size() - 1);  // index + 1 of the previous one
  }
  LResult Dispatch(Hwnd, std::uint32_t msg, WParam, LParam) const;
  // False when prev names no procedure of this chain.
  bool Call(PrevProc prev, Hwnd, std::uint32_t msg, WParam, LParam, LResult* result) const;

 private:
  std::vector<WndProc> procs_;
};

}  // namespace mw::platform
