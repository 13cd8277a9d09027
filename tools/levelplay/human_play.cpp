#include "tools/levelplay/human_play.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace levelplay {
namespace {

// The robot's jump: it leaves at this speed under ordinary gravity (see the robot's tuning).
constexpr double kJumpSpeed = 10.0;
constexpr double kGravity = 9.81;
constexpr double kDegree = std::numbers::pi / 180.0;
// A gesture whose moment never comes (the robot never lands) is made this long after its time.
constexpr double kPatience = 2.5;

// Keeps the time since the robot last came down or took off.
class GroundWatch {
  public:
    void Frame(double now) {
        const bool ground = RobotOnGround();
        if (ground != _ground || !_seen) {
            _ground = ground;
            _since = now;
            _seen = true;
            if (ground) ++_landings;
        }
    }
    [[nodiscard]] bool OnGround() const { return _ground; }
    [[nodiscard]] double Since(double now) const { return now - _since; }
    [[nodiscard]] int Landings() const { return _landings; }

  private:
    bool _ground = false, _seen = false;
    double _since = 0.0;
    int _landings = 0;
};

double Clamped(std::normal_distribution<double>& spread, std::mt19937& random, double most) {
    return std::clamp(spread(random), -most, most);
}

bool IsJump(const Gesture& g) {
    return g.kind != Gesture::Kind::Swipe && g.at.y < 0.0f;
}

}  // namespace

std::optional<double> LaunchAngle(double dx, double dy, double speed, double gravity, double near) {
    const double v2 = speed * speed;
    const double x = std::fabs(dx);
    if (x < 1e-3) return std::nullopt;
    const double root = v2 * v2 - gravity * (gravity * x * x + 2.0 * dy * v2);
    if (root < 0.0) return std::nullopt;
    std::optional<double> best;
    for (double sign : {-1.0, 1.0}) {
        double angle = std::atan((v2 + sign * std::sqrt(root)) / (gravity * x));
        if (dx < 0) angle = std::numbers::pi - angle;
        const double off = std::fabs(std::remainder(angle - near, 2.0 * std::numbers::pi));
        if (!best || off < std::fabs(std::remainder(*best - near, 2.0 * std::numbers::pi))) best = angle;
    }
    return best;
}

Plan ReadPlan(support::Harness& game, const game::Level& level, const TouchList& touches) {
    Plan plan;
    GroundWatch watch;
    int landingsAtStep = 0;
    RunOptions options;
    options.eachFrame = [&](double now) {
        const bool was = watch.OnGround();
        watch.Frame(now);
        if (!was && watch.OnGround() && !plan.steps.empty() && !plan.steps.back().landing &&
            watch.Landings() > landingsAtStep) {
            plan.steps.back().landing = RobotPosition();
        }
    };
    options.startGesture = [&](size_t index, Gesture&, double now) {
        // Asked from a moment early on; the plan is the list as it stands.
        if (now + 0.5 / 60.0 < touches[index].time) return false;
        Plan::Step step;
        step.onGround = watch.OnGround();
        step.since = watch.Since(now);
        step.from = RobotPosition().value_or(Offset{});
        landingsAtStep = watch.Landings();
        plan.steps.push_back(step);
        return true;
    };
    plan.won = PlayLevel(game, level, touches, options).Won();
    return plan;
}

Outcome PlayAsPerson(support::Harness& game, const game::Level& level, const TouchList& touches,
                     const Plan& plan, std::mt19937& random, const HumanErrors& errors) {
    std::normal_distribution<double> timing(0.0, errors.timing);
    std::normal_distribution<double> aim(0.0, errors.aim * kDegree);
    std::normal_distribution<double> reach(0.0, errors.reach);
    GroundWatch watch;
    // Each gesture's own errors, drawn once, when its listed time comes.
    size_t drawnFor = static_cast<size_t>(-1);
    double early = 0.0, reaction = 0.0, turn = 0.0, stretch = 1.0;

    RunOptions options;
    options.eachFrame = [&](double now) { watch.Frame(now); };
    options.startGesture = [&](size_t index, Gesture& g, double now) {
        if (index != drawnFor) {
            drawnFor = index;
            early = Clamped(timing, random, errors.timingMost);
            reaction = std::fabs(Clamped(timing, random, errors.timingMost));
            turn = Clamped(aim, random, errors.aimMost * kDegree);
            stretch = 1.0 + Clamped(reach, random, errors.reachMost);
        }
        const Gesture& listed = touches[index];
        const bool known = index < plan.steps.size();
        bool ready = true;
        if (known && now < listed.time + kPatience) {
            const Plan::Step& step = plan.steps[index];
            if (step.onGround) {
                // Not before the world is where it was (a lift, a walker), and once down, after a
                // moment to settle like the winning run had.
                ready = now >= listed.time + early && watch.OnGround() &&
                        watch.Since(now) >= std::min(step.since, errors.settleMost) + reaction;
            } else {
                // Air moves keep their time after the take-off.
                ready = !watch.OnGround() && watch.Since(now) >= std::max(0.0, step.since + early);
            }
        }
        if (!ready) return false;

        // Aim: where the winning run landed, from where the robot is now.
        g = listed;
        double angle = std::atan2(g.at.y, g.at.x);
        const double length = std::hypot(g.at.x, g.at.y);
        if (known && IsJump(g) && plan.steps[index].onGround && plan.steps[index].landing) {
            const Plan::Step& step = plan.steps[index];
            const Offset robot = RobotPosition().value_or(step.from);
            const double jump = angle + std::numbers::pi;  // the robot jumps away from the finger
            const auto planned = LaunchAngle(step.landing->x - step.from.x, step.landing->y - step.from.y,
                                             kJumpSpeed, kGravity, jump);
            const auto here =
                LaunchAngle(step.landing->x - robot.x, step.landing->y - robot.y, kJumpSpeed, kGravity, jump);
            if (planned && here) {
                const double change = std::remainder(*here - *planned, 2.0 * std::numbers::pi);
                if (std::fabs(change) < 25.0 * kDegree) angle += change;
            }
        }
        angle += turn;
        g.at = {static_cast<float>(std::cos(angle) * length * stretch),
                static_cast<float>(std::sin(angle) * length * stretch)};
        if (g.kind == Gesture::Kind::Swipe) {
            const double to = std::atan2(g.to.y - listed.at.y, g.to.x - listed.at.x) + turn;
            const double far = std::hypot(g.to.x - listed.at.x, g.to.y - listed.at.y) * stretch;
            g.to = {g.at.x + static_cast<float>(std::cos(to) * far),
                    g.at.y + static_cast<float>(std::sin(to) * far)};
        }
        // A finger meant below the robot stays below it.
        if (listed.at.y < 0.0f && g.at.y >= 0.0f) g.at.y = -0.05f;
        return true;
    };
    return PlayLevel(game, level, touches, options);
}

}  // namespace levelplay
