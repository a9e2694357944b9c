#pragma once

#include <iosfwd>

#include "playtest/Driver.h"

namespace mm {

// Runs one command a line and answers each with one line of JSON. Returns whether all succeeded.
bool RunScript(Driver& driver, std::istream& commands, std::ostream& answers, bool stopAtFailure);

}  // namespace mm
