#pragma once
#include <string>

namespace bench {

/// Runs one of the start-up children ("window", "game") in this process; the exit code.
int RunChildMode(const std::string& mode);

}  // namespace bench
