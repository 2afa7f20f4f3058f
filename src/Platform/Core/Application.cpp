/*
 * Holds the program-wide settings, data directory and quit flag, and forwards pause, focus and
 * quit notices to `Lifecycle`.
 */
#include "Platform/Core/Application.h"

#include "Platform/Core/Lifecycle.h"

namespace engine::Application {
namespace {

Settings settings;
std::filesystem::path dataDirectory;
bool quitRequested = false;

} // namespace

Settings& CurrentSettings() {
    return settings;
}

const std::filesystem::path& DataDirectory() {
    return dataDirectory;
}

void SetDataDirectory(std::filesystem::path directory) {
    dataDirectory = std::move(directory);
}

void Quit() {
    // Only raises a flag: the frame in progress runs on, and whoever runs the frames reads it
    // through `QuitRequested`.
    quitRequested = true;
}

bool QuitRequested() {
    return quitRequested;
}

void NotifyPause(bool paused) {
    Lifecycle::NotifyPause(paused);
}

void NotifyFocus(bool focused) {
    Lifecycle::NotifyFocus(focused);
}

void NotifyQuit() {
    Lifecycle::NotifyQuit();
}

} // namespace engine::Application
