// The system's high-contrast setting, as Windows reports it to a program
// (SystemParametersInfoW with SPI_GETHIGHCONTRAST: the HCF_HIGHCONTRASTON
// bit). Whoever draws asks it at start and again when told of a change of
// the system's colours or settings (WM_SYSCOLORCHANGE, WM_SETTINGCHANGE).
#pragma once

namespace mw::platform {

bool SystemHighContrast();

// Wine reports the setting off whatever is done, so the checks that run
// under it stand in for the system's answer here (null: the system's again).
using HighContrastSource = bool (*)();
void SetHighContrastSource(HighContrastSource source);

}  // namespace mw::platform
