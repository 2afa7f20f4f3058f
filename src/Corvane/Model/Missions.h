#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Corvane/Model/MissionInfos.h"
#include "Corvane/Util/Dynamic.h"

namespace KW {

/// The player's missions, joined with their texts and with the progress that they had one message earlier.
class Missions {
public:
    /// A complete mission waits to be claimed.
    enum class Status { InComplete, Complete, Claimed, Timeout };

    struct Mission {
        /// Also the index of its icon.
        int Id = 0;
        std::int64_t Reward = 0;
        /// In minutes on the server's clock.
        int EndTime = 0;
        Missions::Status Status = Missions::Status::InComplete;
        int Progress = 0;
        int Total = 0;
        int OldProgress = 0;
        std::string Title;
        std::string Description;

        JsonFields JsonNames() {
            return {{"i", Id}, {"m", Reward}, {"t", EndTime}, {"s", Status}, {"p", Progress}, {"c", Total}};
        }

        /// Minutes left, the running one included; 0 or less has expired.
        int EndTimeMin() const;
        int EndTimeHr() const { return EndTimeMin() / 60; }
    };

    using MissionList = std::vector<std::shared_ptr<Mission>>;

    static inline MissionList List;
    /// The server's clock, in minutes, when it sent the list.
    static inline int ServerTime = 0;

    /// The missions of one message.
    std::vector<Mission> TempList;

    JsonFields JsonNames() { return {{"event", TempList}, {"start", ServerTime}}; }

    /// Replaces the list. It is empty until the texts are there, which is at once while they are cached.
    static void Update(const Dynamic& packet);
    static void UpdateListItem(Mission mission, const MissionInfos::Info& info);

    /// By status, then the furthest along, then the soonest to end.
    static MissionList SortedList();
    /// Those that the last message moved forward, complete ones first.
    static MissionList UpdatedList();
    static int CompletedMissions();
    static int AvailableMissions();
    static int GetStatusPriority(Status status);
};

} // namespace KW
