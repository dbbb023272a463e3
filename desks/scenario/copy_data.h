// What WM_COPYDATA carries, filled the same way by every sender of the test
// rig: the stand-in chat client's commands, and the copydata and forge
// directives on either desktop (and in the Win32 desk's forging process).
#pragma once

#include <cstdint>
#include <string_view>

#include "desks/scenario/script.h"
#include "platform/desktop.h"

namespace mw::scenario {

// `bytes`, tagged with `tag`. The record points into `bytes`.
inline platform::CopyDataRecord CopyDataRecordOf(std::uint32_t tag, std::string_view bytes) {
  return {tag, static_cast<std::uint32_t>(bytes.size()), bytes.data()};
}

// A copydata or forge directive's record: tagged with extMessage (the number
// the window system gave "WM_YahELiteExt") unless the directive names a tag
// of its own; a byte count without data when it says null. The record points
// into `data`.
inline platform::CopyDataRecord CopyDataRecordOf(const CopyData& data, std::uint32_t extMessage) {
  const std::uint32_t tag = data.extTag ? extMessage : data.tag;
  if (data.nullData) return {tag, data.count, nullptr};
  return CopyDataRecordOf(tag, data.bytes);
}

}  // namespace mw::scenario
