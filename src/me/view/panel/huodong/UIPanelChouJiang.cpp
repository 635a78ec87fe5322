/*
 * Drives a lottery window with two faces, the prize pool in awardBox and the winnings in
 * resultBox, swapped by visibility. fillPanel opens on the pool. A tap on a draw button reaches
 * request, which sends the draw out through runCallbackWith; the outcome comes back through
 * showGainItemCallBack, plays its effects and ends in showResultList, where input is released.
 * Both lists draw through renderCell, which looks ids up by index in pool and result, so those
 * vectors must be filled before the rows are set.
 */
#include "me/view/panel/huodong/UIPanelChouJiang.h"

#include "me/view/panel/huodong/LotteryPicture.h"

#include "fw/utils/Sutil.h"
#include "me/constant/BuildRewardIdConst.h"
#include "me/constant/GetClipIndex.h"
#include "me/controller/command/huodong/CmdPanelChouJiang.h"
#include "me/events/huodong/EventPanelChouJiange.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/TaskProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/view/panel/huodong/UIChoujiangProbabilityTipsAlert.h"
#include "me/view/panel/mall/ShopCardParts.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/SkelvanePlugin.h"
#include "osvan/core/handlers/Handler.h"
#include "platform/render/ControlMarks.h"

namespace me::view::panel::huodong {

using E = me::events::huodong::EventPanelChouJiange;
using osvan::core::components::Box;
using osvan::core::components::Clip;
using osvan::core::components::Component;
using osvan::core::components::Image;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

// The window is made on the first call and then kept for the rest of the run, so its state
// outlives a hide and fillPanel has to clear it.
std::shared_ptr<UIPanelChouJiang> UIPanelChouJiang::getInstance() {
    static const auto instance = Component::create<UIPanelChouJiang>();
    return instance;
}

void UIPanelChouJiang::initialize() {
    choujiangUI::initialize();
    // The handlers reach pool and result through this at the time of drawing, so refilling either
    // vector needs no new binding. Argument 0 is the cell and argument 1 its index.
    if (rewardList)
        rewardList->renderHandler = Handler::make([this](const HandlerArgs& a) {
            if (auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0))
                renderCell(*cell, pool, Handler::arg<int>(a, 1), true);
        });
    if (resultList)
        resultList->renderHandler = Handler::make([this](const HandlerArgs& a) {
            if (auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0))
                renderCell(*cell, result, Handler::arg<int>(a, 1), false);
        });
}

std::vector<std::string> UIPanelChouJiang::poolOf(const std::string& buildRewardId) {
    const auto row = me::model::proxy::TaskProxy::getInstance().getBuildRewardById(buildRewardId);
    // An unknown row and a row without a tag both give an empty pool, which shows as a list
    // without rows.
    if (!row || row->tag.empty()) return {};
    return me::view::panel::mall::ShopCardParts::split(row->tag);
}

void UIPanelChouJiang::fillPanel() {
    // Every opening counts as a change of the hidden tab: the pool with fresh numbers.
    effect_.stop();
    for (const auto& clip : {effectClip1, effectClip2})
        if (clip) clip->setVisible(false);
    unblock();
    // Must be set before showPool, which reloads the pool only for tab 1; request also refuses any
    // other tab.
    selectedTab = 1;
    showPool();
}

void UIPanelChouJiang::initShowUserInfo() {
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    if (cashTf) cashTf->setText(fw::utils::Sutil::getChineseNum(user ? user->gold() : 0));
    if (cashMc) cashMc->setFrame(me::constant::GetClipIndex::GetJinbizhuanshishiwuClipIndex("g"));
    // The tickets are counted once for all four labels. With 7 held they read "7", "7/1", "7/5"
    // and "7/20"; the prices must match the counts that onTap passes to request.
    const std::string held = std::to_string(
        me::controller::command::huodong::CmdPanelChouJiang::ticketsHeld(std::to_string(kTicket)));
    if (lbl_45408txt) lbl_45408txt->setText(held);
    if (oneCostTXT) oneCostTXT->setText(held + "/1");
    if (fiveCostTXT) fiveCostTXT->setText(held + "/5");
    if (twentyCostTXT) twentyCostTXT->setText(held + "/20");
}

void UIPanelChouJiang::showPool() {
    if (awardBox) awardBox->setVisible(true);
    if (resultBox) resultBox->setVisible(false);
    initShowUserInfo();
    if (selectedTab == 1) pool = poolOf(me::constant::BuildRewardIdConst::normalLotterId);
    if (rewardList) {
        rewardList->stopTween();
        // Emptying and rewinding before the new rows go in makes the list start at its first
        // prize, wherever it was scrolled before.
        rewardList->setArray({});
        rewardList->setStartIndex(0);
        platform::data::ValueArray rows;
        for (const auto& id : pool)
            rows.emplace_back(id);
        rewardList->setArray(rows);
    }
    if (moveEffectBox) moveEffectBox->setVisible(true);
}

// Anything but an array counts as no prizes, yet still runs through the effects to showResultList,
// so the input block ends in that case too.
void UIPanelChouJiang::showGainItemCallBack(const Value& prizeIds) {
    result.clear();
    if (prizeIds.isArray())
        for (const auto& id : prizeIds.asArray())
            result.push_back(id.isString() ? id.asString() : id.toString());
    if (moveEffectBox) moveEffectBox->setVisible(false);
    if (awardBox) awardBox->setVisible(false);
    if (resultBox) resultBox->setVisible(true);
    // Hidden until the effects are over, so the prizes are not given away early. The counters
    // below are refreshed at once.
    if (resultList) resultList->setVisible(false);
    initShowUserInfo();
    // The list once the draw's effects have played (or timed out); the second only for many prizes.
    effect_.play(effectClip1, [this] {
        // One prize goes from effectClip1 straight to the list; five prizes play effectClip2 in
        // between. Both branches must end in showResultList, because that is where the window is
        // unblocked.
        if (result.size() > 1)
            effect_.play(effectClip2, [this] { showResultList(); });
        else
            showResultList();
    });
}

void UIPanelChouJiang::showResultList() {
    if (moveEffectBox) moveEffectBox->setVisible(result.size() > 1);
    if (resultList) {
        resultList->setVisible(true);
        // Several prizes fill four columns from x 0. One prize, or none, takes a single column in
        // the middle: in a resultBox 750 wide it starts at (750 - 150) / 2 = 300.
        resultList->setRepeatX(result.size() > 1 ? 4 : 1);
        resultList->setX(result.size() > 1 ? 0 : (resultBox ? (resultBox->width() - 150) / 2 : 0));
        resultList->stopTween();
        resultList->setArray({});
        resultList->setStartIndex(0);
        platform::data::ValueArray rows;
        for (const auto& id : result)
            rows.emplace_back(id);
        resultList->setArray(rows);
    }
    unblock();
}

// Undoes both halves of the block set in request. Calling it when nothing is blocked is harmless,
// so each path that ends a draw may do so.
void UIPanelChouJiang::unblock() {
    setMouseChildren(true);
    platform::render::ControlMarks::markInert(*this, "");
}

// Read from the display state itself, so there is no separate flag to keep in step.
bool UIPanelChouJiang::blocked() const {
    return !mouseChildren();
}

// The cell is blanked first because each early return below leaves it as it stands: an index
// outside ids, an unknown id, or an item that does not hold exactly one thing. Otherwise it would
// keep the prize drawn there before.
void UIPanelChouJiang::renderCell(Box& cell, const std::vector<std::string>& ids, int index, bool inPool) {
    auto holder = std::dynamic_pointer_cast<Box>(cell.getChildByName("holder"));
    auto name = std::dynamic_pointer_cast<Label>(cell.getChildByName("itemName"));
    auto attributes = std::dynamic_pointer_cast<Box>(cell.getChildByName("attributeBox"));
    if (holder) holder->removeAllChild();
    if (name) name->setText("");
    if (attributes) {
        attributes->setVisible(false);
        for (const char* c : {"starLevel", "element1", "element2"})
            if (auto child = attributes->getChildByName(c)) child->setVisible(false);
    }
    if (index < 0 || static_cast<std::size_t>(index) >= ids.size()) return;
    const auto item =
        me::model::proxy::BuildProxy::getInstance().getGameitemById(ids[static_cast<std::size_t>(index)]);
    if (!item) return;
    // pet below points at an object held by this local vector, so contents must stay in scope as
    // long as pet is used.
    const auto contents = item->getItems();
    if (contents.size() != 1) return;
    const auto* pet = dynamic_cast<const me::model::vo::PetVo*>(contents.front().get());
    // Elements appear in the pool only; a pet among the winnings gets the smaller picture but no
    // elements.
    if (pet && inPool && attributes) {
        attributes->setVisible(true);
        me::view::panel::mall::ShopCardParts::showElements(
            pet->elementArr(), std::dynamic_pointer_cast<Clip>(attributes->getChildByName("element1")),
            std::dynamic_pointer_cast<Clip>(attributes->getChildByName("element2")));
    }
    if (name) name->setText(item->name);
    if (!holder) return;
    const double scale = pet ? 0.8 : 1.0;
    LotteryPicture::put(*holder, item->picUrl(), scale);
}

// Blocks input only if the tickets suffice. With 3 held and 5 asked for, the request still goes
// out, but the window stays usable.
void UIPanelChouJiang::request(std::int32_t count) {
    if (selectedTab != 1) return;
    const std::int32_t held =
        me::controller::command::huodong::CmdPanelChouJiang::ticketsHeld(std::to_string(kTicket));
    if (held >= count) {
        // The block comes before the callback: an answer given inside the callback would otherwise
        // unblock first and leave the window blocked afterwards.
        setMouseChildren(false);
        platform::render::ControlMarks::markInert(*this, "taps wait while the draw plays");
    }
    runCallbackWith(E::choujiang, Value::array({Value(kTicket), Value(count)}));
}

void UIPanelChouJiang::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelChouJiang::onTap);
}

void UIPanelChouJiang::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelChouJiang::onTap);
}

void UIPanelChouJiang::afterHide() {
    effect_.stop();
    // With no tab selected, request does nothing until fillPanel runs again.
    selectedTab = -1;
    unblock();
}

// Climbs from the touched object towards the window and acts on the first name it knows, so a tap
// on a picture inside a button counts as the button. Unknown names pass the search on to the
// parent.
void UIPanelChouJiang::onTap(MouseEvent& e) {
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent()) {
        const std::string& n = d->name();
        if (n == "shopBtn") return runCallbackWith(E::shop, Value::array({Value(selectedTab)}));
        if (n == "btn_45408_buy") return runCallbackWith(E::buyItem, Value::array({Value(kTicket)}));
        if (n == "closeBtn") return runCallbackWith(E::close, Value::array());
        if (n == "oneBtn") return request(1);
        if (n == "fiveBtn") return request(5);
        if (n == "moreBtn") return request(20);
        // Goes back to the pool without showPool: the rows are still in place and only need
        // rewinding.
        if (n == "continueBtn") {
            if (resultBox) resultBox->setVisible(false);
            if (awardBox) awardBox->setVisible(true);
            if (moveEffectBox) moveEffectBox->setVisible(true);
            if (rewardList) rewardList->setStartIndex(0);
            return;
        }
        if (n == "btnProbabilityTips") {
            UIChoujiangProbabilityTipsAlert::show(
                me::model::proxy::GameProxy::getInstance().params().Active_Choujiang_Probability);
            return;
        }
    }
}

}  // namespace me::view::panel::huodong
