/*
 * Keeps the team being entered in _petTeamArr and draws it through playerList, whose render
 * handler looks each slot up by index. initPanel must come first: it sets the tournament id and
 * the slot limit, then raises request_btn. initMainfino takes the reply and hands the team to
 * SetFightConfigTeam, which stores it before the list is refilled. Taps then send that stored team
 * out, either to be configured or to sign up.
 */
#include "me/view/panel/kingFight/UIPanelKingFightSign.h"

#include <algorithm>
#include <cmath>

#include "me/constant/KingFightClock.h"
#include "me/constant/KingFightConst.h"
#include "me/events/kingFight/EventKingFightSign.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/PetVo.h"
#include "me/view/mediator/kingFight/KingRoutes.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/fight/teamConfiguration/TeamSlotView.h"
#include "me/view/panel/kingFight/KingViewParts.h"
#include "osvan/core/handlers/Handler.h"

namespace me::view::panel::kingFight {

using E = me::events::kingFight::EventKingFightSign;
using me::constant::KingFightClock;
using me::constant::KingFightConst;
using me::model::proxy::FightProxy;
using me::view::panel::alert::useAlert::UIInfoMsgAlert;
using me::view::panel::alert::useAlert::UIWarnMsgPopup;
using me::view::panel::fight::teamConfiguration::TeamSlotView;
using osvan::core::components::Box;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using P = KingViewParts;
using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIPanelKingFightSign> UIPanelKingFightSign::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelKingFightSign>();
    return instance;
}

// The test mode looks at the minutes alone, so 14:09 is still open and 14:10 is closed on whatever
// weekday. Otherwise Saturday 18:59 is open, Saturday 19:00 is closed, and Monday opens again.
bool UIPanelKingFightSign::signUpEnded(std::int64_t now, bool betaTest) {
    const auto t = KingFightClock::at(now);
    if (betaTest) return t.minutes >= 10;
    const int w = KingFightClock::weekday(now);
    return w == 7 || (w == 6 && t.hours >= 19);
}

// Keeps the order and length of the list, since a position in it is a slot. Anything but an array
// gives an empty army.
UIPanelKingFightSign::Army UIPanelKingFightSign::armyOf(const Value& list) {
    Army army;
    if (!list.isArray()) return army;
    for (std::size_t i = 0; i < list.size(); ++i)
        army.push_back(me::view::mediator::kingFight::KingRoutes::intOf(list[i]));
    return army;
}

void UIPanelKingFightSign::initialize() {
    shenwangbaomingUI::initialize();
    if (!playerList) return;
    playerList->renderHandler = Handler::make([this](const HandlerArgs& a) {
        if (const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0))
            renderCard(cell, Handler::arg<int>(a, 1));
    });
    playerList->setSelectEnable(false);
}

// Clears the cards and the team of the previous showing before anything is asked, so old pets
// don't stay on screen while the reply is awaited.
void UIPanelKingFightSign::initPanel(std::int32_t id) {
    TeamSlotView::releaseCells(playerList.get());
    if (playerList) playerList->startOver({});
    if (rankTXT) rankTXT->setText("当前排名：");
    _curKingFightTypeId = id;
    _maxTeamNUM = KingFightConst::getConfigTeamMaxNUM(id);
    _petTeamArr.clear();
    const auto* row = KingFightConst::getInstance().getKingInfoById(id);
    if (!row) {
        // The popup's callback holds the panel weakly, so an open popup doesn't keep it alive. No
        // request goes out for an unknown id; confirming the popup closes the screen.
        const std::weak_ptr<UIPanelKingFightSign> weak =
            std::static_pointer_cast<UIPanelKingFightSign>(shared_from_this());
        UIWarnMsgPopup::show(kNoTournament, [weak](const std::string&) {
            if (auto self = weak.lock()) self->runCallbackWith(E::close_btn, Value::array());
        });
        return;
    }
    if (titleTXT) titleTXT->setText(row->fightTitle);
    runCallbackWith(E::request_btn, Value::array());
}

// The rank is blank unless the player is enrolled and the reply carries one. An object with an
// army array supplies the team even when enrolled is false.
void UIPanelKingFightSign::initMainfino(const Value& reply) {
    const bool enrolled = reply.isObject() && reply["enrolled"].toBoolean();
    if (rankTXT)
        rankTXT->setText(enrolled && !reply["rank"].isNull() && !reply["rank"].isUndefined()
                             ? reply["rank"].toString()
                             : "");
    oldTeamArr = reply.isObject() ? armyOf(reply["army"]) : Army();
    // Without an army array the team becomes one zero per slot, so a limit of 3 gives {0, 0, 0}
    // and three cards. An army that is an empty array is used as it is and gives no cards.
    SetFightConfigTeam(reply.isObject() && reply["army"].isArray()
                           ? oldTeamArr
                           : Army(static_cast<std::size_t>(_maxTeamNUM), 0));
}

// Cuts a longer team to the limit: five entries with a limit of 3 keep the first three. A shorter
// one isn't padded. The team is stored even if there is no list to draw it, and before startOver,
// because renderCard reads _petTeamArr and not the row value.
void UIPanelKingFightSign::SetFightConfigTeam(const Army& team) {
    _petTeamArr.assign(team.begin(),
                       team.begin() + std::min(team.size(), static_cast<std::size_t>(_maxTeamNUM)));
    if (!playerList) return;
    TeamSlotView::releaseCells(playerList.get());
    platform::data::ValueArray rows;
    for (auto index : _petTeamArr)
        rows.emplace_back(index);
    playerList->startOver(rows);
}

// Fills one cell for the slot at index, or leaves it alone when the index is outside the team.
void UIPanelKingFightSign::renderCard(const std::shared_ptr<Box>& self, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _petTeamArr.size()) return;
    auto holder = P::child<Box>(self, "holder");
    // The old figure goes first, before the early return, so a cell that turns empty doesn't keep
    // the pet drawn in it earlier.
    TeamSlotView::releaseFigure(holder);
    auto petBox = P::child<Box>(self, "petBox");
    const auto pet = TeamSlotView::pet(_petTeamArr[static_cast<std::size_t>(index)]);
    P::setVisible(self, "unknowBox", !pet);
    if (petBox) petBox->setVisible(static_cast<bool>(pet));
    if (!pet) return;
    P::setText(petBox, "itemName", pet->name);
    P::setText(petBox, "tfDragonLevel", std::to_string(pet->petLvl()) + "级");
    P::setVisible(petBox, "starLevel", false);
    TeamSlotView::putFigure(holder, *pet, true);
    TeamSlotView::showElements(petBox, *pet);
}

void UIPanelKingFightSign::setRank(const std::string& text) {
    if (rankTXT) rankTXT->setText(text);
}

// The time is checked at the tap, not when the screen opens, so a panel left open past the end of
// sign-up still refuses.
void UIPanelKingFightSign::signTap() {
    const bool beta = me::model::proxy::GameProxy::getInstance().params().GameBetaTest();
    if (signUpEnded(P::now(), beta)) {
        UIInfoMsgAlert::show(kEnded);
        return;
    }
    // One slot that resolves to a pet is enough; a team such as {0, 0, 0} passes only if some
    // entry finds one.
    bool any = false;
    for (auto index : _petTeamArr)
        any = any || TeamSlotView::pet(index);
    if (!any) {
        UIInfoMsgAlert::show(kNoTeam);
        return;
    }
    // The whole team is sent, slots without a pet included, so the positions are kept.
    runCallbackWith(E::sign_btn, Value::array({FightProxy::armyValue(_petTeamArr)}));
}

void UIPanelKingFightSign::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelKingFightSign::onTap);
}

void UIPanelKingFightSign::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelKingFightSign::onTap);
}

void UIPanelKingFightSign::beforeHide() {
    TeamSlotView::releaseCells(playerList.get());
}

void UIPanelKingFightSign::onTap(MouseEvent& e) {
    const std::string n = P::tapped(e, this, {"closeBtn", "configBtn", "signBtn"});
    if (n == "closeBtn") {
        runCallbackWith(E::close_btn, Value::array());
    } else if (n == "configBtn") {
        // The configuration gets the current team together with the slot limit and the tournament
        // id that initPanel set.
        runCallbackWith(E::config_btn,
                        Value::array({FightProxy::armyValue(_petTeamArr), _maxTeamNUM, _curKingFightTypeId}));
    } else if (n == "signBtn") {
        signTap();
    }
}

}  // namespace me::view::panel::kingFight
