/*
 * Shows an egg and counts its remaining time down to the hatch effect. The constructor draws a
 * shell and requests the picture; eggLoder, a separate call, adds the countdown box and starts a
 * one-second timer whose tick writes the seconds left into the PetVo. Both a finished countdown
 * and accelerate end in hatch, which stops the timer and the bob. Because the end is kept as a
 * moment in server time, late ticks do not lengthen the countdown.
 */
#include "me/module/map/pet/PetEgg.h"

#include <algorithm>
#include <cmath>

#include "App.h"
#include "fw/utils/Sutil.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/PetVo.h"
#include "me/module/map/effect/IconBob.h"
#include "me/view/panel/novice/UINovice.h"
#include "me/view/ui/MapState/LoadBoxUI.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/managers/ResContent.h"
#include "platform/display/Bitmap.h"
#include "platform/tween/TweenManager.h"

namespace me::module::map::pet {

using me::view::panel::novice::UINovice;

namespace {
auto& tweens() {
    return App::tween().tweens();
}
double serverNow() {
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    return user ? user->getNowServerTime() : 0;
}
// The tutorial's speed-up steps hold the egg until the player speeds it up.
bool heldByTutorial() {
    return UINovice::num == UINovice::speedHatch2 || UINovice::num == UINovice::speedHatchNew2;
}
}  // namespace

PetEgg::PetEgg(std::shared_ptr<me::model::vo::PetVo> egg) : dragonVo(std::move(egg)) {
    setMouseEnabled(false);
    setMouseChildren(false);
    eggBox = std::make_shared<platform::display::Sprite>();
    // Until (or without) its picture the egg is drawn: a speckled oval.
    auto& shell = eggBox->graphics();
    shell.beginFill(0xfaf3dc);
    // The shell stands on the sprite's origin, from -20 to 20 across and from -60 up to 0 at its
    // foot.
    shell.drawEllipse(-kEggSize / 4.0, -kEggHeight, kEggSize / 2.0, kEggHeight);
    shell.endFill();
    shell.beginFill(0x7fb0e0);
    shell.drawCircle(-6, -kEggHeight * 0.6, 4);
    shell.drawCircle(7, -kEggHeight * 0.4, 3);
    shell.endFill();
    addChild(eggBox);
    // The hatch effect: a burst of light, drawn here.
    effect = std::make_shared<platform::display::Sprite>();
    auto& g = effect->graphics();
    g.beginFill(0xfff2a0, 0.85);
    g.drawCircle(0, -kEggHeight / 2, 34);
    g.endFill();
    g.beginFill(0xffffff, 0.9);
    g.drawCircle(0, -kEggHeight / 2, 18);
    g.endFill();
    effect->setVisible(false);
    addChild(effect);
    if (!dragonVo) return;
    // The load can end after the egg is gone, so the handler tests this token before it touches
    // the raw pointer. dispose drops the token too.
    const std::weak_ptr<int> alive = life_;
    auto* self = this;
    App::mloader().loadBMD(
        dragonVo->eggPicUrl(), 1, osvan::core::handlers::Handler::make([alive, self](const auto& args) {
            if (alive.expired()) return;
            self->pictureArrived(
                osvan::core::handlers::Handler::arg<osvan::core::managers::ResContent>(args, 0).bitmap());
        }));
}

PetEgg::~PetEgg() {
    App::clearJobsOf(this);
}

void PetEgg::pictureArrived(const std::shared_ptr<platform::display::BitmapData>& data) {
    // Without a usable picture the drawn shell stays. The size check also keeps the scales below
    // from dividing by zero.
    if (disposed_ || !data || data->width() <= 0 || data->height() <= 0) return;
    picture_ = std::make_shared<platform::display::Bitmap>(data);
    // The picture is stretched to 80 × 80 whatever its shape: 160 × 100 gets scales of 0.5 and
    // 0.8. It is then centred with its lower edge on the origin, like the shell.
    picture_->setScaleX(static_cast<double>(kEggSize) / data->width());
    picture_->setScaleY(static_cast<double>(kEggSize) / data->height());
    picture_->setX(-kEggSize / 2.0);
    picture_->setY(-kEggSize);
    eggBox->graphics().clear();
    eggBox->addChild(picture_);
}

std::string PetEgg::countdownText() const {
    return loadBox && loadBox->timeTXT ? loadBox->timeTXT->text() : std::string();
}

void PetEgg::eggLoder() {
    if (disposed_ || !dragonVo) return;
    const std::int32_t total = me::model::vo::ConfigText::toInt(dragonVo->hatching_time);
    // While the tutorial holds the egg, it starts from the full hatching time, whatever was left
    // before.
    if (heldByTutorial()) dragonVo->eggTs = total;
    if (!loadBox) {
        loadBox = osvan::core::components::Component::create<me::view::ui::MapState::LoadBoxUI>();
        loadBox->setX(-loadBox->width() / 2);
        loadBox->setY(-(kEggHeight + loadBox->height()));
        if (loadBox->timeTXT) loadBox->timeTXT->setText("");
        addChild(loadBox);
    }
    loadBox->setVisible(true);
    // An egg already due hatches here without the timer ever starting.
    if (dragonVo->eggTs <= 0) {
        hatch();
        return;
    }
    // From here the end moment leads and eggTs is worked out from it at each tick, except while
    // the tutorial holds the egg.
    endsAt_ = serverNow() + dragonVo->eggTs;
    App::timer().doLoop(1000, this, &PetEgg::tick);
    bob();
}

void PetEgg::bob() {
    me::module::map::effect::IconBob::start(
        eggBox, {-10, 0.5}, {0, 0.5}, false,
        {life_, this, [](const void* self, int) { return !static_cast<const PetEgg*>(self)->hatched_; }});
}

void PetEgg::tick() {
    if (!dragonVo) return;
    // eggTs stays as it is, so the text stands still, and the countdown goes on from the same
    // value once the hold ends.
    if (heldByTutorial()) {
        // Held: the end moves on with the clock.
        endsAt_ = serverNow() + dragonVo->eggTs;
    } else {
        // Rounding up shows 4.2 seconds as 5, so 0 appears only when the time is really over. The
        // small subtraction keeps a rounding error such as 5.0000001 from showing 6. The clamp
        // comes before the cast so that the value fits the integer; a long overdue egg gives -1.
        dragonVo->eggTs =
            static_cast<std::int32_t>(std::clamp(std::ceil(endsAt_ - serverNow() - 1e-6), -1.0, 1e9));
    }
    if (dragonVo->eggTs <= 0) {
        hatch();
        return;
    }
    if (loadBox && loadBox->timeTXT)
        loadBox->timeTXT->setText(fw::utils::Sutil::turnTimeToChinaStr(dragonVo->eggTs));
}

void PetEgg::hatch() {
    App::timer().clearTimer(this, &PetEgg::tick);
    if (loadBox) loadBox->setVisible(false);
    effect->setVisible(true);
    // Set before the tweens are killed, so the test handed to the bob already answers that the egg
    // has hatched.
    hatched_ = true;
    tweens().killTweensOf(eggBox.get());
    // The bob may be stopped in mid-swing, so the egg is put back on the ground.
    eggBox->setY(0);
}

void PetEgg::accelerate() {
    if (!dragonVo) return;
    dragonVo->eggTs = 0;
    // The start is moved back to match an egg due now: at time 1000 with 300 seconds of hatching
    // it becomes 700.
    dragonVo->eggBeginTime = serverNow() - me::model::vo::ConfigText::toInt(dragonVo->hatching_time);
    endsAt_ = serverNow();
    hatch();
}

void PetEgg::dispose() {
    disposed_ = true;
    // From here a picture still loading finds the token expired and is not added.
    life_.reset();
    App::timer().clearTimer(this, &PetEgg::tick);
    tweens().killTweensOf(eggBox.get());
    if (picture_) {
        eggBox->removeChild(picture_.get());
        effect->setVisible(false);
    }
    picture_.reset();
    if (loadBox && loadBox->parent()) loadBox->parent()->removeChild(loadBox.get());
    loadBox.reset();
}

}  // namespace me::module::map::pet
