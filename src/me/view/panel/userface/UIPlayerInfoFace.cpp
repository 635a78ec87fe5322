/*
 * Fills the head face from a Player and reports taps as callbacks with an empty array.
 * setUserHeadInfo keeps the player, works out the progress from UserProxy's level rows and ends by
 * redrawing the picture. resetHeadIcon reads the kept player, so it can also be called alone once
 * a player is set. Fight power is apart from this: its number changes only through
 * resetPlayerPower.
 */
#include "me/view/panel/userface/UIPlayerInfoFace.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "App.h"
#include "URI.h"
#include "fw/utils/Sutil.h"
#include "me/events/userface/EventUserHeadInfoPanel.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/ButtonBox.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/NumberClip.h"
#include "osvan/core/components/ProgressBar.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::userface {

using E = me::events::userface::EventUserHeadInfoPanel;
using fw::utils::Sutil;
using me::model::proxy::UserProxy;
using platform::data::Value;

namespace {

// A level row's amount as a whole number; text that is no number counts 0.
double wholeOf(const std::string& text) {
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // A leading number is enough: "12.9" and "12abc" both give 12, "abc" gives 0. Infinity and NaN
    // also give 0, so later sums stay finite on this side.
    return end != text.c_str() && std::isfinite(v) ? std::trunc(v) : 0;
}

}  // namespace

const std::shared_ptr<UIPlayerInfoFace>& UIPlayerInfoFace::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPlayerInfoFace>();
    return instance;
}

void UIPlayerInfoFace::initialize() {
    UserInfoHeadUI::initialize();
    // The platform-VIP badge is never shown.
    if (ambrelMC) ambrelMC->setVisible(false);
}

void UIPlayerInfoFace::setUserHeadInfo(const std::shared_ptr<me::model::vo::Player>& player) {
    // A null player leaves the face, and the player kept before, as they were.
    if (!player) return;
    player_ = player;
    const auto& users = UserProxy::getInstance();
    const auto& p = *player;
    if (lvlTf) lvlTf->setLabels(std::to_string(p.level));

    const auto row = users.getUserLvById(std::to_string(p.level));
    // The next level is summed in 64 bits, so a level at the top of the 32-bit range does not
    // overflow.
    const auto next = users.getUserLvById(std::to_string(static_cast<std::int64_t>(p.level) + 1));
    std::string text;
    double bar = 0;
    if (!row) {
        // The escapes keep the last two question marks and the slash from being read as a trigraph
        // for a backslash where the language mode still has trigraphs. Without a row for the level
        // the progress is unknown, so the bar stays at 0.
        text = "?\?\?/" + Sutil::getChineseNum(p.maxXp);
    } else {
        // A record behind its own level's start shows none of the level reached, not a negative.
        const double within = std::max(0.0, p.xp - wholeOf(row->xp_required));
        if (next) {
            // The start comes from this level's row but the span from the next one's. With xp
            // 1500, xp_required 1200 and a next xp_need of 600, the text shows 300 of 600 and the
            // bar stands at 0.5. A need of 0 gives a full bar instead of a division by zero.
            const double need = wholeOf(next->xp_need);
            text = Sutil::getChineseNum(within) + "/" + Sutil::getChineseNum(need);
            bar = need > 0 ? within / need : 1;
        } else {
            // The table's last level has no next row to measure by: the bar stands full.
            text = Sutil::getChineseNum(within) + "/满级";
            bar = 1;
        }
    }
    if (expTf) expTf->setText(text);
    // The finite test must come before the clamp, since clamp does not turn NaN into a number in
    // range. Experience beyond the need still shows in the text while the bar stops at 1.
    if (expMc) expMc->setValue(std::clamp(std::isfinite(bar) ? bar : 0.0, 0.0, 1.0));
    if (nameTf) nameTf->setText(p.name.empty() ? kNoName : p.name);

    const bool home = !UserProxy::isVisitingSomebody();
    for (const auto& b : {quickChargeGoldBtn, quickChargeFarmBtn, quickzhongzhiBtn})
        if (b) b->setVisible(home);
    resetHeadIcon();
    const auto& params = me::model::proxy::GameProxy::getInstance().GlobalParam();
    if (fightPowerBox) fightPowerBox->setVisible(params && params->FightPower_Button);
}

void UIPlayerInfoFace::resetHeadIcon() {
    if (!holder || !player_) return;
    // The old picture is taken out first, or each call would stack another one in the holder.
    holder->removeAllChild();
    const std::string& name = player_->profile_img;
    // Only a plain file name addresses a picture; anything else shows the default head.
    std::string address = name.empty() ? std::string() : URI::getOtherHeadUrl(name);
    if (address.empty()) address = kDefaultHead;
    headAddress_ = address;
    auto head = osvan::core::components::Component::create<osvan::core::components::Image>();
    head->setUrl(address);
    head->setWidth(holder->width());
    head->setHeight(holder->height());
    head->setCenterX(0);
    head->setCenterY(0);
    holder->addChild(head);
}

void UIPlayerInfoFace::resetPlayerPower() {
    const double power = me::model::proxy::FightProxy::getInstance().caluArmyTotalPwrNew();
    // Fractions round up, so 12.1 shows as 13. Negative and non-finite powers show as 0, and the
    // upper bound keeps the value where a double still holds whole numbers exactly.
    const double shown = std::isfinite(power) ? std::clamp(std::ceil(power), 0.0, 9.0e15) : 0.0;
    if (fightPowerTxt) fightPowerTxt->setText(std::to_string(platform::data::Value(shown).toInt()));
}

// The bar's x and y are read as coordinates of this face. Without a bar the face's own origin
// stands in.
platform::display::Point UIPlayerInfoFace::getExpPoint() const {
    if (!expMc) return localToGlobal({0, 0});
    return localToGlobal({expMc->x(), expMc->y()});
}

void UIPlayerInfoFace::registListeners() {
    addEventListener(platform::events::MouseEvent::CLICK, this, &UIPlayerInfoFace::onClick);
}

void UIPlayerInfoFace::distroyListeners() {
    removeEventListener(platform::events::MouseEvent::CLICK, this, &UIPlayerInfoFace::onClick);
}

void UIPlayerInfoFace::report(const char* callback) {
    runCallbackWith(callback, Value::array());
}

void UIPlayerInfoFace::onClick(platform::events::Event& e) {
    // While visiting, no tap on the face is reported, including those on the picture.
    if (UserProxy::isVisitingSomebody()) return;
    auto* node = dynamic_cast<platform::display::DisplayObject*>(e.target());
    const auto is = [&](const auto& control) { return control && control->contains(node); };
    if (is(labaBtn)) {
        report(E::sendSystemMsg);
    } else if (is(ambrelMC)) {
        report(E::showAmbrel);
    } else if (is(quickChargeFarmBtn)) {
        report(E::quickChargeFarmBtn);
    } else if (is(quickzhongzhiBtn)) {
        report(E::quickzhongzhiBtn);
    } else if (is(quickChargeGoldBtn)) {
        auto& user = *UserProxy::getInstance().user();
        const double t = user.getNowServerTime();
        // The time is floored and held within 0 and the 32-bit maximum because the stamp it is
        // compared with, and stored in, is a 32-bit field.
        const double now = std::isfinite(t) ? std::clamp(std::floor(t), 0.0, 2147483647.0) : 0.0;
        // With the last use at 1000, a tap at 1299 is refused and one at 1300 passes. The stamp is
        // kept on the player's record and set before the report, so the callback already sees the
        // new time. A refused tap leaves it alone and does not lengthen the wait.
        if (now - user.lastUseAutoCollectGoldTs >= kQuickGoldSeconds) {
            user.lastUseAutoCollectGoldTs = static_cast<std::int32_t>(platform::data::Value(now).toInt());
            report(E::autoCollectGold);
        } else {
            me::view::panel::alert::useAlert::UIInfoMsgAlert::show(kQuickGoldTooSoon);
        }
    } else {
        // Whatever part of the face no branch above claims counts as a tap for the settings.
        report(E::showGameSetting);
    }
}

}  // namespace me::view::panel::userface
