#include "platform/win32/media_sessions.h"

namespace mw::win32 {

struct MediaSessions::Worker {};

MediaSessions::MediaSessions() = default;
MediaSessions::~MediaSessions() = default;
platform::MediaSession MediaSessions::Current() { return {}; }
void MediaSessions::AwaitFirstLook(double) {}
void MediaSessions::Request(platform::MediaRequest, std::int64_t) {}

}  // namespace mw::win32
