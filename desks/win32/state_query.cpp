#include "desks/win32/state_query.h"

#include <algorithm>
#include <cstring>
#include <sstream>

#include "commands/program.h"
#include "desks/win32/desk_window.h"
#include "platform/win32/picture_query.h"
#include "platform/win32/query_answer.h"

namespace mw::desk {

namespace {
constexpr const char* kStateQuerySelf = "mw.statequery";
constexpr UINT kAnswerWaitMs = 5000;
}  // namespace

StateQuery::StateQuery() {
  window_ = CreateDeskWindow("MelowispDesk", Proc, "Melowisp desk", WS_OVERLAPPED, {0, 0, 10, 10});
  SetPropA(window_, kStateQuerySelf, this);
  queryId_ = RegisterWindowMessageA(kStateQueryName);
  pictureId_ = RegisterWindowMessageA(win32::kPictureQueryName);
  answeredId_ = RegisterWindowMessageA(platform::kQueryAnsweredName);
}

StateQuery::~StateQuery() {
  RemovePropA(window_, kStateQuerySelf);
  DestroyWindow(window_);
}

LRESULT CALLBACK StateQuery::Proc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  auto* self = static_cast<StateQuery*>(GetPropA(hwnd, kStateQuerySelf));
  if (self && msg == self->answeredId_ && self->answeredId_ != 0) {
    if (self->posted_ && w == self->posted_->Tag()) self->answered_ = true;
    return 0;
  }
  return DefWindowProcA(hwnd, msg, w, l);
}

bool StateQuery::PostBehind(HWND programWindow) {
  answered_ = false;
  posted_ = std::make_unique<AnswerRoom>(kStateRoomBytes);
  return posted_->Ready() && PostMessageA(programWindow, queryId_, reinterpret_cast<WPARAM>(window_),
                                          static_cast<LPARAM>(posted_->Tag())) != 0;
}

// The query is sent, so that the program answers it as soon as it looks at
// its messages, even inside a wait of its own; the answer is in the room by
// the time the send returns.
std::optional<std::string> StateQuery::AskWithRoom(HWND window, UINT query, std::size_t size) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    const AnswerRoom room(size);
    if (!room.Ready()) return std::nullopt;
    DWORD_PTR ignored = 0;
    SendMessageTimeoutA(window, query, reinterpret_cast<WPARAM>(window_), static_cast<LPARAM>(room.Tag()), SMTO_NORMAL,
                        kAnswerWaitMs, &ignored);
    if (std::optional<std::string> answer = room.Read()) return answer;
    const std::size_t needed = sizeof(win32::AnswerHeader) + room.AnswerSize();
    if (room.AnswerSize() == 0 || needed <= size) return std::nullopt;
    size = needed;
  }
  return std::nullopt;
}

std::vector<std::string> StateQuery::Ask(HWND programWindow) {
  std::vector<std::string> lines;
  std::istringstream in(AskWithRoom(programWindow, queryId_, kStateRoomBytes).value_or(std::string()));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A header and its rows, whole, or nothing. The room is made for the window
// as it stands (its rows and the header), and again larger if the window
// grew meanwhile.
std::optional<platform::PixelRows> StateQuery::AskPicture(HWND programWindow) {
  RECT r{};
  GetWindowRect(programWindow, &r);
  const std::size_t width = static_cast<std::size_t>(std::max<LONG>(r.right - r.left, 1));
  const std::size_t height = static_cast<std::size_t>(std::max<LONG>(r.bottom - r.top, 1));
  const std::size_t room = sizeof(win32::AnswerHeader) + sizeof(win32::PictureHeader) + (width * 3 + 3) / 4 * 4 * height;
  const std::optional<std::string> answer = AskWithRoom(programWindow, pictureId_, room);
  win32::PictureHeader header;
  if (!answer || answer->size() < sizeof header) return std::nullopt;
  std::memcpy(&header, answer->data(), sizeof header);
  if (header.width <= 0 || header.height <= 0 || header.width > 16384 || header.height > 16384) return std::nullopt;
  platform::PixelRows rows(header.width, header.height);
  if (answer->size() != sizeof header + rows.bytes.size()) return std::nullopt;
  std::memcpy(rows.bytes.data(), answer->data() + sizeof header, rows.bytes.size());
  return rows;
}

}  // namespace mw::desk
