/*
 * Maps extension ids to factories and hands out contexts, reusing the one already alive for the
 * same id and type.
 */
#include "platform/native/ExtensionRegistry.h"

#include "platform/native/ExtensionContext.h"

namespace platform::native {

ExtensionRegistry& ExtensionRegistry::instance() {
    static ExtensionRegistry registry;
    return registry;
}

void ExtensionRegistry::install(std::string id, Factory factory) {
    factories_[std::move(id)] = std::move(factory);
}

void ExtensionRegistry::uninstall(std::string_view id) {
    if (auto it = factories_.find(id); it != factories_.end()) factories_.erase(it);
}

bool ExtensionRegistry::has(std::string_view id) const {
    return factories_.find(id) != factories_.end();
}

std::shared_ptr<ExtensionContext> ExtensionRegistry::create(std::string_view id, std::string_view type) {
    auto it = factories_.find(id);
    // Checked before the live contexts, so after uninstall() even a context still in use is no
    // longer handed out.
    if (it == factories_.end()) return nullptr;
    auto key = std::make_pair(std::string(id), std::string(type));
    // A first lookup inserts an empty weak pointer, which fails to lock just as an expired one
    // does.
    if (auto live = live_[key].lock()) return live;
    auto backend = it->second(type);
    if (!backend) return nullptr;
    auto context = std::make_shared<ExtensionContext>(key.first, key.second, std::move(backend));
    live_[key] = context;
    return context;
}

}  // namespace platform::native
