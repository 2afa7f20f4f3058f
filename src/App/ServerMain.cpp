/*
 * Runs the local server as a program of its own. The command line and one or two settings files
 * fill a single Options value, and then the server either follows the real clock until a signal
 * arrives or, with --stepped, moves its clock only as lines on standard input ask. Both ways
 * announce the address first. Failures travel as exceptions to `main`, which prints them and picks
 * the exit code by how far the start had come.
 */
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "LocalServer/LocalServer.h"
#include "LocalServer/StepControl.h"
#include "Platform/Base/CommandLine.h"
#include "Platform/Base/Files.h"

namespace {

// Exit codes; 0 stands for a normal end and for a request for help.
constexpr int CannotStart = 1;
constexpr int BadUsage = 2;

/// Takes the two values that the server shares with the client from one of the client's settings files.
void ReadSettings(const std::filesystem::path& file, server::Options& options) {
    const std::optional<std::string> text = engine::Files::Read(file);
    // With exceptions turned off, malformed text gives a value that is not an object, and so does
    // a file that could not be read. One check catches both, and `text` tells them apart for the
    // message.
    const auto settings = nlohmann::json::parse(text.value_or(""), nullptr, false);
    if (!settings.is_object()) {
        throw std::runtime_error(fmt::format("{} {}", file.string(), text ? "is not a JSON object" : "cannot be read"));
    }
    const auto read = [&](const char* name, std::string& value) {
        // The value held so far is the default, so a later file may leave a setting out and keep
        // the earlier one. A setting that is present must be a text that is not empty: a number or
        // null throws.
        const nlohmann::json setting = settings.value(name, nlohmann::json(value));
        const auto* given = setting.get_ptr<const std::string*>();
        if (!given || given->empty()) {
            throw std::runtime_error(fmt::format("{}: \"{}\" must be a text", file.string(), name));
        }
        value = *given;
    };
    read("sharedKey", options.sharedKey);
    read("payloadMarker", options.payloadMarker);
}

/// Nothing when the user only asked for help.
std::optional<server::Options> ReadOptions(int argc, char** argv) {
    server::Options options;
    // Beside the game's own folder, whose built-in server keeps other accounts.
    std::string dataDirectory = engine::Files::DefaultDataDirectory().parent_path() / "gin-rummy-server";
    std::string overlay;
    CLI::App app("The local server of Corvane Gin Rummy. Point clients at it with --api.",
                 engine::CommandLine::ProgramName(argv[0]));
    // The help text is put together before parsing, so it shows the default directory and not the
    // one given.
    app.add_option("--data-dir", dataDirectory, "Where accounts and chips are kept; by default " + dataDirectory)
        ->type_name("DIR");
    app.add_option("--config", overlay, "Settings laid over config/client.json")->type_name("FILE");
    app.add_option("--http-port", options.httpPort, "The API's port; 0 takes the last start's again, or a free one")
        ->check(CLI::Range(0, 65535).description(""))
        ->type_name("PORT");
    app.add_option("--seed", options.seed, "Makes the deals repeatable")
        ->check(engine::CommandLine::WholeNumber)
        ->type_name("N");
    app.add_flag("--ban", options.banned, "Refuses every sign-in as that of a banned account");
    app.add_flag_function(
        "--offer-update", [&options](std::int64_t) { options.newestVersion = server::NewerThanAnyVersion; },
        "Names a newer client version at each sign-in, so that the client offers to update");
    app.add_flag("--stepped", options.stepped,
                 "Keeps time still but for the steps asked for on standard input, for tests that step their clients");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        // Prints the help. Other parse errors are not caught here; they reach `main` and end with
        // BadUsage.
        app.exit(help);
        return std::nullopt;
    }
    options.dataDirectory = dataDirectory;
    // The order matters: the overlay is read second, so its values replace those of the base file.
    ReadSettings(engine::Files::RootDirectory() / "config/client.json", options);
    if (!overlay.empty()) {
        ReadSettings(overlay, options);
    }
    return options;
}

void Announce(const server::LocalServer& server) {
    fmt::print("listening {}\n", server.ApiUrl());
    fmt::print("Start each player's game with --api {} and a --data-dir of its own.\n", server.ApiUrl());
    // Standard output to a pipe is buffered in full, so without the flush a program waiting for
    // the address would not see it.
    std::fflush(stdout);
}

/// Answers each line of standard input, until it ends.
void ServeStepped(server::Options options) {
    // The step control counts whole milliseconds since the epoch, so the start is rounded down to
    // one.
    const auto start = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    // Declared before the server, whose clock refers to it, so that it outlives the server.
    server::StepControl control(start.time_since_epoch().count());
    options.clock = [&control] { return control.Now(); };
    server::LocalServer server(std::move(options));
    Announce(server);
    for (std::string line; std::getline(std::cin, line);) {
        const std::string answer = control.Answer(server, line);
        // Errors go to standard error as well; the answer below is printed in either case, so the
        // caller can read one for each line sent.
        if (answer.starts_with("error")) {
            fmt::print(stderr, "gin-rummy-server: {}\n", answer);
        }
        fmt::print("{}\n", answer);
        std::fflush(stdout);
    }
}

void ServeUntilSignalled(server::Options options) {
    // Blocked before any thread starts, so that they reach nobody but the wait below.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Threads inherit the mask of the thread that starts them, so this must come before the server
    // is built. Otherwise a signal could be delivered to one of its threads and end the process at
    // once.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const server::LocalServer server(std::move(options));
    Announce(server);
    int received = 0;
    // Returning from the wait leaves the scope in the ordinary way, so the server's destructor
    // runs before the program ends.
    sigwait(&signals, &received);
}

} // namespace

int main(int argc, char** argv) {
    // Holds the exit code for an exception thrown at this stage. Until the options are read, which
    // includes the settings files, that is BadUsage; afterwards it is CannotStart, also for an
    // error while serving.
    int failure = BadUsage;
    try {
        if (std::optional<server::Options> options = ReadOptions(argc, argv)) {
            failure = CannotStart;
            if (options->stepped) {
                ServeStepped(std::move(*options));
            } else {
                ServeUntilSignalled(std::move(*options));
            }
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "gin-rummy-server: {}\n", error.what());
        return failure;
    }
}
