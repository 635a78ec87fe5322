#pragma once
// The island scene as the building views see it: the reports they make through it to its mediator.
// Only what the building views use is here so far; the scene itself grows over it.

#include <cstdint>
#include <string>

namespace me::model::vo::map {
class GameMapItem;
}

namespace me::view::scene {

class SceneBase {
  public:
    virtual ~SceneBase() = default;

    // A resource change of the player, applied to the player model.
    virtual void changeUserInfo(const std::string& type, double amount);
    // The server collect of a building's construction experience.
    virtual void collectFinish(me::model::vo::map::GameMapItem& building);
    virtual void stealFood(me::model::vo::map::GameMapItem& building);
    // Removes the record from the map state and calls the server.
    virtual void sellBuild(me::model::vo::map::GameMapItem& building);
    virtual void putInStore(me::model::vo::map::GameMapItem& building);
    // 0 while the market is idle.
    virtual std::int32_t getMarketState() const { return 0; }
};

}  // namespace me::view::scene
