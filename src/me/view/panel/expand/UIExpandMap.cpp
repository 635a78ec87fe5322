/*
 * Fills a panel about one map parcel and runs the animated figure of its guardian. Filling first
 * releases the previous figure, then looks up the parcel's expansion config and its pet, and
 * starts loading a new figure. When the load reports back, the figure is placed in its container
 * and a one-second timer counts up to a change of pose. Clicks are reported through the panel's
 * callback, and hiding the panel releases the figure and the timer.
 */
#include "me/view/panel/expand/UIExpandMap.h"

#include <string>
#include <vector>

#include "App.h"
#include "fw/utils/PositionUtil.h"
#include "me/constant/GetClipIndex.h"
#include "me/events/expand/EventExpandMap.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/model/vo/map/Model_Mapshado.h"
#include "me/module/fight/config/ConfigManager.h"
#include "me/module/map/pet/DragonMove.h"
#include "osvan/core/components/Clip.h"

namespace me::view::panel::expand {

using me::module::map::pet::DragonMove;
using osvan::core::components::Box;
using platform::events::MouseEvent;

namespace {
// Shows the box with the element's frame on its "icon" clip; a missing or unknown element hides it.
void showElement(const std::shared_ptr<Box>& box, const std::string* element) {
    if (!box) return;
    // A null element takes the same way as an unknown one: frame -1, which hides the box.
    const int frame = element ? me::constant::GetClipIndex::getPetAttributeAtClipIndex(*element) : -1;
    auto icon = std::dynamic_pointer_cast<osvan::core::components::Clip>(box->getChildByName("icon"));
    if (frame >= 0 && icon) icon->setIndex(frame);
    box->setVisible(frame >= 0 && icon);
}

// Letters are matched to boxes by position. With one letter the second box gets null and is
// hidden; letters past the second are ignored.
void showElements(const std::array<std::shared_ptr<Box>, 2>& boxes, const std::vector<std::string>& letters) {
    for (std::size_t i = 0; i < boxes.size(); ++i)
        showElement(boxes[i], i < letters.size() ? &letters[i] : nullptr);
}
}  // namespace

std::shared_ptr<UIExpandMap> UIExpandMap::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIExpandMap>();
    return instance;
}

// The pose timer is registered with this object as its target, so its jobs must go before the
// object does.
UIExpandMap::~UIExpandMap() {
    App::clearJobsOf(this);
}

void UIExpandMap::fillPanel(const std::shared_ptr<me::model::vo::map::Model_Mapshado>& parcel) {
    elementArr_ = {elementMC1, elementMC2};
    restraintArr_ = {restraintMC1, restraintMC2};
    parcel_ = parcel;
    auto& catalog = me::model::proxy::BuildProxy::getInstance();
    catalog.curExpansionShadow = parcel;
    // This must come before the new figure is made: it stops the old pose timer and expires the
    // token that the old load callback checks.
    releaseGuardian();
    // The vector is emptied in place, not replaced, because list handlers hold a weak pointer to
    // this very object. If the reward is not in the catalog, it stays empty.
    rewards_->clear();
    const auto config = parcel ? me::module::fight::config::ConfigManager::general.getMapExpansionConfig(
                                     parcel->islandId, parcel->id)
                               : nullptr;
    const auto pet = config ? catalog.getDragonById(std::to_string(config->petId)) : nullptr;
    if (!config || !pet) {
        // Nothing to show but the parcel: the fight button then meets the shop's own tests.
        App::log().error(this, "没有守护神兽配置:", parcel ? parcel->islandId : 0, parcel ? parcel->id : 0);
        if (petName) petName->setText("");
        if (petLv) petLv->setText("");
        if (petDes) petDes->setText("");
        if (fightLv) fightLv->setText("");
        showElements(elementArr_, {});
        showElements(restraintArr_, {});
        if (itemList) ExpandRewardCell::bind(*itemList, rewards_);
        return;
    }
    pet->level = config->petLevel;
    if (petName) petName->setText(pet->name);
    if (petLv) petLv->setText(std::to_string(config->petLevel) + " 级");

    // A token for this one load. The callback holds it weakly and panel state holds the strong
    // reference, so a load that ends after a refill or a hide finds it expired and does nothing.
    life_ = std::make_shared<int>(0);
    const std::weak_ptr<int> alive = life_;
    dragonMv_ = std::make_shared<DragonMove>(pet->nowSwfUrl(), pet->nowSwfClassStr(), DragonMove::STATE_STAND,
                                             [this, alive] {
                                                 if (!alive.expired()) guardianLoaded();
                                             });
    // Started after the assignment to dragonMv_, since guardianLoaded returns at once while that
    // pointer is null.
    dragonMv_->start();

    showElements(elementArr_, me::model::vo::ConfigText::split(pet->attributes));
    if (petDes) petDes->setText(config->bossDes);
    showElements(restraintArr_, config->restraint);
    if (fightLv) {
        fightLv->setText("解锁等级：" + std::to_string(config->unlockLevel) + "级");
        // Reaching the level exactly is enough: with an unlock level of 20, a player of level 20
        // gets kLevelMet and one of level 19 kLevelShort.
        const bool met = me::model::proxy::UserProxy::getInstance().user()->level >= config->unlockLevel;
        fightLv->setColor(met ? kLevelMet : kLevelShort);
    }
    if (const auto reward = catalog.getGameitemById(config->rewardID)) *rewards_ = reward->getItems();
    if (itemList) ExpandRewardCell::bind(*itemList, rewards_);
}

// Runs when the figure has loaded. It is added to the container first and then fitted to that
// container's frame; the count restarts so that the pose delay runs from here, not from the start
// of loading.
void UIExpandMap::guardianLoaded() {
    if (!dragonMv_ || !mcDragonContainer) return;
    mcDragonContainer->addChild(dragonMv_);
    dragonMv_->fitToFrame(mcDragonContainer.get());
    addNum_ = 0;
    App::timer().doLoop(1000, this, &UIExpandMap::poseTick);
}

// Called once a second. Ticks one to four only count; the fifth stops the timer and switches the
// pose, so the change happens once for a loaded figure.
void UIExpandMap::poseTick() {
    if (++addNum_ < kPoseSeconds) return;
    App::timer().clearTimer(this, &UIExpandMap::poseTick);
    if (dragonMv_) dragonMv_->setState(DragonMove::STATE_special);
}

// Can be called with no figure present, as on the first fill. The token is reset before the figure
// is disposed of, so a callback arriving during or after disposal is already ignored.
void UIExpandMap::releaseGuardian() {
    App::timer().clearTimer(this, &UIExpandMap::poseTick);
    addNum_ = 0;
    life_.reset();
    if (mcDragonContainer) mcDragonContainer->removeAllChild();
    if (dragonMv_) dragonMv_->dispose();
    dragonMv_.reset();
}

void UIExpandMap::beforeHide() {
    releaseGuardian();
}

void UIExpandMap::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIExpandMap::onTap);
}

void UIExpandMap::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIExpandMap::onTap);
}

void UIExpandMap::onTap(MouseEvent& e) {
    using E = me::events::expand::EventExpandMap;
    // The target may be a child of a button, such as its label, so the walk climbs the parents
    // until a known name or the panel itself is met. A click elsewhere ends without a report.
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent()) {
        if (d->name() == "btnClose") {
            runCallbackWith(E::close_btn, platform::data::Value::array());
            return;
        }
        if (d->name() == "btnFight") {
            runCallbackWith(E::buy_shandow, platform::data::Value::array());
            return;
        }
    }
}

}  // namespace me::view::panel::expand
