// The timers that keep the title box current and repeat an announcement by
// themselves when a song ends: Timer2 writes the title into Text2, Timer3 the
// percentage played into Text3; Timer4 (automatic post) and Timer5 (automatic
// status) wait for the text "100", wait four seconds and type their line.
#pragma once

#include "windows/form1.h"

namespace mw {

inline constexpr double kAutoDelaySeconds = 4;

void Timer2_Timer(Form1& form);
void Timer3_Timer(Form1& form);
void Timer4_Timer(Form1& form);
void Timer5_Timer(Form1& form);

}  // namespace mw
