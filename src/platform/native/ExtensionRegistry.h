#pragma once
// The extensions this platform offers, by id. The application (or a test) installs the native
// side of each; a context for an id nobody installed is not created.

#include "platform/native/ExtensionBackend.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace platform::native {

class ExtensionContext;

class ExtensionRegistry {
  public:
    using Factory = std::function<std::shared_ptr<ExtensionBackend>(std::string_view type)>;

    static ExtensionRegistry& instance();

    void install(std::string id, Factory factory);
    void uninstall(std::string_view id);
    bool has(std::string_view id) const;

    // The live context for (id, type) if there is one, else a new one; nullptr when the id is not
    // installed or its factory offers no native side for that type.
    std::shared_ptr<ExtensionContext> create(std::string_view id, std::string_view type);

  private:
    std::map<std::string, Factory, std::less<>> factories_;
    std::map<std::pair<std::string, std::string>, std::weak_ptr<ExtensionContext>> live_;
};

}  // namespace platform::native
