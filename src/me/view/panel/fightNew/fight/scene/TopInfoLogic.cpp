/*
 * Draws the battle's round counter and its strip of head pictures. The constructor collects the
 * strip's holders and frames into two lists with a shared index; refreshIcon() then pairs slot i
 * with unit i of the queue it is given, and setRoundNum() turns the numbers into a bitmap. The
 * queue isn't kept between calls, so a change in it shows only after the next refreshIcon().
 */
#include "me/view/panel/fightNew/fight/scene/TopInfoLogic.h"

#include <utility>

#include "me/model/vo/PetVo.h"
#include "me/module/fight/GameGlobal.h"
#include "me/module/fight/Unit.h"
#include "me/module/fight/UnitType.h"
#include "me/module/fight/mivra/NumBmManager.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/Component.h"
#include "osvan/core/components/Image.h"

namespace me::view::panel::fightNew::fight::scene {

namespace {
// The token drawn under a head picture, in the colour of the unit's element, so that a slot shows
// its unit even before (or without) the picture.
std::uint32_t elementColour(const std::string& element) {
    static const std::pair<const char*, std::uint32_t> colours[] = {
        {"f", 0xe65a32}, {"w", 0x468cf0}, {"m", 0xc8b45a}, {"l", 0xf0dc5a},
        {"e", 0x966e46}, {"d", 0x8250aa}, {"p", 0x6ec85a}, {"le", 0x5ac8be}};
    // A linear search by exact name; an element outside the table gets the neutral colour below.
    for (const auto& [name, colour] : colours)
        if (element == name) return colour;
    return 0xaaaab4;
}
}  // namespace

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
        // Both lists grow together, null entries included, so refreshIcon() can use one index for
        // both.
        holders_.push_back(slot ? std::dynamic_pointer_cast<Box>(slot->getChildByName("iconBox")) : nullptr);
        frames_.push_back(slot ? std::dynamic_pointer_cast<Image>(slot->getChildByName("iconBg")) : nullptr);
    }
}

void TopInfoLogic::setRoundNum(std::int32_t n) {
    // Kept even without a counter image, so roundNum() still answers. With a limit of 20, round 3
    // is drawn as "3/20".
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
        // The first slot takes the frame ending in 1, the rest the one ending in 2: a hero at the
        // front gets img_herobox1.
        if (frames_[i])
            frames_[i]->setSkin(std::string("png.common.") + (hero ? "img_herobox" : "img_monsterbox") +
                                (i == 0 ? "1" : "2"));
        if (!holder) continue;
        auto& token = holder->graphics();
        // Without this, each refresh would lay another circle over the last.
        token.clear();
        token.beginFill(elementColour(units[i]->data().mainElement()), 0.9);
        // With kIconSize 36 the centre is 18, 18 and the radius 16, which leaves 2 free on each
        // side.
        token.drawCircle(kIconSize / 2, kIconSize / 2, kIconSize / 2 - 2);
        token.endFill();
        std::shared_ptr<Image> img;
        // The image from an earlier refresh is used again; after clear() has removed it, a new one
        // is made.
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

// Empties the slots and the stored round; the frames and the counter's bitmap stay until the next
// refreshIcon() and setRoundNum().
void TopInfoLogic::clear() {
    for (const auto& holder : holders_)
        if (holder) {
            holder->removeChildren();
            holder->graphics().clear();
        }
    roundNum_ = 0;
}

void TopInfoLogic::dispose() {
    clear();
}

}  // namespace me::view::panel::fightNew::fight::scene
