#pragma once
// Every request about the building operation menu ("BuildOpeMenuCommand"): show, hide, a tapped
// building, a tap on the ground, a redraw, a card's action, a theft on a raided island. It
// registers the menu's mediator on show and on a tapped building, and removes it on hide.
//
// Collecting (card 8 from a tap on the map, card 11 from the gold card) and stealing are carried
// out here; the server decides every amount, the reply is applied only on success. The gold
// card, locked while its call runs, is given back by a redraw when the call fails or its reply
// lacks the gold, and egg collection sends the parents home only once the server accepted it. A
// finished furnace's upgrade popup comes with the collect request, not with its reply.
// A fresh instance runs each notification; it keeps no state.

#include <memory>
#include <string>

#include "platform/mvc/Command.h"

namespace me::model::vo {
class PetVo;
}
namespace me::model::vo::map {
class GameMapItem;
}

namespace me::view::scene {
struct SceneBody;
}

namespace me::controller::command::userface {

class CmdBuildOpeFace : public platform::mvc::Command {
  public:
    using Building = std::shared_ptr<me::model::vo::map::GameMapItem>;

    void execute(const platform::mvc::Notification& note) override;

    // The candidate offspring of two parents, joined by "_", as egg collection sends them.
    static std::string candidateList(const me::model::vo::PetVo& first, const me::model::vo::PetVo& second);

  private:
    static std::shared_ptr<me::view::scene::SceneBody> resolve(const platform::mvc::Notification& note);
    void ensureMediator();
    void cardClick(const Building& building, std::int32_t type,
                   const std::shared_ptr<me::model::vo::PetVo>& pet);
    void collect(const Building& building);
    void collectGold(const Building& building, bool fromCard);
    void collectFood(const Building& building);
    void collectEgg(const Building& building);
    void stealFood(const Building& farm);
};

}  // namespace me::controller::command::userface
