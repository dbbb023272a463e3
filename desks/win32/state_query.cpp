#include "desks/win32/state_query.h"

#include <sstream>

#include <cstring>

#include "commands/program.h"
#include "desks/win32/desk_window.h"
#include "platform/win32/picture_query.h"

namespace mw::desk {

namespace {
constexpr const char* kStateQuerySelf = "mw.statequery";
}  // namespace

StateQuery::StateQuery() {
  window_ = CreateDeskWindow("MelowispDesk", Proc, "Melowisp desk", WS_OVERLAPPED, {0, 0, 10, 10});
  SetPropA(window_, kStateQuerySelf, this);
  queryId_ = RegisterWindowMessageA(kStateQueryName);
  pictureId_ = RegisterWindowMessageA(win32::kPictureQueryName);
}

StateQuery::~StateQuery() {
  RemovePropA(window_, kStateQuerySelf);
  DestroyWindow(window_);
}

LRESULT CALLBACK StateQuery::Proc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  auto* self = static_cast<StateQuery*>(GetPropA(hwnd, kStateQuerySelf));
  if (msg == WM_COPYDATA && self && l) {
    const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(l);
    if (data->dwData == self->queryId_ && data->lpData)
      self->answer_.assign(static_cast<const char*>(data->lpData), data->cbData);
    if (data->dwData == self->queryId_) self->answered_ = true;
    if (data->dwData == self->pictureId_) self->TakePicture(data->lpData, data->cbData);
    return 1;
  }
  return DefWindowProcA(hwnd, msg, w, l);
}

bool StateQuery::PostBehind(HWND programWindow) {
  answered_ = false;
  return PostMessageA(programWindow, queryId_, reinterpret_cast<WPARAM>(window_), 0) != 0;
}

// A header and its rows, whole, or nothing.
void StateQuery::TakePicture(const void* data, std::size_t size) {
  win32::PictureHeader header;
  if (!data || size < sizeof header) return;
  std::memcpy(&header, data, sizeof header);
  if (header.width <= 0 || header.height <= 0 || header.width > 16384 || header.height > 16384) return;
  platform::PixelRows rows(header.width, header.height);
  if (size != sizeof header + rows.bytes.size()) return;
  std::memcpy(rows.bytes.data(), static_cast<const char*>(data) + sizeof header, rows.bytes.size());
  picture_ = std::move(rows);
}

std::optional<platform::PixelRows> StateQuery::AskPicture(HWND programWindow) {
  picture_.reset();
  DWORD_PTR ignored = 0;
  SendMessageTimeoutA(programWindow, pictureId_, reinterpret_cast<WPARAM>(window_), 0, SMTO_NORMAL, 5000, &ignored);
  std::optional<platform::PixelRows> taken = std::move(picture_);
  picture_.reset();
  return taken;
}

std::vector<std::string> StateQuery::Ask(HWND programWindow) {
  answer_.clear();
  DWORD_PTR ignored = 0;
  SendMessageTimeoutA(programWindow, queryId_, reinterpret_cast<WPARAM>(window_), 0, SMTO_NORMAL, 5000, &ignored);
  std::vector<std::string> lines;
  std::istringstream in(answer_);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace mw::desk
