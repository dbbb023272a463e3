/*
 * Checks the manifest by plain substring search for the assembly version attribute, both DPI
 * awareness settings and each supported Windows identifier, adding one problem per missing text.
 * The XML is never parsed.
 */
#include "manifest_check.h"

#include <utility>

namespace rescheck {

void CheckManifest(const std::string& manifest, const std::string& version, Problems& problems) {
  const std::pair<const char*, std::string> wanted[] = {
      {"assembly identity version", "version=\"" + version + "\""},
      {"per-monitor DPI awareness", ">true/pm</dpiAware>"},
      {"DPI awareness PerMonitorV2", ">PerMonitorV2"},
      {"Windows Vista", "{e2011457-1546-43c5-a5fe-008deee3d3f0}"},
      {"Windows 7", "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"},
      {"Windows 8", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"},
      {"Windows 8.1", "{1f676c76-80e1-4239-95bb-83d0f6d0da78}"},
      {"Windows 10 and 11", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"},
  };
  for (const auto& [what, text] : wanted) {
    if (manifest.find(text) == std::string::npos) problems.push_back(std::string("manifest lacks ") + what);
  }
  // rfind at position 0 tests for a prefix, so anything before the declaration, even whitespace or
  // a byte order mark, is reported.
  if (manifest.rfind("<?xml", 0) != 0) problems.push_back("manifest does not start with an XML declaration");
}

}  // namespace rescheck
