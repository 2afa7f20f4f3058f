/*
 * Starts the server as a child process and drives it through pipes with a protocol of lines, one
 * answer to each question. Time passes in the server only when it is told to advance, so clients
 * and server move in step. `StepWith` does this for clients at the far ends of pipes, for which
 * `PipedServer` is the counterpart; `ServerProgramInStep` does it for a client in the same
 * process, and also lets the server be killed and started again.
 */
#include "support/SteppedProgram.h"

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Platform/Base/Files.h"
#include "Platform/Net/Socket.h"

namespace {

constexpr const char* MovedWord = "moved ";
constexpr const char* GoWord = "go";

std::pair<int, int> MakePipe() {
    int ends[2] = {-1, -1};
    // Kept from the programs that a test starts; `dup2` passes on the ends that one is meant to have.
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        throw std::runtime_error("Cannot make a pipe");
    }
    return {ends[0], ends[1]};
}

// The answer "traffic 1 120 64" means an open connection with 120 bytes received and 64 sent. An
// answer of another form counts as no such connection, whereas `RequestsIn` throws.
std::optional<server::SocketTraffic> TrafficIn(const std::string& answer) {
    int open = 0;
    unsigned long long received = 0;
    unsigned long long sent = 0;
    if (std::sscanf(answer.c_str(), "traffic %d %llu %llu", &open, &received, &sent) != 3) {
        return std::nullopt;
    }
    return server::SocketTraffic{.bytesReceived = received, .bytesSent = sent, .open = open != 0};
}

server::HttpTraffic RequestsIn(const std::string& answer) {
    unsigned long long received = 0;
    unsigned long long answered = 0;
    unsigned long long held = 0;
    if (std::sscanf(answer.c_str(), "requests %llu %llu %llu", &received, &answered, &held) != 3) {
        throw std::runtime_error("The server program's counts cannot be read: " + answer);
    }
    return {.received = received, .answered = answered, .held = held};
}

} // namespace

// The source is left with -1 for both ends, which `Close` passes over, so each descriptor is
// closed by one owner only.
LinePipe::LinePipe(LinePipe&& other) noexcept
    : _in(std::exchange(other._in, -1)), _out(std::exchange(other._out, -1)), _buffer(std::move(other._buffer)) {}

LinePipe& LinePipe::operator=(LinePipe&& other) noexcept {
    if (this != &other) {
        Close();
        _in = std::exchange(other._in, -1);
        _out = std::exchange(other._out, -1);
        _buffer = std::move(other._buffer);
    }
    return *this;
}

LinePipe::~LinePipe() {
    Close();
}

void LinePipe::Close() {
    for (int* end : {&_in, &_out}) {
        if (*end >= 0) {
            ::close(std::exchange(*end, -1));
        }
    }
}

void LinePipe::Write(const std::string& line) {
    const std::string text = line + "\n";
    // A pipe may accept only part of the text, so the rest is offered again until all of it is
    // written.
    for (size_t written = 0; written < text.size();) {
        const ssize_t count = ::write(_out, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            throw std::runtime_error("The other end of the pipe has gone");
        }
        written += static_cast<size_t>(count);
    }
}

std::optional<std::string> LinePipe::Read() {
    // One read may bring part of a line or several lines. What follows the first line break stays
    // in `_buffer` for the next call, so no read is made while a whole line is still waiting
    // there.
    for (size_t end; (end = _buffer.find('\n')) == std::string::npos;) {
        char chunk[4096];
        const ssize_t count = ::read(_in, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        // An unfinished last line is not handed out when the other end closes.
        if (count <= 0) {
            return std::nullopt;
        }
        _buffer.append(chunk, static_cast<size_t>(count));
    }
    const size_t end = _buffer.find('\n');
    std::string line = _buffer.substr(0, end);
    _buffer.erase(0, end + 1);
    return line;
}

std::string LinePipe::Ask(const std::string& line) {
    Write(line);
    std::optional<std::string> answer = Read();
    if (!answer) {
        throw std::runtime_error(fmt::format("No answer to \"{}\"", line));
    }
    return *answer;
}

// The pipes are crossed: the first end writes into the pipe that the second reads, and the other
// way round.
std::pair<LinePipe, LinePipe> LinePipe::Joined() {
    const auto [firstIn, secondOut] = MakePipe();
    const auto [secondIn, firstOut] = MakePipe();
    return {LinePipe(firstIn, firstOut), LinePipe(secondIn, secondOut)};
}

SteppedServerProgram::SteppedServerProgram(const std::filesystem::path& data, const std::vector<std::string>& options) {
    const auto [toServer, serverIn] = MakePipe();
    const auto [serverOut, fromServer] = MakePipe();
    const std::string program = (engine::Files::ProgramDirectory() / "gin-rummy-server").string();
    std::vector<std::string> words{program, "--stepped", "--data-dir=" + data.string()};
    words.insert(words.end(), options.begin(), options.end());
    // `execv` wants a null-terminated array of mutable pointers. They point into the strings of
    // `words`, which must not change from here on.
    std::vector<char*> arguments;
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    std::fflush(nullptr);
    _id = ::fork();
    if (_id == 0) {
        ::dup2(toServer, STDIN_FILENO);
        ::dup2(fromServer, STDOUT_FILENO);
        for (const int end : {toServer, serverIn, serverOut, fromServer}) {
            ::close(end);
        }
        ::execv(program.c_str(), arguments.data());
        ::_exit(127);
    }
    ::close(toServer);
    ::close(fromServer);
    // This process has just closed its copies of the child's ends. Otherwise a read would never
    // see the end of the pipe once the server had gone, and the check below would hang if the
    // program could not be started.
    _pipe = std::make_unique<LinePipe>(serverOut, serverIn);
    const std::optional<std::string> first = _pipe->Read();
    if (!first || !first->starts_with("listening ")) {
        throw std::runtime_error("The server program did not start");
    }
    _apiUrl = first->substr(first->find(' ') + 1);
    // The line that tells people how to use it.
    _pipe->Read();
}

// Waiting for the killed process also clears it from the process table, and means that it has
// really ended before a successor can be started after `Kill`.
SteppedServerProgram::~SteppedServerProgram() {
    ::kill(_id, SIGKILL);
    ::waitpid(_id, nullptr, 0);
}

void SteppedServerProgram::Advance(double& serverSeconds, double clientSeconds) {
    // Whole milliseconds, without drifting from the clients' clocks.
    const auto step = std::llround((clientSeconds - serverSeconds) * 1000);
    // Only the milliseconds really sent are added, so the rounding is made good in later steps.
    // With frames of 1/60 s the steps are 17, 16 and 17 ms, which makes 50 ms after three frames.
    serverSeconds += static_cast<double>(step) / 1000;
    if (const std::string answer = Ask(fmt::format("advance {}", step)); answer != "ok") {
        throw std::runtime_error("The server program refused a step: " + answer);
    }
}

void SteppedServerProgram::StepWith(std::vector<LinePipe> clients) {
    double serverSeconds = 0;
    double clientSeconds = 0;
    while (!clients.empty()) {
        double moved = 0;
        // Each client is served until it reports its frame or closes its pipe, and one that has
        // closed is dropped. The others wait meanwhile, their lines kept in their pipes.
        std::erase_if(clients, [&](LinePipe& client) {
            while (const std::optional<std::string> line = client.Read()) {
                if (line->starts_with(MovedWord)) {
                    // The longest frame of the round counts for all: after "moved 0.016" and
                    // "moved 0.033" the clock goes on by 0.033 seconds.
                    moved = std::max(moved, std::stod(line->substr(std::string_view(MovedWord).size())));
                    return false;
                }
                // Any other line is a question for the server, passed on and answered word for
                // word.
                client.Write(Ask(*line));
            }
            return true;
        });
        clientSeconds += moved;
        Advance(serverSeconds, clientSeconds);
        // The word comes only after the server's clock has moved, so that the next frame of each
        // client meets the server at the new time.
        for (LinePipe& client : clients) {
            client.Write(GoWord);
        }
    }
}

void AskedServer::Poll() {
    Ask("poll");
}

std::optional<server::SocketTraffic> AskedServer::Traffic(int peerPort) const {
    return TrafficIn(Ask(fmt::format("traffic {}", peerPort)));
}

server::HttpTraffic AskedServer::Requests() const {
    return RequestsIn(Ask("requests"));
}

ServerProgramInStep::ServerProgramInStep(std::filesystem::path data, std::vector<std::string> options)
    : _data(std::move(data)), _options(std::move(options)) {
    Start();
}

void ServerProgramInStep::Start() {
    _program = std::make_unique<SteppedServerProgram>(_data, _options);
    // On the first start there is no address to compare with. Later ones must match it, as clients
    // still hold the old address.
    if (!_apiUrl.empty() && _program->ApiUrl() != _apiUrl) {
        throw std::runtime_error("The server program came back at another address: " + _program->ApiUrl());
    }
    _apiUrl = _program->ApiUrl();
    _clientSeconds = 0;
    _serverSeconds = 0;
}

void ServerProgramInStep::Poll() {
    if (_program) {
        AskedServer::Poll();
    }
}

std::optional<server::SocketTraffic> ServerProgramInStep::Traffic(int peerPort) const {
    if (_program) {
        return AskedServer::Traffic(peerPort);
    }
    // Whatever the client has sent is lost with the server, and nothing more will come.
    for (const engine::SocketTraffic& here : engine::Socket::Traffic()) {
        if (here.localPort == peerPort) {
            // The client's own counts, seen from the server's side: what the client wrote counts
            // as received, and what it received as sent. Whoever waits for the two sides to match
            // then finds nothing outstanding.
            return server::SocketTraffic{.bytesReceived = here.bytesWritten, .bytesSent = here.bytesReceived};
        }
    }
    return std::nullopt;
}

server::HttpTraffic ServerProgramInStep::Requests() const {
    return _program ? AskedServer::Requests() : server::HttpTraffic{};
}

void ServerProgramInStep::Moved(double seconds) {
    if (_program) {
        _clientSeconds += seconds;
        _program->Advance(_serverSeconds, _clientSeconds);
    }
}

// Blocks until the other clients have finished their frames too and the server's clock has moved,
// as `StepWith` answers only then.
void PipedServer::Moved(double seconds) {
    if (_pipe.Ask(fmt::format("{}{}", MovedWord, seconds)) != GoWord) {
        throw std::runtime_error("The stepping test did not say go");
    }
}
