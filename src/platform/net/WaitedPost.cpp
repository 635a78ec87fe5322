/*
 * Turns the event-driven service into a blocking call: send() starts a POST, then pumps wait() and
 * update() on its own service until a handler sets done or the wall-clock deadline passes.
 */
#include "platform/net/WaitedPost.h"

#include <chrono>

namespace platform::net {

WaitedPost::WaitedPost(NetSettings settings) : net_({}, std::move(settings)) {}

WaitedPost::Answer WaitedPost::send(const std::string& url, const std::string& body,
                                    const std::string& contentType, int maxMs) {
    URLRequest request(url);
    request.method = "POST";
    request.data.assign(body.begin(), body.end());
    request.contentType = contentType;
    request.timeoutMs = maxMs;
    request.maxBytes = 64 * 1024;
    Answer answer;
    bool done = false;
    TransferHandlers handlers;
    handlers.onComplete = [&](std::vector<std::uint8_t> bytes, int status) {
        answer.ok = status >= 200 && status < 300;
        answer.status = status;
        answer.body.assign(bytes.begin(), bytes.end());
        done = true;
    };
    // ok stays false here, and the body carries the error text instead of an answer.
    handlers.onError = [&](const NetError& e) {
        answer.status = e.httpStatus;
        answer.body = e.text;
        done = true;
    };
    const auto id = net_.start(request, std::move(handlers));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
    while (!done && std::chrono::steady_clock::now() < deadline) {
        // Sleeps at most 5 ms a round, so the deadline is checked often; the handlers run inside
        // update().
        net_.wait(5);
        net_.update();
    }
    if (!done) {
        // The handlers hold references to this call's locals; left active, they could run in a
        // later send() after those are gone.
        net_.cancel(id);
        answer.body = "no answer within " + std::to_string(maxMs) + " ms";
    }
    return answer;
}

}  // namespace platform::net
