/*
 * Shows a seven-day gift calendar and sends the claim for the current day. fillPanel marks the
 * days, sets the greeting and ends in showGift, which rebuilds _curItemid and dropItemArr for one
 * day; renderCell then draws the rows from dropItemArr by position. A tap on a star calls showGift
 * again for that day, while a tap on the claim button locks it and sends the event, and
 * claimRefused unlocks it. The current day and the claimed days are read from the player, so the
 * user must be loaded before fillPanel, showGift or stateOf is called.
 */
#include "me/view/panel/huodong/UIPanelNewPlayersContinueLoginBouns.h"

#include <algorithm>

#include "URI.h"
#include "fw/utils/Sutil.h"
#include "me/events/huodong/EventNewPlayersContinueLoginBouns.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/handlers/Handler.h"

namespace me::view::panel::huodong {

using me::model::vo::ConfigText;
using osvan::core::components::Box;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

// Indexed directly by day number: entry 0 is a blank filler and entries 1 to 7 are the greetings.
// Neighbouring literals with no comma between them join into one entry, so a stray comma there
// would shift the later days.
const char* const UIPanelNewPlayersContinueLoginBouns::textArr[8] = {
    "",
    "欢迎你来到《灵珀争锋2》，送份见面礼，请笑纳。明天再来的话，赠送一只独角兽。机不可失，时不再来哦！",
    "感谢你的如期赴约，独角兽拱手奉上。记得明天还来哦，大量食物和培育石等着你来认领！",
    "玩了几天，是否觉得资源有点不够用了……送你大量金币、食物和培育石，继续培养手中的神兽吧。另一只独角兽正在赶"
    "路途中，"
    "明天再来看看吧！",
    "看……金币、钻石和神兽……没错，这些都是你的了。稍等，这还没完呢，明天来的话，除了大量资源以外，"
    "神秘神兽将应召加入你的队伍，绝对值得期待哦！",
    "怎么样？我没骗你吧，英勇无畏的金狮现在归入你的麾下。双重神兽大礼正在运送途中，预计明日到货，记得准时来取"
    "货哦！",
    "独角兽和金狮齐欢聚，一同奉上，是否心动了……离终极大奖只有一步之遥，让我们一同成就大圆满结局吧！",
    "感谢你这7天来对《灵珀争锋2》的一贯热爱与支持，终极大奖如约而至，希望你会喜欢。",
};

namespace {

// Dereferences the user without a test, so callers may only use it once a user exists.
const me::model::vo::Player& player() {
    return *me::model::proxy::UserProxy::getInstance().user();
}

// Looks for the day in the player's list of taken gifts; with a list of 1 and 2, day 2 is claimed
// and day 3 is not. A value that is not an array counts as nothing claimed yet.
bool claimed(std::int32_t day) {
    const Value& gifted = player().new7Gifted;
    if (!gifted.isArray()) return false;
    for (const auto& d : gifted.asArray())
        if (ConfigText::toInt(d) == day) return true;
    return false;
}

}  // namespace

std::shared_ptr<UIPanelNewPlayersContinueLoginBouns> UIPanelNewPlayersContinueLoginBouns::getInstance() {
    static const auto instance =
        osvan::core::components::Component::create<UIPanelNewPlayersContinueLoginBouns>();
    return instance;
}

void UIPanelNewPlayersContinueLoginBouns::initialize() {
    xinshouqiridengluUI::initialize();
    if (rewardsList)
        rewardsList->renderHandler = Handler::make([this](const HandlerArgs& a) {
            const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
            if (cell) renderCell(*cell, Handler::arg<int>(a, 1));
        });
}

// Maps days 1..7 to array slots 0..6; other days give null. A star absent from the layout is null
// as well, so callers test the result.
std::shared_ptr<Box> UIPanelNewPlayersContinueLoginBouns::star(std::int32_t day) const {
    const std::shared_ptr<Box> stars[] = {star1, star2, star3, star4, star5, star6, star7};
    return day >= 1 && day <= 7 ? stars[day - 1] : nullptr;
}

// The result is used as a frame number of the state clip: 0 for past, 1 for today, 2 for days to
// come. With today at 3, day 2 gives 0, day 3 gives 1 and day 5 gives 2.
int UIPanelNewPlayersContinueLoginBouns::stateOf(std::int32_t day) const {
    const std::int32_t today = player().newer7Gift;
    return day == today ? 1 : (day < today ? 0 : 2);
}

void UIPanelNewPlayersContinueLoginBouns::fillPanel() {
    const std::int32_t today = player().newer7Gift;
    for (std::int32_t d = 1; d <= 7; ++d) {
        const auto box = star(d);
        if (!box) continue;
        if (auto s = box->getChildByName("selectImage")) s->setVisible(d == today);
        if (auto c =
                std::dynamic_pointer_cast<osvan::core::components::Clip>(box->getChildByName("stateClip")))
            c->setFrame(stateOf(d));
    }
    // The range check guards the array access: a day outside 1..7 shows an empty greeting.
    if (msgTXT) msgTXT->setText(today >= 1 && today <= 7 ? textArr[today] : "");
    showGift(today);
}

// The day may differ from today, as when a star is tapped. The button's hidden and disabled states
// are set together because onTap tests only the disabled one.
void UIPanelNewPlayersContinueLoginBouns::showGift(std::int32_t day) {
    const std::int32_t today = player().newer7Gift;
    if (getBtn) {
        const bool open = day == today && !claimed(day);
        getBtn->setVisible(open);
        getBtn->setDisabled(!open);
    }
    // Emptied before the lookup, so a day without a configured gift shows no rewards and leaves no
    // id from the day seen before.
    _curItemid.clear();
    dropItemArr.clear();
    if (rewardsList) {
        rewardsList->stopTween();
        rewardsList->setArray({});
    }
    const auto& params = me::model::proxy::GameProxy::getInstance().GlobalParam();
    // The setting is JSON text, decoded on each call into an object keyed by the day as a string,
    // such as "3" for day 3. Missing parameters act like an empty object.
    const Value gifts =
        params ? me::model::vo::GlobalParams::decodeJson("Active_Newer7Gift", params->Active_Newer7Gift)
               : Value::object();
    const std::string key = std::to_string(day);
    if (gifts.isObject() && gifts.has(key)) {
        _curItemid = gifts[key].toString();
        if (auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(_curItemid))
            for (const auto& e : item->getItems())
                dropItemArr.emplace_back(e->id, e->count);
        // Compares ids as numbers, because as text "10" would come before "2". The stable sort
        // keeps entries with equal ids in the order the item lists them.
        std::stable_sort(dropItemArr.begin(), dropItemArr.end(), [](const auto& a, const auto& b) {
            return Value(a.first).toNumber() < Value(b.first).toNumber();
        });
    }
    if (!rewardsList) return;
    platform::data::ValueArray indexes;
    for (std::size_t i = 0; i < dropItemArr.size(); ++i)
        indexes.emplace_back(static_cast<double>(i));
    // Handed over only after dropItemArr is complete and sorted, as each row is a position in that
    // array.
    rewardsList->setArray(indexes);
    rewardsList->refresh();
}

// Four fixed ids put the formatted count in front of a word. Other known items show their own name
// without the count, and an unknown id leaves just the count with no picture.
UIPanelNewPlayersContinueLoginBouns::Shown UIPanelNewPlayersContinueLoginBouns::shownOf(const std::string& id,
                                                                                        double count) {
    const std::string n = fw::utils::Sutil::getHabitatTipChineseNum(count);
    if (id == "1") return {n + "金币", URI::picUrl() + "gameitem/80001_bag_1.png", 60};
    if (id == "3") return {n + "食物", URI::picUrl() + "gameitem/80011_bag_1.png", 60};
    if (id == "2") return {n + "钻石", URI::picUrl() + "gameitem/80021_bag_5.png", 60};
    // Size 0 tells renderCell to leave the picture's width and height alone and to place it by
    // those.
    if (id == "45101") return {n + "培育石", URI::picUrl() + "stone/45101_cultivate_1.png", 0};
    if (auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(id))
        return {item->name, item->picUrl(), 60};
    return {n, "", 60};
}

void UIPanelNewPlayersContinueLoginBouns::renderCell(Box& cell, int index) {
    auto holder = std::dynamic_pointer_cast<Box>(cell.getChildByName("imgMc"));
    auto name = std::dynamic_pointer_cast<Label>(cell.getChildByName("nameTXT"));
    if (holder) holder->removeAllChild();
    if (name) name->setText("");
    if (index < 0 || static_cast<std::size_t>(index) >= dropItemArr.size()) return;
    const auto& [id, count] = dropItemArr[static_cast<std::size_t>(index)];
    const Shown s = shownOf(id, count);
    if (name) name->setText(s.name);
    if (!holder || s.picture.empty()) return;
    auto picture = osvan::core::components::Component::create<osvan::core::components::Image>(s.picture);
    if (s.size > 0) {
        picture->setWidth(s.size);
        picture->setHeight(s.size);
    }
    const double w = s.size > 0 ? s.size : picture->width();
    const double h = s.size > 0 ? s.size : picture->height();
    picture->setX((holder->width() - w) / 2);
    // Centred across but standing on the holder's bottom edge: a 60 high picture in an 80 high
    // holder gets y = 20.
    picture->setY(holder->height() - h);
    holder->addChild(picture);
}

// Undoes the lock that onTap sets when a claim is sent; without this call a refused claim could
// not be tried again from the same view.
void UIPanelNewPlayersContinueLoginBouns::claimRefused() {
    if (getBtn) getBtn->setDisabled(false);
}

void UIPanelNewPlayersContinueLoginBouns::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelNewPlayersContinueLoginBouns::onTap);
}

void UIPanelNewPlayersContinueLoginBouns::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelNewPlayersContinueLoginBouns::onTap);
}

void UIPanelNewPlayersContinueLoginBouns::onTap(MouseEvent& e) {
    using E = me::events::huodong::EventNewPlayersContinueLoginBouns;
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent()) {
        const std::string& name = d->name();
        if (name == "getBtn") {
            if (!getBtn || getBtn->disabled()) return;
            // Locked before the callback runs, so a second tap sends no second claim. With the
            // reverse order, a refusal arriving inside the callback would be overwritten by the
            // lock.
            getBtn->setDisabled(true);
            // Sends today's number with the item id of the day in view. The two belong together
            // because showGift enables the button only when the day in view is today.
            runCallbackWith(E::get_Btn, Value::array({Value(player().newer7Gift), Value(_curItemid)}));
            return;
        }
        if (name == "closeBtn") {
            runCallbackWith(E::close, Value::array());
            return;
        }
        // Accepts exactly "star1" to "star7"; "star8" and "star12" fail. Subtracting '0' turns the
        // last character into the day, so '3' becomes 3.
        if (name.size() == 5 && name.rfind("star", 0) == 0 && name[4] >= '1' && name[4] <= '7') {
            const std::int32_t day = name[4] - '0';
            // Moves only the highlight. The state clips and the greeting stay tied to today.
            for (std::int32_t k = 1; k <= 7; ++k)
                if (auto b = star(k))
                    if (auto s = b->getChildByName("selectImage")) s->setVisible(k == day);
            showGift(day);
            return;
        }
    }
}

}  // namespace me::view::panel::huodong
