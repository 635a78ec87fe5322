#pragma once
// The body of a request about a building, in the forms it arrives in: a SceneBody (the menu's
// and the scene's), a building view itself (the scene's tap), or a plain array
// ["<building index>", values...] that names a building of the shown island (scripts).

#include <memory>

namespace platform::mvc {
class Notification;
}

namespace me::view::scene {

struct SceneBody;

class SceneBodies {
  public:
    // None when the body names no building of the island.
    static std::shared_ptr<SceneBody> resolve(const platform::mvc::Notification& note);
};

}  // namespace me::view::scene
