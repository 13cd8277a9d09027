/*
 * Gives each test a fresh directory and a backing picked by the test parameter, and turns
 * callback-style client calls into plain return values by waiting on the backing's queue.
 */
#pragma once
// The contract suite runs every test twice: against the world in this process and against bopvex-server.
#include "harness.hpp"

namespace services::testing {

class Contract : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override { backing = MakeBacking(GetParam(), dir.path().string()); }

    template <class T, class Call>
    Outcome<T> Wait(Call call, std::chrono::seconds limit = std::chrono::seconds(10)) {
        return Await<T>(backing->queue, call, limit);
    }
    std::unique_ptr<WorldClient> Player(std::string* id = nullptr) {
        auto c = backing->NewClient();
        auto pid = LoginNewDevice(*backing, *c);
        if (id) *id = pid;
        return c;
    }

    TempDir dir;
    // Declared after the directory, so the backing is destroyed first, while its files still have
    // a place.
    std::unique_ptr<Backing> backing;
};

#define BOPVEX_CONTRACT(suite)                                                                            \
    INSTANTIATE_TEST_SUITE_P(Both, suite, ::testing::Values(std::string("local"), std::string("server")), \
                             [](const auto& info) { return info.param; })

}  // namespace services::testing
