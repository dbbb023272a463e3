// The state query: the desk asks the running program for its state lines
// (the registered message "Melowisp.StateQuery"), and for one of its windows'
// pictures (the picture query, platform/win32/picture_query.h). Each query
// is asked as any program asks (platform/win32/query_answer.h): a room made
// for its answer, the query naming the desk's own window, the answer read
// from the room. That window is no stand-in's: the desk also opens the
// clipboard through it, and sends through it while no chat client is open.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desks/win32/answer_room.h"
#include "platform/canvas_pixels.h"
#include "platform/win32/windows_api.h"

namespace mw::desk {

// Room for the state lines, which are a few hundred bytes unless the post
// texts are long (the desk asks again with room enough then).
inline constexpr std::size_t kStateRoomBytes = 64 * 1024;

class StateQuery {
 public:
  StateQuery();
  ~StateQuery();
  StateQuery(const StateQuery&) = delete;
  StateQuery& operator=(const StateQuery&) = delete;

  HWND Window() const { return window_; }
  // The program's state lines; none when it does not answer within 5 s.
  std::vector<std::string> Ask(HWND programWindow);
  // Posts the query behind whatever was posted to the program before it: its
  // answer comes once the program has taken all of that from its queue.
  // False when it could not be posted.
  bool PostBehind(HWND programWindow);
  // Whether the posted query has been answered.
  bool Answered() const { return answered_; }
  // One of the program's windows as its own pixels hold it, frame and all;
  // nullopt when it does not answer within 5 s.
  std::optional<platform::PixelRows> AskPicture(HWND programWindow);

 private:
  static LRESULT CALLBACK Proc(HWND, UINT, WPARAM, LPARAM);
  // The query sent to the window, with a room of `size` bytes for its
  // answer, and once more with a room as large as the answer said it needs;
  // nullopt when it was not answered whole.
  std::optional<std::string> AskWithRoom(HWND window, UINT query, std::size_t size);

  HWND window_ = nullptr;
  UINT queryId_ = 0, pictureId_ = 0, answeredId_ = 0;
  std::unique_ptr<AnswerRoom> posted_;  // the room of the query PostBehind posted
  bool answered_ = false;
};

}  // namespace mw::desk
