/*
 * Plays the game in a window: client, window and audio device are built in that order, and the
 * client is started before the window runs and stopped after it returns.
 */
#include <optional>

#include "App/Client/Client.h"
#include "App/Client/GameLog.h"
#include "Platform/Audio/AudioDevice.h"
#include "Platform/Services/StandIns/StandIns.h"
#include "Platform/Window/Window.h"
#include "debugpanel/DebugPanel.h"

namespace {

constexpr const char* Title = "Corvane Gin Rummy";

void Play(const ClientOptions& options) {
    const GameLog log(options);
    Client client(options);
    engine::Window window({Title, engine::Sprite::Load("ui/emblem"), options.size});
    const engine::AudioDevice speakers;
    engine::StandIns::Get().links.browser = "xdg-open";
    // Declared after the window it is given, so it is destroyed before it.
    std::optional<DebugPanel> panel;
    if (options.debug) {
        panel.emplace(window);
    }
    client.Start();
    window.Run();
    client.Stop();
}

} // namespace

int main(int argc, char** argv) {
    return RunProgram(Title, argc, argv, Play);
}
