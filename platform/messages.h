// Window message numbers and key codes the program uses, by their system values.
#pragma once

#include <cstdint>

namespace mw::wm {

inline constexpr std::uint32_t Destroy = 0x0002;
inline constexpr std::uint32_t Enable = 0x000A;
inline constexpr std::uint32_t SetText = 0x000C;
inline constexpr std::uint32_t GetText = 0x000D;
inline constexpr std::uint32_t GetTextLength = 0x000E;
inline constexpr std::uint32_t Close = 0x0010;
inline constexpr std::uint32_t CopyData = 0x004A;
inline constexpr std::uint32_t KeyDown = 0x0100;
inline constexpr std::uint32_t KeyUp = 0x0101;
inline constexpr std::uint32_t Command = 0x0111;
inline constexpr std::uint32_t Timer = 0x0113;
inline constexpr std::uint32_t MouseMove = 0x0200;
inline constexpr std::uint32_t LButtonDown = 0x0201;
inline constexpr std::uint32_t LButtonUp = 0x0202;
inline constexpr std::uint32_t RButtonDown = 0x0204;
inline constexpr std::uint32_t RButtonUp = 0x0205;
inline constexpr std::uint32_t User = 0x0400;

inline constexpr std::uint32_t ButtonClick = 0x00F5;  // BM_CLICK

inline constexpr std::uint32_t VkReturn = 0x0D;

}  // namespace mw::wm
