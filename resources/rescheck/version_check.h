// Check of a program's version resource (VS_VERSIONINFO): the fixed file
// and product versions and the text entries.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "icon_check.h"

namespace rescheck {

// version as "a.b.c.d".
void CheckVersionResource(std::span<const std::uint8_t> resource, const std::string& version, Problems& problems);

}  // namespace rescheck
