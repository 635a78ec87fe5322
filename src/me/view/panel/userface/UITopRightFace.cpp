/*
 * Shows the player's resources, or the counters of a sneak raid, and reports taps on the resource
 * and help buttons. setUserHeadInfo is the main redraw: it reads the global user state to choose
 * between home, visit and raid, and ends with initStealIconShow during a raid. That method can
 * also be called alone when just the steal count changes. The same icons give stage coordinates
 * for flying rewards through pointOf, which counterPointOf offers by type letter.
 */
#include "me/view/panel/userface/UITopRightFace.h"

#include <string>

#include "fw/utils/Sutil.h"
#include "me/events/userface/EventTopRightFace.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/InteractProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/userface/UIPlayerInfoFace.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/ButtonBox.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Label.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::userface {

using E = me::events::userface::EventTopRightFace;
using fw::utils::Sutil;
using me::model::proxy::InteractProxy;
using me::model::proxy::UserProxy;
using platform::data::Value;
using platform::display::Point;

namespace {

bool inRaid() {
    return UserProxy::getUserState() == UserProxy::Sneak_STRANGER;
}

std::int32_t stealMax() {
    const auto& params = me::model::proxy::GameProxy::getInstance().GlobalParam();
    // Five steals are assumed while the global parameters are absent.
    return params ? params->SneakIntoOnce_StealFood_MaxCount : 5;
}

}  // namespace

const std::shared_ptr<UITopRightFace>& UITopRightFace::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UITopRightFace>();
    return instance;
}

void UITopRightFace::setUserHeadInfo(const std::shared_ptr<me::model::vo::Player>& player) {
    // Without a player the face keeps what it last showed.
    if (!player) return;
    const auto& p = *player;
    if (goldTf) goldTf->setText(Sutil::getChineseNum(p.gold()));
    if (foodTf) foodTf->setText(Sutil::getChineseNum(p.food()));
    const bool away = UserProxy::isVisitingSomebody();
    if (cashTf) cashTf->setText(away ? "???" : Sutil::getChineseNum(p.cash()));
    if (yuanbaoTf) yuanbaoTf->setText(away ? "???" : Sutil::getChineseNum(p.yuanbao));
    // Hiding these buttons is also what stops their taps, since onClick accepts visible controls
    // only.
    for (const auto& b : {goldBtn, foodBtn, cashBtn, yuanbaoBtn})
        if (b) b->setVisible(!away);

    const bool raid = inRaid();
    if (infoBox) infoBox->setVisible(!raid);
    if (sneakInfoBox) sneakInfoBox->setVisible(raid);
    // Outside a raid the sneak texts are left untouched; their box is hidden.
    if (!raid) return;
    const auto& sneak = InteractProxy::getInstance()._sneakInfoModel;
    // Shows what is left over the limit: a limit of 5 with 2 sneaks made today reads "3/5".
    if (sneakCountTXT)
        sneakCountTXT->setText(std::to_string(sneak.sneakLimit - sneak.TodaySneakCount()) + "/" +
                               std::to_string(sneak.sneakLimit));
    initStealIconShow();
}

void UITopRightFace::initStealIconShow() {
    // Callers need not check the state themselves: outside a raid this does nothing.
    if (!inRaid() || !stealCountTXT) return;
    const std::int32_t max = stealMax();
    const std::int32_t steals = InteractProxy::getInstance()._sneakInfoModel.stealCount;
    // The subtraction is done in 64 bits, so extreme counts cannot overflow. With a maximum of 5
    // and 2 steals the text is "3/5".
    stealCountTXT->setText(std::to_string(static_cast<std::int64_t>(max) - steals) + "/" +
                           std::to_string(max));
}

Point UITopRightFace::pointOf(const osvan::core::components::Component* icon) const {
    // A missing icon yields the face's own origin, so callers still get a usable point.
    if (!icon) return localToGlobal({0, 0});
    // The icon's own place within its box, turned into stage coordinates.
    const auto* box = icon->parent();
    // x and y are measured in the parent, so the parent has to convert them. An icon at (10, 4) in
    // an unscaled box at (100, 20) comes out at (110, 24) in the space around that box. An icon
    // without a parent is converted as if it stood directly on this face.
    return box ? box->localToGlobal({icon->x(), icon->y()}) : localToGlobal({icon->x(), icon->y()});
}

Point UITopRightFace::getMoneyPoint() const {
    return pointOf(goldMc.get());
}
Point UITopRightFace::getFruitPoint() const {
    return pointOf(foodMc.get());
}
Point UITopRightFace::getCashPoint() const {
    return pointOf(cashMc.get());
}

// Experience is the one kind answered by another face; an unknown letter gives no point, which
// callers must handle.
std::optional<Point> UITopRightFace::counterPointOf(const std::string& type) {
    if (type == "g") return getInstance()->getMoneyPoint();
    if (type == "f") return getInstance()->getFruitPoint();
    if (type == "c") return getInstance()->getCashPoint();
    if (type == "x") return UIPlayerInfoFace::getInstance()->getExpPoint();
    return std::nullopt;
}

void UITopRightFace::registListeners() {
    addEventListener(platform::events::MouseEvent::CLICK, this, &UITopRightFace::onClick);
}

void UITopRightFace::distroyListeners() {
    removeEventListener(platform::events::MouseEvent::CLICK, this, &UITopRightFace::onClick);
}

void UITopRightFace::onClick(platform::events::Event& e) {
    auto* node = dynamic_cast<platform::display::DisplayObject*>(e.target());
    const auto is = [&](const auto& control) {
        // Testing with contains lets a tap on a picture or text inside a control count for the
        // control.
        return control && control->contains(node) && control->visible();
    };
    if (is(cashBtn)) {
        // The three resources share one request and are told apart by the letter sent with it,
        // while ingots have a request of their own.
        runCallbackWith(E::shopBtn, Value::array({Value("c")}));
    } else if (is(goldBtn)) {
        runCallbackWith(E::shopBtn, Value::array({Value("g")}));
    } else if (is(foodBtn)) {
        runCallbackWith(E::shopBtn, Value::array({Value("f")}));
    } else if (is(helpBtn)) {
        runCallbackWith(E::Help_Btn, Value::array());
    } else if (is(yuanbaoBtn)) {
        runCallbackWith(E::payBtn, Value::array());
    }
}

}  // namespace me::view::panel::userface
