// Bounds-checked little-endian reads from a file image; a read outside the
// data throws FormatError.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace rescheck {

// Any malformed or truncated input throws this type; main catches it and reports its message.
struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> data) : data_(data) {}

  std::size_t size() const { return data_.size(); }
  std::uint8_t U8(std::size_t at) const {
    Need(at, 1);
    return data_[at];
  }
  std::uint16_t U16(std::size_t at) const {
    Need(at, 2);
    // Little-endian: the first byte is the low one.
    return static_cast<std::uint16_t>(data_[at] | data_[at + 1] << 8);
  }
  std::uint32_t U32(std::size_t at) const {
    // Reads through U16 twice, so both halves are bounds-checked.
    return static_cast<std::uint32_t>(U16(at)) | static_cast<std::uint32_t>(U16(at + 2)) << 16;
  }
  std::span<const std::uint8_t> Bytes(std::size_t at, std::size_t count) const {
    Need(at, count);
    return data_.subspan(at, count);
  }

 private:
  void Need(std::size_t at, std::size_t count) const {
    // Written without computing at + count, so a huge count cannot wrap around; a read of 0 bytes
    // exactly at the end is allowed.
    if (at > data_.size() || count > data_.size() - at) {
      throw FormatError("read of " + std::to_string(count) + " bytes at " + std::to_string(at) +
                        " beyond the end (" + std::to_string(data_.size()) + " bytes)");
    }
  }

  std::span<const std::uint8_t> data_;
};

}  // namespace rescheck
