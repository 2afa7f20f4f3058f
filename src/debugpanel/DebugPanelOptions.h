#pragma once

#include <functional>
#include <string>
#include <vector>

/// The game's rows and buttons in the debug panel: the analytics user properties and the current server, and buttons
/// that switch the server, sign out, start a game against a bot and clear the local data; with the game's own server,
/// also buttons that make it refuse the next sign-ins as banned or offer an update. Nothing else calls them.
class DebugPanelOptions {
public:
    static constexpr const char* NoCompanion = "Not Found BrinSr Instance.";

    /// A read-only row when `read` is set, a button otherwise. The category may be empty.
    struct Member {
        std::string name;
        std::string category;
        std::function<std::string()> read;
        std::function<void()> press;
    };
    /// In the order in which the panel shows them.
    std::vector<Member> Members();

    /// Empty until the analytics service has started.
    std::string UserProperties() const;
    void ShowMediationDebugger();
    /// "Test" or "Production".
    std::string CurrentServer();
    void TestServer();
    void Production();
    /// Signs out to the login's panel. Unlike the lobby's sign-out this keeps the social account signed in and the
    /// player's last acknowledged money and level.
    void Logout();
    /// From the lobby only: covers it and asks for a table against a bot.
    void PlayWithBot();
    /// Every stored key goes. The running game keeps its settings in memory and stores them again later.
    void ClearData();
    /// What the game's own server does to the next sign-in: "None", "Banned", "Update offered" or both. The two
    /// buttons below it turn each on or off, and restart the login so that a person signs in and meets it.
    std::string SignInFaults() const;
    void ToggleBan();
    void ToggleUpdate();

private:
    static bool Banning();
    static bool Offering();

    std::string _currentServer;
};
