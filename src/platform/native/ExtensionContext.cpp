/*
 * Passes operations to a native backend and carries its statuses back. Posted statuses collect in
 * queue_ until poll() hands them to the listeners, so a listener is not run from inside a post.
 * Exceptions from the backend or a listener are logged through the shared mask and stop there.
 */
#include "platform/native/ExtensionContext.h"

#include "platform/native/ExtensionRegistry.h"
#include "platform/native/SecretMask.h"

#include <algorithm>
#include <exception>
#include <iostream>

namespace platform::native {

ExtensionContext::ExtensionContext(std::string id, std::string type,
                                   std::shared_ptr<ExtensionBackend> backend)
    : id_(std::move(id)),
      type_(std::move(type)),
      backend_(std::move(backend)),
      alive_(std::make_shared<bool>(true)) {
    if (backend_) {
        // The poster holds only a weak reference to alive_. Once dispose() resets it, a copy of
        // the poster kept elsewhere finds it expired and does not touch this object.
        std::weak_ptr<bool> alive = alive_;
        backend_->attach([this, alive](StatusEvent e) {
            if (alive.lock()) queue_.push_back(std::move(e));
        });
    }
}

ExtensionContext::~ExtensionContext() {
    dispose();
}

std::shared_ptr<ExtensionContext> ExtensionContext::createExtensionContext(std::string_view id,
                                                                           std::string_view type) {
    return ExtensionRegistry::instance().create(id, type);
}

data::Value ExtensionContext::call(std::string_view op, const std::vector<std::string>& args) {
    if (!backend_) return {};
    try {
        return backend_->call(std::string(op), args);
    } catch (const std::exception& e) {
        // A native failure must not unwind into the game's frame.
        std::cerr << "extension " << id_ << ": " << op << " failed: " << SecretMask::shared().apply(e.what())
                  << '\n';
    } catch (...) {
        std::cerr << "extension " << id_ << ": " << op << " failed\n";
    }
    return {};
}

void ExtensionContext::addStatusListener(const void* owner, Listener listener) {
    // A new pointer for each add lets poll() tell a replaced listener from the one in its
    // snapshot, even under the same owner.
    auto shared = std::make_shared<Listener>(std::move(listener));
    for (Entry& e : listeners_) {
        if (e.owner == owner) {
            e.listener = std::move(shared);
            return;
        }
    }
    listeners_.push_back({owner, std::move(shared)});
}

void ExtensionContext::removeStatusListener(const void* owner) {
    std::erase_if(listeners_, [owner](const Entry& e) { return e.owner == owner; });
}

std::size_t ExtensionContext::poll() {
    if (backend_) {
        try {
            backend_->update();
        } catch (const std::exception& e) {
            std::cerr << "extension " << id_ << ": update failed: " << SecretMask::shared().apply(e.what())
                      << '\n';
        } catch (...) {
            std::cerr << "extension " << id_ << ": update failed\n";
        }
    }
    std::vector<StatusEvent> batch;
    // Swapping leaves queue_ empty, so a status posted by a listener joins the next poll and
    // cannot disturb this loop.
    batch.swap(queue_);
    for (const StatusEvent& event : batch) {
        // A listener may remove others (or itself) while this event goes out.
        std::vector<Entry> snapshot = listeners_;
        for (const Entry& entry : snapshot) {
            // Owner and pointer must both still match. A listener removed or replaced during this
            // event is skipped, and one added during it starts with the next event.
            auto still = std::find_if(listeners_.begin(), listeners_.end(), [&](const Entry& e) {
                return e.owner == entry.owner && e.listener == entry.listener;
            });
            if (still == listeners_.end()) continue;
            try {
                (*entry.listener)(event);
            } catch (const std::exception& e) {
                std::cerr << "extension " << id_ << ": listener failed on " << event.code << ": "
                          << SecretMask::shared().apply(e.what()) << '\n';
            } catch (...) {
                std::cerr << "extension " << id_ << ": listener failed on " << event.code << '\n';
            }
        }
    }
    return batch.size();
}

void ExtensionContext::dispose() {
    // The backend may be shared and outlive this context, so its poster is cleared before the
    // reference is dropped. A second dispose() does nothing more.
    if (backend_) backend_->attach(nullptr);
    backend_.reset();
    queue_.clear();
    alive_.reset();
}

}  // namespace platform::native
