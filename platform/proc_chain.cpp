/*
 * Messages go to the newest procedure, and a PrevProc k calls procs_[k - 1], an earlier one.
 */
#include "platform/proc_chain.h"

namespace mw::platform {

LResult ProcChain::Dispatch(Hwnd hwnd, std::uint32_t msg, WParam w, LParam l) const {
  return procs_.back()(hwnd, msg, w, l);
}

bool ProcChain::Call(PrevProc prev, Hwnd hwnd, std::uint32_t msg, WParam w, LParam l,
                     LResult* result) const {
  // 0, or anything past the end, names nothing.
  if (prev == 0 || prev > procs_.size()) return false;
  *result = procs_[prev - 1](hwnd, msg, w, l);
  return true;
}

}  // namespace mw::platform
