#include "desks/win32/desk_mirc.h"

#include <ddeml.h>

#include "desks/peers/protocol.h"
#include "desks/scenario/mirc_directives.h"
#include "desks/win32/desk_window.h"

namespace mw::desk {

namespace {

constexpr const char* kMircSelf = "mw.mirc";
constexpr const char* kStatusClass = "mirc:status";
constexpr const char* kChannelClass = "mirc:channel";
// What /dde waits for Melowisp's answer to a poke.
constexpr DWORD kPokeTimeoutMs = 5000;

DeskMirc* MircSelf(HWND hwnd) { return static_cast<DeskMirc*>(GetPropA(hwnd, kMircSelf)); }

// The instance is created client-only; the callback returns null for whatever it is called with.
HDDEDATA CALLBACK MircDdeCallback(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) { return nullptr; }

std::string MircFromCodePage(std::string_view bytes) { return win32::FromSystemCodePage(bytes); }
std::string MircToCodePage(std::string_view text) { return ToSystemCodePage(text); }

}  // namespace

DeskMirc::DeskMirc(standins::Reporter report, std::function<void()> catchUp, standins::Mirc::Aliases aliases)
    : report_(std::move(report)),
      catchUp_(std::move(catchUp)),
      logic_(*this, [this](std::string_view kind, std::string_view text) { Emit(kind, text); }) {
  thread_.Do([this, &aliases] { Create(aliases); });
}

DeskMirc::~DeskMirc() {
  // Releases a hang set through SetHung, so that the teardown below runs on the thread.
  thread_.Hang(false);
  thread_.Do([this] {
    // Properties go before DestroyWindow, so messages sent during destruction find no object and
    // take the default procedure.
    for (const auto& [window, name] : names_) RemovePropA(window, kMircSelf);
    RemovePropA(main_, kMircSelf);
    DestroyWindow(main_);
    if (dde_) DdeUninitialize(dde_);
  });
}

void DeskMirc::Create(const standins::Mirc::Aliases& aliases) {
  logic_.LoadAliases(aliases);
  main_ = CreateDeskWindow(peers::mirc::kMainClass, Proc, "mIRC", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {460, 160, 300, 160});
  SetPropA(main_, kMircSelf, this);
  MakeWindow(kStatusClass, standins::kMircStatus);
  // On failure dde_ stays 0, and PokeDde then answers NoServer without trying to connect.
  if (DdeInitializeW(&dde_, MircDdeCallback, APPCMD_CLIENTONLY, 0) != DMLERR_NO_ERROR) dde_ = 0;
}

void DeskMirc::MakeWindow(const char* windowClass, const std::string& name) {
  HWND window = CreateDeskWindow(windowClass, Proc, name.c_str(), WS_CHILD | WS_VISIBLE, {4, 4, 100, 40}, 0, main_);
  SetPropA(window, kMircSelf, this);
  // windows_ and names_ are kept as inverse maps: by name for HandleOf and for the channel check
  // in Apply, by window for Take to name the window a message came to.
  windows_[name] = window;
  names_[window] = name;
}

void DeskMirc::Apply(const scenario::MircAction& action) {
  thread_.Do([this, &action] {
    scenario::ApplyToMirc(logic_, action);
    // Only channels without a window get one, so a channel joined again makes no second window.
    for (const std::string& channel : logic_.Channels())
      if (!windows_.count(channel)) MakeWindow(kChannelClass, channel);
  });
}

standins::Mirc::Aliases DeskMirc::TakeAliases() {
  // Released first so the request below is answered even while it hangs.
  thread_.Hang(false);
  standins::Mirc::Aliases aliases;
  thread_.Do([this, &aliases] { aliases = logic_.AliasesFile(); });
  return aliases;
}

std::string DeskMirc::ForgedText(const std::string& text) {
  std::string poked = text;
  thread_.Do([this, &text, &poked] { poked = scenario::ForgedPokeText(text, &logic_, this); });
  return poked;
}

// On the window thread, from the logic.
std::string DeskMirc::HandleOf(const std::string& window) {
  const auto found = windows_.find(window);
  // An unknown name falls back to the main window; the handle is written as a decimal integer.
  return std::to_string(reinterpret_cast<std::uintptr_t>(found != windows_.end() ? found->second : main_));
}

// As /dde pokes: connect, poke the text (UTF-16), disconnect, all on the
// window's own thread, which handles no other message meanwhile.
void DeskMirc::PokeDde(std::string_view service, std::string_view topic, std::string_view item, std::string_view text,
                       const std::function<void(Poke)>& answered) {
  if (!dde_) return answered(Poke::NoServer);
  HSZ names[3] = {};
  const std::string_view given[3] = {service, topic, item};
  // A name that fails to convert gives a null handle, which is skipped when the handles are freed
  // below.
  for (int i = 0; i < 3; ++i) names[i] = DdeCreateStringHandleW(dde_, Wide(given[i]).c_str(), CP_WINUNICODE);
  Poke outcome = Poke::NoServer;
  if (HCONV conversation = DdeConnect(dde_, names[0], names[1], nullptr)) {
    std::wstring data = Wide(text);
    // The terminating null is part of the poked data: "hi" is 3 wide characters, 6 bytes.
    data += L'\0';
    DWORD result = 0;
    const HDDEDATA taken =
        DdeClientTransaction(reinterpret_cast<LPBYTE>(data.data()), static_cast<DWORD>(data.size() * sizeof(wchar_t)),
                             conversation, names[2], CF_UNICODETEXT, XTYP_POKE, kPokeTimeoutMs, &result);
    // Taken when the acknowledgement says so: Wine's call returns nonzero
    // for a refused poke too.
    outcome = taken && (LOWORD(result) & DDE_FACK) ? Poke::Taken : Poke::Refused;
    // The answer is given while the conversation is still open, before the disconnect.
    answered(outcome);
    DdeDisconnect(conversation);
  } else {
    answered(outcome);
  }
  for (HSZ name : names)
    if (name) DdeFreeStringHandle(dde_, name);
}

void DeskMirc::Emit(std::string_view kind, std::string_view text) {
  // While a message is being taken, the pair is only queued; it is reported after the answer in
  // Take.
  if (holding_) return (void)held_.emplace_back(kind, text);
  catchUp_();
  report_(kind, text);
}

LRESULT CALLBACK DeskMirc::Proc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  DeskMirc* self = MircSelf(hwnd);
  // Only the command and evaluate messages reach Take, and only for windows that still carry the
  // property.
  if (self && (msg == peers::mirc::kCommand || msg == peers::mirc::kEvaluate)) return self->Take(hwnd, msg, w, l);
  return DefaultProc(hwnd, msg, w, l);
}

// The text in the mapping the message names, read as mIRC reads it; the
// answer to an evaluation written back into it. No mapping of that name: 0.
LRESULT DeskMirc::Take(HWND window, UINT msg, WPARAM w, LPARAM l) {
  // l chooses the mapping: 0 uses the base name alone, 3 appends "3" to it.
  const std::string name = std::string(peers::mirc::kBlockName) + (l == 0 ? "" : std::to_string(l));
  HANDLE mapping = OpenFileMappingW(FILE_MAP_ALL_ACCESS, FALSE, Wide(name).c_str());
  if (!mapping) return 0;
  char* view = static_cast<char*>(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, 0));
  LRESULT done = 0;
  holding_ = true;
  MEMORY_BASIC_INFORMATION region = {};
  // VirtualQuery gives the mapped region's size, which bounds both the read and the written
  // answer.
  if (view && VirtualQuery(view, &region, sizeof region)) {
    const bool utf16 = (w & peers::mirc::kUtf16) != 0;
    const std::string text = standins::ReadMircBlock(std::string_view(view, region.RegionSize), utf16, MircFromCodePage);
    const auto named = names_.find(window);
    // A window not in names_, the main window, takes the main window's name.
    const std::string windowName = named != names_.end() ? named->second : standins::kMircMain;
    if (msg == peers::mirc::kCommand) {
      done = logic_.Command(windowName, static_cast<unsigned>(w), text);
    } else {
      std::string answer;
      done = logic_.Evaluate(text, &answer);
      // The answer is written back only when the evaluation succeeds.
      if (done) standins::WriteMircBlock(view, region.RegionSize, answer, utf16, MircToCodePage);
    }
  }
  if (view) UnmapViewOfFile(view);
  CloseHandle(mapping);
  holding_ = false;
  std::vector<std::pair<std::string, std::string>> held;
  // Swapping empties held_ for the next message; catchUp_ runs once, and only if something was
  // held.
  held.swap(held_);
  if (!held.empty()) catchUp_();
  for (const auto& [kind, text] : held) report_(kind, text);
  return done;
}

}  // namespace mw::desk
