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
    /// `options` come after the data directory's, such as "--ban".
    explicit SteppedServerProgram(const std::filesystem::path& data, const std::vector<std::string>& options = {});
    SteppedServerProgram(const SteppedServerProgram&) = delete;
    SteppedServerProgram& operator=(const SteppedServerProgram&) = delete;
    ~SteppedServerProgram();

    const std::string& ApiUrl() const { return _apiUrl; }
    std::string Ask(const std::string& line) { return _pipe->Ask(line); }

    /// Moves each client and the server a frame at a time, together: every client's frame, with its traffic settled,
    /// and then the server's clock. Returns when every client has closed its end.
    void StepWith(std::vector<LinePipe> clients);
    /// Moves the server's clock, which stands at `serverSeconds`, on to the clients' `clientSeconds`.
    void Advance(double& serverSeconds, double clientSeconds);

private:
    pid_t _id = 0;
    std::unique_ptr<LinePipe> _pipe;
    std::string _apiUrl;
};

/// A server program that answers each line asked of it with one line.
class AskedServer : public SteppedServer {
public:
    void Poll() override;
    std::optional<server::SocketTraffic> Traffic(int peerPort) const override;
    server::HttpTraffic Requests() const override;

protected:
    virtual std::string Ask(const std::string& line) const = 0;
};

/// The server program on its own data folder, in step with the one client of this process, whose frames move the
/// program's clock; killed and started again when the test says. While it is down there is nothing to wait for, and
/// its clock stands still.
class ServerProgramInStep final : public AskedServer {
public:
    /// `options` as for the program itself, such as "--ban".
    explicit ServerProgramInStep(std::filesystem::path data, std::vector<std::string> options = {});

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
    std::string Ask(const std::string& line) const override { return _program->Ask(line); }

    std::filesystem::path _data;
    std::vector<std::string> _options;
    std::unique_ptr<SteppedServerProgram> _program;
    std::string _apiUrl;
    double _clientSeconds = 0;
    double _serverSeconds = 0;
};

/// Inside a client: the server program as its frames see it, through the pipe to the test that steps both.
class PipedServer final : public AskedServer {
public:
    explicit PipedServer(LinePipe pipe) : _pipe(std::move(pipe)) {}

    void Moved(double seconds) override;

private:
    std::string Ask(const std::string& line) const override { return _pipe.Ask(line); }

    mutable LinePipe _pipe;
};
