#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "App/Driver/Driver.h"
#include "App/Driver/Inspection.h"
#include "Game/Prelude.h"
#include "LocalServer/TestControls.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

/// A dialog that one control opens, and the control that closes it again.
struct Doorway {
    std::string_view opener;
    std::string dialog;
    std::string_view closer = "CloseButton";
};

/// Plays the real client against its own server, by pointer. A step that cannot be taken ends the test with a picture
/// in words of where the game stands, and so does any error in the log that the test has not allowed.
class Journey : public ::testing::Test {
protected:
    /// Game seconds that a wait lasts unless told otherwise.
    static constexpr double Patience = 20;

    Journey();
    void TearDown() override;

    // Change these before the launch.

    ClientOptions options;
    DriverSetup setup;
    /// The JSON of a settings overlay. The default asks for no start-up prompt and no tutorial.
    std::string settings;

    /// Starts the client. A process can do that once; see `InEarlierRun`.
    void Launch();
    /// Launches unless that has been done, and goes through the login, as a guest if asked, to an idle lobby.
    void SignIn();
    /// Goes through the login as a guest, up to the lobby's first frame, which may be busy with its prompts.
    void ReachLobby();
    /// Runs `play`, which launches the client, in a process of its own on the same data directory, and quits it.
    /// Call it before this process's own launch.
    void InEarlierRun(const std::function<void()>& play);
    /// Goes from the lobby to a table, gains the experience of that level there, and comes back to the lobby, whose
    /// level-up dialog opens.
    void GainLevelAtATable(int level);
    /// In the open avatar picker, scrolls down to an avatar that is for sale and taps it.
    void TapAvatarOnSale();
    /// Inside an earlier run: ends it as `kill -9` would.
    [[noreturn]] void Crash();
    /// Taps whatever stands between a guest and the lobby, as far as it can be reached now.
    void TapThroughLogin();
    /// Makes the time bonus due and opens its dialog from the lobby.
    void OpenDueTimeBonus();

    Driver& Game() const;
    server::TestControls& Server() const;
    int PlayerId() const { return Server().LastPlayerId(); }

    // Acting. Names are those of nodes, or the ends of their paths.

    void Step(double seconds) { Game().Step(seconds); }
    /// Waits until the pointer can reach the node, and taps it.
    void Tap(std::string_view name);
    /// The same for the node of that index among those of that name, in the order of the tree.
    void TapNth(std::string_view name, int index);
    /// Presses, moves in a straight line and releases. Points are in screen units.
    void Drag(Vec2 from, Vec2 to, double seconds = 0.2);
    /// Presses a key, "Escape" or "Shift+Left", and lets a second pass.
    void Press(std::string_view key);
    /// Holds a key down that long, with the repeats that a desktop sends, and lets a second pass.
    void Hold(std::string_view key, double seconds);
    /// Taps the field and replaces its text.
    void Fill(std::string_view field, std::string text);
    /// Opens the dialog by its control, looks at it with `whileOpen` for a second, and closes it again.
    void PassThrough(const Doorway& doorway, const std::function<void()>& whileOpen = {});
    void Screenshot(const std::filesystem::path& file) { Game().Screenshot(file); }

    // Waiting.

    void WaitUntil(std::string_view what, const std::function<bool()>& condition, double seconds = Patience);
    void WaitForScene(std::string_view scene, double seconds = Patience);
    void WaitForState(std::string_view state, double seconds = Patience);
    /// Until exactly these dialogs are open, by class and in this order.
    void WaitForDialogs(const std::vector<std::string>& dialogs, double seconds = Patience);
    /// Until a visible label holds that text.
    void WaitForText(std::string_view text, double seconds = Patience);
    /// Until the pointer can reach the node. Returns where.
    Vec2 WaitForPressPoint(std::string_view name, double seconds = Patience);
    /// Until the table opens and the server seats the player at that table, or opposite that player.
    void WaitToSitAt(int tableId);
    void WaitToSitWith(int opponentId);

    // Looking.

    static std::string State() { return inspect::StateName(); }
    static std::vector<std::string> Dialogs() { return inspect::DialogNames(); }
    static bool IsVisible(std::string_view name);
    static bool CanTap(std::string_view name);
    /// The first active node of that name, a visible one if there is one.
    static Node& NodeNamed(std::string_view name);
    /// The first text on or below that node.
    static std::string TextOf(std::string_view name);
    static std::vector<std::string> VisibleTexts();
    static bool Shows(std::string_view text);

    /// Errors in the log that hold this text are expected.
    void AllowError(std::string text) { _allowedErrors.push_back(std::move(text)); }
    /// Ends the test with the reason and a picture in words of where the game stands.
    [[noreturn]] static void GiveUp(std::string_view why);

    LogCapture log;

private:
    void CheckLog();
    void WaitToSit(std::string_view what, const std::function<bool(const server::TableView&)>& where);

    TempDirectory _folder;
    std::vector<std::string> _allowedErrors;
    std::unique_ptr<Driver> _driver;
};
