/*
 * Holds the one desktop pointer that Desk() dereferences and SetDesk() replaces.
 */
#include "platform/desktop.h"

namespace mw::platform {

namespace {
Desktop* current = nullptr;
}

Desktop& Desk() { return *current; }
void SetDesk(Desktop* desktop) { current = desktop; }

}  // namespace mw::platform
