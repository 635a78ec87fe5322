/*
 * Each showing starts from an empty ranking and freshly reckoned texts, then waits for the
 * server's reply, which initRank turns into rows and the player's own line. The list itself is
 * given only row numbers: its render handler looks the data up in rankArr_, so that array has to
 * be set before the list is filled or refreshed. Taps are reduced to a control name and go through
 * press, which either raises the close event or opens a popup.
 */
#include "me/view/panel/active/UIjianzhusai.h"

#include <string>

#include "me/events/active/EventJianzhusai.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/active/UIJianzhuHelpAlert.h"
#include "me/view/panel/active/UIJianzhuLijieAlert.h"
#include "me/view/panel/active/UIJianzhuRewardAlert.h"
#include "me/view/panel/plantRank/PopupTap.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/handlers/Handler.h"

namespace me::view::panel::active {

using osvan::core::components::Box;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIjianzhusai> UIjianzhusai::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIjianzhusai>();
    return instance;
}

void UIjianzhusai::initialize() {
    jianzhusaiUI::initialize();
    // The three breakdown texts are set as HTML, and the flag is set once here, before initPanel
    // fills them.
    for (const auto& l : {myText1, myText2, myText4})
        if (l) l->setIsHtml(true);
    if (!rankList) return;
    // The handler holds a plain this pointer and reads rankArr_ at each drawing, so it is set once
    // and follows later replies.
    rankList->renderHandler = Handler::make([this](const HandlerArgs& a) {
        const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
        const int i = Handler::arg<int>(a, 1);
        if (!cell) return;
        // A cell may be drawn with an index outside the data: with three rows, index 3 gets blank
        // labels, so no text of an earlier row stays in it.
        const bool in = i >= 0 && static_cast<std::size_t>(i) < rankArr_.size();
        const Value row = in ? rankArr_[static_cast<std::size_t>(i)] : Value();
        // Plain labels: other players' names are shown as they are.
        const std::pair<const char*, const char*> cols[] = {
            {"rankTxt", "rank"}, {"nameTxt", "name"}, {"pointTxt", "score"}};
        for (const auto& [child, field] : cols)
            if (auto l = std::dynamic_pointer_cast<Label>(cell->getChildByName(child)))
                l->setText(in ? row[field].toString() : "");
    });
}

void UIjianzhusai::initPanel() {
    // The rows are emptied before the list is refreshed, so cells drawn now come out blank until
    // the reply arrives. The running tween is stopped before its content goes.
    rankArr_ = Value::array();
    if (rankList) {
        rankList->stopTween();
        rankList->setArray({});
        rankList->refresh();
    }
    breakdown_ = JianzhuBreakdown::ofIsland();
    if (myText1) myText1->setText(breakdown_.chains);
    if (myText2) myText2->setText(breakdown_.lucky);
    if (myText4) myText4->setText(breakdown_.base);
    // The callback holds the window weakly and tests isShown, since the reply can come at any
    // later time.
    const std::weak_ptr<UIjianzhusai> weak = getInstance();
    me::model::proxy::BuildProxy::getInstance().buildRank([weak](const Value& reply) {
        if (auto self = weak.lock(); self && self->isShown()) self->initRank(reply);
    });
}

void UIjianzhusai::initRank(const Value& reply) {
    // A reply without an array counts as an empty ranking. The clone keeps the rows apart from the
    // reply object.
    rankArr_ = reply["rankArr"].isArray() ? reply["rankArr"].clone() : Value::array();
    if (rankList) {
        platform::data::ValueArray rows;
        // Three rows give the list the values 0, 1 and 2; the handler uses the index of the cell
        // to find the row.
        for (std::size_t i = 0; i < rankArr_.size(); ++i)
            rows.emplace_back(static_cast<double>(i));
        rankList->setArray(rows);
        rankList->refresh();
    }
    const std::int64_t order = reply["userOrder"].toInt();
    // Order 0 means the player has no place and shows the fixed text; any other number is shown as
    // it is.
    if (myRankTxt) myRankTxt->setText(order == 0 ? "未上榜" : std::to_string(order));
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    if (myNameTxt) myNameTxt->setText(user ? user->name : std::string());
    if (myPointTxt) myPointTxt->setText(reply["userScore"].toString());
}

void UIjianzhusai::press(const std::string& control) {
    // Closing is left to whoever handles the window's callback, while the popups are shown
    // directly. An unknown name does nothing.
    if (control == "closeBtn")
        runCallbackWith(me::events::active::EventJianzhusai::Close_btn, Value::array());
    else if (control == "lijieBtn")
        UIJianzhuLijieAlert::show();
    else if (control == "rewardBtn")
        UIJianzhuRewardAlert::show();
    else if (control == "helpBtn")
        UIJianzhuHelpAlert::show();
}

void UIjianzhusai::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIjianzhusai::onTap);
}

void UIjianzhusai::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIjianzhusai::onTap);
}

void UIjianzhusai::onTap(MouseEvent& e) {
    // The first name that the tap lies on ends the search, so one tap presses one control.
    for (const char* name : {"closeBtn", "lijieBtn", "rewardBtn", "helpBtn"})
        if (me::view::panel::plantRank::PopupTap::on(*this, e, name)) return press(name);
}

}  // namespace me::view::panel::active
