#include "support/VirtualDisplay.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <utility>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr const char* ScreenSize = "1600x1000x24";
constexpr int ConnectionAttempts = 150;

bool Installed(const char* program) {
    return std::system(fmt::format("command -v {} >/dev/null 2>&1", program).c_str()) == 0;
}

void End(int process) {
    if (process > 0) {
        ::kill(process, SIGTERM);
        ::waitpid(process, nullptr, 0);
    }
}

} // namespace

bool VirtualDisplay::Available() {
    return Installed("Xvfb") && Installed("xdotool");
}

VirtualDisplay::VirtualDisplay(const std::filesystem::path& log) {
    int channel[2];
    if (::pipe(channel) != 0) {
        throw std::runtime_error("No pipe for the display's number");
    }
    _server = ::fork();
    if (_server == 0) {
        ::close(channel[0]);
        const int output = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(output, STDOUT_FILENO);
        ::dup2(output, STDERR_FILENO);
        const std::string fd = std::to_string(channel[1]);
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", ScreenSize, "-nolisten", "tcp", nullptr);
        ::_exit(127);
    }
    ::close(channel[1]);
    char number[16] = {};
    const ssize_t read = ::read(channel[0], number, sizeof(number) - 1);
    ::close(channel[0]);
    if (read <= 0) {
        End(std::exchange(_server, 0));
        throw std::runtime_error("Xvfb did not start; see " + log.string());
    }
    _name = ":" + std::to_string(std::atoi(number));
    for (int attempt = 0; attempt < ConnectionAttempts && !_connection; ++attempt) {
        _connection = XOpenDisplay(_name.c_str());
        if (!_connection) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    if (!_connection) {
        End(std::exchange(_server, 0));
        throw std::runtime_error(fmt::format("Cannot connect to {}; see {}", _name, log.string()));
    }
}

VirtualDisplay::~VirtualDisplay() {
    for (const int program : _programs) {
        End(program);
    }
    if (_connection) {
        XCloseDisplay(_connection);
    }
    End(_server);
}

void VirtualDisplay::Start(const std::vector<std::string>& command, const std::filesystem::path& log) {
    const int child = ::fork();
    if (child == 0) {
        const int output = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(output, STDOUT_FILENO);
        ::dup2(output, STDERR_FILENO);
        ::setenv("DISPLAY", _name.c_str(), 1);
        ::unsetenv("WAYLAND_DISPLAY");
        ::unsetenv("SDL_VIDEODRIVER");
        std::vector<char*> arguments;
        for (const std::string& argument : command) {
            arguments.push_back(const_cast<char*>(argument.c_str()));
        }
        arguments.push_back(nullptr);
        ::execv(arguments[0], arguments.data());
        ::_exit(127);
    }
    _programs.push_back(child);
}

std::string VirtualDisplay::Xdotool(const std::string& arguments) const {
    const std::string command = fmt::format("DISPLAY={} xdotool {} 2>&1", _name, arguments);
    std::FILE* pipe = ::popen(command.c_str(), "r");
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof(buffer), pipe)) {
        output += buffer;
    }
    if (::pclose(pipe) != 0) {
        throw std::runtime_error(fmt::format("xdotool {} failed: {}", arguments, output));
    }
    return output;
}

engine::Bitmap VirtualDisplay::Grab(unsigned long window) const {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(_connection, window, &attributes)) {
        return {};
    }
    XImage* image = XGetImage(_connection, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image) {
        return {};
    }
    engine::Bitmap bitmap{attributes.width, attributes.height, {}};
    bitmap.pixels.reserve(static_cast<size_t>(bitmap.width * bitmap.height * 4));
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            for (const int shift : {16, 8, 0}) {
                bitmap.pixels.push_back(static_cast<uint8_t>((pixel >> shift) & 0xff));
            }
            bitmap.pixels.push_back(0xff);
        }
    }
    XDestroyImage(image);
    return bitmap;
}
