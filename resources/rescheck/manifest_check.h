// Check of the program's application manifest: its version, per-monitor
// DPI awareness and the supported Windows versions.
#pragma once

#include <string>

#include "icon_check.h"

namespace rescheck {

void CheckManifest(const std::string& manifest, const std::string& version, Problems& problems);

}  // namespace rescheck
