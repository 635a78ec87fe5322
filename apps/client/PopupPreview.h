#pragma once
// A debug view for the client: one of the shared popups over whatever the stage shows, with the
// project's layouts and skins, so a screenshot shows how the popups look.

#include <string>

namespace platform::runtime {
class Application;
}

namespace client {

class PopupPreview {
  public:
    // kind: "warn", "query", "toast", "tip" or "wait". False (with a message on standard error) for
    // an unknown kind or missing resources.
    static bool show(platform::runtime::Application& app, const std::string& kind);
};

}  // namespace client
