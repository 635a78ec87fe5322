/*
 * Moves the skill-name banner through a chain of timer jobs: startTween begins the slide in,
 * slideOut begins the second slide, and ended parks the banner and calls back. tween_ holds the
 * one slide in progress, and each step kills it before going on. Showing the overlay is a separate
 * matter: startTween and ended leave its visibility alone, so the owner has to switch it on and
 * off around the banner.
 */
#include "me/view/panel/fightNew/fight/scene/SkillFightLogic.h"

#include "App.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/Component.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/managers/TimerManager.h"
#include "platform/tween/DisplayTween.h"
#include "platform/tween/Tween.h"

namespace me::view::panel::fightNew::fight::scene {

using osvan::core::components::Box;
using osvan::core::components::Image;
using platform::tween::DisplayTween;

namespace {
std::shared_ptr<Box> childBox(const std::shared_ptr<Box>& box, const char* name) {
    return box ? std::dynamic_pointer_cast<Box>(box->getChildByName(name)) : nullptr;
}
}  // namespace

SkillFightLogic::SkillFightLogic(std::shared_ptr<Box> skillFight) : overlay_(std::move(skillFight)) {
    fightLayer_ = childBox(overlay_, "fightLayer");
    namePic_ = childBox(overlay_, "namePic");
    if (namePic_)
        nameTxt_ =
            std::dynamic_pointer_cast<osvan::core::components::Label>(namePic_->getChildByName("nameTXT"));
    if (auto icon = childBox(namePic_, "nameIcon")) {
        // Reuses the first image inside the icon box. The assignment in the condition leaves
        // nameImg_ null when there is none, and one is then created.
        for (const auto& c : icon->children())
            if ((nameImg_ = std::dynamic_pointer_cast<Image>(c))) break;
        if (!nameImg_) {
            nameImg_ = osvan::core::components::Component::create<Image>();
            icon->addChild(nameImg_);
        }
    }
    // The dim cover: black at half alpha, screen-sized, centred on the overlay.
    if (auto bg = childBox(overlay_, "bgBox")) {
        bg->graphics().clear();
        bg->graphics().beginFill(0x000000, 0.5);
        bg->graphics().drawRect(-640, -360, 1280, 720);
        bg->graphics().endFill();
    }
    if (overlay_) overlay_->setVisible(false);
}

SkillFightLogic::~SkillFightLogic() {
    if (tween_) tween_->kill();
    App::clearJobsOf(this);
}

bool SkillFightLogic::visible() const {
    return overlay_ && overlay_->visible();
}

void SkillFightLogic::setVisible(bool v) {
    if (overlay_) overlay_->setVisible(v);
}

// The layout centres the picture on the banner's origin, so the banner's x is its centre.
void SkillFightLogic::placeAt(double centerDiv) {
    if (namePic_) namePic_->setX(centerDiv * kEdgeX);
}

void SkillFightLogic::startTween(const std::string& url, bool isLeft, std::function<void()> callBack,
                                 const std::string& name) {
    // Must run before the new callback is stored, because stopTween empties callBack_.
    stopTween();
    callBack_ = std::move(callBack);
    fromLeft_ = isLeft;
    if (nameImg_) nameImg_->setUrl(url);
    if (nameTxt_) nameTxt_->setText(name);
    // Both ways last 1100 ms: 0.2 * 2000 + 700 here, or 0.2 * 1000 + 700 until slideOut and
    // another 200 until ended.
    if (!namePic_) {
        // Nothing to slide: the banner's time still passes.
        App::timer().doOnce(MoveTime * 2000 + KeepTimeMs, this, &SkillFightLogic::ended);
        return;
    }
    namePic_->setAlpha(0);
    // From the left the banner starts at x -300, from the right at x 300; both slide to 0.
    placeAt(isLeft ? -1 : 1);
    tween_ = DisplayTween::to(App::tween().tweens(), namePic_, MoveTime, {{"x", 0}, {"alpha", 1}});
    // The steps run on the UI timer and the slides only follow them, so the act goes on wherever
    // tweens lag.
    App::timer().doOnce(MoveTime * 1000 + KeepTimeMs, this, &SkillFightLogic::slideOut);
}

void SkillFightLogic::slideOut() {
    if (tween_) tween_->kill();
    // Puts the banner at the centre, fully opaque, in case the first slide had not got there yet.
    // namePic_ needs no check, since startTween schedules this step only when it exists.
    placeAt(0);
    namePic_->setAlpha(1);
    // A banner from the left leaves towards x 300, one from the right towards x -300.
    tween_ = DisplayTween::to(App::tween().tweens(), namePic_, MoveTime,
                              {{"x", (fromLeft_ ? 1 : -1) * kEdgeX}, {"alpha", 0}});
    App::timer().doOnce(MoveTime * 1000, this, &SkillFightLogic::ended);
}

void SkillFightLogic::ended() {
    if (tween_) tween_->kill();
    tween_.reset();
    // Sets the end state of the slide directly, as the killed tween may have been short of it.
    if (namePic_) {
        placeAt(fromLeft_ ? 1 : -1);
        namePic_->setAlpha(0);
    }
    // The callback is moved out before it runs because it may call startTween, which stores a new
    // one. The member is emptied explicitly, as a moved-from std::function has no specified
    // content.
    auto fn = std::move(callBack_);
    callBack_ = {};
    if (fn) fn();
}

void SkillFightLogic::stopTween() {
    if (namePic_) namePic_->setAlpha(0);
    if (tween_) tween_->kill();
    tween_.reset();
    // Either step may be the one waiting, so both are cancelled; a leftover ended would otherwise
    // run the next banner's callback too early.
    App::timer().clearTimer(this, &SkillFightLogic::slideOut);
    App::timer().clearTimer(this, &SkillFightLogic::ended);
    callBack_ = {};
}

void SkillFightLogic::clear() {
    stopTween();
    setVisible(false);
    // Unlike stopTween, clear also drops the picture and the text, so the last skill's name does
    // not stay on the banner.
    if (nameImg_) nameImg_->setUrl(std::nullopt);
    if (nameTxt_) nameTxt_->setText("");
}

void SkillFightLogic::dispose() {
    clear();
}

}  // namespace me::view::panel::fightNew::fight::scene
