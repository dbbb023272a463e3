#include "platform/win32/gdi/system_contrast.h"

#include "platform/win32/gdi/gdi_api.h"

namespace mw::platform {

namespace {
HighContrastSource standIn = nullptr;  // set only by the checks that run under Wine
}  // namespace

bool SystemHighContrast() {
  if (standIn) return standIn();
  HIGHCONTRASTW hc{};
  hc.cbSize = sizeof hc;
  if (!SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof hc, &hc, 0)) return false;
  return (hc.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

void SetHighContrastSource(HighContrastSource chosen) { standIn = chosen; }

}  // namespace mw::platform
