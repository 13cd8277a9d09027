#include "support/separate_process.hpp"

#include <gtest/gtest.h>

#include "engine/scene/engine.hpp"

namespace {

// Statics changed in one launch do not leak into the next.
int g_launches = 0;

TEST(SeparateProcess, EachLaunchStartsFromFreshStatics) {
    for (int i = 0; i < 2; ++i) {
        support::RunInSeparateProcess([] {
            ++g_launches;
            EXPECT_EQ(g_launches, 1);
        });
    }
    EXPECT_EQ(g_launches, 0);
}

}  // namespace
