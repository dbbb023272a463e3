// melowisp-mirc-check.exe: the real melowisp.exe against a second stand-in
// mIRC, written here apart from the desk's (desks/standins/mirc) and from
// the program's own names and numbers, so that a slip made the same way in
// both of those shows here. It plays mIRC as its documentation has it, in
// this process: a main window of class "mIRC" with a channel's window
// inside, WM_MCOMMAND (1224) and WM_MEVALUATE (1225) read from the file
// mapping named "mIRC" and the index in lParam, and the alias `ex` as a DDE
// poke of "Melowisp", "command", "word" from the window's own thread. It
// checks:
//   - the registration: $isalias(ex) and $isalias(ex).alias asked, then the
//     alias defined with one slash and "!", then the user told;
//   - a poked word's replies: in UTF-16 (method bit 8), to the window the
//     word came from, none of them while the poke's conversation is open,
//     commands with "!" and never "//", $version asked once;
//   - a poke from a window that mIRC's process does not own, refused.
//   melowisp-mirc-check.exe [PATH\melowisp.exe]
// With --latency RUNS it measures instead, beside a stand-in player (a
// window of class "Winamp v1.x" on a thread of its own), the time from the
// start of a poke of "play" (the transaction, once connected) to WM_COMMAND
// 40045 at the player, RUNS times, and prints each in ms, one a line,
// after the time the connection before it took:
//   melowisp-mirc-check.exe --latency RUNS [PATH\melowisp.exe]
#include <windows.h>
#include <ddeml.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

namespace {

int failures = 0;

void Check(bool ok, const std::string& what) {
  std::printf("%s %s\n", ok ? "ok  " : "FAIL", what.c_str());
  std::fflush(stdout);
  if (!ok) ++failures;
}

// Every message handled for `ms` milliseconds.
void Pump(DWORD ms) {
  const DWORD end = GetTickCount() + ms;
  do {
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&m);
      DispatchMessageW(&m);
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
  } while (static_cast<LONG>(end - GetTickCount()) > 0);
}

constexpr UINT kLine = WM_USER + 200;      // mIRC's WM_MCOMMAND
constexpr UINT kEvaluate = WM_USER + 201;  // mIRC's WM_MEVALUATE
constexpr wchar_t kAlias[] = L"/dde Melowisp command word $window($active).hwnd $unsafe($1-)";

struct Received {
  UINT message;
  WPARAM method;
  HWND window;
  std::wstring text;
  bool duringPoke;
};

std::vector<Received> received;
bool poking = false;
bool aliasDefined = false;
HWND mainWindow = nullptr, channelWindow = nullptr;

LRESULT CALLBACK MircProc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  if (msg != kLine && msg != kEvaluate) return DefWindowProcW(hwnd, msg, w, l);
  const std::wstring name = L"mIRC" + (l ? std::to_wstring(l) : std::wstring());
  HANDLE mapping = OpenFileMappingW(FILE_MAP_ALL_ACCESS, FALSE, name.c_str());
  if (!mapping) return 0;
  auto* view = static_cast<wchar_t*>(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, 0));
  LRESULT done = 0;
  if (view) {
    MEMORY_BASIC_INFORMATION region = {};
    VirtualQuery(view, &region, sizeof region);
    const std::size_t most = region.RegionSize / sizeof(wchar_t);
    const std::wstring text(view, wcsnlen(view, most));
    received.push_back({msg, w, hwnd, text, poking});
    done = 1;
    if (msg == kEvaluate) {
      std::wstring answer;
      if (text == L"$isalias(ex)") answer = aliasDefined ? L"$true" : L"$false";
      if (text == L"$isalias(ex).alias" && aliasDefined) answer = std::wstring(L"ex ") + kAlias;
      if (text == L"$version") answer = L"7.78";
      std::memcpy(view, answer.c_str(), (answer.size() + 1) * sizeof(wchar_t));
    } else if (text == std::wstring(L"/!alias ex ") + kAlias) {
      aliasDefined = true;
    }
    UnmapViewOfFile(view);
  }
  CloseHandle(mapping);
  return done;
}

HDDEDATA CALLBACK ClientCallback(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) { return nullptr; }

// When the last poke's connection began, and when the poke itself did.
LARGE_INTEGER connectAt, pokeAt;

// The alias `ex` run in the channel's window: a poke from this thread, which
// takes no message until the conversation is over. True when it was taken.
bool PokeWord(DWORD dde, HWND window, const std::wstring& word) {
  HSZ service = DdeCreateStringHandleW(dde, L"Melowisp", CP_WINUNICODE);
  HSZ topic = DdeCreateStringHandleW(dde, L"command", CP_WINUNICODE);
  HSZ item = DdeCreateStringHandleW(dde, L"word", CP_WINUNICODE);
  bool taken = false;
  poking = true;
  QueryPerformanceCounter(&connectAt);
  if (HCONV conversation = DdeConnect(dde, service, topic, nullptr)) {
    std::wstring data = std::to_wstring(reinterpret_cast<std::uintptr_t>(window)) + L" " + word;
    DWORD result = 0;
    QueryPerformanceCounter(&pokeAt);
    // The server's answer is the acknowledgement's flags (Wine returns
    // nonzero for a refused poke too).
    taken = DdeClientTransaction(reinterpret_cast<LPBYTE>(data.data()),
                                 static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)), conversation, item,
                                 CF_UNICODETEXT, XTYP_POKE, 5000, &result) != nullptr &&
            (LOWORD(result) & DDE_FACK) != 0;
    DdeDisconnect(conversation);
  }
  poking = false;
  for (HSZ name : {service, topic, item}) DdeFreeStringHandle(dde, name);
  return taken;
}

// The program's notice boxes answered, until its main window shows.
HWND AwaitProgram(DWORD process) {
  for (int i = 0; i < 1000; ++i) {
    HWND main = FindWindowW(L"MelowispForm1", nullptr);
    if (main && IsWindowVisible(main)) return main;
    for (HWND box = FindWindowW(L"#32770", nullptr); box; box = FindWindowExW(nullptr, box, L"#32770", nullptr)) {
      DWORD owner = 0;
      GetWindowThreadProcessId(box, &owner);
      if (owner == process) PostMessageW(box, WM_COMMAND, IDOK, 0);
    }
    Pump(10);
  }
  return nullptr;
}

std::vector<Received> Take() {
  std::vector<Received> taken;
  taken.swap(received);
  return taken;
}

std::string Narrow(const std::wstring& text) {
  std::string out;
  for (wchar_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
  return out;
}

// The lines as "METHOD WINDOW TEXT", the window c (channel) or m (main).
std::vector<std::string> Shown(const std::vector<Received>& got) {
  std::vector<std::string> lines;
  for (const Received& r : got)
    lines.push_back(std::string(r.message == kEvaluate ? "eval " : "line ") + std::to_string(r.method) + " " +
                    (r.window == channelWindow ? "c " : "m ") + Narrow(r.text));
  return lines;
}

void Expect(const std::vector<Received>& got, const std::vector<std::string>& want, const std::string& what) {
  const std::vector<std::string> seen = Shown(got);
  bool same = seen == want;
  Check(same, what);
  if (!same)
    for (const std::string& line : seen) std::printf("      seen: %s\n", line.c_str());
  bool outside = true;
  for (const Received& r : got) outside = outside && !r.duringPoke;
  Check(outside, what + ": nothing reached mIRC while the poke's conversation was open");
}

// --- the latency: a stand-in player that notes when 40045 reaches it.

HANDLE played = nullptr;  // set at 40045
LARGE_INTEGER playedAt;

LRESULT CALLBACK PlayerProc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  if (msg == WM_COMMAND && LOWORD(w) == 40045) {
    QueryPerformanceCounter(&playedAt);
    SetEvent(played);
    return 0;
  }
  return DefWindowProcW(hwnd, msg, w, l);
}

DWORD WINAPI PlayerThread(void* ready) {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = PlayerProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"Winamp v1.x";
  RegisterClassW(&wc);
  CreateWindowW(L"Winamp v1.x", L"Song - Winamp", WS_OVERLAPPED, 0, 0, 100, 50, nullptr, nullptr, wc.hInstance,
                nullptr);
  SetEvent(static_cast<HANDLE>(ready));
  MSG m;
  while (GetMessageW(&m, nullptr, 0, 0) > 0) DispatchMessageW(&m);
  return 0;
}

// Waits for the event, handling this thread's messages (mIRC's windows'),
// `ms` at most.
bool AwaitHandling(HANDLE event, DWORD ms) {
  const DWORD end = GetTickCount() + ms;
  for (;;) {
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
    const LONG left = static_cast<LONG>(end - GetTickCount());
    if (left <= 0) return WaitForSingleObject(event, 0) == WAIT_OBJECT_0;
    if (MsgWaitForMultipleObjects(1, &event, FALSE, static_cast<DWORD>(left), QS_ALLINPUT) == WAIT_OBJECT_0)
      return true;
  }
}

}  // namespace

int main(int argc, char** argv) {
  int latencyRuns = 0;
  if (argc > 2 && std::strcmp(argv[1], "--latency") == 0) {
    latencyRuns = std::atoi(argv[2]);
    argv += 2;
    argc -= 2;
  }
  std::string program = argc > 1 ? argv[1] : "";
  if (program.empty()) {
    char self[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, self, MAX_PATH);
    program = std::string(self, n);
    program = program.substr(0, program.find_last_of("\\/") + 1) + "melowisp.exe";
  }
  WNDCLASSW wc = {};
  wc.lpfnWndProc = MircProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"mIRC";
  RegisterClassW(&wc);
  wc.lpszClassName = L"mIRC check channel";
  RegisterClassW(&wc);
  mainWindow = CreateWindowW(L"mIRC", L"mIRC", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr, wc.hInstance,
                             nullptr);
  channelWindow = CreateWindowW(L"mIRC check channel", L"#check", WS_CHILD, 0, 0, 50, 50, mainWindow, nullptr,
                                wc.hInstance, nullptr);
  DWORD dde = 0;
  Check(DdeInitializeW(&dde, ClientCallback, APPCMD_CLIENTONLY, 0) == DMLERR_NO_ERROR, "the DDE library");
  if (latencyRuns > 0) {
    played = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    CreateThread(nullptr, 0, PlayerThread, ready, 0, nullptr);
    WaitForSingleObject(ready, 10000);
  }

  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION melowisp = {};
  std::string command = "\"" + program + "\"";
  if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &melowisp)) {
    Check(false, "melowisp.exe starts (" + program + ")");
    return 1;
  }
  HWND melowispWindow = AwaitProgram(melowisp.dwProcessId);
  Check(melowispWindow != nullptr, "melowisp.exe shows its window");
  if (melowispWindow) {
    // Registration: the Auto button.
    HWND autoButton = FindWindowExW(melowispWindow, nullptr, nullptr, L"Auto");
    if (!autoButton)
      for (HWND frame = FindWindowExW(melowispWindow, nullptr, nullptr, nullptr); frame && !autoButton;
           frame = FindWindowExW(melowispWindow, frame, nullptr, nullptr))
        autoButton = FindWindowExW(frame, nullptr, nullptr, L"Auto");
    Check(autoButton != nullptr, "the Auto button");
    PostMessageW(autoButton, BM_CLICK, 0, 0);
    Pump(500);
    Expect(Take(),
           {"eval 8 m $isalias(ex)", "eval 8 m $isalias(ex).alias",
            "line 9 m /!alias ex /dde Melowisp command word $window($active).hwnd $unsafe($1-)",
            "line 9 m /!echo -a ** Melowisp is ready: /ex help lists its words **"},
           "the registration");

    if (latencyRuns > 0) {
      LARGE_INTEGER frequency;
      QueryPerformanceFrequency(&frequency);
      auto ms = [&](LARGE_INTEGER from, LARGE_INTEGER to) {
        return static_cast<double>(to.QuadPart - from.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
      };
      for (int run = 0; run < latencyRuns; ++run) {
        ResetEvent(played);
        PokeWord(dde, channelWindow, L"play");
        if (AwaitHandling(played, 2000)) std::printf("%.2f %.2f\n", ms(connectAt, pokeAt), ms(pokeAt, playedAt));
        Pump(300);
        Take();
      }
      PostMessageW(melowispWindow, WM_CLOSE, 0, 0);
      WaitForSingleObject(melowisp.hProcess, 10000);
      return 0;
    }
    Check(PokeWord(dde, channelWindow, L"ver"), "the poke of \"ver\" is taken");
    Pump(500);
    Expect(Take(),
           {"eval 8 m $version", "line 9 c /!echo -a ** Melowisp Version 1.0.1.0 By Tavrin on mIRC 7.78 **",
            "line 13 c /!me  ** Currently using Melowisp Version 1.0.1.0 By Tavrin **"},
           "the replies to \"ver\"");
    Check(PokeWord(dde, channelWindow, L"ver"), "the poke of \"ver\" again is taken");
    Pump(500);
    Expect(Take(),
           {"line 9 c /!echo -a ** Melowisp Version 1.0.1.0 By Tavrin on mIRC 7.78 **",
            "line 13 c /!me  ** Currently using Melowisp Version 1.0.1.0 By Tavrin **"},
           "the replies to \"ver\" again, the version not asked again");
    Check(PokeWord(dde, mainWindow, L"marquee"), "the poke of \"marquee\" from the main window is taken");
    Pump(500);
    Expect(Take(), {"line 9 m /!echo -a ** mIRC has no marquee **"}, "the reply to \"marquee\", to the main window");
    // A window of this process that is no mIRC's: the desktop's own window
    // belongs to no process of ours, and melowisp.exe's to another.
    Check(!PokeWord(dde, melowispWindow, L"ver"), "a poke naming a window of another process is refused");
    Pump(300);
    Expect(Take(), {}, "nothing after the refused poke");

    PostMessageW(melowispWindow, WM_CLOSE, 0, 0);
  }
  const bool ended = WaitForSingleObject(melowisp.hProcess, 10000) == WAIT_OBJECT_0;
  Check(ended, "melowisp.exe ends");
  if (!ended) TerminateProcess(melowisp.hProcess, 1);
  CloseHandle(melowisp.hProcess);
  CloseHandle(melowisp.hThread);
  DdeUninitialize(dde);
  std::printf("%d failed\n", failures);
  return failures == 0 ? 0 : 1;
}
