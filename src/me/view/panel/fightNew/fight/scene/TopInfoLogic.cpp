#include "me/view/panel/fightNew/fight/scene/TopInfoLogic.h"

#include "me/model/vo/PetVo.h"
#include "me/module/fight/GameGlobal.h"
#include "me/module/fight/Unit.h"
#include "me/module/fight/UnitType.h"
#include "me/module/fight/mivra/NumBmManager.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/Component.h"
#include "osvan/core/components/Image.h"

namespace me::view::panel::fightNew::fight::scene {

using me::module::fight::GameGlobal;
using me::module::fight::Unit;
using me::module::fight::mivra::NumBmManager;
using osvan::core::components::Box;
using osvan::core::components::Image;

TopInfoLogic::TopInfoLogic(std::shared_ptr<Box> roundPanel) : panel_(std::move(roundPanel)) {
    if (!panel_) return;
    counter_ = std::dynamic_pointer_cast<Image>(panel_->getChildByName("roundNum"));
    // A slot missing from the layout keeps its place in the lists and is left out when shown.
    for (std::int32_t i = 0; i < GameGlobal::FightShowMaxNum; ++i) {
        auto slot = std::dynamic_pointer_cast<Box>(panel_->getChildByName("headIcon" + std::to_string(i)));
        holders_.push_back(slot ? std::dynamic_pointer_cast<Box>(slot->getChildByName("iconBox")) : nullptr);
        frames_.push_back(slot ? std::dynamic_pointer_cast<Image>(slot->getChildByName("iconBg")) : nullptr);
    }
}

void TopInfoLogic::setRoundNum(std::int32_t n) {
    roundNum_ = n;
    if (!counter_) return;
    counter_->setBitmapData(NumBmManager::getInstance().getNumBmd(
        std::to_string(n) + "/" + std::to_string(GameGlobal::FightCountTotal), NumBmManager::Round));
}

std::string TopInfoLogic::headPictureOf(const Unit& unit) {
    const auto& pet = unit.data().petVo;
    return pet ? pet->nowPicUrl() : std::string();
}

void TopInfoLogic::refreshIcon(const std::vector<Unit*>& units) {
    for (std::size_t i = 0; i < holders_.size(); ++i) {
        const auto& holder = holders_[i];
        if (i >= units.size() || !units[i]) {
            if (holder) holder->setVisible(false);  // the frame stays as it was
            continue;
        }
        const bool hero = units[i]->data().type == me::module::fight::UnitType::Hero;
        if (frames_[i])
            frames_[i]->setSkin(std::string("png.common.") + (hero ? "img_herobox" : "img_monsterbox") +
                                (i == 0 ? "1" : "2"));
        if (!holder) continue;
        std::shared_ptr<Image> img;
        for (const auto& c : holder->children())
            if ((img = std::dynamic_pointer_cast<Image>(c))) break;
        if (!img) {
            img = osvan::core::components::Component::create<Image>();
            img->setWidth(kIconSize);
            img->setHeight(kIconSize);
            holder->addChild(img);
        }
        img->setUrl(headPictureOf(*units[i]));
        holder->setVisible(true);
    }
}

void TopInfoLogic::clear() {
    for (const auto& holder : holders_)
        if (holder) holder->removeChildren();
    roundNum_ = 0;
}

void TopInfoLogic::dispose() {
    clear();
}

}  // namespace me::view::panel::fightNew::fight::scene
