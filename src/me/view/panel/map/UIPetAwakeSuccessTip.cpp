/*
 * Shows the result of an awakening by comparing two records of one pet, the one before and the one
 * after. fillPanel does the work: it takes both records, builds the standing figure, writes the
 * stats and hands the skill list its length. The list's render handler, installed once in
 * initialize, then reads skills_ by row. figure_ is the one resource that must be ended by hand,
 * so both a refill and a hide go through clearFigure. A tap goes out through onCallback, and the
 * panel does not hide itself.
 */
#include "me/view/panel/map/UIPetAwakeSuccessTip.h"

#include "App.h"
#include "fw/utils/PositionUtil.h"
#include "me/events/map/EventPetAwakeSuccess.h"
#include "me/model/proxy/AttackProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/fight/SkillVo.h"
#include "me/module/map/pet/DragonMove.h"
#include "me/view/panel/map/CentredPicture.h"
#include "me/view/panel/map/UIPetAwakeMap.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/SkelvanePlugin.h"
#include "osvan/core/handlers/Handler.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::map {

using me::model::vo::PetVo;
using me::module::map::pet::DragonMove;
using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::components::Image;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {
constexpr double kIcon = 42;

void setText(const std::shared_ptr<Label>& label, const std::string& text) {
    if (label) label->setText(text);
}
}  // namespace

std::shared_ptr<UIPetAwakeSuccessTip> UIPetAwakeSuccessTip::getInstance() {
    static const auto instance = Component::create<UIPetAwakeSuccessTip>();
    return instance;
}

// Jobs registered under this object are dropped here, so that none can run against a destroyed
// panel.
UIPetAwakeSuccessTip::~UIPetAwakeSuccessTip() {
    App::clearJobsOf(this);
}

// The sign is fixed text and the number is after minus before: 120 and 150 give "(+30)", equal
// values give "(+0)".
std::string UIPetAwakeSuccessTip::riseText(std::int32_t before, std::int32_t after) {
    return "(+" + std::to_string(after - before) + ")";
}

void UIPetAwakeSuccessTip::initialize() {
    juexingchuangtiUI::initialize();
    if (!skillList) return;
    // The handler looks the skill up in skills_ by index at draw time, so skills_ must be filled
    // before the list gets its array. A skill id that finds no record draws an empty name and
    // passes an empty picture url.
    skillList->renderHandler = Handler::make([this](const HandlerArgs& a) {
        const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
        const int index = Handler::arg<int>(a, 1);
        if (!cell || index < 0 || static_cast<std::size_t>(index) >= skills_.size()) return;
        const auto skill = me::model::proxy::AttackProxy::getInstance().getSkillById(
            skills_[static_cast<std::size_t>(index)]);
        setText(std::dynamic_pointer_cast<Label>(cell->getChildByName("name")), skill ? skill->name : "");
        putCentredPicture(std::dynamic_pointer_cast<Box>(cell->getChildByName("holder")),
                          skill ? skill->imgUrl() : std::string(), kIcon);
    });
}

void UIPetAwakeSuccessTip::fillPanel(const Pet& pet, const Pet& awakened) {
    pet_ = pet;
    awakened_ = awakened;
    // The old figure goes before the null check, so a call without both records still leaves no
    // earlier pet standing in the holder.
    clearFigure();
    if (!pet || !awakened) return;
    setText(petName, pet->name);
    if (holder) {
        // The figure comes from the record before the awakening, at class 3, while the stats and
        // skills below come from the awakened one.
        figure_ = std::make_shared<DragonMove>(pet->getSwfUrlByCls(3), pet->getSwfClassStrByCls(3),
                                               DragonMove::STATE_STAND);
        figure_->start();
        holder->addChild(figure_);
        figure_->fitToFrame(holder.get());
    }
    // Both records go through the same totalsOf as the awakening panel, so the rises compare like
    // with like.
    const auto before = UIPetAwakeMap::totalsOf(*pet), after = UIPetAwakeMap::totalsOf(*awakened);
    setText(txtATK, std::to_string(after.atk));
    setText(txtDef, std::to_string(after.def));
    setText(txtHP, std::to_string(after.hp));
    setText(txtSpeed, std::to_string(after.speed));
    setText(addATK, riseText(before.atk, after.atk));
    setText(addDef, riseText(before.def, after.def));
    setText(addHP, riseText(before.hp, after.hp));
    setText(addSpeed, riseText(before.speed, after.speed));
    skills_ = awakened->getSkillArr();
    // Only the array's length matters; the zeros are fillers, because the renderer takes its data
    // from skills_.
    if (skillList) skillList->setArray(platform::data::ValueArray(skills_.size(), Value(0)));
}

void UIPetAwakeSuccessTip::afterShow() {
    juexingchuangtiUI::afterShow();
    if (effectClip) {
        effectClip->setVisible(true);
        effectClip->setIsAttemptContinuePlay(true);
    }
}

void UIPetAwakeSuccessTip::beforeHide() {
    if (effectClip) {
        // Continued play is switched off before the clip is hidden, the reverse of what afterShow
        // sets up.
        effectClip->setIsAttemptContinuePlay(false);
        effectClip->setVisible(false);
    }
    clearFigure();
    juexingchuangtiUI::beforeHide();
}

// The animation is disposed before its pointer is dropped, then the holder is emptied. It may be
// called with no figure, as on the first fill.
void UIPetAwakeSuccessTip::clearFigure() {
    if (figure_) figure_->dispose();
    figure_.reset();
    if (holder) holder->removeAllChild();
}

void UIPetAwakeSuccessTip::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPetAwakeSuccessTip::onTap);
}

void UIPetAwakeSuccessTip::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPetAwakeSuccessTip::onTap);
}

void UIPetAwakeSuccessTip::onTap(MouseEvent&) {
    App::log().debug("UIPetAwakeSuccessTip", me::events::map::EventPetAwakeSuccess::closeBtn);
    if (onCallback) onCallback(me::events::map::EventPetAwakeSuccess::closeBtn);
}

}  // namespace me::view::panel::map
