// Window message numbers and key codes the program uses, by their system values.
#pragma once

#include <cstdint>

namespace mw::wm {

inline constexpr std::uint32_t Destroy = 0x0002;
inline constexpr std::uint32_t Activate = 0x0006;  // wParam's low word: WaInactive, or how it was activated
inline constexpr std::uint32_t SetFocus = 0x0007;
inline constexpr std::uint32_t KillFocus = 0x0008;
inline constexpr std::uint32_t Enable = 0x000A;
inline constexpr std::uint32_t SetText = 0x000C;
inline constexpr std::uint32_t GetText = 0x000D;
inline constexpr std::uint32_t GetTextLength = 0x000E;
inline constexpr std::uint32_t Paint = 0x000F;
inline constexpr std::uint32_t Close = 0x0010;
inline constexpr std::uint32_t SysColorChange = 0x0015;
inline constexpr std::uint32_t ShowWindow = 0x0018;  // wParam: shown (1) or hidden (0)
inline constexpr std::uint32_t SettingChange = 0x001A;
inline constexpr std::uint32_t CopyData = 0x004A;
inline constexpr std::uint32_t GetObject = 0x003D;
inline constexpr std::uint32_t GetDlgCode = 0x0087;
inline constexpr std::uint32_t KeyDown = 0x0100;
inline constexpr std::uint32_t KeyUp = 0x0101;
inline constexpr std::uint32_t Char = 0x0102;
inline constexpr std::uint32_t SysKeyDown = 0x0104;
inline constexpr std::uint32_t SysKeyUp = 0x0105;
inline constexpr std::uint32_t SysChar = 0x0106;  // one UTF-16 unit of a character typed with Alt
inline constexpr std::uint32_t Command = 0x0111;
inline constexpr std::uint32_t Timer = 0x0113;
inline constexpr std::uint32_t MouseMove = 0x0200;
inline constexpr std::uint32_t LButtonDown = 0x0201;
inline constexpr std::uint32_t LButtonUp = 0x0202;
inline constexpr std::uint32_t RButtonDown = 0x0204;
inline constexpr std::uint32_t RButtonUp = 0x0205;
inline constexpr std::uint32_t CaptureChanged = 0x0215;  // lParam: the window that has the capture now
// A mouse message's wParam: the left button is down.
inline constexpr std::uint32_t MkLButton = 0x0001;
inline constexpr std::uint32_t User = 0x0400;
// The window's monitor scale changed: wParam's low word the new dots per
// inch, lParam the outer rectangle the system suggests (a WindowRect).
inline constexpr std::uint32_t DpiChanged = 0x02E0;

inline constexpr std::uint32_t ButtonClick = 0x00F5;  // BM_CLICK

inline constexpr std::uint32_t WaInactive = 0, WaActive = 1;

// What a control answers WM_GETDLGCODE with: the keys it wants for itself
// instead of the dialog keys, and what kind of control it is.
inline constexpr std::uint32_t DlgcWantArrows = 0x0001, DlgcWantTab = 0x0002, DlgcWantAllKeys = 0x0004,
                               DlgcHasSetSel = 0x0008, DlgcWantChars = 0x0080, DlgcStatic = 0x0100,
                               DlgcButton = 0x2000;  // WM_ACTIVATE: the window was deactivated

// WM_COMMAND identifiers the dialog manager sends for Enter and Esc.
inline constexpr int IdOk = 1, IdCancel = 2;

inline constexpr std::uint32_t VkTab = 0x09;
inline constexpr std::uint32_t VkReturn = 0x0D;
inline constexpr std::uint32_t VkShift = 0x10;
inline constexpr std::uint32_t VkControl = 0x11;
inline constexpr std::uint32_t VkMenu = 0x12;  // Alt
inline constexpr std::uint32_t VkEscape = 0x1B;
inline constexpr std::uint32_t VkSpace = 0x20;
inline constexpr std::uint32_t VkLeft = 0x25, VkUp = 0x26, VkRight = 0x27, VkDown = 0x28;

}  // namespace mw::wm
