/*
 * Keeps the recent opponents in memory and, as JSON text, in the device's preferences. The list is
 * read on first use: `Find` goes through `List`, and so `Add` and `UpdateStatusById` work on the
 * stored entries and not on an empty list.
 */
#include "Corvane/Model/LastPlayed.h"

#include <algorithm>
#include <utility>

#include "Corvane/Corvane.h"
#include "Corvane/Model/DateTime.h"
#include "Platform/Base/Log.h"
#include "Platform/Data/Preferences.h"

using namespace KW;

const Friends::FriendList& LastPlayed::List() {
    if (!_loaded) {
        Load();
    }
    return _list;
}

std::shared_ptr<Friends::Friend> LastPlayed::Find(int id) {
    const auto listed = std::ranges::find(List(), id, &Friends::Friend::Id);
    return listed == _list.end() ? nullptr : *listed;
}

void LastPlayed::Add(const std::optional<Player>& player) {
    const int limit = Corvane::Configuration().lastPlayedStoreLimit;
    if (!player || limit < 1) {
        return;
    }
    if (const auto listed = Find(player->Id)) {
        // Played again: the newest game is the one to tell of, and the opponent leads the list.
        listed->StoredLastPlayed = DateTime::Now().ToInvariantText();
        // `listed` is a pointer of its own, so the record survives being erased and can go back in
        // at the front.
        std::erase(_list, listed);
        _list.insert(_list.begin(), listed);
        Save();
        return;
    }
    auto entry = std::make_shared<Friends::Friend>();
    entry->Id = player->Id;
    entry->Nick = player->Nick;
    entry->AvatarId = player->AvatarId;
    entry->SetRelation(Relation::None);
    entry->WinCount = 1;
    entry->StoredLastPlayed = DateTime::Now().ToInvariantText();

    // With a limit of 20 and 20 entries, the oldest makes room and the count stays 20. Only one is
    // dropped, so a list already longer than the limit keeps its length.
    if (std::cmp_greater_equal(_list.size(), limit)) {
        _list.pop_back();
    }
    _list.insert(_list.begin(), std::move(entry));
    Save();
}

void LastPlayed::UpdateStatusById(int id, Relation relation) {
    if (const auto entry = Find(id)) {
        entry->SetRelation(relation);
        Save();
    }
}

void LastPlayed::Load() {
    // Set before the text is read, so that damaged text is not parsed again at each call of
    // `List`.
    _loaded = true;
    _list.clear();
    const std::string stored = Preferences::GetString(LastPlayedStorageKey);
    if (stored.empty()) {
        return;
    }
    try {
        _list = FromJsonText<Friends::FriendList>(stored);
    } catch (const JsonError& error) {
        Log::Warning("The list of recent opponents is damaged: {}", error.what());
    }
}

void LastPlayed::Save() {
    // Goes through `List`, so a save before the first load writes back what was stored and not an
    // empty list.
    Preferences::SetString(LastPlayedStorageKey, ToJsonText(List()));
    Preferences::Save();
}
