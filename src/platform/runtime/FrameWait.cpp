/*
 * Spends the time between frames on the registered waiters and sleeps once none has work left.
 * wakeAt() leaves one pending request, which until() takes up if it falls within the wait.
 */
#include "platform/runtime/FrameWait.h"

#include <algorithm>
#include <optional>
#include <thread>
#include <vector>

#include "platform/runtime/HookList.h"
#include "platform/runtime/RunCaught.h"

namespace platform::runtime {

namespace {

struct Entry {
    FrameWait::Id id;
    FrameWait::Waiter waiter;
};

HookList<Entry>& registry() {
    static HookList<Entry> r;
    return r;
}

// The frame asked for by wakeAt, if any.
std::optional<FrameWait::Clock::time_point>& wakeRequest() {
    static std::optional<FrameWait::Clock::time_point> at;
    return at;
}

// With several waiters in flight each gets this much in turn, so none starves the others.
constexpr auto kTurn = std::chrono::milliseconds(1);

}  // namespace

FrameWait::Id FrameWait::add(Waiter waiter) {
    return registry().add({0, std::move(waiter)});
}

void FrameWait::remove(Id id) {
    registry().remove(id);
}

void FrameWait::wakeAt(Clock::time_point at) {
    auto& wake = wakeRequest();
    if (!wake || at < *wake) wake = at;
}

bool FrameWait::until(Clock::time_point deadline) {
    auto& wake = wakeRequest();
    const bool woken = wake && *wake <= deadline;
    if (woken) {
        // A request already past skips the loop below, and the caller gets its frame at once.
        deadline = *wake;
        // Cleared before the waiters run, so a wakeAt() made by one of them is kept for a later
        // wait.
        wake.reset();
    }
    std::vector<Id> failed;
    for (auto now = Clock::now(); now < deadline; now = Clock::now()) {
        // A copy, so waiters may add or remove entries during the round.
        std::vector<Entry> turn;
        for (const Entry& e : registry().entries())
            if (e.waiter && std::find(failed.begin(), failed.end(), e.id) == failed.end()) turn.push_back(e);
        // A lone waiter gets the whole wait, with no need to take turns.
        const auto slice = turn.size() > 1 ? std::min(deadline, now + kTurn) : deadline;
        bool busy = false;
        for (Entry& e : turn) {
            bool more = false;
            // After a throw `more` stays false, so a failed waiter does not keep the loop going.
            if (!runCaught([&] { more = e.waiter(slice); }, "frame wait")) failed.push_back(e.id);
            busy = busy || more;
        }
        if (!busy) {
            std::this_thread::sleep_until(deadline);
            return woken;
        }
    }
    return woken;
}

}  // namespace platform::runtime
