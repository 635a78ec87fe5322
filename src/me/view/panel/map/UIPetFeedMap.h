#pragma once
// The feed panel of one pet (singleton, panel layer, no cover): its feed tab (stats, skills) and
// its grade tab (category promotion), with the shared pet view, the level bar and the feed,
// one-key and evolve buttons. Feeds are applied at once and counted; the count goes to the server
// in one call when the panel closes. Whatever hides the panel (close, a tab switch, logout
// closing every panel, a sale or a move) raises the close callback with the count still pending,
// so no feed is left unsent.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "me/view/ui/xiulian/weiyangUI.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::model::vo {
class PetVo;
struct PetFeed;
class Player;
class StoneVo;
}  // namespace me::model::vo
namespace me::model::vo::map {
class GameMapItem;
}
namespace me::module::map::pet {
class DragonMove;
}

namespace me::view::panel::map {

class UIPetFeedMap : public me::view::ui::xiulian::weiyangUI {
  public:
    using Pet = std::shared_ptr<me::model::vo::PetVo>;
    using Feed = std::shared_ptr<me::model::vo::PetFeed>;
    using Building = std::shared_ptr<me::model::vo::map::GameMapItem>;
    using User = std::shared_ptr<me::model::vo::Player>;

    static constexpr double kBarStepMs = 10;
    // The lock labels by skill position.
    static constexpr std::int32_t kLimitArr[] = {4, 4, 10, 15};

    static std::shared_ptr<UIPetFeedMap> getInstance();

    void fillPanel(const Pet& pet, const Feed& feed, const Building& building, const User& user,
                   const std::string& showType);
    // One feed applied by the command; price is the food it cost.
    void feedDragon(const User& user, const Pet& pet, const Feed& feed, double price);
    void oneKeyFeedDragon(const User& user, const Pet& pet, double cost);
    void fillUserInfo();
    bool checkPetIsNeedAdvance() const;
    // Raises the close callback as the close button does, handing over the pending feeds.
    void callBackWhenClose();
    // The close of the panel while it is shown (the pet scene's tabs, a move, the shop).
    static void closeIfShown();
    void initPinJiePanel();

    const Pet& pet() const { return _pet; }
    const Building& building() const { return _habitatBuild; }
    const std::string& showType() const { return showType_; }
    std::int32_t pendingFeeds() const { return _feedCount; }
    double pendingFood() const { return pendingFood_; }
    std::int32_t feedCountAtFill() const { return _oldPetFeedCnt_sell; }
    double barValue() const;
    bool barRunning() const { return barRunning_; }
    const std::shared_ptr<me::model::vo::StoneVo>& stoneItem() const { return stoneItem_; }
    // A tap on the control of that layout name, for code that has no pointer.
    void press(const std::string& control);
    // Runs the bar to its end at once (tests).
    void finishBar();

    void registListeners() override;
    void distroyListeners() override;
    void beforeHide() override;
    void afterHide() override;

  protected:
    void initialize() override;

  private:
    std::vector<std::shared_ptr<platform::display::DisplayObject>> tappable() const;
    void onClick(platform::events::MouseEvent& e);
    void onFeed();
    void onOneKey();
    void onEvolve();
    void onPromote();
    void raise(const char* name, platform::data::Value values);
    void fillShared();
    void fillFeedTab();
    void fillStats();
    void fillSkills();
    void updateButtons();
    void startBar(double target);
    void onBarTick();
    void onAnimationCount();
    void loadFigure(const std::string& state);
    void clearFigure();
    void hideEffect();
    std::int32_t playerLevel() const;
    std::int32_t altarCap() const;
    void afterLevelUp();

    Pet _pet;
    Feed _dragonFeed;
    Building _habitatBuild;
    User _dragonUser;
    std::string showType_ = "feed";
    std::int32_t _feedCount = 0;
    double pendingFood_ = 0;
    std::int32_t oldLv = 0;
    std::int32_t _oldPetFedCnt = 0;
    std::int32_t _oldPetFeedCnt_sell = 0;
    std::vector<std::string> _skillArr;
    std::int32_t _sklOpenCount = 0;
    double _progValueAfterFeed = 0;
    bool barRunning_ = false;
    std::int32_t _state = 0;
    std::int32_t _addRandomNum = 0;
    std::shared_ptr<me::model::vo::StoneVo> stoneItem_;
    std::shared_ptr<me::module::map::pet::DragonMove> figure_;
};

}  // namespace me::view::panel::map
