/*
 * Shows one of two fixed guides to earning homeland points and reports which go button was
 * pressed. The kind chosen in fillPanel decides which entry table is used; the list itself holds
 * only row indices, which drawing and clicks look up in that table. Presses and the close button
 * go out through the panel's callback, and the panel neither navigates nor hides itself here.
 */
#include "me/view/panel/Home/UIPanelHomePointGain.h"

#include "me/events/Home/EventHomePointGain.h"
#include "me/view/panel/plantRank/PopupTap.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/handlers/Handler.h"

namespace me::view::panel::Home {

using osvan::core::components::Box;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

// The order is the order on screen, and a row's index is its position here. The subcategory is not
// displayed; it is handed to the callback when the row's button is pressed.
const std::vector<UIPanelHomePointGain::Entry>& UIPanelHomePointGain::petEntries() {
    static const std::vector<Entry> entries = {
        {"神兽强化", "神兽强化，提升神兽星级", "313", true},
        {"神兽修炼", "神兽修炼，提升神兽修炼阶段", "314", false},
        {"神兽品阶", "神兽品阶，提升神兽品阶阶段", "319", false},
    };
    return entries;
}

const std::vector<UIPanelHomePointGain::Entry>& UIPanelHomePointGain::buildEntries() {
    static const std::vector<Entry> entries = {
        {"祭坛", "祭坛升级，提升神兽等级上限", "306", true},
        {"培育池", "培育池升级，解锁更多神兽参与培育", "304", true},
        {"培育树", "培育树升级，解锁更多神兽参与培育", "316", true},
        {"冲星坛", "冲星坛升级，解锁神兽冲星上限", "313", true},
        {"丹炉", "丹炉升级，提升炼制丹药成功几率", "314", true},
        {"种植园", "种植炼制丹药材料", "317", true},
        {"觉醒塔", "神兽觉醒场所，可获得全新的技能并强化属性", "318", true},
    };
    return entries;
}

std::shared_ptr<UIPanelHomePointGain> UIPanelHomePointGain::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelHomePointGain>();
    return instance;
}

// The handlers are installed once and call entries() each time they run, so switching between pets
// and buildings needs no new handlers.
void UIPanelHomePointGain::initialize() {
    PointGainUI::initialize();
    if (!PointGainList) return;
    PointGainList->renderHandler = Handler::make([this](const HandlerArgs& a) {
        const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
        if (cell) renderRow(*cell, Handler::arg<int>(a, 1));
    });
    PointGainList->mouseHandler = Handler::make([this](const HandlerArgs& a) {
        auto* e = Handler::arg<MouseEvent*>(a, 0);
        const int index = Handler::arg<int>(a, 1);
        const auto& list = entries();
        // The list also passes on other mouse events, so only clicks go further, and the index
        // must lie within the current table before it is used.
        if (!e || e->type() != MouseEvent::CLICK || index < 0 ||
            static_cast<std::size_t>(index) >= list.size())
            return;
        bool onGo = false;
        // Looks at each ancestor of the clicked object up to the panel, so a click on a child of
        // goBtn counts while one elsewhere in the row does not.
        for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e->target()); d && d != this;
             d = d->parent())
            onGo = onGo || d->name() == "goBtn";
        const auto& entry = list[static_cast<std::size_t>(index)];
        // Entries that are switched off are refused here too, whatever state the button is in: pet
        // row 1 stops at this line.
        if (!onGo || !entry.enabled) return;
        // Building row 1, for example, sends "304", "培育池" and "build".
        runCallbackWith(me::events::Home::EventHomePointGain::GainBtn,
                        Value::array({Value(entry.subcategory), Value(entry.name), Value(kind_)}));
    });
}

void UIPanelHomePointGain::fillPanel(const std::string& kind) {
    // Anything other than "build" becomes "pet", so the heading and the table always agree. This
    // must come before the rows are built, since entries() depends on it.
    kind_ = kind == "build" ? "build" : "pet";
    if (wz_pet) wz_pet->setVisible(kind_ == "pet");
    if (wz_build) wz_build->setVisible(kind_ == "build");
    if (!PointGainList) return;
    PointGainList->stopTween();
    PointGainList->setArray({});
    platform::data::ValueArray rows;
    // Pets give the indices 0 to 2 and buildings 0 to 6; renderRow turns them into texts.
    for (std::size_t i = 0; i < entries().size(); ++i)
        rows.emplace_back(static_cast<double>(i));
    PointGainList->setArray(rows);
    PointGainList->scrollTo(0);
}

// An index outside the table blanks both texts, hides the button and clears its disabled state, so
// a cell that showed another row before keeps nothing of it.
void UIPanelHomePointGain::renderRow(Box& cell, int index) {
    const auto& list = entries();
    const bool in = index >= 0 && static_cast<std::size_t>(index) < list.size();
    const auto label = [&](const char* name, const char* text) {
        if (auto l = std::dynamic_pointer_cast<Label>(cell.getChildByName(name))) l->setText(in ? text : "");
    };
    label("cellName", in ? list[static_cast<std::size_t>(index)].name : "");
    label("cellMsg", in ? list[static_cast<std::size_t>(index)].msg : "");
    if (auto go =
            std::dynamic_pointer_cast<osvan::core::components::Component>(cell.getChildByName("goBtn"))) {
        go->setVisible(in);
        // Testing the range first keeps the table from being read with a bad index.
        go->setDisabled(in && !list[static_cast<std::size_t>(index)].enabled);
    }
}

void UIPanelHomePointGain::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelHomePointGain::onTap);
}

void UIPanelHomePointGain::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelHomePointGain::onTap);
}

void UIPanelHomePointGain::onTap(MouseEvent& e) {
    if (me::view::panel::plantRank::PopupTap::on(*this, e, "CloseBtn"))
        runCallbackWith(me::events::Home::EventHomePointGain::closeBtn, Value::array());
}

}  // namespace me::view::panel::Home
