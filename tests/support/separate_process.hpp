#pragma once
// Runs a piece of a test in a process of its own. The game keeps much in statics, so one launch
// of the app is one process: a test that launches twice (a relaunch on the same data folder)
// runs each launch through this. Assertion failures in the child fail the test.
#include <functional>

namespace support {

/// Runs body in a forked child and waits for it. Fails the current test when the child reports
/// a failed assertion, crashes or exceeds the time limit.
void RunInSeparateProcess(const std::function<void()>& body, int timeoutSeconds = 120);

}  // namespace support
