#pragma once

#include <optional>
#include <string_view>

#include "Corvane/Model/Friends.h"
#include "Corvane/Model/Player.h"

/// The recent opponents of everyone who plays on this device, newest first. Saved at every change.
class LastPlayed {
public:
    static constexpr std::string_view LastPlayedStorageKey = "__lastplayed__";

    static const KW::Friends::FriendList& List();

    /// An opponent who is listed already moves to the front, with the time of this game.
    static void Add(const std::optional<KW::Player>& player);
    /// Takes the relation in the server's form, as `Friend::SetRelation` does.
    static void UpdateStatusById(int id, KW::Relation relation);

    /// A damaged list loads as an empty one.
    static void Load();
    static void Save();

private:
    static std::shared_ptr<KW::Friends::Friend> Find(int id);

    static inline KW::Friends::FriendList _list;
    static inline bool _loaded = false;
};
