#include "desks/win32/query_flood.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "commands/program.h"
#include "desks/win32/answer_room.h"
#include "desks/win32/desk_window.h"
#include "desks/win32/forger.h"
#include "desks/win32/state_query.h"
#include "platform/win32/picture_query.h"

namespace mw::desk {

namespace {

constexpr const char* kAskers[] = {"slow", "other", "none"};  // in the order of scenario::QueryFlood::Asker
// The slow window's thread looks at its messages this often: seldom, but
// within the five seconds after which the system would count it as hung.
constexpr double kSlowPumpSeconds = 1.9;
// Room for a picture of a window up to 2048 by 1536 pixels (the main window
// is far smaller at every scale).
constexpr std::size_t kPictureRoom = 2048 * 1536 * 3 + 4096;

double FloodSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

HANDLE StartQueryFlood(const std::string& selfPath, HWND target, HWND other, const scenario::QueryFlood& flood,
                       std::string& error) {
  return StartDeskAgain(selfPath,
                        "--flood " + HandleText(target) + " " + kAskers[flood.asker] + " " +
                            std::to_string(flood.seconds) + " " + HandleText(other),
                        error);
}

int QueryFloodMain(int argc, char** argv) {
  if (argc < 6) return 2;
  const HWND target = HandleOf(argv[2]), other = HandleOf(argv[5]);
  const std::string asker = argv[3];
  const double seconds = std::strtod(argv[4], nullptr);
  const HWND own = CreateDeskWindow("flood:class", DefWindowProcA, "Flood", WS_OVERLAPPED, {0, 0, 10, 10});
  const HWND named = asker == "slow" ? own : asker == "other" ? other : nullptr;
  DWORD process = GetCurrentProcessId();
  if (named) GetWindowThreadProcessId(named, &process);
  const AnswerRoom stateRoom(kStateRoomBytes, process), pictureRoom(kPictureRoom, process);
  const UINT stateQuery = RegisterWindowMessageA(kStateQueryName);
  const UINT pictureQuery = RegisterWindowMessageA(win32::kPictureQueryName);
  const WPARAM answerTo = reinterpret_cast<WPARAM>(named);
  const double start = FloodSeconds();
  double pumped = start;
  for (int n = 0; n * scenario::kFloodIntervalSeconds < seconds; ++n) {
    const double ahead = start + n * scenario::kFloodIntervalSeconds - FloodSeconds();
    if (ahead > 0) std::this_thread::sleep_for(std::chrono::duration<double>(ahead));
    PostMessageA(target, stateQuery, answerTo, static_cast<LPARAM>(stateRoom.Tag()));
    PostMessageA(target, pictureQuery, answerTo, static_cast<LPARAM>(pictureRoom.Tag()));
    if (FloodSeconds() - pumped >= kSlowPumpSeconds) {
      MSG m;
      while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
      pumped = FloodSeconds();
    }
  }
  DestroyWindow(own);
  return 0;
}

}  // namespace mw::desk
