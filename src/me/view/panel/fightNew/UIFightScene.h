#pragma once
// The battle host: dims the island, shows the loading screen and the curtain, has the battle's
// files loaded, hands the reply to the battle scene, swaps the island for the scene and back, and
// turns the end of the battle into its mode's result route (a callback to its mediator).

#include <memory>
#include <string>

#include "me/view/panel/fightNew/PanelBase.h"
#include "platform/data/Value.h"

namespace me::view::panel::fightNew {

class FightSceneNew;

class UIFightScene : public PanelBase {
  public:
    static const std::shared_ptr<UIFightScene>& getInstance();

    void showFightScene();
    void initDatas(const platform::data::Value& reply);
    void onOverFighted(const platform::data::Value& outcome);
    void closeFightScene();

    // What a replayed battle keeps for its route: result (and honour on the ladder).
    const platform::data::Value& fightReult() const { return fightReult_; }
    // The music track now asked for: the fight's during a battle, the island's after it.
    const std::string& music() const { return music_; }

  protected:
    void initialize() override;

  private:
    void sceneReady();
    void switchMusic(const char* track);
    std::shared_ptr<FightSceneNew> scene_;
    platform::data::Value fightReult_;
    std::string music_;
};

}  // namespace me::view::panel::fightNew
