/*
 * Lets the player pick a profile head from three lists: base heads, pet heads and danwang heads.
 * Filling asks the server for the time stones first, and only the reply builds the lists, replaces
 * a lapsed head, finds the cell to mark and sizes the sections; two of the lists are then drawn a
 * moment later by timer. A tap on an unlocked head stores it in selected_ and redraws all the
 * lists. Nothing is reported until the OK button hands that head to the panel's callback.
 */
#include "me/view/panel/map/UIPanelChangeHeadIcon.h"

#include <algorithm>
#include <array>

#include "App.h"
#include "URI.h"
#include "me/controller/command/constant/ConstCmdPlayerHeadInfo.h"
#include "me/events/map/EventChangeHeadIcon.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/PlayerProxy.h"
#include "me/model/proxy/StoneProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/DragMap.h"
#include "me/view/panel/guild/GuildCell.h"
#include "me/view/panel/plantRank/PopupTap.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/List.h"
#include "platform/mvc/Facade.h"

namespace me::view::panel::map {

using E = me::events::map::EventChangeHeadIcon;
using me::model::vo::UserHead;
using me::view::panel::guild::GuildCell;
using osvan::core::components::Box;
using osvan::core::components::Image;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {

// The order here is the order of the groups in the pet list, and a subtype missing from this array
// never enters that list.
constexpr std::array<const char*, 10> kElements = {"e", "f", "w", "p", "m", "d", "l", "i", "r", "c"};
// Heads that last only while the item is held. keptPicture compares them with five leading
// characters, so an id of another length would never match.
constexpr std::array<std::int32_t, 3> kDanwangIds = {67001, 67002, 67003};

me::model::proxy::UserProxy& users() {
    return me::model::proxy::UserProxy::getInstance();
}

// False when the user has no map yet, so the danwang heads are then locked.
bool storeHolds(std::int32_t id) {
    const auto& island = users().map;
    return island && island->getStoreStoneMapItemById(std::to_string(id)) != nullptr;
}

}  // namespace

std::shared_ptr<UIPanelChangeHeadIcon> UIPanelChangeHeadIcon::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelChangeHeadIcon>();
    return instance;
}

// A head of subtype "0" with conditions "1" goes into both the base and danwang lists. Those two
// keep the table's order, while pets are sorted by id within each element: e/9, f/2, e/4 come out
// as 4, 9, 2.
UIPanelChangeHeadIcon::Lists UIPanelChangeHeadIcon::listsOf(const Heads& table) {
    Lists l;
    for (const auto& h : table) {
        if (h.subtype == "0") l.base.push_back(h);
        if (h.conditions == "1") l.danwang.push_back(h);
    }
    for (const char* element : kElements) {
        Heads group;
        for (const auto& h : table)
            if (h.subtype == element) group.push_back(h);
        std::stable_sort(group.begin(), group.end(),
                         [](const UserHead& a, const UserHead& b) { return a.id < b.id; });
        l.pets.insert(l.pets.end(), group.begin(), group.end());
    }
    return l;
}

// The item id is read from the start of the picture name: a name beginning with 67002 is kept only
// if item 67002 is held, and otherwise becomes kDefaultHead. Names that start with none of the
// ids, or are shorter than an id, come back unchanged.
std::string UIPanelChangeHeadIcon::keptPicture(const std::string& profileImg,
                                               const std::function<bool(std::int32_t)>& itemHeld) {
    if (profileImg.size() < 5) return profileImg;
    const std::string lead = profileImg.substr(0, 5);
    for (const std::int32_t id : kDanwangIds)
        if (lead == std::to_string(id)) return itemHeld(id) ? profileImg : std::string(kDefaultHead);
    return profileImg;
}

// Searches base, pets, then danwang, so a picture found in two lists is given the cell in the
// earlier one.
std::optional<UIPanelChangeHeadIcon::Cell> UIPanelChangeHeadIcon::firstWith(const Lists& lists,
                                                                            const std::string& picture) {
    for (const Group g : {Base, Pets, Danwang}) {
        const Heads& heads = lists.of(g);
        for (std::size_t i = 0; i < heads.size(); ++i)
            if (heads[i].ImgPath == picture) return Cell{g, static_cast<int>(i)};
    }
    return std::nullopt;
}

void UIPanelChangeHeadIcon::fillPanel() {
    // The request holds only a weak pointer, so a late reply neither keeps the panel alive nor
    // reaches one that is gone.
    std::weak_ptr<UIPanelChangeHeadIcon> weak =
        std::static_pointer_cast<UIPanelChangeHeadIcon>(sharedFromThis());
    me::model::proxy::BuildProxy::getInstance().refreshTimeStones([weak](const Value& reply) {
        if (auto self = weak.lock()) self->timeStonesBack(reply);
    });
}

void UIPanelChangeHeadIcon::timeStonesBack(const Value& reply) {
    // The map is updated before any cell is drawn, because the danwang locks are read from its
    // store.
    if (users().map) users().map->refreshTimeStone(reply);
    auto user = users().user();
    // An item counts as held when the reply lists its id and StoneProxy knows that stone. A reply
    // that is not an array holds nothing.
    const auto itemHeld = [&reply](std::int32_t id) {
        if (!reply.isArray()) return false;
        for (const auto& entry : reply.asArray()) {
            if (!entry.isObject()) continue;
            const auto stone =
                me::model::proxy::StoneProxy::getInstance().getStoneById(entry["id"].toString());
            if (stone && entry["id"].toString() == std::to_string(id)) return true;
        }
        return false;
    };
    if (user) {
        const std::string kept = keptPicture(user->profile_img, itemHeld);
        if (kept != user->profile_img) {
            // Only on the client; the head-info face shows it too rather than the lapsed head.
            user->profile_img = kept;
            using H = me::controller::command::constant::ConstCmdPlayerHeadInfo;
            if (auto* hub = platform::mvc::Facade::current())
                hub->sendNotification(H::UserHeadInfoCommand, Value::array(),
                                      H::UserHeadInfoCommand_HeadChangeEnd);
        }
    }

    lists_ = listsOf(me::model::proxy::PlayerProxy::getInstance()._headArr);
    // The ids are kept as text, the form in which locked compares them.
    unlocked_.clear();
    if (user && user->img_Arr.isArray())
        for (const auto& id : user->img_Arr.asArray())
            unlocked_.push_back(id.toString());
    // A refill forgets the last tap, so confirming before a new one reports null.
    selected_.reset();
    // The mark follows the lists, whatever order the cells draw in.
    marked_ = user ? firstWith(lists_, user->profile_img) : std::nullopt;

    if (headPanel) headPanel->scrollTo(0, 0);
    if (baseList) {
        // At least one row is kept even when the list is empty.
        baseList->setRepeatY(std::max(1, rowsFor(lists_.base.size())));
        GuildCell::refill(*baseList, lists_.base.size());
    }
    if (specialList) specialList->setRepeatY(std::max(1, rowsFor(lists_.pets.size())));
    if (danwangList) danwangList->setRepeatY(std::max(1, rowsFor(lists_.danwang.size())));
    placeDanwang();
    // Only the base list is filled at once. The other two wait for this timer, after their row
    // counts and positions have been set.
    App::timer().doOnce(2, this, &UIPanelChangeHeadIcon::refillLater);
}

void UIPanelChangeHeadIcon::refillLater() {
    if (specialList) GuildCell::refill(*specialList, lists_.pets.size());
    if (danwang) {
        // Moves the danwang section to the last child index, so it is drawn above its siblings.
        if (auto* parent = danwang->parent()) parent->setChildIndex(danwang.get(), parent->numChildren() - 1);
    }
    if (danwangList) GuildCell::refill(*danwangList, lists_.danwang.size());
    if (headPanel) headPanel->refresh();
}

void UIPanelChangeHeadIcon::placeDanwang() {
    // The lists grow with their heads: each section starts below the one before.
    if (!baseList || !specialList || !danwang) return;
    constexpr double kRowHeight = 72;
    constexpr double kTitle = 28;
    // With baseList at y 0 and two rows of heads, baseEnd is 144, the title goes to 148 and the
    // pet list to 176. One row of pets is 72 high, so danwang starts at 176 + 72 + 6 = 254.
    const double baseEnd = baseList->y() + rowsFor(lists_.base.size()) * kRowHeight;
    if (auto title = headPanel ? headPanel->content()->getChildByName("petTitle") : nullptr)
        title->setY(baseEnd + 4);
    specialList->setY(baseEnd + 4 + kTitle);
    specialList->setHeight(std::max(1, rowsFor(lists_.pets.size())) * kRowHeight);
    baseList->setHeight(std::max(1, rowsFor(lists_.base.size())) * kRowHeight);
    danwang->setY(specialList->y() + specialList->height() + 6);
    if (danwangList) danwangList->setHeight(std::max(1, rowsFor(lists_.danwang.size())) * kRowHeight);
}

// The pointer is not owned and may be null when the layout lacks the list, so callers check it.
osvan::core::components::List* UIPanelChangeHeadIcon::listOf(Group g) const {
    return g == Base ? baseList.get() : g == Pets ? specialList.get() : danwangList.get();
}

// Base heads are always open, and pet heads need their id in the user's img_Arr. Danwang heads ask
// the store each time, so a redraw picks up a changed store.
bool UIPanelChangeHeadIcon::locked(Group g, const UserHead& head) const {
    if (g == Base) return false;
    if (g == Pets)
        return std::find(unlocked_.begin(), unlocked_.end(), std::to_string(head.id)) == unlocked_.end();
    return !storeHolds(head.id);
}

// Before a tap, only the single cell found from the profile picture is marked. After a tap the
// head's id decides, so a head that stands in two lists is marked in both.
bool UIPanelChangeHeadIcon::marked(Cell c) const {
    const Heads& heads = lists_.of(c.group);
    if (c.row < 0 || static_cast<std::size_t>(c.row) >= heads.size()) return false;
    if (selected_) return heads[static_cast<std::size_t>(c.row)].id == selected_->id;
    return marked_ && *marked_ == c;
}

// Returns false for a row outside the list or a locked head, and leaves the current selection as
// it was.
bool UIPanelChangeHeadIcon::tap(Cell c) {
    const Heads& heads = lists_.of(c.group);
    if (c.row < 0 || static_cast<std::size_t>(c.row) >= heads.size()) return false;
    const UserHead& head = heads[static_cast<std::size_t>(c.row)];
    if (locked(c.group, head)) return false;
    selected_ = head;
    marked_ = c;
    // Every list redrawn: a head may stand in two lists, and its marks follow it.
    for (const Group g : {Base, Pets, Danwang})
        if (auto* l = listOf(g)) l->refresh();
    return true;
}

void UIPanelChangeHeadIcon::confirm() {
    // The callback receives an array with one entry: the tapped head's fields, or null if no head
    // was tapped since the last fill.
    runCallbackWith(E::ok_btn,
                    Value::array({selected_ ? UserHead::fields().toValue(*selected_) : Value::null()}));
}

void UIPanelChangeHeadIcon::renderCell(Group g, Box& cell, int row) {
    const Heads& heads = lists_.of(g);
    auto holder = std::dynamic_pointer_cast<Box>(cell.getChildByName("holder"));
    // Cleared before the range check, so a reused cell without a head shows no old picture; its
    // mask and mark are hidden below.
    if (holder) holder->removeAllChild();
    if (row < 0 || static_cast<std::size_t>(row) >= heads.size()) {
        GuildCell::setShown(cell, "mask", false);
        GuildCell::setShown(cell, "select", false);
        return;
    }
    const UserHead& head = heads[static_cast<std::size_t>(row)];
    if (holder) {
        const std::string folder = g == Pets ? URI::petPicUrl() : URI::picUrl() + "head/";
        auto picture = osvan::core::components::Component::create<Image>(folder + head.ImgPath);
        // The picture takes no mouse events, so a tap on it goes to the cell.
        picture->setMouseEnabled(false);
        picture->setWidth(g == Base ? 54 : 55);
        picture->setHeight(g == Base ? 53 : 55);
        holder->addChild(picture);
    }
    GuildCell::setShown(cell, "mask", locked(g, head));
    GuildCell::setShown(cell, "select", marked(Cell{g, row}));
}

void UIPanelChangeHeadIcon::initialize() {
    genggaitouxiangUI::initialize();
    for (const Group g : {Base, Pets, Danwang}) {
        auto* l = listOf(g);
        if (!l) continue;
        // The group is captured by value, so each list's handlers keep their own group after the
        // loop ends.
        GuildCell::bind(
            *l, [this, g](Box& cell, int row) { renderCell(g, cell, row); },
            [this, g](MouseEvent* e, int row) {
                if (e && e->type() == MouseEvent::CLICK) tap(Cell{g, row});
            });
    }
}

void UIPanelChangeHeadIcon::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelChangeHeadIcon::onTap);
}

void UIPanelChangeHeadIcon::distroyListeners() {
    // Cancels a pending refill, so the lists are not redrawn after the listeners are removed.
    App::timer().clearTimer(this, &UIPanelChangeHeadIcon::refillLater);
    removeEventListener(MouseEvent::CLICK, this, &UIPanelChangeHeadIcon::onTap);
}

void UIPanelChangeHeadIcon::onTap(MouseEvent& e) {
    // Taps on heads come through the list handlers bound in initialize; only the OK button is
    // handled here.
    if (me::view::panel::plantRank::PopupTap::on(*this, e, "headOkBtn")) confirm();
}

}  // namespace me::view::panel::map
