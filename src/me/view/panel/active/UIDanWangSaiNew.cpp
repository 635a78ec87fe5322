/*
 * Runs the six-tab window of the medicine contest. initPanel switches tabs: it clears all of them,
 * shows one content and starts its loader, which either draws from the proxies at once or waits
 * for a reply. The lists hold only row indexes, and their render handlers read the matching member
 * vector, so each loader fills its vector before calling fillList. A one-second timer keeps the
 * countdown current while the listeners are registered. Closing, the furnace and buying are passed
 * on as events through runCallbackWith and not carried out here.
 */
#include "me/view/panel/active/UIDanWangSaiNew.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "App.h"
#include "URI.h"
#include "fw/utils/Sutil.h"
#include "me/constant/GetClipIndex.h"
#include "me/constant/ItemIdConst.h"
#include "me/events/active/EventDanwangsai.h"
#include "me/events/mall/EventShopPanel.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/DanMedicineProxy.h"
#include "me/model/proxy/DanwangProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/StoneProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/StoneVo.h"
#include "me/model/vo/UserDanyaoInfo.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/view/panel/dialogs/UIBuyItemAlert.h"
#include "me/view/panel/plantRank/PopupTap.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "platform/runtime/DeviceClock.h"

namespace me::view::panel::active {

using me::events::active::EventDanwangsai;
using me::model::vo::ActivitiesCommonVo;
using me::model::vo::ConfigText;
using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::components::Image;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;
using platform::runtime::DeviceClock;

namespace {
// A cell without that label, or with a child of another type under the name, is left alone.
void setLabel(Box& cell, const std::string& name, const std::string& text) {
    if (auto l = std::dynamic_pointer_cast<Label>(cell.getChildByName(name))) l->setText(text);
}

DeviceClock::LocalTime local(double ts) {
    return DeviceClock::toLocal(Value(std::floor(ts)).toInt());
}

// "9:05": no leading zero on the hour, two digits for the minutes.
std::string clock(double ts) {
    const auto t = local(ts);
    return std::to_string(t.hours) + ":" + (t.minutes < 10 ? "0" : "") + std::to_string(t.minutes);
}

// Reads like "3月7日9:05", with month and day unpadded.
std::string dateClock(double ts) {
    const auto t = local(ts);
    return std::to_string(t.month) + "月" + std::to_string(t.day) + "日" + clock(ts);
}

// Server time in whole seconds. Without a user it is 0, which lies before any period that has a
// positive start.
double now() {
    const auto& u = me::model::proxy::UserProxy::getInstance().user();
    return u ? std::floor(u->getNowServerTime()) : 0;
}

// A fresh picture in the box, in place of any earlier one.
std::shared_ptr<Image> picture(Box& box, const std::string& url, double w, double h) {
    // The box is emptied first because list cells are reused and pictures would pile up. The
    // picture takes no mouse input, so it does not catch taps meant for the cell.
    box.removeAllChild();
    auto pic = Component::create<Image>(url);
    pic->setWidth(w);
    pic->setHeight(h);
    pic->setMouseEnabled(false);
    box.addChild(pic);
    return pic;
}

// Two fills with the same row count carry the same items, whatever data lies behind them, so the
// list is told to redraw explicitly. The vector read by the render handler must be up to date
// before this call.
void fillList(osvan::core::components::List* list, std::size_t rows) {
    if (!list) return;
    list->stopTween();
    platform::data::ValueArray items;
    for (std::size_t i = 0; i < rows; ++i)
        items.emplace_back(static_cast<double>(i));
    list->setArray(items);
    list->refresh();
}
}  // namespace

std::shared_ptr<UIDanWangSaiNew> UIDanWangSaiNew::getInstance() {
    static const auto instance = Component::create<UIDanWangSaiNew>();
    return instance;
}

// The timer loop is registered with a bare pointer to this window, so its jobs must be gone before
// the window is.
UIDanWangSaiNew::~UIDanWangSaiNew() {
    App::clearJobsOf(this);
}

std::string UIDanWangSaiNew::contestText(const ActivitiesCommonVo& e) {
    return "比赛阶段:" + dateClock(e.startTs) + "至" + dateClock(e.endTs);
}

// The end is given as a clock time alone, so it reads as falling on the day of the start.
std::string UIDanWangSaiNew::settlementText(const ActivitiesCommonVo& e) {
    return "比赛结算阶段:" + dateClock(e.balaneceTsStart()) + "至" + clock(e.balaneceTsEnd());
}

// Above one day only whole days are shown: 200000 seconds are 2.31 days and read 2天. Under a day
// floor(days) is 0, so 5400 seconds go to the formatter unchanged.
std::string UIDanWangSaiNew::leftText(double left) {
    const double days = left / 86400;
    if (days > 1) return "剩余:" + std::to_string(Value(std::floor(days)).toInt()) + "天";
    return "剩余:" + fw::utils::Sutil::turnTimeToChinaStr(left - std::floor(days) * 86400);
}

// The configured rate counts hundredths of a percent: "8550" reads 85.5%.
std::string UIDanWangSaiNew::rateText(const std::string& successrate) {
    return "成功率:" + platform::data::formatNumber(ConfigText::toInt(successrate) / 100.0) + "%";
}

// The level is the last character of the id, so an id ending in 3 reads 3级. An empty id leaves the
// suffix alone.
std::string UIDanWangSaiNew::levelText(const std::string& id) {
    return (id.empty() ? std::string() : id.substr(id.size() - 1)) + "级";
}

std::string UIDanWangSaiNew::getStrById(const std::string& id) {
    if (id == "1") return "第一名";
    if (id == "2") return "第二名";
    if (id == "3") return "第三名";
    return "参与奖";
}

// Returns exactly three slots. Missing places keep the placeholder name with no points, and
// entries beyond the third are dropped.
std::vector<UIDanWangSaiNew::Slot> UIDanWangSaiNew::lastSlots(const Value& last) {
    std::vector<Value> entries;
    if (last.isArray())
        for (std::size_t i = 0; i < last.size(); ++i)
            entries.push_back(last[i]);
    // The order fields are compared as text, which agrees with their numeric order for single
    // digits. Entries with equal order keep their place from the reply.
    std::stable_sort(entries.begin(), entries.end(), [](const Value& a, const Value& b) {
        return a["order"].toString() < b["order"].toString();
    });
    std::vector<Slot> slots(3, Slot{"虚位以待", ""});
    for (std::size_t k = 0; k < 3 && k < entries.size(); ++k)
        slots[k] = {entries[k]["name"].toString(), "积分：" + entries[k]["score"].toString()};
    return slots;
}

void UIDanWangSaiNew::initialize() {
    danwangsai2UI::initialize();
    // Wraps a drawing method as a list handler: argument 0 is the cell and argument 1 the row
    // index. A null cell is skipped, so the drawing methods can take a reference.
    const auto render = [this](void (UIDanWangSaiNew::*draw)(Box&, int)) {
        return Handler::make([this, draw](const HandlerArgs& a) {
            const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
            if (cell) (this->*draw)(*cell, Handler::arg<int>(a, 1));
        });
    };
    if (danList) danList->renderHandler = render(&UIDanWangSaiNew::medicineListHandler);
    if (shopList) shopList->renderHandler = render(&UIDanWangSaiNew::shopListHandler);
    if (rewardList) rewardList->renderHandler = render(&UIDanWangSaiNew::rewardListHandler);
    if (everyRankList)
        everyRankList->renderHandler = Handler::make([this](const HandlerArgs& a) {
            const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
            const int i = Handler::arg<int>(a, 1);
            if (!cell) return;
            // A cell past the data is written with empty texts and not skipped, because it may
            // still hold the row it showed before.
            const bool in = i >= 0 && static_cast<std::size_t>(i) < _everyMedicineRank.size();
            const Value row = in ? _everyMedicineRank[static_cast<std::size_t>(i)] : Value();
            // Other players' names stay plain text.
            setLabel(*cell, "nameTxt", in ? row["name"].toString() : "");
            setLabel(*cell, "pointTxt", in ? "积分：" + row["score"].toString() : "");
            setLabel(*cell, "numTxt", in ? "第" + std::to_string(i + 1) + "届" : "");
        });
}

void UIDanWangSaiNew::initComponent(const std::optional<std::string>& name) {
    danwangsai2UI::initComponent(name);
    if (panel) panel->scrollTo(0, 0);
    if (myText) {
        const auto& params = me::model::proxy::GameProxy::getInstance().GlobalParam();
        myText->setIsHtml(true);
        // The help text comes from the game parameters and is drawn as html. Automatic sizing is
        // switched on before the height is read, so that the extra 10 is added to the height of
        // the text.
        myText->setText(params ? params->Medicine_Help : std::string());
        myText->setAutoSize("left");
        myText->setHeight(myText->height() + 10);
    }
    // The panel is refreshed last, since its content has just changed height.
    if (panel) panel->refresh();
}

// Puts all six tabs in their normal state and hides their contents. It leaves _curIndex alone, so
// after it has run a content comes back only through initPanel.
void UIDanWangSaiNew::clear() {
    const std::shared_ptr<Box> tabs[] = {helptab1, helptab2, helptab3, helptab4, helptab5, helptab6};
    for (const auto& t : tabs) {
        if (!t) continue;
        if (auto n = t->getChildByName("normalState")) n->setVisible(true);
        if (auto s = t->getChildByName("selectState")) s->setVisible(false);
    }
    for (Component* c :
         {static_cast<Component*>(bisaiBox.get()), static_cast<Component*>(panel.get()),
          static_cast<Component*>(lastRankBox.get()), static_cast<Component*>(everyRankList.get()),
          static_cast<Component*>(shopList.get()), static_cast<Component*>(rewardList.get())})
        if (c) c->setVisible(false);
    if (panel) panel->scrollTo(0, 0);
}

// A number outside 1 to 6 is refused before anything is cleared, so the tab on show stays. The two
// arrays below must keep the same order, as tab - 1 indexes both.
void UIDanWangSaiNew::initPanel(int tab) {
    if (tab < 1 || tab > 6) return;
    clear();
    _curIndex = tab;
    const std::shared_ptr<Box> tabs[] = {helptab1, helptab2, helptab3, helptab4, helptab5, helptab6};
    if (const auto& t = tabs[tab - 1]) {
        if (auto n = t->getChildByName("normalState")) n->setVisible(false);
        if (auto s = t->getChildByName("selectState")) s->setVisible(true);
    }
    Component* contents[] = {bisaiBox.get(),      panel.get(),    lastRankBox.get(),
                             everyRankList.get(), shopList.get(), rewardList.get()};
    if (contents[tab - 1]) contents[tab - 1]->setVisible(true);
    const std::weak_ptr<UIDanWangSaiNew> weak = getInstance();
    // The replies hold a weak pointer and the tab they were asked for, not the window itself.
    const auto current = [weak, tab]() -> std::shared_ptr<UIDanWangSaiNew> {
        auto self = weak.lock();
        // A reply after the window hid, or after another tab opened, is dropped.
        return self && self->isShown() && self->_curIndex == tab ? self : nullptr;
    };
    auto& proxy = me::model::proxy::DanwangProxy::getInstance();
    // Tab 2 has nothing to load: its help text was set in initComponent, and making the panel
    // visible is enough.
    switch (tab) {
        case 1:
            bisai();
            break;
        case 3:
            proxy.lastRankArr([current](const Value& r) {
                if (auto self = current()) self->lastMedicineRank(r);
            });
            break;
        case 4:
            proxy.lijieRankArr([current](const Value& r) {
                if (auto self = current()) self->everyMedicineRankFill(r);
            });
            break;
        case 5:
            medicineShop();
            break;
        case 6:
            medicineReward();
            break;
        default:
            break;
    }
}

// Draws the contest tab. The score arrives later through the callback, while the time line and the
// medicine list are filled at once and do not wait for it.
void UIDanWangSaiNew::bisai() {
    const std::weak_ptr<UIDanWangSaiNew> weak = getInstance();
    me::model::proxy::DanwangProxy::getInstance().getScore([weak](const Value& r) {
        auto self = weak.lock();
        if (!self || !self->isShown() || self->_curIndex != 1) return;
        if (self->pointTxt) self->pointTxt->setText("当前积分:" + r["score"].toString());
    });
    timeLabelMessage();
    // A sorted copy: the furnace's chooser keeps its own order.
    medicineShown_ = me::model::proxy::DanMedicineProxy::getInstance().formulasOfType(4);
    // Ids compare as text, and a null formula sorts first as an empty id. It keeps its row, which
    // is then drawn blank.
    std::stable_sort(medicineShown_.begin(), medicineShown_.end(), [](const auto& a, const auto& b) {
        return (a ? a->id : std::string()) < (b ? b->id : std::string());
    });
    fillList(danList.get(), medicineShown_.size());
}

// Finds the period that holds the present time, with 1 for the contest and 2 for its settlement,
// and stores it for refreshTxt. The first matching entry wins.
void UIDanWangSaiNew::timeLabelMessage() {
    const double t = now();
    for (const auto& e : me::model::proxy::DanwangProxy::getInstance().activeArr()) {
        if (!e) continue;
        int phase = 0;
        // Both bounds are exclusive: for a contest from 100 to 200, the times 101 to 199 are
        // inside and 200 is not. The contest is tested before the settlement, so it wins if the
        // two overlap.
        if (t > e->startTs && t < e->endTs)
            phase = 1;
        else if (t > e->balaneceTsStart() && t < e->balaneceTsEnd())
            phase = 2;
        if (!phase) continue;
        _curActiveInfo = e;
        _activePeriod = phase;
        if (timeTxt2) {
            timeTxt2->setVisible(true);
            timeTxt2->setText(phase == 1 ? contestText(*e) : settlementText(*e));
        }
        return;
    }
}

// Called each second by the timer. It works only on a contest period found by timeLabelMessage, so
// a window opened during settlement keeps the text set there. The countdown first appears with a
// tick, not when the tab opens.
void UIDanWangSaiNew::refreshTxt() {
    if (_activePeriod != 1 || !_curActiveInfo) return;
    const double left = _curActiveInfo->endTs - now();
    if (left > 0) {
        // While the contest runs, the labels are touched on the first tab alone.
        if (_curIndex != 1) return;
        if (timeTxt1) {
            timeTxt1->setVisible(true);
            timeTxt1->setText(leftText(left));
        }
        if (timeTxt2) timeTxt2->setText(contestText(*_curActiveInfo));
    } else {
        // The contest ended while the window was open: the countdown goes and the settlement times
        // take over. This branch does not depend on the tab, so the labels are right when the
        // player returns to the first one.
        if (timeTxt1) timeTxt1->setVisible(false);
        if (timeTxt2) timeTxt2->setText(settlementText(*_curActiveInfo));
    }
}

// Draws one medicine row. An index out of range or a null formula gives a null f, and each text
// below then becomes empty.
void UIDanWangSaiNew::medicineListHandler(Box& cell, int index) {
    const bool in = index >= 0 && static_cast<std::size_t>(index) < medicineShown_.size();
    const auto f = in ? medicineShown_[static_cast<std::size_t>(index)] : nullptr;
    if (auto box = std::dynamic_pointer_cast<Box>(cell.getChildByName("showBox"))) {
        box->removeAllChild();
        if (f)
            if (const auto stone = me::model::proxy::StoneProxy::getInstance().getStoneById(f->id))
                picture(*box, stone->itemPicUrl(), 65, 65)->setX(10);
    }
    setLabel(cell, "levelTxt", f ? levelText(f->id) : "");
    setLabel(cell, "nameTxt", f ? f->name : "");
    const auto& params = me::model::proxy::GameProxy::getInstance().GlobalParam();
    setLabel(cell, "pointTxt", f ? "积分" + (params ? params->getdanwangPoint(f->id) : std::string()) : "");
    setLabel(cell, "numTxt", f ? rateText(f->successrate) : "");
    auto lev = std::dynamic_pointer_cast<Label>(cell.getChildByName("levTxt"));
    if (!lev) return;
    // Cleared before the search, so a reused cell does not keep the level of another medicine when
    // no level unlocks this one.
    lev->setText("");
    if (!f) return;
    const auto& u = me::model::proxy::UserProxy::getInstance().user();
    // Levels are tried upwards, so the lowest one that unlocks the formula is shown. If level 3 is
    // the first to list it, a player at level 2 sees that name in red and a player at level 3 sees
    // it in brown. Without a user it is red.
    for (int level = 1; level <= 9; ++level) {
        const auto info =
            me::model::proxy::DanMedicineProxy::getInstance().getDanyaoInfo(std::to_string(level));
        if (!info) continue;
        const auto ids = ConfigText::split(info->unlockformula, ',');
        // The list is split and whole ids are compared, so an id that is merely part of a longer
        // one does not match.
        if (std::find(ids.begin(), ids.end(), f->id) == ids.end()) continue;
        lev->setText(info->name);
        lev->setColor(u && u->liandanshiLevel >= level ? 0x693D27 : 0xFF0000);
        return;
    }
}

void UIDanWangSaiNew::lastMedicineRank(const Value& reply) {
    const auto slots = lastSlots(reply["last"]);
    const std::shared_ptr<Label> names[] = {lastNameTxt1, lastNameTxt2, lastNameTxt3};
    const std::shared_ptr<Label> points[] = {pointTxt1, pointTxt2, pointTxt3};
    // lastSlots returns three entries whatever the reply holds, so the places not taken are
    // written with the placeholder and no old name remains.
    for (std::size_t k = 0; k < 3; ++k) {
        if (names[k]) names[k]->setText(slots[k].name);
        if (points[k]) points[k]->setText(slots[k].point);
    }
}

void UIDanWangSaiNew::everyMedicineRankFill(const Value& reply) {
    // Rows are drawn later, when the list asks for them, so the reply is cloned into a member. A
    // reply that is not an array empties the list.
    _everyMedicineRank = reply.isArray() ? reply.clone() : Value::array();
    fillList(everyRankList.get(), _everyMedicineRank.size());
}

// Collects the items on sale. Their order is that of aloneItems, not that of the configured ids,
// and a configured id without such an item is left out.
void UIDanWangSaiNew::medicineShop() {
    const auto& params = me::model::proxy::GameProxy::getInstance().GlobalParam();
    const auto ids = ConfigText::split(params ? params->MedicineMatch_MaterialShop : std::string(), ',');
    _nowItemArr.clear();
    for (const auto& item : me::model::proxy::BuildProxy::getInstance().aloneItems())
        if (item && std::find(ids.begin(), ids.end(), item->id) != ids.end()) _nowItemArr.push_back(item);
    fillList(shopList.get(), _nowItemArr.size());
}

void UIDanWangSaiNew::shopListHandler(Box& cell, int index) {
    const bool in = index >= 0 && static_cast<std::size_t>(index) < _nowItemArr.size();
    const auto item = in ? _nowItemArr[static_cast<std::size_t>(index)] : nullptr;
    if (auto box = std::dynamic_pointer_cast<Box>(cell.getChildByName("showBox"))) {
        box->removeAllChild();
        if (item) {
            // Half scale, centred across the box and resting on its bottom.
            auto pic = picture(*box, item->picUrl(), 64, 64);
            pic->setX((box->width() - 64) / 2);
            pic->setY(box->height() - 64);
        }
    }
    // The frame is held at 0 or above, so a negative index from the lookup shows the first frame.
    // An empty row uses frame 0 too.
    if (auto mc = std::dynamic_pointer_cast<osvan::core::components::Clip>(cell.getChildByName("payMc")))
        mc->setFrame(std::max(
            0, item ? me::constant::GetClipIndex::GetJinbizhuanshishiwuClipIndex(item->payTypeStr()) : 0));
    setLabel(cell, "nameTxt", item ? item->name : "");
    setLabel(cell, "numTxt", item ? std::to_string(item->costPrice()) : "");
}

// Opens the buy dialog for the row. The dialog is a shared instance, so item and callback are set
// anew on each opening.
void UIDanWangSaiNew::shopListClick(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _nowItemArr.size()) return;
    const auto item = _nowItemArr[static_cast<std::size_t>(index)];
    if (!item) return;
    const auto dialog = me::view::panel::dialogs::UIBuyItemAlert::getInstance();
    dialog->show(osvan::core::structure::UIAlertStruct::instance().get(), true);
    dialog->fillPanel(item);
    const std::weak_ptr<UIDanWangSaiNew> weak = getInstance();
    dialog->setCallback([weak](const std::string& event, const auto& chosen) {
        // Other dialog events, and a purchase without an item, leave the dialog open.
        if (event != me::events::mall::EventShopPanel::buy_click || !chosen) return;
        // The purchase is reported only while this window is still on show, and only the item id
        // goes with it. The dialog is closed in either case.
        if (auto self = weak.lock(); self && self->isShown())
            self->runCallbackWith(EventDanwangsai::buy_click, Value::array({Value(chosen->id)}));
        me::view::panel::dialogs::UIBuyItemAlert::getInstance()->hide();
    });
}

void UIDanWangSaiNew::medicineReward() {
    _rewardInfo = me::model::proxy::DanwangProxy::getInstance().rewardArr();
    fillList(rewardList.get(), _rewardInfo.size());
}

// Draws one prize row: the rank name and up to three rewards, each with a picture box and a count.
void UIDanWangSaiNew::rewardListHandler(Box& cell, int index) {
    const bool in = index >= 0 && static_cast<std::size_t>(index) < _rewardInfo.size();
    const auto r = in ? _rewardInfo[static_cast<std::size_t>(index)] : nullptr;
    setLabel(cell, "numTxt", r ? getStrById(r->id) : "");
    std::vector<std::string> rewards;
    // Empty rewards are dropped before the boxes are filled, so the rest close up to the left:
    // with no avatar, the diamond goes into box 1, the item into box 2, and box 3 is cleared.
    if (r)
        for (const auto* text : {&r->avatar, &r->diamond, &r->item})
            if (!text->empty()) rewards.push_back(*text);
    auto& build = me::model::proxy::BuildProxy::getInstance();
    for (std::size_t k = 1; k <= 3; ++k) {
        auto box = std::dynamic_pointer_cast<Box>(cell.getChildByName("showBox" + std::to_string(k)));
        if (box) box->removeAllChild();
        if (k > rewards.size()) {
            setLabel(cell, "numTxt" + std::to_string(k), "");
            continue;
        }
        // A reward is written as id|count: an entry ending in "|5" reads x5. One without a count
        // shows the bare x.
        const auto parts = ConfigText::split(rewards[k - 1], '|');
        const std::string id = parts.empty() ? std::string() : parts[0];
        setLabel(cell, "numTxt" + std::to_string(k), "x" + (parts.size() > 1 ? parts[1] : std::string()));
        if (!box) continue;
        namespace Id = me::constant;
        std::string url;
        // The currencies have fixed pictures and are tested first. Other ids are tried as a pet
        // and then as a game item, and an id that is neither leaves the box empty.
        if (id == Id::ItemIdConst::YuanBao)
            url = URI::picUrl() + "gameitem/yuanbao1.png";
        else if (id == Id::ItemIdConst::Gold)
            url = URI::picUrl() + "gameitem/80031_bag_1.png";
        else if (id == Id::ItemIdConst::Food)
            url = URI::picUrl() + "gameitem/80032_bag_2.png";
        else if (id == Id::ItemIdConst::Cash)
            url = URI::picUrl() + "gameitem/80033_bag_3.png";
        else if (const auto pet = build.getDragonById(id))
            url = pet->eggPicUrl();
        else if (const auto item = build.getGameitemById(id))
            url = item->picUrl();
        if (!url.empty()) picture(*box, url, 56, 56);
    }
}

// Acts on a control by its name, whether it comes from a tap or from a direct call. Closing is
// only reported here; the window does not hide itself. Unknown names do nothing.
void UIDanWangSaiNew::press(const std::string& control) {
    if (control == "closeBtn") return runCallbackWith(EventDanwangsai::Close_btn, Value::array());
    if (control == "danluBtn") return runCallbackWith(EventDanwangsai::Danlu_btn, Value::array());
    for (int n = 1; n <= 6; ++n)
        if (control == "helptab" + std::to_string(n)) {
            // The tab on show reloads nothing.
            if (n != _curIndex) initPanel(n);
            return;
        }
}

// Sets up the tap listener, the shop's click handler and the one-second timer. distroyListeners
// has to undo all three.
void UIDanWangSaiNew::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIDanWangSaiNew::onTap);
    if (shopList)
        shopList->mouseHandler = Handler::make([this](const HandlerArgs& a) {
            auto* e = Handler::arg<MouseEvent*>(a, 0);
            // The list reports other mouse events through the same handler, so anything but a
            // click is dropped. Clicks on a cell with its mouse input switched off are dropped as
            // well.
            if (!e || e->type() != MouseEvent::CLICK) return;
            const int index = Handler::arg<int>(a, 1);
            if (auto cell = shopList->getCell(index); cell && !cell->mouseEnabled()) return;
            shopListClick(index);
        });
    App::timer().doLoop(1000, this, &UIDanWangSaiNew::refreshTxt);
}

void UIDanWangSaiNew::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIDanWangSaiNew::onTap);
    if (shopList) shopList->mouseHandler = nullptr;
    // Without this the countdown would go on ticking for a window that no longer listens.
    App::timer().clearTimer(this, &UIDanWangSaiNew::refreshTxt);
}

// The buy dialog sits in the alert layer and not inside this window, so it has to be closed
// separately. The tabs are reset last, once the window itself is hidden.
void UIDanWangSaiNew::hide() {
    if (me::view::panel::dialogs::UIBuyItemAlert::getInstance()->isShown())
        me::view::panel::dialogs::UIBuyItemAlert::getInstance()->hide();
    danwangsai2UI::hide();
    clear();
}

void UIDanWangSaiNew::onTap(MouseEvent& e) {
    // The first control under the tap wins and ends the search, so one tap never triggers two
    // controls.
    for (const char* name :
         {"closeBtn", "danluBtn", "helptab1", "helptab2", "helptab3", "helptab4", "helptab5", "helptab6"})
        if (me::view::panel::plantRank::PopupTap::on(*this, e, name)) return press(name);
}

}  // namespace me::view::panel::active
