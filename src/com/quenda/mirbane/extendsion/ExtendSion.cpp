/*
 * Relays between the game and one native extension context: calls go straight out, and statuses
 * are pulled in by a frame loop and passed to the registered listeners. The first getInstance call
 * runs the constructor, which makes the context and starts the loop, so no status is delivered
 * before then.
 */
#include "com/quenda/mirbane/extendsion/ExtendSion.h"

#include "App.h"
#include "platform/native/ExtensionContext.h"

namespace com::quenda::mirbane::extendsion {

ExtendSion& ExtendSion::getInstance() {
    static ExtendSion e;
    return e;
}

ExtendSion::ExtendSion() {
    reconnect();
    App::timer().doFrameLoop(1, this, &ExtendSion::poll);
}

void ExtendSion::reconnect() {
    if (context_) context_->removeStatusListener(this);
    // Let go first, so that a native side installed since gets a context of its own.
    context_.reset();
    context_ = platform::native::ExtensionContext::createExtensionContext(EXTENSION_ID, "");
    if (context_)
        context_->addStatusListener(this, [this](const platform::native::StatusEvent& e) { forward(e); });
}

void ExtendSion::callContextFuntion(const std::string& op, const std::vector<std::string>& args) {
    if (context_) context_->call(op, args);
}

void ExtendSion::addStatusListener(const void* owner, Listener listener) {
    // Held by shared pointer, so a listener that removes or replaces itself while running stays
    // alive until the snapshot in forward is gone.
    auto fn = std::make_shared<Listener>(std::move(listener));
    for (auto& [o, l] : listeners_)
        if (o == owner) {
            l = fn;
            return;
        }
    listeners_.emplace_back(owner, fn);
}

void ExtendSion::removeStatusListener(const void* owner) {
    std::erase_if(listeners_, [owner](const auto& e) { return e.first == owner; });
}

void ExtendSion::poll() {
    if (context_) context_->poll();
}

void ExtendSion::forward(const platform::native::StatusEvent& event) {
    // A snapshot, so that listeners may come and go while one status goes out.
    const auto snapshot = listeners_;
    // An owner removed during delivery still gets this status; one added meanwhile waits for the
    // next.
    for (const auto& [owner, fn] : snapshot) {
        // Caught per listener, so one that throws does not keep the status from the others.
        try {
            (*fn)(event);
        } catch (const std::exception& e) {
            App::log().error("ExtendSion", "status listener failed:", event.code, e.what());
        }
    }
}

}  // namespace com::quenda::mirbane::extendsion
