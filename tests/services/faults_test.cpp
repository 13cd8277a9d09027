// The fault switch itself: a failure rate fails about that share of calls, and every failure is reported.
#include <gtest/gtest.h>

#include "harness.hpp"

namespace services::testing {
namespace {

TEST(Faults, AFailureRateFailsAboutThatShareOfCalls) {
    TempDir dir;
    auto backing = MakeBacking("local", dir.path().string());
    ServiceFaults faults;
    faults.failure_rate = 0.3;
    faults.seed = 7;
    auto c = backing->NewClient(faults);
    auto life = MakeLifetime();
    int ok = 0, failed = 0;
    for (int i = 0; i < 300; ++i) {
        c->GetTitleData({}, {life, [&](const TextMap&) { ++ok; },
                             [&](const Error& e) {
                                 EXPECT_EQ(e.code, ErrorCode::kUnavailable);
                                 ++failed;
                             }});
    }
    ASSERT_TRUE(PumpUntil(backing->queue, [&] { return ok + failed == 300; }));
    EXPECT_GT(failed, 60);
    EXPECT_LT(failed, 120);
}

}  // namespace
}  // namespace services::testing
