// The steps of the command words, one procedure per word, declared from the
// table's list. Each runs after the dispatcher has emptied the mailbox.
#pragma once

#include "windows/form1.h"

namespace mw::words {

#define MW_COMMAND(word, procedure) void procedure(Form1&);
#include "commands/command_table.inc"
#undef MW_COMMAND

}  // namespace mw::words
