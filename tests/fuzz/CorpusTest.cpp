/*
 * Replays the stored fuzz inputs through their targets as an ordinary test.
 */
#include <gtest/gtest.h>

#include "Platform/Base/Files.h"
#include "fuzz/Targets.h"

namespace {

/// A target that meets a fault aborts, and so do the sanitizers.
void Replay(const char* name, void (*target)(std::string_view)) {
    int count = 0;
    const auto folder = engine::Files::RootDirectory() / "tests/fuzz/corpus" / name;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        const std::string input = engine::Files::Read(file).value();
        target(input);
        // Half of each input also shows how a target takes data that breaks off midway.
        target(std::string_view(input).substr(0, input.size() / 2));
        ++count;
    }
    // An empty folder would otherwise pass without having tested anything.
    EXPECT_GT(count, 0) << name;
}

} // namespace

TEST(FuzzCorpus, ReplaysCleanly) {
    Replay("Frames", fuzz::Frames);
    Replay("JsonText", fuzz::JsonText);
    Replay("HttpAnswers", fuzz::HttpAnswers);
    Replay("Bundles", fuzz::Bundles);
}
