#include "Corvane/Model/Missions.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "Corvane/Api.h"
#include "Corvane/Model/Saturate.h"
#include "Corvane/ToModel.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Data/JsonValue.h"

namespace KW {

namespace {

using Mission = Missions::Mission;

/// Real time at the last message.
double receivedAt = 0;
/// Counts the messages, so that one that was overtaken while it waited for the texts can tell.
unsigned latestMessage = 0;
/// The progress last listed, by mission id. It outlasts a list that is empty only because it waits for the texts.
std::map<int, int> listedProgress;

/// The texts, or none when their answer cannot be read, as when it does not come.
Task<MissionInfos> Texts() {
    try {
        co_return co_await Api::GetMissionsInfo();
    } catch (const JsonError& error) {
        Log::Warning("The missions' texts cannot be read: {}", error.what());
    }
    co_return MissionInfos{};
}

Task<> FillList(std::vector<Mission> missions, unsigned message) {
    const MissionInfos texts = co_await Texts();
    if (message != latestMessage) {
        co_return;
    }
    for (Mission& mission : missions) {
        const auto text = std::ranges::find(texts.List, mission.Id, &MissionInfos::Info::Id);
        if (text != texts.List.end()) {
            const auto before = listedProgress.find(mission.Id);
            mission.OldProgress = before == listedProgress.end() ? mission.Progress : before->second;
            Missions::UpdateListItem(std::move(mission), *text);
        }
    }
    listedProgress.clear();
}

float Ratio(const Mission& mission) {
    return mission.Total == 0 ? 0 : static_cast<float>(mission.Progress) / static_cast<float>(mission.Total);
}

} // namespace

int Mission::EndTimeMin() const {
    const auto minutesSince = static_cast<std::int64_t>((Time::Real() - receivedAt) / 60);
    return Saturate(std::int64_t{EndTime} - ServerTime + 1 - minutesSince);
}

void Missions::Update(const Dynamic& packet) {
    for (const auto& mission : List) {
        listedProgress.emplace(mission->Id, mission->Progress);
    }
    List.clear();
    receivedAt = Time::Real();
    FillList(ToModel<Missions>(packet).TempList, ++latestMessage).Forget();
}

void Missions::UpdateListItem(Mission mission, const MissionInfos::Info& info) {
    mission.Title = info.Name;
    mission.Description = info.Description;
    List.push_back(std::make_shared<Mission>(std::move(mission)));
}

Missions::MissionList Missions::SortedList() {
    MissionList sorted = List;
    // All count down together, so the end time orders them as the minutes left would.
    std::ranges::stable_sort(sorted, {}, [](const auto& mission) {
        return std::tuple(GetStatusPriority(mission->Status), -Ratio(*mission), mission->EndTime);
    });
    return sorted;
}

Missions::MissionList Missions::UpdatedList() {
    MissionList moved = List;
    std::erase_if(moved, [](const auto& mission) { return mission->OldProgress >= mission->Progress; });
    std::stable_partition(moved.begin(), moved.end(),
                          [](const auto& mission) { return mission->Status == Status::Complete; });
    return moved;
}

int Missions::CompletedMissions() {
    return Saturate(std::ranges::count(List, Status::Complete, &Mission::Status));
}

int Missions::AvailableMissions() {
    return Saturate(std::ranges::count(List, Status::InComplete, &Mission::Status));
}

int Missions::GetStatusPriority(Status status) {
    switch (status) {
    case Status::Complete:
        return 0;
    case Status::InComplete:
        return 1;
    case Status::Claimed:
        return 2;
    default:
        return 3;
    }
}

} // namespace KW
