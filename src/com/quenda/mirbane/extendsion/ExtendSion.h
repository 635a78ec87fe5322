#pragma once
// The native-extension channel to the channel SDK, one for the run: operations go out by name
// with text arguments, status events (code, level) come back and are handed on unchanged to the
// listeners here. The context's queue is polled on every frame tick.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/native/StatusEvent.h"

namespace platform::native {
class ExtensionContext;
}

namespace com::quenda::mirbane::extendsion {

class ExtendSion {
  public:
    static constexpr const char* EXTENSION_ID = "com.quenda.mirbane";
    using Listener = std::function<void(const platform::native::StatusEvent&)>;

    static ExtendSion& getInstance();

    // Does nothing without a context.
    void callContextFuntion(const std::string& op, const std::vector<std::string>& args = {});
    template <class... A>
    void callContextFuntion(const std::string& op, const std::string& first, const A&... rest) {
        callContextFuntion(op, std::vector<std::string>{first, std::string(rest)...});
    }

    // One listener per owner; adding again replaces it.
    void addStatusListener(const void* owner, Listener listener);
    void removeStatusListener(const void* owner);

    bool hasContext() const { return context_ != nullptr; }
    // Delivers the statuses the native side has queued (the frame tick calls it).
    void poll();
    // Takes the context again (tests install another native side).
    void reconnect();

  private:
    ExtendSion();
    void forward(const platform::native::StatusEvent& event);

    std::shared_ptr<platform::native::ExtensionContext> context_;
    std::vector<std::pair<const void*, std::shared_ptr<Listener>>> listeners_;
};

}  // namespace com::quenda::mirbane::extendsion
