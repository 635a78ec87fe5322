#pragma once
// The game's end of a native extension: calls by operation name with text arguments, and status
// events queued by the native side and delivered by poll(), which the frame tick calls.

#include "platform/data/Value.h"
#include "platform/native/ExtensionBackend.h"
#include "platform/native/StatusEvent.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::native {

class ExtensionContext {
  public:
    using Listener = std::function<void(const StatusEvent&)>;

    ExtensionContext(std::string id, std::string type, std::shared_ptr<ExtensionBackend> backend);
    ~ExtensionContext();
    ExtensionContext(const ExtensionContext&) = delete;
    ExtensionContext& operator=(const ExtensionContext&) = delete;

    // The context of an installed extension (the same one while it lives), or nullptr when the
    // platform offers no such extension.
    static std::shared_ptr<ExtensionContext> createExtensionContext(std::string_view id,
                                                                    std::string_view type);

    const std::string& id() const { return id_; }
    const std::string& type() const { return type_; }

    // Undefined after dispose() or when the native side throws.
    data::Value call(std::string_view op, const std::vector<std::string>& args = {});
    template <class... Args>
    data::Value call(std::string_view op, const std::string& first, const Args&... rest) {
        return call(op, std::vector<std::string>{first, std::string(rest)...});
    }

    // One listener per owner: adding again replaces it.
    void addStatusListener(const void* owner, Listener listener);
    void removeStatusListener(const void* owner);

    // Lets the native side release timed answers, then delivers the statuses queued before this
    // poll in order; statuses posted by listeners wait for the next poll. Returns how many went out.
    std::size_t poll();
    std::size_t pending() const { return queue_.size(); }

    // Detaches the native side; later calls do nothing and no status arrives.
    void dispose();

  private:
    struct Entry {
        const void* owner;
        std::shared_ptr<Listener> listener;
    };

    std::string id_;
    std::string type_;
    std::shared_ptr<ExtensionBackend> backend_;
    std::vector<StatusEvent> queue_;
    std::vector<Entry> listeners_;
    // Cleared on destruction so a native side that outlives us posts nowhere.
    std::shared_ptr<bool> alive_;
};

}  // namespace platform::native
