// What the mirc directives do to the stand-in mIRC's own state, the same on
// both desktops (opening, closing and hanging it are the desktop's business,
// and so are the windows of the channels it joins).
#pragma once

#include <string>

#include "desks/scenario/script.h"
#include "desks/standins/mirc.h"

namespace mw::scenario {

// False for a directive that is not about mIRC's own state.
inline bool ApplyToMirc(standins::Mirc& mirc, const MircAction& a) {
  using M = MircAction;
  switch (a.kind) {
    case M::Join: mirc.Join(a.text); return true;
    case M::Active: mirc.Activate(a.text); return true;
    case M::Type: mirc.UserTypes(a.text); return true;
    case M::Lock: mirc.SetLocked(a.on); return true;
    case M::Version: mirc.SetVersion(a.text); return true;
    default: return false;
  }
}

// The text of `forge dde TEXT` as it is poked: a first word that names a
// window of the stand-in mIRC (status, or a channel's #NAME) stands for that
// window's handle, which the scenario cannot know; anything else as written.
inline std::string ForgedPokeText(const std::string& text, standins::Mirc* mirc, standins::MircWindows* windows) {
  const std::size_t blank = text.find(' ');
  const std::string first = text.substr(0, blank);
  if (!mirc || !windows || !mirc->HasWindow(first)) return text;
  return windows->HandleOf(first) + (blank == std::string::npos ? std::string() : text.substr(blank));
}

}  // namespace mw::scenario
