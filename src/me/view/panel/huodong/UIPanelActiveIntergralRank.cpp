/*
 * Fills one shared ranking window from data the proxies already hold and shows it on the panel
 * layer, or on a parent the caller gives. The kind picks title, rule text, prizes and ranking
 * together, and PointsRankRows draws the rows from the rows_ and prizes_ members. Since nothing is
 * requested here, the ranking must have been loaded before show() is called.
 */
#include "me/view/panel/huodong/UIPanelActiveIntergralRank.h"

#include "me/model/proxy/DuanwuFestivalLotterProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/MiniProxy.h"
#include "me/model/vo/ActiveInfo.h"
#include "me/view/panel/huodong/PointsRankRows.h"
#include "me/view/panel/huodong/TouchedName.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/List.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/structure/UIPanelStruct.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::huodong {

using osvan::core::components::Box;
using osvan::core::components::Component;
using platform::events::MouseEvent;

std::shared_ptr<UIPanelActiveIntergralRank> UIPanelActiveIntergralRank::getInstance() {
    static const auto instance = Component::create<UIPanelActiveIntergralRank>();
    return instance;
}

void UIPanelActiveIntergralRank::initialize() {
    huodongjifenpaihangbangUI::initialize();
    // Binding is done once, on these two members; fill() later assigns new contents to the same
    // members, so the list needs no new binding at each show.
    if (rankList) PointsRankRows::bind(*rankList, rows_, prizes_);
}

std::shared_ptr<UIPanelActiveIntergralRank> UIPanelActiveIntergralRank::show(
    const std::string& kind, bool modal, platform::display::DisplayObjectContainer* parent) {
    const auto& popup = getInstance();
    // Filled before it is shown, so the window does not open with the last kind's contents.
    popup->fill(kind);
    popup->MyDialog::show(parent ? parent : osvan::core::structure::UIPanelStruct::instance().get(), modal);
    return popup;
}

void UIPanelActiveIntergralRank::fill(const std::string& kind) {
    const auto& info = me::model::proxy::GameProxy::getInstance().ActiveInfos();
    // Only "zongzi" is tested, so any other kind is treated as the barrel game.
    const bool zongzi = kind == "zongzi";
    if (activeType) activeType->setText(zongzi ? "疯狂红包积分榜" : "桶桶有礼积分榜");
    if (ruleTxt)
        ruleTxt->setText(!info    ? std::string()
                         : zongzi ? info->Active_RuleExplain_DuanWu
                                  : info->Active_RuleExplain_Tongtong);
    // Prize names are cut from one configured text; with no info an empty text is passed in.
    prizes_ = PointsRankRows::prizeNames(!info    ? std::string()
                                         : zongzi ? info->LastRankPrize_DuanWu
                                                  : info->LastRankPrize_Tongtong);
    // The ranking comes from a different proxy for each kind and does not depend on the activity
    // info, so rows can appear even when the rule text is empty.
    rows_ = zongzi ? me::model::proxy::DuanwuFestivalLotterProxy::getInstance().lastRankArr()
                   : me::model::proxy::MiniProxy::getInstance().lastRankArr();
    // Comes last because the list may draw its cells from rows_ and prizes_ as soon as it is given
    // the row count.
    if (rankList) PointsRankRows::show(*rankList, rows_.size());
}

void UIPanelActiveIntergralRank::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelActiveIntergralRank::onTap);
}

void UIPanelActiveIntergralRank::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelActiveIntergralRank::onTap);
}

void UIPanelActiveIntergralRank::onTap(MouseEvent& e) {
    // The function answers true once the close button is handled and false for every other name.
    forEachTouchedName(e, this, [this](const std::string& name) {
        if (name != "closeBtn") return false;
        hide();
        return true;
    });
}

}  // namespace me::view::panel::huodong
