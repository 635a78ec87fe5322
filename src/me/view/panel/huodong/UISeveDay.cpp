/*
 * Runs a seven-day event panel with a strip of days, four tabs for the chosen day, a half-price
 * offer and four chests for overall progress. init() asks for the recharge total, and open() then
 * picks the day, builds the parts and shows the panel. The chosen day and tab give a kind number
 * through ActivityProxy::openArr; buildEntries() turns that kind into entries_, and the list cells
 * draw and claim by their index in it. Claims and purchases are not carried out here but passed
 * out through runCallbackWith(). fillPanel() redraws the panel from the current data without
 * changing the day or the tab.
 */
#include "me/view/panel/huodong/UISeveDay.h"

#include <algorithm>
#include <charconv>

#include "App.h"
#include "me/events/huodong/EventSevenDay.h"
#include "me/model/proxy/ActivityProxy.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/MapItem.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/model/vo/signin/ServerDate.h"
#include "me/view/panel/userface/UIShowAnyGetItem.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/ButtonBox.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/List.h"
#include "osvan/core/components/ProgressBar.h"
#include "osvan/core/components/TabClip.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/structure/UIPanelStruct.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::huodong {

using me::model::proxy::ActivityProxy;
using me::model::proxy::UserProxy;
using me::model::vo::ConfigText;
using osvan::core::components::Box;
using osvan::core::components::Clip;
using osvan::core::components::Component;
using osvan::core::components::Image;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;
using E = me::events::huodong::EventSevenDay;

namespace {

// The user is dereferenced unchecked, so one must exist before the panel builds anything.
me::model::vo::Player& player() {
    return *UserProxy::getInstance().user();
}

// Anything that is not an array becomes an empty one, so callers can ask for its size and loop
// over it without checking the type.
Value rewardIds(const Value& reward) {
    return reward.isArray() ? reward : Value::array();
}

// Gives the shortest text for the value: 150.5 stays "150.5" and 200 stays "200", where
// std::to_string would add six decimals.
std::string number(double v) {
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    return std::string(buf, end);
}

template <class T>
std::shared_ptr<T> child(Box& cell, const char* name) {
    // The result is null both when no child has the name and when the child is of another type, so
    // one check covers both.
    return std::dynamic_pointer_cast<T>(cell.getChildByName(name));
}

std::shared_ptr<Box> boxIn(Box& cell, const std::string& name) {
    return std::dynamic_pointer_cast<Box>(cell.getChildByName(name));
}

// The picture of a reward box: the last thing of the item's contents, a square of the field's
// size times the scale, in the middle of the field 4 in from the corner.
void putReward(Box& box, const std::string& itemId, double field, bool breedStoneRule) {
    const auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(itemId);
    auto num = child<Label>(box, "numtext");
    // Cells are reused, so the old picture goes before the item is checked; an unknown item then
    // leaves an empty box with blank text.
    if (auto old = box.getChildByName("picture")) box.removeChild(old.get());
    if (!item) {
        if (num) num->setText("");
        return;
    }
    const auto contents = item->getItems();
    const auto last = contents.empty() ? nullptr : contents.back();
    // An item without contents shows its own picture and no count.
    const std::string url =
        last ? me::view::panel::userface::UIShowAnyGetItem::pictureOf(*last) : item->picUrl();
    if (num) num->setText(last ? "x" + std::to_string(last->count) : std::string());
    const bool small = url.find("80033_bag_3.png") != std::string::npos ||
                       (breedStoneRule && url.find("stone/45101_cultivate_1.png") != std::string::npos);
    // In a field of 41 a small picture is 32.8 wide and sits at 4 + 4.1 = 8.1; a full one is 41
    // wide and sits at 4.
    const double side = field * (small ? 0.8 : 1.0);
    auto picture = Component::create<Image>(url);
    picture->setName("picture");
    picture->setWidth(side);
    picture->setHeight(side);
    picture->setX(4 + (field - side) / 2);
    picture->setY(4 + (field - side) / 2);
    // Taking the label's index puts the picture just beneath it, so the count stays readable;
    // without a label the picture goes on top.
    box.addChildAt(picture, num ? box.getChildIndex(num.get()) : static_cast<int>(box.numChildren()));
}

}  // namespace

std::shared_ptr<UISeveDay> UISeveDay::getInstance() {
    static const auto instance = Component::create<UISeveDay>();
    return instance;
}

UISeveDay::~UISeveDay() {
    App::clearJobsOf(this);
}

// The position in the table is the kind number, so entries must keep their places. Kind 4 has no
// skin because it appears as the second row of kind 2's tab.
std::string UISeveDay::tabSkin(std::int32_t kind) {
    static const char* const names[] = {nullptr,
                                        "clip_qiriwanjiadengji",
                                        "clip_qirimeirifuli",
                                        "clip_zhuxianfuben",
                                        nullptr,
                                        "clip_qiribanjiaqianggou",
                                        "clip_qirishenshoushouji",
                                        "clip_qirifubenxingshu",
                                        "clip_qirishenshoushengji",
                                        "clip_qirishenshoushengjie",
                                        "clip_qirishenshouchongxing",
                                        "clip_qirizhengbasai",
                                        "clip_qirigoumaitili",
                                        "clip_qirixiaohaojinbi",
                                        "clip_qirixiaohaozuanshi",
                                        "clip_qirixiaohaotili",
                                        "clip_xiaohaoshiwu",
                                        "clip_qirishenshoupeiyu"};
    // The range is tested before the table is read, as kinds outside 1 to 17 would index past it.
    if (kind < 1 || kind > 17 || !names[kind]) return "";
    return std::string("png.clip.") + names[kind];
}

// Indexed by kind like tabSkin(), so a new kind needs an entry in both tables and a wider range in
// both checks.
std::string UISeveDay::tabName(std::int32_t kind) {
    static const char* const names[] = {"",         "玩家等级", "每日福利", "主线副本", "",
                                        "半价抢购", "神兽收集", "副本星数", "神兽升级", "神兽升阶",
                                        "神兽升星", "争霸赛",   "购买体力", "消耗金币", "消耗钻石",
                                        "消耗体力", "消耗粮食", "神兽培育"};
    return kind >= 1 && kind <= 17 ? names[kind] : "";
}

std::string UISeveDay::elementName(const std::string& letter) {
    static const std::pair<const char*, const char*> names[] = {
        {"e", "土"}, {"f", "火"},   {"w", "水"}, {"p", "木"}, {"m", "金"}, {"d", "暗"},
        {"l", "光"}, {"c", "星座"}, {"i", "冰"}, {"r", "雷"}, {"h", "花"}};
    for (const auto& [l, n] : names)
        if (letter == l) return n;
    return "";
}

// For the pet goals the cost is a pair: "3,f" splits into n = "3" and x = "f" and reads as three
// pets of the fire element. Without a comma n is the whole text and x is empty.
std::string UISeveDay::describe(std::int32_t kind, const std::string& cost) {
    const auto comma = cost.find(',');
    const std::string n = cost.substr(0, comma);
    const std::string x = comma == std::string::npos ? std::string() : cost.substr(comma + 1);
    auto amount = [&] {
        const std::int64_t c = ConfigText::toInt(cost);
        // The limit itself is still written out in full: 1000000 stays as it is, while 2555000
        // becomes "255.5万". Dividing as double keeps the fraction.
        return c > 1000000 ? number(static_cast<double>(c) / 10000) + "万" : cost;
    };
    switch (kind) {
        case 1:
            return "玩家等级到达" + cost + "级";
        case 3:
            return "副本通关" + cost;
        case 6:
            return "收集" + n + "只" + elementName(x) + "系神兽";
        case 7:
            return "副本星数累计" + cost + "星";
        case 8:
            return "拥有" + n + "只" + x + "级神兽";
        case 9:
            return "拥有" + n + "只" + x + "阶神兽";
        case 10:
            return "拥有" + n + "只" + x + "星神兽";
        case 11:
            return "参加争霸赛" + cost + "次";
        case 12:
            return "购买" + cost + "体力";
        case 13:
            return "消耗" + amount() + "金币";
        case 14:
            return "消耗" + cost + "钻石";
        case 15:
            return "消耗" + cost + "点体力";
        case 16:
            return "消耗" + amount() + "粮食";
        case 17:
            return "培育神兽" + cost + "次";
        // Kinds 2 and 4 get their text in buildEntries(), and kind 5 is drawn as an offer with no
        // goal text.
        default:
            return "";
    }
}

std::string UISeveDay::turnTimeToChinaymd(double seconds) {
    return me::model::vo::signin::ServerDate::of(seconds).text();
}

// selcetDay_ counts from 0 and is clamped so that it always indexes a planned day. A tab outside 0
// to 3 gives 0, a kind with neither skin nor name.
std::int32_t UISeveDay::kindAt(std::int32_t tab) const {
    if (tab < 0 || tab > 3) return 0;
    return ActivityProxy::openArr[static_cast<std::size_t>(std::clamp(selcetDay_, 0, kDays - 1))]
                                 [static_cast<std::size_t>(tab)];
}

std::int32_t UISeveDay::selectedKind() const {
    return kindAt(tab_);
}

void UISeveDay::init() {
    // A second call while a request is under way does nothing. open() clears the flag and is
    // reached from both replies, so a failed request does not block the next attempt.
    if (opening_) return;
    opening_ = true;
    // The reply may come late, so the callbacks hold the panel weakly and do nothing if it has
    // gone.
    const std::weak_ptr<UISeveDay> weak = getInstance();
    ActivityProxy::getInstance().getSevenDayLeijiNum(
        [weak](const Value& reply) {
            auto self = weak.lock();
            if (!self) return;
            if (reply.isObject() && reply.has("sumCost"))
                self->chongzhiNum_ = ConfigText::toInt(reply["sumCost"]);
            self->open();
        },
        [weak](const Value&) {
            // The panel opens on failure too, with the recharge total it already had.
            if (auto self = weak.lock()) self->open();
        });
}

void UISeveDay::open() {
    opening_ = false;
    // dayNum_ keeps the day unclamped because locks and claims compare against it. On day 9 the
    // seventh day is selected and none is locked; on day 0 the first is selected but does not
    // count as reached.
    dayNum_ = player().totalDays;
    // The strip plans seven days; a first day not yet reached is shown with nothing to claim.
    selcetDay_ = std::clamp(dayNum_, 1, kDays) - 1;
    // The day must be set by now, since buildTabs() takes the kinds from it. It also returns the
    // panel to the first tab.
    buildTabs();
    buildDayStrip();
    buildProgress();
    setBadges();
    show(osvan::core::structure::UIPanelStruct::instance().get(), true);
}

// Unlike open(), this leaves the selected day and tab alone and does not read the day number
// again.
void UISeveDay::fillPanel() {
    buildDayStrip();
    buildTab(tab_);
    buildProgress();
    setBadges();
}

void UISeveDay::buildTabs() {
    if (!tabBtn) return;
    std::string skins;
    for (std::int32_t t = 0; t < 4; ++t) {
        // A kind without a skin still takes its place between the commas, so the later skins stay
        // on their own tabs.
        skins += (t ? "," : "") + tabSkin(kindAt(t));
        if (auto label = std::dynamic_pointer_cast<Label>(getChildByName("tabText" + std::to_string(t))))
            label->setText(tabName(kindAt(t)));
    }
    const std::weak_ptr<UISeveDay> weak = getInstance();
    tabBtn->selectHandler = Handler::make([weak](const HandlerArgs& a) {
        const int index = Handler::arg<int>(a, 0);
        if (auto self = weak.lock(); self && index >= 0) self->buildTab(index);
    });
    // The handler ignores negative indexes, so the -1 builds nothing; it makes the final 0 a real
    // change of selection even when the first tab was already chosen.
    tabBtn->setSelectedIndex(-1);
    tabBtn->setLabels(skins);
    tabBtn->initItems();
    tabBtn->setSelectedIndex(0);
}

// With a tab strip the build comes from its select handler, which keeps the strip and the content
// together; without one the tab is built directly.
void UISeveDay::selectTab(std::int32_t index) {
    if (tabBtn)
        tabBtn->setSelectedIndex(index);
    else
        buildTab(index);
}

void UISeveDay::buildTab(std::int32_t index) {
    tab_ = std::clamp(index, 0, 3);
    const std::int32_t kind = kindAt(tab_);
    const bool offer = kind == 5;
    if (qianggouBg) qianggouBg->setVisible(offer);
    if (goalsList) goalsList->setVisible(!offer);
    // The offer uses its own fields, so entries_ is not rebuilt while the goal list is hidden.
    if (offer) return setQianggouVie();
    // The entries must be ready before the list gets its rows, because renderGoal() looks them up
    // by index.
    buildEntries(kind);
    if (!goalsList) return;
    const std::weak_ptr<UISeveDay> weak = getInstance();
    goalsList->renderHandler = Handler::make([weak](const HandlerArgs& a) {
        if (auto self = weak.lock())
            self->renderGoal(Handler::arg<std::shared_ptr<Box>>(a, 0), Handler::arg<int>(a, 1));
    });
    goalsList->mouseHandler = Handler::make([weak](const HandlerArgs& a) {
        if (auto self = weak.lock())
            self->onGoalMouse(Handler::arg<MouseEvent*>(a, 0), Handler::arg<int>(a, 1));
    });
    platform::data::ValueArray rows;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        rows.emplace_back(static_cast<double>(i));
    // Rows are bare indexes, so two tabs with the same number of goals give equal arrays; emptying
    // the list in between keeps the second from looking like no change.
    goalsList->setArray({});
    goalsList->setArray(rows);
    goalsList->scrollTo(0);
}

// Fills entries_ for one kind. State 0 means not yet claimable, 1 claimable and 2 claimed. Kind 2
// makes two rows, the login gift and the recharge gift (kind 4); other kinds make one row per
// reward in their record, or none without a record.
void UISeveDay::buildEntries(std::int32_t kind) {
    entries_.clear();
    auto& activity = ActivityProxy::getInstance();
    auto& user = player();
    const std::int32_t day = selcetDay_ + 1;
    const bool reached = day <= dayNum_;
    if (kind == 2) {
        GoalEntry login;
        login.kind = 2;
        login.number = day;
        login.describe = "累计登录" + std::to_string(day) + "天";
        login.progress = std::to_string(dayNum_) + "/" + std::to_string(day);
        if (const auto rec = activity.getSeveDayActivityData("2");
            rec && static_cast<std::size_t>(day) <= rec->rewards.size())
            login.rewards = rewardIds(rec->rewards[day - 1].reward);
        // newSevenGifted counts days from 0, so the third day's gift is looked up as 2. A claimed
        // gift stays 2 whatever else holds.
        login.state = ActivityProxy::holds(user.newSevenGifted, day - 1) ? 2 : reached ? 1 : 0;
        entries_.push_back(login);
        GoalEntry recharge;
        recharge.kind = 4;
        recharge.number = day;
        // The player's own field is turned into an empty list here, so the lookup below has an
        // array to search.
        if (!user.leijiArr.isArray()) user.leijiArr = Value::array();
        std::string cost = "0";
        if (const auto rec = activity.getSeveDayActivityData("4");
            rec && static_cast<std::size_t>(day) <= rec->rewards.size()) {
            cost = rec->rewards[day - 1].cost;
            recharge.rewards = rewardIds(rec->rewards[day - 1].reward);
        }
        recharge.describe = "累计充值" + cost + "元";
        recharge.progress = std::to_string(chongzhiNum_) + "/" + cost;
        // leijiArr counts days from 1, unlike the login list above, so here the day goes in
        // unchanged.
        recharge.state = ActivityProxy::holds(user.leijiArr, day)               ? 2
                         : (reached && chongzhiNum_ >= ConfigText::toInt(cost)) ? 1
                                                                                : 0;
        entries_.push_back(recharge);
        // The first tab's badge is worked out here from its two rows, so it shows 1 or 2 or is
        // hidden; setBadges() handles the two middle tabs.
        std::int32_t claimable = 0;
        for (const auto& e : entries_)
            claimable += e.state == 1 ? 1 : 0;
        if (everyBox1) everyBox1->setVisible(claimable > 0);
        if (everyTXT1) everyTXT1->setText(std::to_string(claimable));
        return;
    }
    const auto rec = activity.getSeveDayActivityData(std::to_string(kind));
    if (!rec) return;
    const Value claimed = activity.claimedList(kind);
    const auto& race = me::model::proxy::FightProxy::getInstance().dragRace;
    // The pet goals have a separate count for each condition, found in a tally; the other kinds
    // compare one running counter with every cost.
    const ActivityProxy::PetTally* tally = kind == 6    ? &activity.getPetStatus
                                           : kind == 8  ? &activity.getPetLeveStatus
                                           : kind == 9  ? &activity.getPetJieStatus
                                           : kind == 10 ? &activity.getPetXingStatus
                                                        : nullptr;
    std::int32_t counter = 0;
    switch (kind) {
        case 1:
            counter = user.level;
            break;
        case 3:
            // The level counts one ahead of what is cleared: raceLevel 6 gives a progress of 5.
            counter = race.raceLevel - 1;
            break;
        case 7:
            counter = race.TotalStarNUM();
            break;
        case 11:
            counter = user.challengCountAdd;
            break;
        case 12:
            counter = user.BuyPhysicalPoint;
            break;
        case 13:
            counter = user.SDConsumptionGold;
            break;
        case 14:
            counter = user.SDConsumptionCash;
            break;
        case 15:
            counter = user.ConsumPhysicalPoint;
            break;
        case 16:
            counter = user.SDConsumptionFood;
            break;
        case 17:
            counter = user.continuousBreedCount;
            break;
        default:
            break;
    }
    std::int32_t number = 0;
    for (const auto& r : rec->rewards) {
        GoalEntry e;
        e.kind = kind;
        // Numbers start at 1 and follow the order of the record. The claimed list and the claim
        // event both use them, so skipping or sorting rewards here would claim the wrong one.
        e.number = ++number;
        e.describe = describe(kind, r.cost);
        e.rewards = rewardIds(r.reward);
        bool met = false;
        if (tally) {
            const auto comma = r.cost.find(',');
            const std::int32_t need = ConfigText::toInt(r.cost.substr(0, comma));
            // The tally is keyed by the whole cost text, not by the number alone. For "3,f" with a
            // count of 2 the progress is "2/3" and the goal is not met; a missing row counts as 0.
            const auto* row = tally->find(r.cost);
            const std::int32_t owned = row ? row->count : 0;
            e.progress = std::to_string(owned) + "/" + std::to_string(need);
            met = owned >= need;
        } else {
            e.progress = std::to_string(counter) + "/" + r.cost;
            met = counter >= ConfigText::toInt(r.cost);
        }
        // Claimed is tested first, so a claimed goal never offers its button again. A goal met on
        // a day not yet reached stays 0.
        e.state = ActivityProxy::holds(claimed, e.number) ? 2 : (reached && met) ? 1 : 0;
        entries_.push_back(std::move(e));
    }
}

void UISeveDay::renderGoal(const std::shared_ptr<Box>& cell, int index) {
    if (!cell || index < 0 || static_cast<std::size_t>(index) >= entries_.size()) return;
    const auto& e = entries_[static_cast<std::size_t>(index)];
    if (auto d = child<Label>(*cell, "describeTXT")) d->setText(e.describe);
    auto page = boxIn(*cell, "PageBox");
    if (page)
        if (auto p = child<Label>(*page, "pageTXT")) p->setText(e.progress);
    auto claim = boxIn(*cell, "lingquBox");
    // State 0 shows the progress text in place of the claim box; inside that box, state 1 shows
    // the button and state 2 the stamp.
    if (page) page->setVisible(e.state == 0);
    if (claim) {
        claim->setVisible(e.state != 0);
        if (auto b = claim->getChildByName("canGetBtn")) b->setVisible(e.state == 1);
        if (auto s = claim->getChildByName("receiveStamp")) s->setVisible(e.state == 2);
    }
    // A cell draws at most four rewards, in giftBox1 to giftBox4. A claim still passes the entry's
    // full reward list.
    for (std::size_t b = 0; b < 4; ++b) {
        auto box = boxIn(*cell, "giftBox" + std::to_string(b + 1));
        if (!box) continue;
        const bool shown = b < e.rewards.size();
        box->setVisible(shown);
        if (shown) putReward(*box, e.rewards[b].toString(), 41, true);
    }
}

void UISeveDay::onGoalMouse(MouseEvent* e, int index) {
    if (!e || e->type() != MouseEvent::CLICK || index < 0 ||
        static_cast<std::size_t>(index) >= entries_.size())
        return;
    bool onButton = false;
    // The click may land on something inside the button, so its parents are searched too; a click
    // elsewhere in the row does nothing.
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e->target()); d; d = d->parent())
        if (d->name() == "canGetBtn") onButton = true;
    const auto& entry = entries_[static_cast<std::size_t>(index)];
    if (!onButton || entry.state != 1) return;
    const std::int32_t day = selcetDay_ + 1;
    // This relies on the first tab holding the login row and then the recharge row, as
    // buildEntries() makes them. The login event takes the day from 0 and the others from 1: on
    // the fourth day they get 3 and 4.
    if (tab_ == 0 && index == 0)
        runCallbackWith(E::logonGet_btn, Value::array({Value(selcetDay_), entry.rewards}));
    else if (tab_ == 0)
        runCallbackWith(E::leijiGet_btnClick, Value::array({Value(day), entry.rewards}));
    else
        runCallbackWith(E::otherGet_btnClick,
                        Value::array({Value(day), Value(entry.kind), Value(entry.number), entry.rewards}));
}

void UISeveDay::buildDayStrip() {
    if (!dayList) return;
    const std::weak_ptr<UISeveDay> weak = getInstance();
    dayList->renderHandler = Handler::make([weak](const HandlerArgs& a) {
        if (auto self = weak.lock())
            self->renderDay(Handler::arg<std::shared_ptr<Box>>(a, 0), Handler::arg<int>(a, 1));
    });
    dayList->mouseHandler = Handler::make([weak](const HandlerArgs& a) {
        if (auto self = weak.lock())
            self->onDayMouse(Handler::arg<MouseEvent*>(a, 0), Handler::arg<int>(a, 1));
    });
    platform::data::ValueArray days;
    for (int i = 0; i < kDays; ++i)
        days.emplace_back(static_cast<double>(i));
    dayList->setArray(days);
    // The array holds the same seven numbers at each call, so the refresh is what brings a new
    // selection or lock to the cells.
    dayList->refresh();
}

void UISeveDay::renderDay(const std::shared_ptr<Box>& cell, int index) {
    if (!cell || index < 0 || index >= kDays) return;
    static const char* const numerals[] = {"一", "二", "三", "四", "五", "六", "七"};
    const bool selected = index == selcetDay_;
    if (auto label = child<Label>(*cell, "dayLabel")) {
        label->setText(std::string("第") + numerals[index] + "天");
        label->setColor(selected ? kSelectedDay : kOtherDay);
    }
    if (auto red = cell->getChildByName("hongdiImage")) red->setVisible(selected);
    if (auto grey = cell->getChildByName("huidiImage")) grey->setVisible(!selected);
    // The index counts from 0 and dayNum_ from 1: on day 3 the locks start at index 3, the fourth
    // day.
    if (auto lock = cell->getChildByName("suoImage")) lock->setVisible(index + 1 > dayNum_);
}

void UISeveDay::onDayMouse(MouseEvent* e, int index) {
    if (e && e->type() == MouseEvent::CLICK) selectDay(index);
}

void UISeveDay::selectDay(std::int32_t day) {
    // Locked days are refused, and choosing the current day again does nothing, so the open tab is
    // not reset.
    if (day < 0 || day >= kDays || day + 1 > dayNum_ || day == selcetDay_) return;
    // The day has to change first, because the strip, the kinds of the tabs and the badges are all
    // derived from it.
    selcetDay_ = day;
    if (dayList) dayList->refresh();
    buildTabs();
    setBadges();
}

void UISeveDay::setBadges() {
    const auto& activity = ActivityProxy::getInstance();
    const std::pair<std::shared_ptr<Box>, std::shared_ptr<Label>> badges[] = {{everyBox2, everyTXT2},
                                                                              {everyBox3, everyTXT3}};
    for (std::int32_t t = 1; t <= 2; ++t) {
        const std::int32_t n = activity.canGet(kindAt(t));
        // The array starts at the second tab, hence t - 1. The fourth tab has no badge.
        const auto& [box, text] = badges[t - 1];
        if (box) box->setVisible(n > 0);
        if (text) text->setText(std::to_string(n));
    }
}

void UISeveDay::setQianggouVie() {
    auto& user = player();
    const std::int32_t day = selcetDay_ + 1;
    if (!user.halfBuyArr.isArray()) user.halfBuyArr = Value::array();
    const bool bought = ActivityProxy::holds(user.halfBuyArr, day);
    // The last offer is cleared before the lookup, so a day without a record leaves nothing to buy
    // and a tap on the button sends nothing.
    BjrawSelf_.reset();
    BjrawSelfNum_ = 0;
    BjrawSelfPaytype_.clear();
    std::string oldPrice, newPrice;
    if (const auto rec = ActivityProxy::getInstance().getSeveDayActivityData("5");
        rec && static_cast<std::size_t>(day) <= rec->rewards.size()) {
        const auto& r = rec->rewards[day - 1];
        const Value ids = rewardIds(r.reward);
        // The offer is the first id of the reward; further ids are not shown.
        if (ids.size() > 0)
            BjrawSelf_ = me::model::proxy::BuildProxy::getInstance().getGameitemById(ids[0].toString());
        // Diamonds, gold, and yuanbao (frame 1 of the icons); any other letter is shown unpriced.
        int frame = -1;
        if (r.type == "c") {
            BjrawSelfPaytype_ = "2";
            frame = 0;
        } else if (r.type == "g") {
            BjrawSelfPaytype_ = "1";
            frame = 2;
        } else if (r.type == "y") {
            BjrawSelfPaytype_ = "y";
            frame = 1;
        } else {
            BjrawSelfPaytype_ = r.type;
        }
        if (frame >= 0)
            for (const auto& icon : {bjpayIconNow, bjpayIconOld})
                if (icon) icon->setIndex(frame);
        // The cost holds both prices: "100,50" shows 100 as the old price and 50 as the new one,
        // and 50 is the amount sent with the purchase.
        const auto comma = r.cost.find(',');
        oldPrice = r.cost.substr(0, comma);
        newPrice = comma == std::string::npos ? std::string() : r.cost.substr(comma + 1);
        BjrawSelfNum_ = ConfigText::toInt(newPrice);
    }
    if (itemname) itemname->setText(BjrawSelf_ ? BjrawSelf_->name : std::string());
    if (oldprice) oldprice->setText(oldPrice);
    if (newprice) newprice->setText(newPrice);
    if (bjitempanl) {
        bjitempanl->removeAllChild();
        if (BjrawSelf_) {
            auto holder = Component::create<Box>();
            holder->setName("offer");
            bjitempanl->addChild(holder);
            const auto contents = BjrawSelf_->getItems();
            const std::string url =
                contents.empty() ? BjrawSelf_->picUrl()
                                 : me::view::panel::userface::UIShowAnyGetItem::pictureOf(*contents.back());
            // The small picture is 39.2 wide and starts at 4.9, which centres it in the square of
            // 49.
            const double side = url.find("80033_bag_3.png") != std::string::npos ? 49 * 0.8 : 49;
            auto picture = Component::create<Image>(url);
            picture->setWidth(side);
            picture->setHeight(side);
            picture->setX((49 - side) / 2);
            picture->setY((49 - side) / 2);
            holder->addChild(picture);
        }
    }
    // The button works when the offer is not yet bought, its item is known and its pay type is one
    // of these three. onTap() relies on the disabled state set from this.
    const bool forSale = !bought && BjrawSelf_ &&
                         (BjrawSelfPaytype_ == "1" || BjrawSelfPaytype_ == "2" || BjrawSelfPaytype_ == "y");
    if (banjiaPayBtn) {
        banjiaPayBtn->setMouseEnabled(forSale);
        banjiaPayBtn->setDisabled(!forSale);
    }
    if (banjiaPayLabel) banjiaPayLabel->setText(bought ? "已购买" : "抢购");
}

void UISeveDay::buildProgress() {
    const auto& user = player();
    const std::int32_t done = user.sevenDaysProgressBar;
    const auto rec = ActivityProxy::getInstance().getSeveDayActivityData("18");
    for (std::int32_t n = 1; n <= 4; ++n)
        if (auto clip = std::dynamic_pointer_cast<Clip>(
                progressBarBox ? progressBarBox->getChildByName("treasureBox" + std::to_string(n)) : nullptr))
            clip->setIndex(chestFrame(n));
    // The fourth chest's cost is the full length of the bar. Being a double it keeps the division
    // fractional, so 15 of 60 gives 0.25; without four rewards it is 0 and the bar stays empty
    // instead of dividing by zero.
    const double full = rec && rec->rewards.size() >= 4 ? ConfigText::toInt(rec->rewards[3].cost) : 0;
    if (progressBar) progressBar->setValue(full > 0 ? done / full : 0);
    if (finishedCount) finishedCount->setText(std::to_string(done));
    if (txtTime_lotter) {
        const auto& p = me::model::proxy::GameProxy::getInstance().params();
        txtTime_lotter->setText("活动时间：" + turnTimeToChinaymd(p.SevenDays_Start_TS) + "-" +
                                turnTimeToChinaymd(p.SevenDays_End_TS));
    }
}

// Gives 0 for a chest not yet earned, 1 for one that can be claimed and 2 for one already claimed.
// onTap() uses the same answer to decide whether a tap claims, so the picture and the behaviour
// agree.
std::int32_t UISeveDay::chestFrame(std::int32_t n) const {
    auto& activity = ActivityProxy::getInstance();
    if (ActivityProxy::holds(activity.claimedList(18), n)) return 2;
    const auto rec = activity.getSeveDayActivityData("18");
    if (!rec || n < 1 || static_cast<std::size_t>(n) > rec->rewards.size()) return 0;
    // Reaching the cost exactly is enough: with a cost of 20 the chest opens at a progress of 20.
    return ConfigText::toInt(rec->rewards[n - 1].cost) <= player().sevenDaysProgressBar ? 1 : 0;
}

void UISeveDay::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UISeveDay::onTap);
}

void UISeveDay::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UISeveDay::onTap);
}

void UISeveDay::onTap(MouseEvent& e) {
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent()) {
        const std::string& name = d->name();
        if (name == "btnClose") return runCallbackWith(E::close_btn, Value::array());
        if (name == "banjiaPayBtn") {
            // A disabled button is checked here as well, so a tap that still arrives cannot send a
            // purchase.
            if (!BjrawSelf_ || !banjiaPayBtn || banjiaPayBtn->disabled()) return;
            return runCallbackWith(E::qiangou_btn,
                                   Value::array({Value(selcetDay_ + 1), Value(BjrawSelf_->id),
                                                 Value(BjrawSelfPaytype_), Value(BjrawSelfNum_)}));
        }
        // The prefix has 11 characters, so a length of 12 leaves exactly one for the number;
        // "treasureBox10" does not match. A last character other than 1 to 4 is turned away by the
        // range check.
        if (name.rfind("treasureBox", 0) == 0 && name.size() == 12) {
            const std::int32_t n = name[11] - '0';
            if (n < 1 || n > 4 || chestFrame(n) != 1) return;
            const auto rec = ActivityProxy::getInstance().getSeveDayActivityData("18");
            const Value ids = rec && static_cast<std::size_t>(n) <= rec->rewards.size()
                                  ? rewardIds(rec->rewards[n - 1].reward)
                                  : Value::array();
            // Chests share the claim event of the ordinary goals, told apart by kind 18, with the
            // chest number in place of the goal number.
            return runCallbackWith(E::otherGet_btnClick,
                                   Value::array({Value(selcetDay_ + 1), Value(18), Value(n), ids}));
        }
    }
}

}  // namespace me::view::panel::huodong
