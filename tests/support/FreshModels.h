#pragma once

#include "Corvane/Model/Bonus.h"
#include "Corvane/Model/Friends.h"
#include "Corvane/Model/Lobbies.h"
#include "Corvane/Model/Me.h"
#include "Corvane/SocialNetwork.h"

/// The framework's models, and the presence last published, live as long as the process: a test that shares it with
/// others starts them over.
struct FreshModels {
    FreshModels() {
        using namespace KW;
        Me::Player = {};
        Lobbies::List.clear();
        Lobbies::CurrentLobbyId.reset();
        Lobbies::CurrentLobbyTableList.clear();
        Lobbies::TableListLobbyId.clear();
        Lobbies::CurrentLobbyEligibleTableList.clear();
        Friends::SetList({});
        Friends::BlockedFriends.clear();
        Bonus::BonusMap.clear();
        SocialNetwork::Instance = {};
    }
};
