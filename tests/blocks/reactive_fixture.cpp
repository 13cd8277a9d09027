/*
 * Hands the play fixtures the robot template that the content code builds.
 */
#include "reactive_fixture.hpp"
#include "content/tuning/robot_template.hpp"

namespace playmode_test {

engine::Template RobotTemplate() {
    return content::RobotTemplate();
}

}  // namespace playmode_test
