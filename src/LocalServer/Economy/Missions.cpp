/*
 * Tracks daily missions in database rows keyed by player, mission and day. Nothing is reset at
 * midnight: the new day has no rows yet, so Load returns a blank state. Advance and Claim both
 * read the state, change it and store it again, while Send builds the whole list from the same
 * rows.
 */
#include "LocalServer/Economy/Missions.h"

#include "LocalServer/Economy/Profiles.h"
#include "LocalServer/Realtime/Sessions.h"
#include "LocalServer/Storage/Database.h"

namespace server {
namespace {

// Sent to the client as "s", so the order matters: 0, 1, 2.
enum class Status { Open, Complete, Claimed };

bool Exists(int missionId) {
    return missionId >= 0 && missionId < std::ssize(Missions::All);
}

} // namespace

void Missions::Send(int playerId) {
    ValueList missions;
    for (int id = 0; Exists(id); ++id) {
        const State state = Load(playerId, id);
        const bool complete = state.progress >= All[id].goal;
        // Claimed is tested first, because a claimed mission still has its full progress.
        const Status status = state.claimed ? Status::Claimed : complete ? Status::Complete : Status::Open;
        missions.push_back(Dynamic{
            {"i", id},
            {"m", All[id].reward},
            {"t", (_clock.Today() + 1) * Day / Minute},
            {"s", status},
            {"p", state.progress},
            {"c", All[id].goal},
        });
    }
    _sessions.Send(playerId, UpdateMessage(Target::Event, {{"event", missions}, {"start", _clock.Now() / Minute}}));
}

void Missions::Advance(int playerId, int missionId, int steps) {
    if (Exists(missionId)) {
        State state = Load(playerId, missionId);
        // Capped at the goal: 4 of 5 hands plus 3 more gives 5. The claimed flag is carried along
        // unchanged.
        state.progress = std::min(state.progress + steps, All[missionId].goal);
        Store(playerId, missionId, state);
    }
}

void Missions::Claim(int playerId, int missionId) {
    const State state = Load(playerId, missionId);
    // Exists has to come first, as it guards the lookup in All against an id from outside its
    // range.
    if (Exists(missionId) && !state.claimed && state.progress >= All[missionId].goal) {
        const Account paid = _accounts.Change(playerId, [&](Account& account) {
            // The mark is stored along with the payment, so a repeated claim fails the test above
            // and only gets the list.
            Store(playerId, missionId, {state.progress, true});
            account.money += All[missionId].reward;
        });
        _profiles.AnnounceMoney(paid, "mission");
    }
    Send(playerId);
}

Missions::State Missions::Load(int playerId, int missionId) {
    State state;
    _database.ForEach("SELECT progress, claimed FROM missions WHERE player = ? AND mission = ? AND day = ?",
                      {playerId, missionId, _clock.Today()},
                      [&](const Database::Row& row) { state = {row.Int(0), row.Int(1) != 0}; });
    return state;
}

void Missions::Store(int playerId, int missionId, State state) {
    // Replaces the earlier row only if the table has a unique key over player, mission and day.
    _database.Run("REPLACE INTO missions (player, mission, day, progress, claimed) VALUES (?, ?, ?, ?, ?)",
                  {playerId, missionId, _clock.Today(), state.progress, state.claimed ? 1 : 0});
}

} // namespace server
