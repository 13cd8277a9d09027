/*
 * Makes the tests' RobotTemplate() return the one from content.
 */
#include "content/tuning/robot_template.hpp"

#include "play_fixture.hpp"

namespace playmode_test {

engine::Template RobotTemplate() {
    return content::RobotTemplate();
}

}  // namespace playmode_test
