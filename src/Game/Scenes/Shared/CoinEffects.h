#pragma once

#include "Game/Scripts/CoinAnimation/MissionCoinAnimation.h"
#include "Game/Scripts/CoinAnimation/MissionTableCoinAnimation.h"
#include "Game/Scripts/CoinAnimation/PiggyCoinAnimation.h"
#include "Game/Scripts/CoinAnimation/PurchaseCoinAnimation.h"

// Each effect gets a canvas of its own under `parent`, above the dialogs.

/// The balance on the screen.
struct MoneyCounter {
    /// With a 64-bit variable.
    Locale& label;
    /// Where the coins land.
    Node& icon;
    /// Holds both. It is lifted above the dimmed screen while a chest is out.
    Node& plate;
};

PurchaseCoinAnimation& BuildPurchaseCoinAnimation(Node& parent, const MoneyCounter& counter);

/// Move the node of these two to where the coins appear.
MissionCoinAnimation& BuildMissionCoinAnimation(Node& parent, const MoneyCounter& counter);
MissionTableCoinAnimation& BuildMissionTableCoinAnimation(Node& parent);

/// From `piggy`, in the interface, to `seat`, in the world.
PiggyCoinAnimation& BuildPiggyCoinAnimation(Node& parent, Node& piggy, Node& seat, Camera& camera);
