#pragma once
// Every action on the island: relays most types to the scene's mediator under the type's own name,
// passes some on to other features' commands, and turns the map actions into server calls. A map
// action changes the map at once and is undone when the server refuses it or the call fails.
// A fresh instance runs each notification; it keeps no state.

#include "platform/mvc/Command.h"

namespace me::view::scene {
struct SceneBody;
}

namespace me::controller::command::scene {

class SceneCommand : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;

  private:
    void relay(const platform::mvc::Notification& note);
    void buildClick(const platform::mvc::Notification& note, const me::view::scene::SceneBody& body);
    void buyBuild(const me::view::scene::SceneBody& body);
    void sellBuild(const me::view::scene::SceneBody& body);
    void moveBuild(const me::view::scene::SceneBody& body);
    void movePetBetweenHabitats(const me::view::scene::SceneBody& body);
    void buyDragon(const me::view::scene::SceneBody& body);
    void removeObstacle(const me::view::scene::SceneBody& body);
    void moveEggToHabitat(const me::view::scene::SceneBody& body);
    void placeStoredPet(const me::view::scene::SceneBody& body);
    void openNextIsland(const me::view::scene::SceneBody& body);
    void chain(const std::string& type, const me::view::scene::SceneBody& body);
};

}  // namespace me::controller::command::scene
