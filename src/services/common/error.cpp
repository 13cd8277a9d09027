/*
 * Turns an error into one line of text from its numeric code and message.
 */
#include "services/common/error.hpp"

#include <fmt/format.h>

namespace services {

std::string Error::Report() const {
    return fmt::format("code {}: {}", Code(), message);
}

}  // namespace services
