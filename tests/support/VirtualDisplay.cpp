/*
 * Runs an Xvfb server as a child process, connects to it through Xlib, and starts, drives and
 * photographs programs on it. The server picks its own display number and reports it through a
 * pipe; that number becomes the name which the Xlib connection, the started programs and xdotool
 * use. Process ids are kept until the destructor ends them, and an id of 0 stands for no server.
 */
#include "support/VirtualDisplay.h"

#include <charconv>
#include <chrono>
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
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Width, height and depth. `Grab` relies on the depth of 24, as it reads three colours of 8 bits
// from a pixel.
constexpr const char* ScreenSize = "1600x1000x24";
/// In seconds of the wall clock, for a server that starts on a machine under heavy load.
constexpr auto ServerPatience = std::chrono::seconds(30);
constexpr auto PollInterval = std::chrono::milliseconds(100);
/// A server that fails is replaced once by a fresh one, which picks its own display.
constexpr int ServerStarts = 2;

// The name goes into a shell command unquoted, so it must be a plain program name. `command -v` is
// built into the shell, hence `std::system`.
bool Installed(const char* program) {
    return std::system(fmt::format("command -v {} >/dev/null 2>&1", program).c_str()) == 0;
}

// Blocks until the process is gone, which also reaps it. The check matters: `kill` with 0 would
// signal the caller's whole process group, and with -1 every process it may signal.
void End(int process) {
    if (process > 0) {
        ::kill(process, SIGTERM);
        ::waitpid(process, nullptr, 0);
    }
}

// `status` is what `waitpid` filled in. The exit status has a meaning only if no signal ended the
// process, so that is asked first.
std::string ExitText(int status) {
    return WIFSIGNALED(status) ? fmt::format("was killed by signal {}", WTERMSIG(status))
                               : fmt::format("exited with status {}", WEXITSTATUS(status));
}

/// The display number that the server writes, once it listens, as decimal digits and a line break.
std::optional<int> ReadDisplayNumber(int channel, Clock::time_point deadline) {
    // The digits and the line break may arrive in several reads, so they are gathered here until
    // the break is seen.
    std::string text;
    while (!text.ends_with('\n')) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd waiting{.fd = channel, .events = POLLIN, .revents = 0};
        // The time left is worked out anew in each round, and tested before the call because
        // `poll` takes a negative timeout as no limit.
        if (left.count() <= 0 || ::poll(&waiting, 1, static_cast<int>(left.count())) <= 0) {
            return std::nullopt;
        }
        char buffer[16];
        const ssize_t count = ::read(channel, buffer, sizeof(buffer));
        // A count of 0 is the end of the pipe: the server closed its end without finishing the
        // number.
        if (count <= 0) {
            return std::nullopt;
        }
        text.append(buffer, static_cast<std::size_t>(count));
    }
    int number = -1;
    // The last character, the line break, is left out. "42\n" has three characters, of which two
    // are parsed; "4x\n" stops after the 4 and is refused, as is a lone line break.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size() - 1, number);
    return error == std::errc() && end == text.data() + text.size() - 1 ? std::optional(number) : std::nullopt;
}

} // namespace

bool VirtualDisplay::Available() {
    return Installed("Xvfb") && Installed("xdotool");
}

// The first start truncates the log and the second appends, so the output of the failed server
// stays readable. A constructor that throws gets no destructor call, which is why `StartServer`
// must end its server itself before it reports a problem.
VirtualDisplay::VirtualDisplay(const std::filesystem::path& log) {
    std::string problem;
    for (int start = 1; start <= ServerStarts; ++start) {
        problem = StartServer(log, start == 1);
        if (problem.empty()) {
            return;
        }
        std::fprintf(stderr, "The virtual display failed: %s%s\n", problem.c_str(),
                     start < ServerStarts ? "; starting a fresh one" : "");
    }
    throw std::runtime_error(fmt::format("{}; see {}", problem, log.string()));
}

std::string VirtualDisplay::StartServer(const std::filesystem::path& log, bool fresh) {
    int channel[2];
    // Both ends close on exec, so a program started meanwhile by another thread does not inherit
    // the writing end and hold the pipe open. The child lifts this for its own copy of that end.
    if (::pipe2(channel, O_CLOEXEC) != 0) {
        return "no pipe for the display's number";
    }
    // Nothing is made after the fork: another thread may hold the allocator's lock.
    const std::string fd = std::to_string(channel[1]);
    const int logFlags = O_WRONLY | O_CREAT | (fresh ? O_TRUNC : O_APPEND);
    const int server = ::fork();
    if (server == 0) {
        // Only the server keeps the pipe's writing end, so that it closes when the server ends.
        ::fcntl(channel[1], F_SETFD, 0);
        const int output = ::open(log.c_str(), logFlags, 0600);
        ::dup2(output, STDOUT_FILENO);
        ::dup2(output, STDERR_FILENO);
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", ScreenSize, "-nolisten", "tcp", nullptr);
        ::_exit(127);
    }
    ::close(channel[1]);
    if (server < 0) {
        ::close(channel[0]);
        return "cannot start Xvfb";
    }
    _server = server;
    // One deadline covers both the wait for the number and the attempts to connect.
    const Clock::time_point deadline = Clock::now() + ServerPatience;
    const std::optional<int> number = ReadDisplayNumber(channel[0], deadline);
    ::close(channel[0]);
    if (!number) {
        // Zeroing `_server` keeps a later `End` from signalling an id that the system may have
        // given to another process.
        End(std::exchange(_server, 0));
        return "Xvfb did not say which display it took";
    }
    _name = ":" + std::to_string(*number);

    // The server says its number once it listens, but it may still fail, or be ended by someone else, before it
    // takes a connection; and then the number may already belong to another server.
    while (true) {
        int status = 0;
        // `WNOHANG` returns 0 at once while the server runs. When it returns the id, the child is
        // already reaped, so the id is dropped without calling `End`.
        if (::waitpid(_server, &status, WNOHANG) == _server) {
            _server = 0;
            if (_connection) {
                XCloseDisplay(std::exchange(_connection, nullptr));
            }
            return fmt::format("Xvfb on {} {} before it took a connection", _name, ExitText(status));
        }
        // A connection made in the previous round counts only now, after the check above has found
        // our own server still running.
        if (_connection) {
            return {};
        }
        if (Clock::now() > deadline) {
            End(std::exchange(_server, 0));
            return fmt::format("cannot connect to {} within {} s, although its Xvfb runs", _name,
                               ServerPatience.count());
        }
        _connection = XOpenDisplay(_name.c_str());
        // Only a failed attempt pauses; a successful one goes straight back to the check of the
        // server.
        if (!_connection) {
            std::this_thread::sleep_for(PollInterval);
        }
    }
}

// The order matters: the programs need the display, and the connection is closed while its server
// is still there to answer.
VirtualDisplay::~VirtualDisplay() {
    for (const int program : _programs) {
        End(program);
    }
    if (_connection) {
        XCloseDisplay(_connection);
    }
    End(_server);
}

// `command` must not be empty, and its first entry is a path, as `execv` does not search `PATH`.
// The child drops the Wayland and SDL driver settings it inherited, so that they do not steer the
// program away from this display.
void VirtualDisplay::Start(const std::vector<std::string>& command, const std::filesystem::path& log) {
    const int child = ::fork();
    if (child == 0) {
        const int output = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(output, STDOUT_FILENO);
        ::dup2(output, STDERR_FILENO);
        ::setenv("DISPLAY", _name.c_str(), 1);
        ::unsetenv("WAYLAND_DISPLAY");
        ::unsetenv("SDL_VIDEODRIVER");
        // These point into the strings of `command`, which outlive the call to `execv`.
        std::vector<char*> arguments;
        for (const std::string& argument : command) {
            arguments.push_back(const_cast<char*>(argument.c_str()));
        }
        // `execv` finds the end of the list by this null pointer.
        arguments.push_back(nullptr);
        ::execv(arguments[0], arguments.data());
        ::_exit(127);
    }
    _programs.push_back(child);
}

// The arguments pass through a shell, so the caller quotes whatever the shell would interpret.
// Error output is merged into the result, which lets the exception say why xdotool failed.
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

// Gives an empty bitmap when the window's attributes or its image cannot be had.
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
            // Red, green and blue from the high bits down: a pixel of 0x336699 gives the bytes 33,
            // 66, 99 and then ff.
            for (const int shift : {16, 8, 0}) {
                bitmap.pixels.push_back(static_cast<uint8_t>((pixel >> shift) & 0xff));
            }
            // A pixel of this depth carries no alpha, so it is set to opaque.
            bitmap.pixels.push_back(0xff);
        }
    }
    XDestroyImage(image);
    return bitmap;
}
