// The scenario language: one directive per line; blank lines and lines that
// start with "#" are skipped; the argument is the rest of the line after the
// directive word and one blank, taken verbatim. Both desktops run the same
// parsed steps. Each directive's word, forms and parser: directives.h.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "desks/scenario/button_action.h"

namespace mw::scenario {

struct Start {};
struct HostOpen { std::string title; };
struct HostClose {};
struct HostNoInput {};
struct HostEnters { int n; };
// The chat client stops handling messages (on), or handles them again (off).
struct HostHang { bool on; };
// The chat client that opens next keeps its text in UTF-16 (a Unicode
// window) instead of the system code page.
struct HostUnicode {};
struct Register {};
struct User { std::string text; };
// WM_COPYDATA to the main window: from the chat client, or forged by a window
// of another program.
struct CopyData {
  bool forged = false;
  bool claimsHost = false;     // forged, naming the chat client's main window as its sender
  bool extTag = true;          // the number of "WM_YahELiteExt"
  std::uint32_t tag = 0;       // otherwise this number
  bool nullData = false;       // a byte count without a data pointer
  std::uint32_t count = 0;     // the byte count when nullData
  std::string bytes;
};
// The stand-in player: player open|close|add TITLE SECONDS|caption TEXT|
// version N|position MS|length S|play|pause|stop|refuse on|off|hang on|off
struct PlayerAction {
  enum Kind { Open, Close, Add, Caption, Version, Position, Length, Play, Pause, Stop, Refuse, Hang };
  Kind kind;
  std::string text;
  std::int64_t number = 0;
  bool on = false;
};
// The stand-in media sessions: session open APPID | close |
// song ARTIST | TITLE | SECONDS [| TRACK] | play | pause | stop |
// position MS | updates SECONDS | controls [play pause stop next prev seek shuffle toggle] |
// hang on|off [APPID] | start MS | timeline none|back | activation SECONDS
struct SessionAction {
  enum Kind { Open, Close, Song, Play, Pause, Stop, Position, Updates, Controls, Hang, Start, Timeline, Activation };
  Kind kind;
  std::string text;    // Open: the app's id; Song: the title; Hang: the app's id, or empty for the current one
  std::string artist;  // Song
  std::int64_t number = 0;  // Song: seconds (0: no length); Position, Start: ms
  std::int32_t track = 0;   // Song
  double seconds = 0;       // Updates, Activation
  unsigned controls = 0;    // Controls: standins::MediaSession::Control bits
  bool on = false;          // Hang; Timeline: reported
};
// The stand-in mIRC: mirc open | close | join #NAME | active status|#NAME |
// type TEXT | hang on|off | lock on|off | version TEXT
struct MircAction {
  enum Kind { Open, Close, Join, Active, Type, Hang, Lock, Version };
  Kind kind;
  std::string text;  // Join, Active: the window; Type: the line; Version: what $version gives
  bool on = false;   // Hang, Lock
};
// Another program pokes Melowisp's DDE service with TEXT: forge dde TEXT.
struct ForgeDde {
  std::string text;
};
// The stand-in voice window: vox open N | vox close | vox disable K
struct VoxAction {
  enum Kind { Open, Close, Disable };
  Kind kind;
  int number = 0;
};
// A window of another program: decoy open | close | grab | hold on|off.
// Grab takes the foreground once; hold keeps taking it back whenever another
// window gets it, until hold off.
struct DecoyAction {
  enum Kind { Open, Close, Grab, Hold };
  Kind kind;
  bool on = false;
};
// The program's own windows: click CONTROL | close Form1|Form2 |
// settings Stat|Initial|Song TEXT
struct WindowAction {
  enum Kind { Click, Close, Settings, Screenshot };
  Kind kind;
  std::string target;  // Auto, Copy, Edit, Help, SetPost, Cancel, Title; Form1, Form2; Stat, Initial, Song
  std::string text;    // Settings: the new text of the field; Screenshot: the file
};
struct Wait { double seconds; };
struct Clock { int secondsSinceMidnight; };
struct State { std::string field; };  // empty: every field
struct Quit {};
// The program's use of the system (real desktop only): its GDI objects, its
// windows and its working set.
struct Resources {};
// One key pressed, with its modifiers, in a window brought to the front as a
// click on its title bar would: keys Form1|Form2|button SPEC.
struct KeysAction {
  std::string window;  // Form1, Form2, or button (the standalone button's window)
  std::string spec;    // as written, e.g. shift+tab
  bool shift = false, control = false, alt = false;
  std::uint32_t key = 0;   // the key's code; 0: a character without a key of its own
  char32_t character = 0;  // what the key types, if anything
};
// The user's mouse: pointer Form1|Form2 CONTROL|away moves the pointer over
// the centre of the window's control, or away from the program's windows;
// pointer down|up is the left button.
struct PointerAction {
  enum Kind { Move, Down, Up };
  Kind kind = Move;
  std::string window;   // Move: Form1 or Form2
  std::string control;  // Move: the control's name (as state Form1 names it); empty: away
};
// Which control has the keyboard focus.
struct Focused {};
// What a screen reader reads of a button or a settings field:
// accessible Auto|...|Cancel|Stat|Song|Initial|button.
struct AccessibleQuery {
  std::string target;
};
// A window's monitor changes scale: dpi Form1|Form2 N.
struct DpiChange {
  std::string window;
  int dpi = 96;
};
// The system colours' scheme: syscolors contrast|contrast-white|classic|normal.
// A high-contrast scheme turns the system's high-contrast setting on; the
// classic one is the simulated desktop's usual colours, set on the test desk
// too.
struct SysColors {
  enum Scheme { Normal, Contrast, ContrastWhite, Classic } scheme = Normal;
};
// The notification area starts again, its icons gone: tray restart.
struct TrayRestart {};
// The notification area stops answering requests (on), or answers again,
// the requests that waited first (off): tray hang on|off.
struct TrayHang { bool on; };
// The display's scale changes, the notification area's icons still there:
// tray rescale.
struct TrayRescale {};
// Another program holds the clipboard open: clipboard hold SECONDS.
struct ClipboardHold {
  double seconds = 0;
};
// A program of its own asks Melowisp for its state and its main window's
// picture every 0.1 s for a while, naming for the answers a window of its
// own that takes its messages only every 1.9 s, the chat client's main
// window, or no window: flood slow|other|none SECONDS.
struct QueryFlood {
  enum Asker { Slow, Other, None } asker = Slow;
  double seconds = 0;
};
// The user's double-click time: doubleclick MS.
struct DoubleClickTime {
  int ms = 500;
};

// The action of every directive: each struct above is one of these.
using Actions = std::variant<Start, HostOpen, HostClose, HostNoInput, HostEnters, HostHang, HostUnicode, Register, User,
                            CopyData, ForgeDde, PlayerAction, MircAction, SessionAction, VoxAction, DecoyAction, WindowAction, ButtonAction, Wait, Clock,
                            State, Quit, Resources, KeysAction, PointerAction, Focused, AccessibleQuery, DpiChange,
                            SysColors, TrayRestart, TrayHang, TrayRescale, ClipboardHold, DoubleClickTime, QueryFlood>;

template <class A, class Variant>
inline constexpr bool kIsOneOf = false;
template <class A, class... Alternatives>
inline constexpr bool kIsOneOf<A, std::variant<Alternatives...>> = (std::is_same_v<A, Alternatives> || ...);

template <class A>
struct NotInActions : std::false_type {};

// One of Actions, made only from one of them: a struct left out of the list
// stops the build at the static_assert below, where a parser makes it
// (desks/scenario/README.md, "Adding a directive", step 1).
struct Action : Actions {
  Action() = default;
  template <class A>
    requires kIsOneOf<std::remove_cvref_t<A>, Actions>
  Action(A&& action) : Actions(std::in_place_type<std::remove_cvref_t<A>>, std::forward<A>(action)) {}
  template <class A>
    requires(!kIsOneOf<std::remove_cvref_t<A>, Actions> && !std::is_base_of_v<Actions, std::remove_cvref_t<A>>)
  Action(A&&) {
    static_assert(NotInActions<std::remove_cvref_t<A>>::value,
                  "this directive's struct is not in Actions: add it to the list of `using Actions = std::variant<...>` "
                  "in desks/scenario/script.h (desks/scenario/README.md, \"Adding a directive\", step 1)");
  }
};

struct Step {
  int line = 0;
  Action action;
};

// The ranges of the numbers directives take.
inline constexpr double kMaxWaitSeconds = 86400;          // wait: a day at most
inline constexpr double kMaxClipboardHoldSeconds = 60;    // clipboard hold
// What the stand-in player reports (version, position in ms, length in s):
// any 32-bit answer, as the player's own would be.
inline constexpr std::int64_t kMinPlayerAnswer = -2147483648LL;
inline constexpr std::int64_t kMaxPlayerAnswer = 2147483647;
// A song of the playlist: its milliseconds are a 32-bit position too.
inline constexpr std::int64_t kMaxSongSeconds = 2147483;
// A media session's song: 0 seconds is one whose app reports no length.
inline constexpr std::int64_t kMinSessionSongSeconds = 0;
// A monitor's scale, in dots per inch (100 % to 500 %, and below).
inline constexpr int kMinDpi = 48, kMaxDpi = 480;
// The user's double-click time, in ms, as the system takes it.
inline constexpr int kMinDoubleClickMs = 100, kMaxDoubleClickMs = 5000;
// How long a query flood may last, and how often it asks.
inline constexpr double kMaxFloodSeconds = 600, kFloodIntervalSeconds = 0.1;

// The fields `state FIELD` may name; Form1 and Form2 name a window's sizes.
bool IsStateField(std::string_view field);
// A line as an error message shows it: at most 80 characters, and what is
// not printable ASCII as \xHH.
std::string EchoLine(std::string_view line);

// The state lines a `state` directive prints: all, or those of one field.
std::vector<std::string> SelectStateLines(const std::vector<std::string>& lines, std::string_view field);

// Why the directive cannot act now, or nullopt when it can: what talks to
// Melowisp (register, copydata, forge (dde too), click, close, settings, screenshot,
// keys and accessible for its windows, dpi, flood) needs it running, and start
// needs it not yet running.
std::optional<std::string> CannotAct(const Action& action, bool programRunning);

// True when the line's first word is a directive's, well formed or not (so
// that a malformed directive is told apart from text the user types).
bool StartsWithDirective(std::string_view line);

// One line of a scenario. nullopt with an empty error: a line to skip.
std::optional<Action> ParseLine(std::string_view line, std::string* error);
// A whole scenario; on the first bad line, nullopt and "LINE: message".
std::optional<std::vector<Step>> ParseScript(std::istream& in, std::string* error);

}  // namespace mw::scenario
