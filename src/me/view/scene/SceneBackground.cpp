/*
 * Loads the sea picture, lays it with the background effect into the holder and scales both to the
 * stage. The path runs from loadSeaPicture through mapBgLoaded to updateEffectPosition, which
 * applies the figures worked out by fit. The two effect views are shared instances, so showing or
 * closing them here affects them wherever they are placed.
 */
#include "me/view/scene/SceneBackground.h"

#include <cmath>

#include "App.h"
#include "URI.h"
#include "fw/utils/morv/AudioPlayer.h"
#include "me/view/panel/scene/UIMapBGEffectView.h"
#include "me/view/panel/scene/UIScreenEffectView.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/managers/LoaderManager.h"
#include "osvan/core/managers/ResContent.h"
#include "osvan/core/utils/Context.h"

namespace me::view::scene {

using me::view::panel::scene::UIMapBGEffectView;
using me::view::panel::scene::UIScreenEffectView;

namespace {
double twoDecimals(double x) {
    return std::round(x * 100) / 100;
}
// Turns down NaN and infinity as well as zero and negative sizes.
bool positive(double x) {
    return std::isfinite(x) && x > 0;
}
}  // namespace

// Example: a 1600 x 1200 stage at u = 1, with the holder 1200 high, gives p = 2, h = 1200 / 2 =
// 600, v = 600 / 480 = 1.25 and effectScale 2.
SceneBackground::Fit SceneBackground::fit(double w, double h, double u, double holderHeight) {
    Fit f;
    if (!positive(w) || !positive(h) || !positive(u)) return f;
    f.p = twoDecimals(w / (800 * u));
    // Rounding can bring a tiny width down to 0 (3 / 800 becomes 0.00), and the next line divides
    // by p.
    if (!positive(f.p)) return Fit{};
    f.h = static_cast<int>(h / (u * f.p));
    f.v = 1;
    if (f.h != holderHeight) f.v = twoDecimals(f.h / 480.0);
    f.effectScale = std::max(f.p, f.v);
    f.valid = true;
    return f;
}

SceneBackground::SceneBackground(std::shared_ptr<osvan::core::components::Component> bgVessel)
    : bgVessel_(std::move(bgVessel)) {}

void SceneBackground::loadSeaPicture() {
    // Replacing the token expires the weak copy held by an earlier callback. Destroying this
    // object does the same, so the callback touches its members only while they exist.
    loadToken_ = std::make_shared<int>(0);
    std::weak_ptr<int> token = loadToken_;
    App::mapLoader().loadBMD(
        URI::islandUrl() + "mapbg.png", osvan::core::handlers::Handler::make([this, token](const auto& args) {
            if (token.expired()) return;
            mapBgLoaded(
                osvan::core::handlers::Handler::arg<osvan::core::managers::ResContent>(args, 0).bitmap());
        }));
}

void SceneBackground::mapBgLoaded(const std::shared_ptr<platform::display::BitmapData>& data) {
    if (!bgVessel_) return;
    if (sea_ && sea_->parent()) sea_->parent()->removeChild(sea_.get());
    sea_ = osvan::core::components::Component::create<osvan::core::components::Image>();
    // Without data the image stays empty, yet the steps below still run, seaShown_ among them.
    if (data) sea_->setBitmapData(data);
    bgVessel_->addChild(sea_);
    auto& ctx = osvan::core::utils::Context::getInstance();
    bgVessel_->setWidth(ctx.stageWidth());
    bgVessel_->setHeight(ctx.stageHeight());
    App::log().debug("SceneBase", "SceneBase.mapBgLoaded stageWH:", ctx.stageWidth(), ctx.stageHeight());
    const auto& bgEffect = UIMapBGEffectView::getInstance();
    bgEffect->initView();
    bgVessel_->addChild(bgEffect);
    // Has to follow both addChild calls, because it scales the children that are in the holder at
    // that moment.
    updateEffectPosition();
    if (seaShown_) seaShown_();
}

void SceneBackground::updateEffectPosition() {
    if (!bgVessel_) return;
    auto& ctx = osvan::core::utils::Context::getInstance();
    const Fit f = fit(ctx.stageWidth(), ctx.stageHeight(), App::uiScale(), bgVessel_->height());
    if (f.valid) {
        if (f.h != bgVessel_->height()) bgVessel_->setHeight(f.h);
        for (int i = 0; i < bgVessel_->numChildren(); ++i)
            bgVessel_->getChildAt(i)->setScaleY(f.v);
        bgVessel_->setScaleX(f.p);
        bgVessel_->setScaleY(f.p);
        UIScreenEffectView::getInstance()->setScale(f.effectScale);
    } else {
        // Nothing is rescaled in this case, but the effects below are still shown if the setting
        // is on.
        App::log().warn("SceneBase", "no screen size to fit the background to");
    }
    if (fw::utils::morv::AudioPlayer::getInstance().ismapEffectPlay) showScreenEffect();
}

void SceneBackground::showScreenEffect() {
    UIScreenEffectView::getInstance()->showEffect();
    UIMapBGEffectView::getInstance()->showEffect();
}

void SceneBackground::closeScreenEFfect() {
    UIScreenEffectView::getInstance()->closeEffect();
    UIMapBGEffectView::getInstance()->closeEffect();
}

void SceneBackground::openEffect() {
    if (fw::utils::morv::AudioPlayer::getInstance().ismapEffectPlay) showScreenEffect();
}

}  // namespace me::view::scene
