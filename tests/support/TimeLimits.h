// TimeLimits: a test's time limit is the program's target in a normal build;
// under the sanitizers every step runs several times slower.
#pragma once

namespace tw::test {

#ifdef TW_SANITIZED
inline constexpr int kSlowBuildFactor = 10;
#else
inline constexpr int kSlowBuildFactor = 1;
#endif

// `milliseconds` as the limit of this build.
constexpr long long TimeLimitMs(long long milliseconds) { return milliseconds * kSlowBuildFactor; }

}  // namespace tw::test
