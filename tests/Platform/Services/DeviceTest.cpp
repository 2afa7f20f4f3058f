/*
 * Checks that the identifier is kept in the current data directory: a fresh directory gives
 * another one, and a copy of the first gives the first again.
 */
#include "Platform/Services/Device.h"

#include <gtest/gtest.h>

#include "support/DataDirectory.h"

using namespace engine;

TEST(Device, IdentityBelongsToTheDataDirectory) {
    const DataDirectory first;
    const std::string id = Device::UniqueIdentifier();

    const DataDirectory second;
    EXPECT_NE(Device::UniqueIdentifier(), id);

    const DataDirectory copyOfFirst;
    std::filesystem::copy(first.Path(), copyOfFirst.Path());
    EXPECT_EQ(Device::UniqueIdentifier(), id);
}
