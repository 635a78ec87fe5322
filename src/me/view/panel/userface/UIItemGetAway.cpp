/*
 * Shows where an item can be obtained and passes the chosen source on. ShowItemGetAway fills the
 * header and builds entries_, one entry per source; the list gets only row numbers, which
 * listRender and tapSource look up in entries_. An empty note marks an open source, and any other
 * note says why it is closed and is shown when the row is tapped. Choices leave through
 * onCallback, and closeCallback_ tells the opener to close after a source was picked.
 */
#include "me/view/panel/userface/UIItemGetAway.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "App.h"
#include "me/events/userface/EventItemGetAway.h"
#include "me/model/proxy/DanMedicineProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/StoneProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/StoneVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/MapItem.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/List.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::panel::userface {

using me::events::userface::EventItemGetAway;
using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {

constexpr int kTopAlchemist = 9;

bool hasBuilding(const char* subcategory) {
    const auto& map = me::model::proxy::UserProxy::getInstance().map;
    return map && map->getItemBuildNumByType(subcategory) > 0;
}

// Both bounds excluded: the first and last second of a window are outside it.
bool within(double now, std::int32_t start, std::int32_t end) {
    // With a window of 100 to 200, the seconds 101 to 199 are inside.
    return now > start && now < end;
}

}  // namespace

std::shared_ptr<UIItemGetAway> UIItemGetAway::getInstance() {
    static const auto instance = Component::create<UIItemGetAway>();
    return instance;
}

// Searches upward from level 1, so the result is the lowest level whose formula list holds the
// item. 0 means that no level up to kTopAlchemist does.
int UIItemGetAway::unlockLevelOf(const std::string& itemId) {
    const auto& dan = me::model::proxy::DanMedicineProxy::getInstance();
    for (int level = 1; level <= kTopAlchemist; ++level) {
        const auto ids = dan.getDanyaoFormula(level);
        if (std::find(ids.begin(), ids.end(), itemId) != ids.end()) return level;
    }
    return 0;
}

// Keeps the order of the names in getPath. A name that no branch knows gets an empty note and so
// counts as open.
std::vector<UIItemGetAway::Entry> UIItemGetAway::entriesOf(const std::string& itemId,
                                                           const std::string& getPath) {
    const auto& player = me::model::proxy::UserProxy::getInstance().user();
    const auto& params = me::model::proxy::GameProxy::getInstance().params();
    // Without a player the time is 0, which is not past a start of 0 or later, so the timed
    // sources read as closed.
    const double now = player ? static_cast<double>(player->nowServerSeconds()) : 0;
    std::vector<Entry> out;
    for (const std::string& name : me::model::vo::ConfigText::split(getPath)) {
        std::string note;
        if (name == "银花台" || name == "金花台" || name == "玉花台") {
            if (!hasBuilding("315")) note = kNoPlatform;
        } else if (name == "桶桶有礼") {
            if (!within(now, params.Active_ZaMuTong_Start_TS, params.Active_ZaMuTong_EndTS)) note = kNoBucket;
        } else if (name == "蛋蛋忧伤") {
            if (!within(now, params.LotterEGG_startTs, params.LotterEGG_endTs)) note = kNoEggLottery;
        } else if (name == kRefine) {
            // The building is checked first, then whether any level unlocks the item, and the
            // player's own level last. For an item of level 4 a player at 3 gets the note with
            // that level's title, and a player at 4 gets none.
            if (!hasBuilding("314")) {
                note = kNoFurnace;
            } else if (const int level = unlockLevelOf(itemId); level == 0) {
                // No level unlocks it: there is no title to name.
                note = kNoLevel;
            } else if (!player || player->liandanshiLevel < level) {
                const auto row =
                    me::model::proxy::DanMedicineProxy::getInstance().getDanyaoInfo(std::to_string(level));
                // If the level has no row the prefix stands alone; the note is still not empty, so
                // the source stays closed.
                note = std::string("需要") + (row ? row->name : std::string());
            }
        } else if (name == "神血萃取") {
            if (!hasBuilding("319")) note = kNoTower;
        } else if (name == "种植园") {
            if (!hasBuilding("317")) note = kNoPlantation;
        }
        out.push_back({name, note});
    }
    return out;
}

void UIItemGetAway::initialize() {
    ItemGetawayUI::initialize();
    if (!goalsList) return;
    // Both handlers capture a bare this and must not outlive the panel.
    goalsList->renderHandler = Handler::make([this](const HandlerArgs& a) {
        const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
        if (cell) listRender(*cell, Handler::arg<int>(a, 1));
    });
    goalsList->mouseHandler = Handler::make([this](const HandlerArgs& a) {
        auto* e = Handler::arg<MouseEvent*>(a, 0);
        if (e && e->type() == MouseEvent::CLICK) tapSource(Handler::arg<int>(a, 1));
    });
}

// Returns false for an unknown item before anything is changed, so an open dialog keeps its item
// and callback. A call while the dialog is open refills it in place, and the earlier closeCallback
// is replaced without being called.
bool UIItemGetAway::ShowItemGetAway(const std::string& itemId, std::function<void()> closeCallback) {
    const auto item = me::model::proxy::StoneProxy::getInstance().getStoneById(itemId);
    if (!item) {
        App::log().error("UIItemGetAway", "no stone row for " + itemId + ": nothing to show");
        return false;
    }
    itemId_ = itemId;
    closeCallback_ = std::move(closeCallback);
    if (ItemName) ItemName->setText(item->name);
    if (ItemBgBox) {
        // The old icon is found by its name and removed, or icons would pile up with each item
        // shown.
        if (auto old = ItemBgBox->getChildByName("icon")) ItemBgBox->removeChild(old.get());
        auto icon = Component::create<osvan::core::components::Image>(item->itemPicUrl());
        icon->setName("icon");
        icon->setX(5);
        icon->setY(5);
        icon->setWidth(60);
        icon->setHeight(60);
        icon->setMouseEnabled(false);
        ItemBgBox->addChild(icon);
    }
    std::int32_t held = 0;
    if (const auto& map = me::model::proxy::UserProxy::getInstance().map)
        if (const auto stored = map->getStoreStoneMapItemById(itemId)) held = stored->count;
    if (ItemCunts) ItemCunts->setText(std::to_string(held));
    // entries_ must be filled before setArray, because the rows are drawn from it.
    entries_ = entriesOf(itemId, item->getPath);
    if (goalsList) {
        platform::data::ValueArray rows;
        for (std::size_t i = 0; i < entries_.size(); ++i)
            rows.emplace_back(static_cast<double>(i));
        // The rows are bare numbers, so two items with three sources each both give 0, 1, 2.
        // Emptying the list first makes the second array a change from what the list held.
        goalsList->setArray({});
        goalsList->setArray(rows);
    }
    if (!isShown()) show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    return true;
}

void UIItemGetAway::listRender(Box& cell, int position) {
    // The sign is tested before the cast, which would turn -1 into a huge index. A hidden cell may
    // be used again, hence setVisible(true) below.
    if (position < 0 || static_cast<std::size_t>(position) >= entries_.size()) {
        cell.setVisible(false);
        return;
    }
    cell.setVisible(true);
    const Entry& e = entries_[static_cast<std::size_t>(position)];
    if (auto l = std::dynamic_pointer_cast<osvan::core::components::Label>(cell.getChildByName("AwayText")))
        l->setText(e.name);
    if (auto l = std::dynamic_pointer_cast<osvan::core::components::Label>(cell.getChildByName("NeedText")))
        l->setText(e.note);
}

void UIItemGetAway::tapSource(int position) {
    if (position < 0 || static_cast<std::size_t>(position) >= entries_.size()) return;
    // A copy, since onCallback may lead to another ShowItemGetAway, which replaces entries_ and
    // would leave a reference dangling.
    const Entry e = entries_[static_cast<std::size_t>(position)];
    if (!e.note.empty()) {
        me::view::panel::alert::useAlert::UIWarnMsgPopup::show(e.note);
        return;
    }
    // The source opens and the dialog closes first; the opener closes after them.
    auto close = std::move(closeCallback_);
    // A moved-from std::function has no guaranteed state, so it is emptied explicitly. Doing so
    // before onCallback lets a callback set by a new ShowItemGetAway call survive.
    closeCallback_ = nullptr;
    lastSource_ = e.name;
    if (onCallback) onCallback(EventItemGetAway::list_click, Value::array({e.name, itemId_}));
    if (close) close();
}

void UIItemGetAway::tapOk() {
    // Confirming drops the opener's callback without calling it, unlike picking a source.
    closeCallback_ = nullptr;
    if (onCallback) onCallback(EventItemGetAway::queren_click, Value::array());
}

void UIItemGetAway::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIItemGetAway::onTap);
}

void UIItemGetAway::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIItemGetAway::onTap);
}

void UIItemGetAway::onTap(MouseEvent& e) {
    // The tap may land on a child of the button, so the walk goes up through the parents until the
    // name matches. A target that is no display object ends the loop at once.
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d; d = d->parent())
        if (d->name() == "QueRenBtn") {
            tapOk();
            return;
        }
}

}  // namespace me::view::panel::userface
