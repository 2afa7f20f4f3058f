/*
 * Sends HTTP requests through a single curl multi handle without blocking the main loop. Each Send
 * owns a Transfer and waits frame by frame; Pump drives all transfers at once and hands each
 * result to the Transfer it belongs to. NetworkWatch::Wait rests on the same handle, so curl's
 * sockets and timers end the rest just as the other watched descriptors do, and WakeUp ends it
 * from outside. The handle and the counters are shared by all requests.
 */
#include "Platform/Net/HttpClient.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include <curl/curl.h>
#include <fmt/format.h>

#include "Platform/Base/Parsing.h"
#include "Platform/Core/MainLoop.h"
#include "Platform/Core/Time.h"
#include "Platform/Net/Socket.h"
#include "Platform/Net/Watch.h"

namespace engine::HttpClient {
namespace {

constexpr long MaxRedirects = 5;
constexpr long ReceiveBufferSize = 256 << 10;
constexpr int FirstErrorStatus = 300;

/// One request on the wire. Destroying it drops the request.
class Transfer {
public:
    explicit Transfer(HttpRequest request);
    // Curl holds `this` and pointers into `_request`, so a transfer must stay at one address for
    // as long as its handle lives.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() { Detach(); }

    void Finish(CURLcode result);
    bool IsDone() const { return !_attached; }
    HttpResponse TakeResponse() { return std::move(_response); }

    static inline int inFlight = 0;
    static inline std::size_t timedOut = 0;

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self);
    void SetUpConnection();
    void SetUpMessage();
    void Detach();

    HttpRequest _request;
    HttpResponse _response;
    // Declared before the handle so that it is destroyed after it: curl reads this list without
    // copying it.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, &curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _handle{nullptr, &curl_easy_cleanup};
    // True while the handle is in the multi handle and counted in `inFlight`. A transfer that
    // could not be added therefore counts as done, with its error set.
    bool _attached = false;
};

/// Never freed: a task that is ended during exit still takes its transfer out of it.
CURLM* Multi() {
    static CURLM* const multi = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return curl_multi_init();
    }();
    return multi;
}

// Finishes every transfer that has ended, not just the caller's, so any waiting task moves the
// others along. Finish removes the handle, after which the message is no longer valid; that is why
// the result is passed by value and the message is not touched again.
void Pump() {
    int count = 0;
    curl_multi_perform(Multi(), &count);
    while (const CURLMsg* message = curl_multi_info_read(Multi(), &count)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->Finish(message->data.result);
    }
}

bool HasScheme(std::string_view url, std::string_view scheme) {
    return EqualsIgnoringCase(url.substr(0, scheme.size()), scheme);
}

Transfer::Transfer(HttpRequest request) : _request(std::move(request)) {
    // Comes first because the first call sets up curl globally, which must happen before a handle
    // is made.
    CURLM* const multi = Multi();
    _handle.reset(curl_easy_init());
    SetUpConnection();
    SetUpMessage();
    _attached = curl_multi_add_handle(multi, _handle.get()) == CURLM_OK;
    if (_attached) {
        ++inFlight;
    } else {
        _response.error = "Cannot start the request";
    }
}

void Transfer::SetUpConnection() {
    CURL* const handle = _handle.get();
    const char* const unproxied = std::getenv("no_proxy");
    curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
    curl_easy_setopt(handle, CURLOPT_URL, _request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that began encrypted may not be redirected to plain http.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, HasScheme(_request.url, "https:") ? "https" : "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // This option replaces what curl would read from the environment, so the variable's value is
    // appended to the loopback names. Curl copies the string, so a temporary will do.
    curl_easy_setopt(handle, CURLOPT_NOPROXY,
                     fmt::format("localhost,127.0.0.1,::1,{}", unproxied ? unproxied : "").c_str());
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // On a kept connection that has died, curl would send a post a second time.
    curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
    // Dropping a request must not wait for its name lookup.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
}

void Transfer::SetUpMessage() {
    CURL* const handle = _handle.get();
    // Setting the fields makes the request a POST, even with an empty body; without a body it
    // stays a GET. Curl does not copy these bytes, so they must stay in `_request` until the end.
    // The explicit size lets them contain zeros.
    if (_request.body) {
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body->size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, _request.body->data());
    }
    for (const auto& [name, value] : _request.headers) {
        // Appending returns the head of the list. The pointer is released first, or `reset` would
        // free the list that was just extended.
        _headers.reset(curl_slist_append(_headers.release(), fmt::format("{}: {}", name, value).c_str()));
    }
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, _headers.get());
    curl_easy_setopt(handle, CURLOPT_BUFFERSIZE, ReceiveBufferSize);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
}

// Taking fewer bytes than were offered makes curl abort with a write error, which Finish reports
// as too large an answer. With a limit of 1000 and 900 bytes held, 200 more are refused, while 100
// just fit.
std::size_t Transfer::Receive(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    if (transfer._response.body.size() + count > transfer._request.sizeLimit) {
        return 0;
    }
    transfer._response.body.append(bytes, count);
    return count;
}

// A status of 300 or more sets an error but keeps the body, so the caller can read what the server
// said. When the transfer itself failed, the response is replaced and a partial body is dropped.
void Transfer::Finish(CURLcode result) {
    if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(_handle.get(), CURLINFO_RESPONSE_CODE, &status);
        _response.status = static_cast<int>(status);
        if (status >= FirstErrorStatus) {
            _response.error = fmt::format("HTTP status {}", status);
        }
    } else {
        _response = {.error = result == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(result)};
    }
    Detach();
}

// Runs from both Finish and the destructor. The exchange makes the second call do nothing, so
// `inFlight` falls once for each transfer. The handle must leave the multi handle before it is
// cleaned up.
void Transfer::Detach() {
    if (std::exchange(_attached, false)) {
        curl_multi_remove_handle(Multi(), _handle.get());
        --inFlight;
    }
}

} // namespace

Task<HttpResponse> Send(HttpRequest request) {
    if (!IsWebAddress(request.url)) {
        // A refused address, too, is answered no earlier than the next frame.
        co_await NextFrame();
        co_return HttpResponse{.error = "Not an http or https address"};
    }
    // Read before the request is moved away. A timeout of 5 at time 12 gives 17; zero or less
    // never expires.
    const double deadline = request.timeout > 0 ? Time::Real() + request.timeout : HUGE_VAL;
    Transfer transfer(std::move(request));
    // Starts the transfer now instead of a frame later.
    Pump();
    co_await NextFrame();
    // A resting loop wakes for the transfer's sockets and curl's own timers, so the wait asks for no frames, only
    // for the one in which it gives up.
    co_await WaitUntil([&transfer, deadline] {
        // Pumped before the clock is checked, so an answer that has arrived by the deadline still
        // counts.
        Pump();
        if (transfer.IsDone() || Time::Real() >= deadline) {
            return true;
        }
        if (std::isfinite(deadline)) {
            MainLoop::RequestFrameIn(deadline - Time::Real());
        }
        return false;
    });
    // Returning destroys the transfer, which takes the unfinished request off the wire.
    if (!transfer.IsDone()) {
        ++Transfer::timedOut;
        co_return HttpResponse{.error = "Request timeout"};
    }
    co_return transfer.TakeResponse();
}

// The scheme may be in any case, but a control character anywhere, such as a line break, rules the
// address out.
bool IsWebAddress(std::string_view url) {
    const auto isControl = [](unsigned char letter) { return letter < ' '; };
    return (HasScheme(url, "http://") || HasScheme(url, "https://")) && std::ranges::none_of(url, isControl);
}

int InFlight() {
    return Transfer::inFlight;
}

std::size_t TimedOut() {
    return Transfer::timedOut;
}

void WaitForProgress(std::chrono::milliseconds limit) {
    // With nothing in flight it returns at once instead of sleeping through the limit.
    if (InFlight() > 0) {
        curl_multi_poll(Multi(), nullptr, 0, static_cast<int>(limit.count()), nullptr);
        Pump();
    }
}

} // namespace engine::HttpClient

namespace engine::NetworkWatch {

// Only waits: the transfers move on when a waiting task or WaitForProgress next pumps.
void Wait(std::span<const Descriptor> others, std::chrono::milliseconds limit) {
    // The main thread's own, so that a rest allocates nothing once they have grown.
    [[clang::no_destroy]] static std::vector<Descriptor> descriptors;
    [[clang::no_destroy]] static std::vector<curl_waitfd> waits;
    descriptors.assign(others.begin(), others.end());
    Socket::AddDescriptors(descriptors);
    waits.clear();
    for (const Descriptor& watched : descriptors) {
        // Reading is watched for every descriptor, writing only where it is asked for, since a
        // socket that can take data would end each rest at once.
        const auto events = static_cast<short>(CURL_WAIT_POLLIN | (watched.writing ? CURL_WAIT_POLLOUT : 0));
        waits.push_back({watched.descriptor, events, 0});
    }
    // Curl refuses a negative time, so a limit that has already passed becomes a poll that does
    // not wait.
    curl_multi_poll(HttpClient::Multi(), waits.data(), static_cast<unsigned>(waits.size()),
                    static_cast<int>(std::max(limit.count(), std::chrono::milliseconds::rep{0})), nullptr);
}

// May be called from another thread. If no wait is running, the next one returns at once, so the
// call is not lost.
void WakeUp() {
    curl_multi_wakeup(HttpClient::Multi());
}

} // namespace engine::NetworkWatch
