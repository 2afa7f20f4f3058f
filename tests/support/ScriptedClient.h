#pragma once

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "Corvane/Util/Crypto.h"
#include "Corvane/Util/Json.h"
#include "LocalServer/Game/Move.h"
#include "LocalServer/LocalServer.h"
#include "LocalServer/Realtime/Protocol.h"
#include "Platform/Base/Files.h"

/// A plain TCP connection to a loopback port.
class LoopbackSocket {
public:
    explicit LoopbackSocket(int port) : _descriptor(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        const int on = 1;
        ::setsockopt(_descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        open = ::connect(_descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    LoopbackSocket(const LoopbackSocket&) = delete;
    ~LoopbackSocket() { ::close(_descriptor); }

    int LocalPort() const {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        ::getsockname(_descriptor, reinterpret_cast<sockaddr*>(&address), &size);
        return ntohs(address.sin_port);
    }

    void Write(std::string_view bytes) {
        sent += std::max<ssize_t>(::send(_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL), 0);
    }

    /// Appends to `input` whatever has arrived, or does within `waitMs`.
    void Read(int waitMs = 0) {
        for (pollfd watched{_descriptor, POLLIN}; open && ::poll(&watched, 1, waitMs) > 0; waitMs = 0) {
            char buffer[4096];
            const ssize_t size = std::max<ssize_t>(::recv(_descriptor, buffer, sizeof buffer, 0), 0);
            input.append(buffer, size);
            received += size;
            open = size > 0;
        }
    }

    bool open = false;
    std::string input;
    std::uint64_t sent = 0;
    std::uint64_t received = 0;

private:
    int _descriptor;
};

/// A second player for tests: speaks the protocols by hand, and shares none of the game's process-wide state.
/// With a stepped server, every call returns once the server has done all that it will do at the present time.
class ScriptedClient {
public:
    using Dynamic = KW::Dynamic;
    using Filter = std::function<bool(const Dynamic&)>;

    struct Answer {
        int status = 0;
        std::string body;
    };

    /// One `device` is one guest account.
    explicit ScriptedClient(server::LocalServer& server, std::string device = "scripted-client")
        : _server(&server), _apiUrl(server.ApiUrl()), _device(std::move(device)) {}
    /// For a server in another process.
    explicit ScriptedClient(std::string apiUrl) : _apiUrl(std::move(apiUrl)), _device("scripted-client") {}

    /// A value of config/client.json, such as "sharedKey".
    static std::string Setting(std::string_view name) {
        const auto text = engine::Files::Read(engine::Files::RootDirectory() / "config/client.json");
        return KW::Json::parse(text.value())[name].ToString();
    }

    /// Signs in, connects and waits to be accepted.
    ScriptedClient& Join() {
        SignIn();
        Connect();
        Expect([](const Dynamic& message) { return message.ContainsKey("TYPE"); });
        return *this;
    }
    int Id() const { return login.ToInt("pid"); }

    // HTTP

    /// Sends a request, a GET when it has no fields, for `Finish` to read the answer of.
    std::unique_ptr<LoopbackSocket> Begin(const std::string& endpoint, const Dynamic& fields = {},
                                          std::string_view headers = "Host: 127.0.0.1\r\n") {
        std::string body;
        for (const auto& [name, value] : fields) {
            body += (body.empty() ? "" : "&") + name + "=";
            for (const unsigned char byte : value.ToString()) {
                body += fmt::format("%{:02X}", byte);
            }
        }
        auto socket = std::make_unique<LoopbackSocket>(std::stoi(_apiUrl.substr(_apiUrl.rfind(':') + 1)));
        socket->Write(fmt::format("{} /{} HTTP/1.1\r\n{}Content-Type: application/x-www-form-urlencoded\r\n"
                                  "Content-Length: {}\r\nConnection: close\r\n\r\n{}",
                                  body.empty() ? "GET" : "POST", endpoint, headers, body.size(), body));
        return socket;
    }

    Answer Finish(LoopbackSocket& socket) {
        WaitUntil(socket, [&] { return !socket.open; });
        Sync();
        const std::string& text = socket.input;
        return {std::stoi(text.substr(text.find(' '))), text.substr(text.find("\r\n\r\n") + 4)};
    }

    Answer Request(const std::string& endpoint, const Dynamic& fields = {}) { return Finish(*Begin(endpoint, fields)); }

    /// Posts as this player, and reads the JSON answer.
    KW::Value Post(const std::string& endpoint, Dynamic fields = {}) {
        return KW::Json::parse(Request(endpoint, fields.Set("player", Id())).body);
    }

    const Dynamic& SignIn(Dynamic fields = {}) {
        fields.Set("devicekey", _device).Set("sdevicekey", login["mbkey"]);
        const std::string plain = Setting("payloadMarker") + KW::Json::stringify(fields);
        const Dynamic form{{"data", KW::Crypto::AES::DoEncrypt(plain, Setting("sharedKey"))}};
        return login = KW::Json::parse(Request("auth/mobile", form).body).Entries();
    }

    // The realtime connection

    /// Connects to the last port of the sign-in answer.
    void Open() {
        const std::string ports = login["gamePortAlternatives"].ToString();
        _socket = std::make_unique<LoopbackSocket>(std::stoi(ports.substr(ports.rfind(',') + 1)));
        inbox.clear();
    }

    void Connect() {
        Open();
        Send({{"c", 0}, {"player", Id()}, {"session", login["psid"]}, {"mk", login["mbkey"]}});
    }

    bool IsConnected() {
        Sync();
        return _socket && _socket->open;
    }

    void Send(const Dynamic& message) { SendBytes(server::EncodeFrame(message)); }
    void SendBytes(std::string_view bytes) {
        _socket->Write(bytes);
        Sync();
    }

    /// "*" plays now, "0" joins a lobby, "0/create" makes a table, "0/101/0" sits down.
    void Get(const std::string& target, const Dynamic& parameters = {}) {
        Send({{"c", 0}, {"target", target}, {"params", parameters}});
    }
    void Update(server::Target target, const Dynamic& entries) { Send(server::UpdateMessage(target, entries)); }
    void Act(int action, Dynamic entries = {}) { Update(server::Target::Table, entries.Set("a", action)); }
    /// A finish has to show the hand.
    void Play(server::Move move, const std::vector<int>& hand = {}) {
        Act(static_cast<int>(move.kind), {{"s", move.card}, {"tbl", hand}});
    }
    void Event(const std::string& type, const KW::Value& first = {}, const KW::Value& second = {}) {
        Update(server::Target::Event, {{"y", type}, {"p1", first}, {"p2", second}});
    }

    /// Lets the server work off what has been sent, and reads its answers into `inbox`.
    void Sync() {
        if (_socket) {
            WaitUntil(*_socket, [&] {
                const auto traffic = _server ? _server->Traffic(_socket->LocalPort()) : std::nullopt;
                return !_server || !_socket->open ||
                       (traffic && traffic->open && traffic->bytesReceived == _socket->sent &&
                        traffic->bytesSent == _socket->received);
            });
            CutFrames();
        }
    }

    /// Takes the first such message out of the inbox, waiting for it if need be.
    Dynamic Expect(const Filter& filter) {
        WaitUntil(*_socket, [&] {
            CutFrames();
            return std::ranges::any_of(inbox, filter) || !_socket->open;
        });
        const auto found = std::ranges::find_if(inbox, filter);
        if (found == inbox.end()) {
            throw std::runtime_error("The connection closed before the expected message came");
        }
        const Dynamic message = *found;
        inbox.erase(found);
        return message;
    }

    /// Takes the messages that have that key, of those received so far, out of the inbox.
    std::vector<Dynamic> TakeAll(std::string_view key) {
        Sync();
        std::vector<Dynamic> taken;
        const auto hasKey = [&](const Dynamic& message) { return message.ContainsKey(key); };
        std::ranges::copy_if(inbox, std::back_inserter(taken), hasKey);
        std::erase_if(inbox, hasKey);
        return taken;
    }

    /// The last of `TakeAll`; empty when there is none.
    Dynamic Take(std::string_view key) {
        const std::vector<Dynamic> taken = TakeAll(key);
        return taken.empty() ? Dynamic() : taken.back();
    }

    /// The answer to the last sign-in.
    Dynamic login;
    std::deque<Dynamic> inbox;

private:
    void WaitUntil(LoopbackSocket& socket, const std::function<bool()>& done) {
        // Only a guard against hanging for ever.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        for (int waitMs = 0; std::chrono::steady_clock::now() < limit; waitMs = 1) {
            if (_server) {
                _server->Poll();
            }
            socket.Read(waitMs);
            if (done()) {
                return;
            }
        }
        throw std::runtime_error("The server did not answer");
    }

    void CutFrames() {
        std::string& input = _socket->input;
        while (input.size() >= 2) {
            const std::size_t size = static_cast<unsigned char>(input[0]) << 8 | static_cast<unsigned char>(input[1]);
            if (input.size() < 2 + size) {
                return;
            }
            inbox.push_back(server::DecodeBody(std::string_view(input).substr(2, size)).value());
            input.erase(0, 2 + size);
        }
    }

    server::LocalServer* _server = nullptr;
    std::string _apiUrl;
    std::string _device;
    std::unique_ptr<LoopbackSocket> _socket;
};
