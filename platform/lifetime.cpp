#include "platform/lifetime.h"

namespace mw::platform {

namespace {
// One program runs at a time, on one thread.
bool shutDown = false;
int closingSteps = 0;
}  // namespace

void BeginLifetime() {
  shutDown = false;
  closingSteps = 0;
}

void BeginShutdown() { shutDown = true; }

bool MayAct() { return !shutDown || closingSteps > 0; }

ClosingSteps::ClosingSteps() { ++closingSteps; }
ClosingSteps::~ClosingSteps() { --closingSteps; }

}  // namespace mw::platform
