/*
 * Mutates copies of one nested message 400 times from a fixed seed and checks that each copy
 * changes, the original does not, and all four kinds of change turn up.
 */
#include <set>

#include <gtest/gtest.h>

#include "roam/Mutation.h"

namespace {

using KW::Dynamic;
using KW::ValueList;
using roam::Mutate;

TEST(MutationTest, ChangesOneThingDeepInsideWithoutTouchingTheSharedOriginal) {
    const Dynamic original{
        {"c", 13}, {"p", Dynamic{{"hand", ValueList{1, 2, 3}}, {"name", "Robin"}, {"seat", Dynamic{{"no", 1}}}}}};
    const Dynamic kept = original;
    Dice dice(7);
    std::set<std::string> kinds;
    for (int i = 0; i < 400; ++i) {
        Dynamic message = original;
        const std::string what = Mutate(message, dice);
        EXPECT_FALSE(message == original) << what;
        kinds.insert(what.substr(what.find(": ") + 2));
        // Deep changes are made on copies: the server's own maps stay as they were.
        ASSERT_TRUE(original == kept) << what;
        // A literal count, since kept is itself a copy: if it shared the list with the original,
        // both would change together and still be equal.
        ASSERT_EQ(original["p"]["hand"].Items().size(), 3U);
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"a number", "removed", "another kind", "cut short"}));
}

} // namespace
