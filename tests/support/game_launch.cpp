#include "support/game_launch.hpp"

#include "content/game_setup.hpp"

namespace support {

LaunchOptions Game(LaunchOptions options) {
    options.configure = [then = std::move(options.configure)](engine::Engine& engine) {
        content::ConfigureGame(engine);
        if (then) then(engine);
    };
    return options;
}

}  // namespace support
