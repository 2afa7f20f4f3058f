#pragma once

#include <filesystem>

/// The running program as the game sees it.
namespace engine::Application {

/// What the game asks of whoever runs the frames.
struct Settings {
    /// 0 or less: as fast as the display.
    int targetFrameRate = 60;
    bool verticalSync = true;
    bool runInBackground = true;
    bool multiTouch = false;
    bool screenMaySleep = true;
};
Settings& CurrentSettings();

/// Where preferences, caches and logs of events are kept.
const std::filesystem::path& DataDirectory();
void SetDataDirectory(std::filesystem::path directory);

/// Asks the program to end after this frame.
void Quit();
bool QuitRequested();

// For whoever runs the frames: these call the hooks of the same name on every running component.
void NotifyPause(bool paused);
void NotifyFocus(bool focused);
void NotifyQuit();

} // namespace engine::Application
