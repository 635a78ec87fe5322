/*
 * Draws one fighter and keeps the picture in step with its unit. The constructor builds the body
 * from shadow, marks and pet and registers the view with the unit; doBurn then stands the body in
 * the cell's holder, and damage, buffs, marks and skill motions work on it from there. Fades and
 * lunges are tweens of body_ in the application's shared tween list, so reviving, the end view and
 * dispose kill them before taking over. The unit is held by reference and must still exist when
 * dispose runs.
 */
#include "me/view/panel/fightNew/fight/fightUnit/unit/FightUnitView.h"

#include <algorithm>

#include "App.h"
#include "URI.h"
#include "me/module/fight/GameGlobal.h"
#include "me/module/fight/Unit.h"
#include "me/module/fight/UnitType.h"
#include "me/module/fight/config/ConfigManager.h"
#include "me/module/fight/morv/FightBuff.h"
#include "me/module/fight/morv/NumEffShow.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/Component.h"
#include "osvan/core/components/SkelvanePlugin.h"
#include "osvan/core/events/EventSkelvane.h"
#include "osvan/core/managers/GlidexProxy.h"
#include "platform/display/Sprite.h"
#include "platform/tween/DisplayTween.h"
#include "platform/tween/Ease.h"

namespace me::view::panel::fightNew::fight::fightUnit::unit {

using me::module::fight::GameGlobal;
using me::module::fight::UnitType;
using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::components::SkelvanePlugin;
using platform::tween::DisplayTween;

namespace {
platform::tween::TweenVars then(std::function<void()> onComplete) {
    platform::tween::TweenVars v;
    v.onComplete = std::move(onComplete);
    return v;
}
// Gives null for a missing cell, a missing child or a child that is not a Box, so callers of
// holder() test the result before adding to it.
std::shared_ptr<Box> childBox(const std::shared_ptr<Box>& cell, const char* name) {
    return cell ? std::dynamic_pointer_cast<Box>(cell->getChildByName(name)) : nullptr;
}
}  // namespace

std::string FightUnitView::petAnimationUrl() {
    return URI::skelvaneUrl() + "fight/pet.png";
}

FightUnitView::FightUnitView(me::module::fight::Unit& unit, std::shared_ptr<Box> cell)
    : unit_(unit), cell_(std::move(cell)), head_(childBox(cell_, "head")) {
    body_ = std::make_shared<platform::display::Sprite>();
    body_->setName(GameGlobal::FightUnitName);
    // A shadow under the feet, so a fighter shows even before its animation is there.
    body_->graphics().beginFill(0x000000, 0.3);
    // Centred on the body's origin, from -28 to 28 across and -8 to 8 down, which makes the origin
    // the point where the fighter stands.
    body_->graphics().drawEllipse(-28, -8, 56, 16);
    marks_ = std::make_shared<platform::display::Sprite>();
    // Added before the pet, so the rings are drawn beneath the figure.
    body_->addChild(marks_);
    pet_ = Component::create<SkelvanePlugin>();
    // Each fighter is its own pet in its present figure; a unit without a pet record stands as the sample.
    const auto& data = unit_.data();
    const bool own = !data.nowSwfUrl().empty();
    pet_->setArmatureName(own ? data.nowSwfClassStr() : std::string("pet"));
    pet_->setActionName(std::string("stand"));
    pet_->setAutoPlay(true);
    pet_->setScaleX(unit_.data().type == UnitType::Hero ? 1 : -1);
    // Attached before setSkin, so a texture that is ready at once still gets fitted.
    pet_->addEventListener(osvan::core::events::EventSkelvane::TextureComplete,
                           [this](platform::events::Event&) { fitFigure(); });
    body_->addChild(pet_);
    pet_->setSkin(own ? data.nowSwfUrl() : petAnimationUrl());
    unit_.setView(this);
}

FightUnitView::~FightUnitView() {
    dispose();
}

void FightUnitView::fitFigure() {
    if (!pet_) return;
    // Measured in the pet's own coordinates, so the present scale does not count and fitting again
    // gives the same size. A figure of 180 by 62 gets min(90 / 180, 62 / 62) = 0.5 and shows as 90
    // by 31; a mirrored pet gets -0.5 across. Empty bounds leave the scale alone, which also
    // avoids dividing by zero.
    const auto bounds = pet_->getBounds(pet_.get());
    if (bounds.isEmpty()) return;
    const double k = std::min(kFigureWidth / bounds.width, kFigureHeight / bounds.height);
    pet_->setScaleX(pet_->scaleX() < 0 ? -k : k);
    pet_->setScaleY(k);
}

std::optional<std::string> FightUnitView::figureUrl() const {
    return pet_ ? pet_->skin() : std::nullopt;
}

std::shared_ptr<Box> FightUnitView::holder() const {
    return childBox(cell_, "holder");
}

void FightUnitView::doBurn() {
    if (auto h = holder()) h->addChild(body_);
    head_.init(unit_.data());
    head_.setY(-70);
    if (cell_) cell_->setVisible(true);
    body_->setAlpha(1);
}

void FightUnitView::addBuffShow(std::int32_t buffId) {
    auto cfg = me::module::fight::config::ConfigManager::skill.getBuffConfig(buffId);
    if (!cfg) return;
    head_.addBuff(*cfg);
    // The head is told of every call, but the body effect is made once per buff id. A second
    // effect would sit in the holder with no entry in buffs_ to remove it by.
    if (cfg->bodyEffect.empty() || buffs_.count(buffId)) return;
    // Beside the unit in its cell, above its body.
    auto effect = me::module::fight::morv::FightBuff::create(*cfg, unit_.data().posID);
    if (auto h = holder()) h->addChild(effect);
    effect->load();
    buffs_.emplace(buffId, std::move(effect));
}

void FightUnitView::removeBuffShow(std::int32_t buffId) {
    if (auto cfg = me::module::fight::config::ConfigManager::skill.getBuffConfig(buffId))
        head_.removeBuff(*cfg);
    auto it = buffs_.find(buffId);
    if (it == buffs_.end()) return;
    // Taken out of the map first; the local pointer keeps the effect alive until it has left its
    // parent.
    auto effect = std::move(it->second);
    buffs_.erase(it);
    effect->dipose();
    if (auto* p = effect->parent()) p->removeChild(effect.get());
}

me::module::fight::morv::FightBuff* FightUnitView::buffEffect(std::int32_t buffId) const {
    auto it = buffs_.find(buffId);
    return it == buffs_.end() ? nullptr : it->second.get();
}

// Expects the rules to have changed the unit's hp already: amount feeds only the floating number,
// while the bar and the fall are read from the unit. done is called before this returns and does
// not wait for the number or the fade.
void FightUnitView::handlerDamageToAct(std::int32_t amount, bool isAdd, bool isBom,
                                       std::function<void()> done) {
    auto number = me::module::fight::morv::NumEffShow::create();
    if (auto h = holder()) h->addChild(number);
    number->play(amount, unit_.data().type, isAdd, isBom);
    const auto& d = unit_.data();
    // The cast keeps the fraction, so 30 of 120 gives 0.25. A dead unit or an hpMax of 0 gives an
    // empty bar.
    head_.setProgressHp(d.hpMax > 0 && !d.isDead() ? double(d.hp()) / d.hpMax : 0);
    auto& tweens = App::tween().tweens();
    if (d.isDead()) {
        // The fallen fighter fades, then its cell goes with its head and bar.
        tweens.killTweensOf(body_.get());
        platform::tween::TweenVars fade;
        fade.delay = kFadeDelaySeconds;
        fade.ease = platform::tween::Ease::bounceOut;
        // Held weakly, so a pending fade does not keep the cell alive.
        std::weak_ptr<Box> cell = cell_;
        fade.onComplete = [cell] {
            if (auto c = cell.lock()) c->setVisible(false);
        };
        DisplayTween::to(tweens, body_, kFadeSeconds, {{"alpha", 0}}, std::move(fade));
    } else if (isAdd && cell_ && (!cell_->visible() || body_->alpha() < 1)) {
        // Raised again before or after its fade ended.
        tweens.killTweensOf(body_.get());
        body_->setAlpha(1);
        cell_->setVisible(true);
    }
    if (done) done();
}

void FightUnitView::attMark(bool on) {
    attMarked_ = on;
    drawMarks();
}

void FightUnitView::setAcceptAttMark(bool on) {
    accept_ = on;
    drawMarks();
}

void FightUnitView::setCanAttMark(bool on) {
    canAtt_ = on;
    drawMarks();
}

// Rings at the feet: yellow for the acting unit, red for a target, green for a possible target.
void FightUnitView::drawMarks() {
    auto& g = marks_->graphics();
    // The three flags are independent and share one drawing, so each change wipes and redraws them
    // all. The widths differ to keep every ring visible on a unit that has all three; width 60
    // gives an ellipse 20 high, centred on the feet.
    g.clear();
    const auto ring = [&](std::uint32_t colour, double w) {
        g.lineStyle(3, colour, 0.9);
        g.drawEllipse(-w / 2, -w / 6, w, w / 3);
    };
    if (canAtt_) ring(0x40ff60, 76);
    if (accept_) ring(0xff4040, 68);
    if (attMarked_) ring(0xffe040, 60);
}

void FightUnitView::playUseSkillAct() {
    if (pet_) pet_->setIsAttemptGotoAndPlay("attack");
    // Heroes lunge 24 to the right and the other side 24 to the left, the way each faces. The step
    // out takes 0.15 s and the return 0.25 s, after which the pet goes back to standing.
    const double side = unit_.data().type == UnitType::Hero ? 1 : -1;
    auto& tweens = App::tween().tweens();
    // Weak pointers let the chain stop quietly if the view is disposed of between the two steps.
    std::weak_ptr<SkelvanePlugin> pet = pet_;
    std::weak_ptr<platform::display::Sprite> body = body_;
    DisplayTween::to(tweens, body_, 0.15, {{"x", 24 * side}}, then([body, pet] {
                         auto b = body.lock();
                         if (!b) return;
                         DisplayTween::to(App::tween().tweens(), b, 0.25, {{"x", 0}}, then([pet] {
                                              if (auto p = pet.lock()) p->setIsAttemptGotoAndPlay("stand");
                                          }));
                     }));
}

void FightUnitView::showEndState(std::int32_t hp, bool shown) {
    const auto& d = unit_.data();
    // Stops a running fade or lunge, which would otherwise keep changing the body after the final
    // state is set.
    App::tween().tweens().killTweensOf(body_.get());
    // Uses the hp handed in, not the unit's own, against the unit's hpMax: 50 of 200 fills a
    // quarter, and 0 or less empties the bar.
    head_.setProgressHp(d.hpMax > 0 && hp > 0 ? double(hp) / d.hpMax : 0);
    accept_ = canAtt_ = attMarked_ = false;
    drawMarks();
    if (cell_) cell_->setVisible(shown);
    body_->setAlpha(shown ? 1 : 0);
}

void FightUnitView::dispose() {
    // body_ doubles as the sign that the view is still live. It is reset last, so the destructor's
    // call after an explicit dispose does nothing.
    if (!body_) return;
    App::tween().tweens().killTweensOf(body_.get());
    head_.dispose();
    for (auto& [id, effect] : buffs_) {
        effect->dipose();
        if (auto* p = effect->parent()) p->removeChild(effect.get());
    }
    buffs_.clear();
    if (auto* p = body_->parent()) p->removeChild(body_.get());
    if (pet_) pet_->dispose(false);
    pet_.reset();
    // Clears the link only while it still points here, so a newer view registered with the same
    // unit keeps its place.
    if (unit_.view() == this) unit_.setView(nullptr);
    body_.reset();
}

}  // namespace me::view::panel::fightNew::fight::fightUnit::unit
