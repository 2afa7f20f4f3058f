#pragma once

#include "LocalServer/Economy/Bonuses.h"
#include "LocalServer/Economy/Ledger.h"
#include "LocalServer/Economy/Missions.h"
#include "LocalServer/Economy/Profiles.h"
#include "LocalServer/Economy/Shop.h"
#include "LocalServer/Levers.h"
#include "LocalServer/LocalServer.h"
#include "LocalServer/Realtime/Floor.h"
#include "LocalServer/Realtime/Sessions.h"
#include "LocalServer/Realtime/SocketHub.h"
#include "LocalServer/Social/Friends.h"
#include "LocalServer/Social/HousePlayers.h"
#include "LocalServer/Social/Mail.h"
#include "LocalServer/Storage/Database.h"
#include "LocalServer/Storage/KeptPorts.h"
#include "LocalServer/Storage/KeptTables.h"
#include "LocalServer/Web/HttpGate.h"

namespace server {

/// The server's parts, wired to each other. One thread at a time touches them.
/// Only the three ways in know the whole: the realtime gateway, the HTTP API and the test controls.
struct World {
    explicit World(Options settings);

    Options options;
    Levers levers;
    Clock clock;
    Random random;
    Database database;
    KeptPorts ports{database};
    SocketHub sockets{ports.Of(KeptPorts::Realtime)};

    HttpGate httpGate{clock};
    Accounts accounts{database};
    KeptTables keptTables{database};
    Sessions sessions{database, sockets, levers};
    Profiles profiles{clock, accounts, sessions};
    Bonuses bonuses{clock, accounts, sessions, profiles};
    Missions missions{clock, database, accounts, sessions, profiles};
    Shop shop{clock, database, accounts, sessions, profiles, missions};
    Ledger ledger{clock, database, accounts, profiles, bonuses, missions};
    Friends friends{clock, database, accounts, sessions, profiles};
    Mail mail{clock, database, friends};
    Floor floor{{clock, random, sessions, profiles, ledger, levers}, accounts, friends, keptTables};
    HousePlayers house{clock, accounts, sessions, friends, floor};
};

} // namespace server
