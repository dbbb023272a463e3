/*
 * Builds the button stage over a simulated desktop, holding the desktop by reference and moving
 * the reporter in.
 */
#include "platform/sim/sim_button_stage.h"

namespace mw::sim {

SimButtonStage::SimButtonStage(SimDesktop& desk, standins::Reporter report)
    : desk_(desk), report_(std::move(report)) {}

SimButtonStage::~SimButtonStage() = default;

void SimButtonStage::Apply(const scenario::ButtonAction&) {}

}  // namespace mw::sim
