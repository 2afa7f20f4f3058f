#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "App/Driver/Lockstep.h"

/// One end of a pair of pipes that carries lines both ways.
class LinePipe {
public:
    LinePipe(int readEnd, int writeEnd) : _in(readEnd), _out(writeEnd) {}
    LinePipe(const LinePipe&) = delete;
    LinePipe& operator=(const LinePipe&) = delete;
    LinePipe(LinePipe&& other) noexcept;
    LinePipe& operator=(LinePipe&& other) noexcept;
    ~LinePipe();

    void Write(const std::string& line);
    /// Nothing once the other end has closed.
    std::optional<std::string> Read();
    /// Writes the line and reads the answer; throws when there is none.
    std::string Ask(const std::string& line);

    /// Two joined pairs: what one end writes, the other reads.
    static std::pair<LinePipe, LinePipe> Joined();

private:
    void Close();

    int _in;
    int _out;
    std::string _buffer;
};

/// The server program, stepped from its standard input; killed when this object ends.
class SteppedServerProgram {
public:
    explicit SteppedServerProgram(const std::filesystem::path& data);
    SteppedServerProgram(const SteppedServerProgram&) = delete;
    SteppedServerProgram& operator=(const SteppedServerProgram&) = delete;
    ~SteppedServerProgram();

    const std::string& ApiUrl() const { return _apiUrl; }
    std::string Ask(const std::string& line) { return _pipe->Ask(line); }

    /// Moves each client and the server a frame at a time, together: every client's frame, with its traffic settled,
    /// and then the server's clock. Returns when every client has closed its end.
    void StepWith(std::vector<LinePipe> clients);

private:
    pid_t _id = 0;
    std::unique_ptr<LinePipe> _pipe;
    std::string _apiUrl;
};

/// The server program on its own data folder, stepped with the frames of a client in this process, and killed and
/// started again when the test says. While it is down there is nothing to wait for, and its clock stands still.
class RestartableServer final : public SteppedServer {
public:
    explicit RestartableServer(std::filesystem::path data);

    /// The same after each start, as the server keeps its ports.
    const std::string& ApiUrl() const { return _apiUrl; }
    bool IsUp() const { return _program != nullptr; }
    /// As a power cut would: nothing is saved on the way out.
    void Kill() { _program.reset(); }
    void Start();

    void Poll() override;
    std::optional<server::SocketTraffic> Traffic(int peerPort) const override;
    server::HttpTraffic Requests() const override;
    void Moved(double seconds) override;

private:
    std::filesystem::path _data;
    std::unique_ptr<SteppedServerProgram> _program;
    std::string _apiUrl;
    /// Game seconds that the server's clock has yet to move, in whole milliseconds.
    double _owed = 0;
};

/// Inside a client: the server program as its frames see it, through the pipe to the test that steps both.
class PipedServer final : public SteppedServer {
public:
    explicit PipedServer(LinePipe pipe) : _pipe(std::move(pipe)) {}

    void Poll() override;
    std::optional<server::SocketTraffic> Traffic(int peerPort) const override;
    server::HttpTraffic Requests() const override;
    void Moved(double seconds) override;

private:
    mutable LinePipe _pipe;
};
