/*
 * The desk starts a second copy of itself with the request encoded on its command line, then pumps
 * every 10 ms until that process ends or 30 seconds pass, and ends it in the second case. In the
 * second process ForgeMain rebuilds a scenario line from the arguments, parses it back into a
 * CopyData and sends it from the claimed sender or from a window of its own. The DDE form decodes
 * the text and pokes it over a client-only DDE conversation. Payloads travel as lowercase hex, so
 * spaces and zero bytes survive the command line.
 */
#include "desks/win32/forger.h"

#include <ddeml.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "desks/peers/protocol.h"
#include "desks/scenario/copy_data.h"
#include "desks/win32/desk_window.h"

namespace mw::desk {

namespace {

constexpr double kForgerLimit = 30.0;  // seconds for the forging process to end

std::string Hex(const std::string& bytes) {
  std::string hex;
  for (unsigned char c : bytes) {
    char pair[3];
    // Each byte becomes two lowercase digits: the bytes 0x0a and 0xff give "0aff".
    std::snprintf(pair, sizeof pair, "%02x", c);
    hex += pair;
  }
  return hex;
}

// With a zero timeout the wait only polls the process, never blocks.
bool Running(HANDLE process) { return WaitForSingleObject(process, 0) == WAIT_TIMEOUT; }

}  // namespace

HANDLE StartDeskAgain(const std::string& selfPath, const std::string& arguments, std::string& error) {
  // The path is quoted so that a path with spaces stays one argument.
  std::string command = "\"" + selfPath + "\" " + arguments;
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started = {};
  if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started)) {
    // The reason names the first word of the arguments, such as "--forge".
    error = "cannot start " + arguments.substr(0, arguments.find(' ')) + " (" + selfPath + ")";
    return nullptr;
  }
  // Only the process handle is returned, and the caller closes it.
  CloseHandle(started.hThread);
  return started.hProcess;
}

namespace {

// Runs the forging process with the arguments and returns once it has ended.
bool RunForger(const std::string& selfPath, const std::string& arguments,
               const std::function<void(double seconds)>& pump, std::string& error) {
  const HANDLE forger = StartDeskAgain(selfPath, arguments, error);
  if (!forger) return false;
  const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(kForgerLimit);
  while (std::chrono::steady_clock::now() < limit && Running(forger)) pump(0.01);
  const bool ended = !Running(forger);
  if (!ended) {
    error = "the forging process did not end";
    // A process still running past the limit is ended with exit code 1, so it never outlives the
    // step.
    TerminateProcess(forger, 1);
  }
  CloseHandle(forger);
  return ended;
}

HDDEDATA CALLBACK ForgerCallback(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) { return nullptr; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Connects to Melowisp's service as a DDE client of its own and pokes the
// text; what Melowisp answers is its own business.
int ForgeDdeMain(const char* hex) {
  std::string text;
  // Digits are read two at a time, and a trailing odd digit is dropped: "4142" gives "AB".
  for (const char* p = hex; p[0] && p[1]; p += 2) text += static_cast<char>(HexDigit(p[0]) * 16 + HexDigit(p[1]));
  DWORD instance = 0;
  if (DdeInitializeA(&instance, ForgerCallback, APPCMD_CLIENTONLY, 0) != DMLERR_NO_ERROR) return 1;
  HSZ service = DdeCreateStringHandleA(instance, peers::mirc::kMelowispService, CP_WINANSI);
  HSZ topic = DdeCreateStringHandleA(instance, peers::mirc::kMelowispTopic, CP_WINANSI);
  HSZ item = DdeCreateStringHandleA(instance, peers::mirc::kMelowispItem, CP_WINANSI);
  if (HCONV conversation = DdeConnect(instance, service, topic, nullptr)) {
    // CF_TEXT data is text in the system code page with a terminating zero, so the zero is counted
    // in the size poked.
    std::string data = ToSystemCodePage(text);
    data += '\0';
    DWORD result = 0;
    DdeClientTransaction(reinterpret_cast<LPBYTE>(data.data()), static_cast<DWORD>(data.size()), conversation, item,
                         CF_TEXT, XTYP_POKE, 5000, &result);
    DdeDisconnect(conversation);
  }
  // The string handles are freed whether or not the conversation was made.
  for (HSZ name : {service, topic, item}) DdeFreeStringHandle(instance, name);
  DdeUninitialize(instance);
  return 0;
}

}  // namespace

bool Forge(const std::string& selfPath, HWND target, HWND claimedSender, const scenario::CopyData& data,
           const std::function<void(double seconds)>& pump, std::string& error) {
  // For target 1234, sender 0, tag 7 and the bytes "hi", the arguments read "--forge 1234 0 7
  // 6869".
  return RunForger(selfPath, "--forge " + HandleText(target) + " " + HandleText(claimedSender) + " " +
                       (data.extTag ? std::string("ext") : std::to_string(data.tag)) + " " +
                       (data.nullData ? "null " + std::to_string(data.count) : Hex(data.bytes)),
                   pump, error);
}

bool ForgeDde(const std::string& selfPath, const std::string& text, const std::function<void(double seconds)>& pump,
              std::string& error) {
  return RunForger(selfPath, "--forge-dde " + Hex(text), pump, error);
}

int ForgeMain(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "--forge-dde") == 0) return ForgeDdeMain(argv[2]);
  if (argc < 5) return 2;
  HWND target = HandleOf(argv[2]), sender = HandleOf(argv[3]);
  // The arguments as the directive would read: the scenario language decodes them.
  std::string line = "forge " + std::string(argv[4]) + " ";
  if (argc >= 7 && std::strcmp(argv[5], "null") == 0)
    line = "copydata null " + std::string(argv[6]);
  else if (argc >= 6)
    line += argv[5];
  std::string error;
  const auto action = scenario::ParseLine(line, &error);
  const auto* data = action ? std::get_if<scenario::CopyData>(&*action) : nullptr;
  // A line that does not parse to a CopyData ends with 2, the same as too few arguments.
  if (!data) return 2;
  HWND stranger = CreateDeskWindow("stranger:class", DefWindowProcA, "Stranger", WS_OVERLAPPED, {0, 0, 10, 10});
  // SENDER 0 decodes to a null handle, so the stranger window stands as the sender. The ext tag's
  // number comes from the registered message name, which gives the same number in every process.
  SendCopyDataTo(target, sender ? sender : stranger,
                 scenario::CopyDataRecordOf(*data, RegisterWindowMessageA(peers::kExtMessageName)));
  DestroyWindow(stranger);
  return 0;
}

}  // namespace mw::desk
