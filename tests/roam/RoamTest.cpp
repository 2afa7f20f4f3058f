#include <gtest/gtest.h>

#include "roam/Roam.h"

namespace {

/// A few short runs; `./run fuzz` runs many long ones.
class RoamTest : public testing::TestWithParam<std::uint64_t> {};

TEST_P(RoamTest, TheWayBackToAnIdleLobbyAlwaysExists) {
    const roam::RoamOutcome outcome = roam::Roam({.seed = GetParam(), .seconds = 300});
    EXPECT_TRUE(outcome.passed) << outcome.report;
    EXPECT_GT(outcome.tricks, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RoamTest, testing::Values(1, 4, 5, 6));

} // namespace
