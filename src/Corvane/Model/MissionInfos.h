/*
 * Holds the texts that Missions::Update joins to the missions of a message.
 */
#pragma once

#include <string>
#include <vector>

#include "Corvane/Prelude.h"
#include "Platform/Data/JsonMapper.h"

namespace KW {

/// The texts of the missions.
struct MissionInfos {
    struct Info {
        // Matched with Mission::Id; a mission without an entry here is not listed.
        int Id = 0;
        std::string Name;
        std::string Description;

        JsonFields JsonNames() { return {{"id", Id}, {"name", Name}, {"desc", Description}}; }
    };

    std::vector<Info> List;
};

} // namespace KW
