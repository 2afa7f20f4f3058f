#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Graphics/Bitmap.h"

/// A display of its own for a real window, and the programs that work it: `Xvfb` and `xdotool`.
class VirtualDisplay {
public:
    /// Whether both programs are installed.
    static bool Available();

    /// Starts the display, its server's output going to `log`, and connects to it. A server that fails is replaced
    /// once by a fresh one. Throws `std::runtime_error`, saying what went wrong, when the display does not come up.
    explicit VirtualDisplay(const std::filesystem::path& log);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// ":N", for `DISPLAY`.
    const std::string& Name() const { return _name; }

    /// Starts a program on the display, its output going to `log`. It is ended with SIGTERM, and then waited for,
    /// when the display ends.
    void Start(const std::vector<std::string>& command, const std::filesystem::path& log);
    /// Runs xdotool with these arguments and returns what it printed; throws when it fails.
    std::string Xdotool(const std::string& arguments) const;

    /// The window's content as it is on the display now.
    engine::Bitmap Grab(unsigned long window) const;

private:
    /// Nothing when the display is up, else what went wrong. `fresh` starts the log anew.
    std::string StartServer(const std::filesystem::path& log, bool fresh);

    int _server = 0;
    std::vector<int> _programs;
    std::string _name;
    struct _XDisplay* _connection = nullptr;
};
