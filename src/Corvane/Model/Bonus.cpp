/*
 * Turns server messages into bonuses and counts them down against real time since start-up.
 * `Update` stamps a bonus with its arrival time, and the remaining time is the wait that was sent
 * minus what has passed since that stamp. `ClearWaitingState` moves the stamp to now, which starts
 * the countdown afresh.
 */
#include "Corvane/Model/Bonus.h"

#include <algorithm>
#include <utility>

#include "Corvane/Model/Me.h"
#include "Corvane/Model/Saturate.h"
#include "Corvane/ToModel.h"
#include "Platform/Core/Time.h"

namespace KW {

namespace {

// The part of the message under "d". `Bonus::JsonNames` maps neither the type nor the steps, so
// `Update` copies them over.
struct Definition {
    Bonus::Type type = Bonus::Type::Day;
    std::vector<Bonus::Item> steps;

    JsonFields JsonNames() { return {{"t", type}, {"l", steps}}; }
};

} // namespace

std::shared_ptr<Bonus> Bonus::Find(std::string_view bonusId) {
    const auto found = BonusMap.find(bonusId);
    return found == BonusMap.end() ? nullptr : found->second;
}

void Bonus::Update(const std::string& bonusId, const Dynamic& raw) {
    _playerId = Me::Player.Id;
    const JsonValue json = ToJson(raw);
    if (!json["d"].If<JsonValue::Object>()) {
        return;
    }
    auto definition = FromJson<Definition>(json["d"], R::DefaultJsonSerializerSettings());
    auto bonus = FromJson<std::shared_ptr<Bonus>>(json, R::DefaultJsonSerializerSettings());
    bonus->id = bonusId;
    bonus->receiveTime = RealTime();
    bonus->type = definition.type;
    bonus->items = std::move(definition.steps);
    // With `activeIndex` 2 and four steps, steps 0 and 1 are claimed, step 2 is current and step 3
    // is neither.
    for (int index = 0; Item & item : bonus->items) {
        item.IsClaimed = index < bonus->activeIndex;
        item.IsCurrent = index == bonus->activeIndex;
        ++index;
    }
    BonusMap[bonusId] = std::move(bonus);
}

bool Bonus::Initialized() {
    return _playerId != 0 && _playerId == Me::Player.Id;
}

std::int64_t Bonus::RealTime() {
    return static_cast<std::int64_t>(static_cast<float>(Time::Real()) * 1000.0f);
}

int Bonus::Remaining() const {
    return SecondsLeftOf(duration);
}

int Bonus::RemainingRefresh() const {
    return SecondsLeftOf(Saturate(NextRefreshTime));
}

int Bonus::SecondsLeftOf(int seconds) const {
    // A wait of 60 that arrived at 5000 ms reads 48 at 17500 ms, since 12500 / 1000 drops the half
    // second.
    return std::max(Saturate(seconds - (RealTime() - receiveTime) / 1000), 0);
}

const Bonus::Item* Bonus::Current() const {
    return activeIndex >= 0 && std::cmp_less(activeIndex, items.size()) ? &items[activeIndex] : nullptr;
}

void Bonus::ClearWaitingState() {
    if (!IsWaiting) {
        return;
    }
    if (const Item* step = Current()) {
        duration = step->Duration;
    }
    receiveTime = RealTime();
    IsWaiting = false;
}

} // namespace KW
