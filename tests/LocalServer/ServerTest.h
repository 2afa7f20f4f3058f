/*
 * Lets tests drive a whole server by hand: its clock is a field that only moves when a test calls
 * Wait, and two scripted clients stand in for the players. A test acts through a client, then
 * reads the replies as one line of words from Heard. Because that empties the inbox, each call
 * covers what came since the last.
 */
#pragma once

#include <gmock/gmock.h>

#include "LocalServer/Clock.h"
#include "LocalServer/TestControls.h"
#include "support/ScriptedClient.h"
#include "support/TempDirectory.h"

namespace server {

/// A stepped server with one player, Ann, in its lobby.
class ServerTest : public testing::Test {
protected:
    static constexpr std::int64_t StartingChips = 5'000;

    ServerTest() { ann.Join(); }

    Options MakeOptions(const std::string& folder) {
        return {
            .dataDirectory = directory / folder,
            .sharedKey = ScriptedClient::Setting("sharedKey"),
            .payloadMarker = ScriptedClient::Setting("payloadMarker"),
            .seed = 1,
            .clock = [this] { return now; },
            .stepped = true,
        };
    }

    // The clock jumps in one step and the server is polled once, so whatever fell due in between
    // is handled by that single Poll.
    void Wait(Millis time) {
        now += time;
        server.Poll();
    }

    /// One word for each message in the inbox, which is emptied: an action's or error's number, or a telling key.
    static std::string Heard(ScriptedClient& client) {
        client.Sync();
        std::string words;
        for (const Dynamic& message : std::exchange(client.inbox, {})) {
            words += (words.empty() ? "" : " ") + WordFor(message);
        }
        return words;
    }

    // The order of these fields matters: the server needs the folder and the time, and the clients
    // need the server.
    TempDirectory directory;
    /// Ten o'clock, UTC.
    Millis now = 20'000 * Day + 10 * Hour;
    LocalServer server{MakeOptions("data")};
    TestControls& controls = server.Controls();
    ScriptedClient ann{server, "ann"};
    ScriptedClient bob{server, "bob"};

private:
    static std::string WordFor(const Dynamic& message) {
        if (message.ContainsKey("action")) {
            return message["action"].ToString();
        }
        if (message["c"] == Command::Error) {
            return "error" + message["n"].ToString();
        }
        if (message["reason"] == "gameback") {
            return "gameback";
        }
        // The first key found names the message, so a message with both a table and a seat counts
        // as "table".
        for (const char* key : {"table", "seat", "player", "list", "l", "bonusinfo", "event", "TYPE", "chat", "gift"}) {
            if (message.ContainsKey(key)) {
                return key == std::string("l") ? "lobby" : key;
            }
        }
        return "c" + message["c"].ToString();
    }
};

} // namespace server
