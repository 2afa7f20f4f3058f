/*
 * Runs an HTTP server on a thread of its own that answers GET and POST requests from a table of
 * replies keyed by path, and records each request before answering it. The test's thread fills the
 * table and reads the record while the server's threads do the reverse, so one mutex guards both.
 */
#pragma once

#include <future>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

#include "support/AwaitHttp.h"

/// A web server on loopback that gives the answers it is told to, 404 otherwise, and remembers what it was asked.
class ScriptedWeb {
public:
    struct Reply {
        std::string body;
        int status = 200;
        std::string location;
        /// Never answers.
        bool stall = false;
    };

    explicit ScriptedWeb(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : _server(std::move(server)) {
        const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
            Serve(request, response);
        };
        _server->Get(".*", handler).Post(".*", handler);
        _port = _server->bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server->listen_after_bind(); });
        // The server has to be running before the constructor returns: a stop that came earlier
        // would have no effect, and the join would hang.
        while (!_server->is_running()) {
            std::this_thread::yield();
        }
    }
    ~ScriptedWeb() {
        // Stalled handlers wait for this, and the join in turn waits for them, so it has to come
        // first.
        _closing.set_value();
        _server->stop();
        _thread.join();
    }

    std::string Url(const std::string& path = "", const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(_port) + "/" + path;
    }

    void On(const std::string& path, Reply reply) {
        const std::lock_guard lock(_mutex);
        _replies["/" + path] = std::move(reply);
    }

    std::vector<httplib::Request> Requests() const {
        const std::lock_guard lock(_mutex);
        return _requests;
    }

private:
    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(_mutex);
        _requests.push_back(request);
        // A copy, so that the lock can go before a stall; otherwise one stalled request would
        // block `On`, `Requests` and the other handlers.
        const Reply reply = _replies.contains(request.path) ? _replies[request.path] : Reply{.status = 404};
        lock.unlock();
        if (reply.stall) {
            _closed.wait();
        }
        response.status = reply.status;
        response.set_header("Location", reply.location);
        response.set_content(reply.body, "application/octet-stream");
    }

    std::unique_ptr<httplib::Server> _server;
    int _port = 0;
    std::thread _thread;
    std::promise<void> _closing;
    // Declared after `_closing`, which it is made from; shared, because several stalled handlers
    // may wait at once.
    const std::shared_future<void> _closed = _closing.get_future();
    mutable std::mutex _mutex;
    std::map<std::string, Reply> _replies;
    std::vector<httplib::Request> _requests;
};
