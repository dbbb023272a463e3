// The steps of the command words, one procedure per word. Each runs after the
// dispatcher has emptied the mailbox.
#pragma once

#include "windows/form1.h"

namespace mw::words {

// Information words.
void Ver(Form1&);
void Help(Form1&);
void Spam(Form1&);
void Credit(Form1&);

}  // namespace mw::words
