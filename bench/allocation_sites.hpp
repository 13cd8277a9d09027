#pragma once
#include <string>

namespace bench {

/// Plays a level ("quiet": the first shipped level; "enemies": two hundred enemies), then prints
/// where the allocations of its frames are made. Pipe through c++filt to read the names.
int PrintAllocationSites(const std::string& what);

}  // namespace bench
