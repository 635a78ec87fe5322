/*
 * Fills the panel's four cards from the global switches, the player's level and the server time,
 * then turns taps into callbacks. initContent writes the cover texts through fillPanel and
 * afterwards locks or opens the cards. A card's mouse-enabled flag is the state shared between
 * that fill and later taps: onTap finds the tapped control's name, and press asks cardOpen for the
 * flag before it reports anything.
 */
#include "me/view/panel/fight/UIFightType.h"

#include "App.h"
#include "me/events/fight/EventFightType.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/DragRank.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "osvan/core/components/Label.h"
#include "platform/render/ControlMarks.h"
#include "platform/runtime/DeviceClock.h"

namespace me::view::panel::fight {

using E = me::events::fight::EventFightType;
using me::view::panel::alert::useAlert::UIWarnMsgPopup;
using osvan::core::components::Box;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {
const me::model::vo::GlobalParams& params() {
    return me::model::proxy::GameProxy::getInstance().params();
}
// Dereferences the user directly, so a user must exist before the panel is filled or pressed.
std::int32_t level() {
    return me::model::proxy::UserProxy::getInstance().user()->level;
}
std::int64_t now() {
    return me::model::proxy::UserProxy::getInstance().user()->nowServerSeconds();
}
// Null when the card is missing or has no Box child named "VsBox"; callers then skip the cover.
std::shared_ptr<Box> cover(const std::shared_ptr<osvan::core::components::ButtonBox>& card) {
    return card ? std::dynamic_pointer_cast<Box>(card->getChildByName("VsBox")) : nullptr;
}
// Cover and mouse flag change together, so a visible cover goes with a card that refuses taps.
// cardOpen later reads the flag, not the cover.
void setLock(const std::shared_ptr<osvan::core::components::ButtonBox>& card, bool open) {
    if (!card) return;
    if (auto c = cover(card)) c->setVisible(!open);
    card->setMouseEnabled(open);
    platform::render::ControlMarks::markInert(*card,
                                              open ? "" : "locked: its cover tells the level it opens at");
}
void setLockText(const std::shared_ptr<osvan::core::components::ButtonBox>& card, const std::string& text) {
    if (auto c = cover(card))
        if (auto l =
                std::dynamic_pointer_cast<osvan::core::components::Label>(c->getChildByName("levelText")))
            l->setText(text);
}
}  // namespace

std::shared_ptr<UIFightType> UIFightType::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIFightType>();
    return instance;
}

// Test mode returns before the switch or weekday is looked at: 10:30 gives false, 10:31 to 10:59
// give true, and 11:00 is false again.
bool UIFightType::isSuperKing(const me::model::vo::GlobalParams& p, std::int64_t serverNow) {
    const auto t = platform::runtime::DeviceClock::toLocal(serverNow);
    if (p.GameBetaTest()) return t.minutes >= 31;
    return p.ISOpenSuperKingFight() && t.weekday == 0;
}

// The level is ignored when the switch is off, so a player already past it still reads that the
// mode is not open. With the switch on, level 10 gives "10级开启".
std::string UIFightType::lockText(bool open, std::int32_t lvl) {
    return open ? std::to_string(lvl) + "级开启" : std::string("暂未开放");
}

// Sets texts and artwork but no locks; those come from initContent. The two king pictures are
// shown in opposition, so one replaces the other.
void UIFightType::fillPanel() {
    const auto& p = params();
    setLockText(AreaCard, "1级开启");
    setLockText(MatchCard, lockText(p.ISOpenMatch(), p.MatchFight_Open_PlayerLevel));
    setLockText(RankCard, lockText(p.ISOpenRank(), p.Rank_Open_PlayerLevel));
    setLockText(KingCard, lockText(p.ISOpenKingRank(), p.KingFight_Open_PlayerLevel));
    const bool super = isSuperKing(p, now());
    if (superKingImg) superKingImg->setVisible(super);
    if (kingImg) kingImg->setVisible(!super);
}

void UIFightType::initContent() {
    fillPanel();
    const auto& p = params();
    const std::int32_t lv = level();
    setLock(AreaCard, true);
    // Both conditions must hold: with an opening level of 10, a level 9 player stays covered, and
    // a level 10 player does too while the switch is off.
    setLock(MatchCard, p.ISOpenMatch() && lv >= p.MatchFight_Open_PlayerLevel);
    setLock(RankCard, p.ISOpenRank() && lv >= p.Rank_Open_PlayerLevel);
    setLock(KingCard, p.ISOpenKingRank() && lv >= p.KingFight_Open_PlayerLevel);
    App::log().info(kTag, "玩家等级:", lv, "开启等级:", p.Rank_Open_PlayerLevel);
}

// Judged at the moment of the call, because the ladder's window can open or close while the panel
// is showing.
bool UIFightType::chekRankIsOpen() const {
    return me::model::vo::DragRank::chekRankIsOpen(params(), now());
}

// Matches on the display name, not the member. An unknown name or an absent card counts as closed.
bool UIFightType::cardOpen(const std::string& card) const {
    for (const auto& c : {AreaCard, MatchCard, RankCard, KingCard})
        if (c && c->name() == card) return c->mouseEnabled();
    return false;
}

void UIFightType::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIFightType::onTap);
}

void UIFightType::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIFightType::onTap);
}

// Climbs from the object hit towards the panel, so a tap on a picture or label inside a card
// counts for that card. The first known name wins, and a tap that meets none does nothing.
void UIFightType::onTap(MouseEvent& e) {
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent())
        if (d->name() == "closeBtn" || d->name() == "AreaCard" || d->name() == "MatchCard" ||
            d->name() == "RankCard" || d->name() == "KingCard") {
            press(d->name());
            return;
        }
}

void UIFightType::press(const std::string& control) {
    const auto& p = params();
    const std::int32_t lv = level();
    // Handled before the cardOpen test, which knows just the four cards and would answer false for
    // the close button.
    if (control == "closeBtn") {
        runCallbackWith(E::close_btn, Value::array());
        return;
    }
    // A covered card ignores taps, whatever reached it.
    if (!cardOpen(control)) return;
    if (control == "AreaCard") {
        App::log().info(kTag, "玩家等级:", lv, "开启等级:", 1);
        runCallbackWith(E::arenas_btn, Value::array());
    } else if (control == "MatchCard") {
        App::log().info(kTag, "玩家等级:", lv, "开启等级:", p.MatchFight_Open_PlayerLevel);
        if (lv >= p.MatchFight_Open_PlayerLevel) runCallbackWith(E::match_btn, Value::array());
    } else if (control == "RankCard") {
        App::log().info(kTag, "玩家等级:", lv, "开启等级:", p.Rank_Open_PlayerLevel);
        // The level is read again at the tap, in addition to the flag set by the last fill. A rise
        // in level alone does not open a covered card; initContent has to run again.
        if (lv < p.Rank_Open_PlayerLevel) return;
        if (chekRankIsOpen())
            runCallbackWith(E::rank_btn, Value::array());
        else
            UIWarnMsgPopup::show(kRankWindow);
    } else if (control == "KingCard") {
        App::log().info(kTag, "玩家等级:", lv, "开启等级:", p.KingFight_Open_PlayerLevel);
        if (lv >= p.KingFight_Open_PlayerLevel) runCallbackWith(E::king_btn, Value::array());
    }
}

}  // namespace me::view::panel::fight
