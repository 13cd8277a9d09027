#pragma once
// A new random id in the 8-4-4-4-12 lower-case hex form: for the device's id and the remember-me id.
#include <string>

namespace services {

std::string NewRandomId();

}  // namespace services
