/*
 * Lets the player pick a crop to plant and hands its table row to a callback. showListChoise
 * stores the callback, works out both tabs' crops for the planter's current level, shows the panel
 * and opens the first tab. selctNum switches tabs and refills the list with indices, which
 * listRender and choose resolve through shownCrops, so the tab and the list have to change
 * together. The crop lists are a snapshot: a level gained while the panel is open shows up at the
 * next showListChoise.
 */
#include "me/view/panel/plantation/UIPlantationzhongzhi.h"

#include <algorithm>

#include "fw/utils/Sutil.h"
#include "me/model/proxy/DanMedicineProxy.h"
#include "me/model/proxy/StoneProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/StoneVo.h"
#include "me/model/vo/ZhongzhiZuwuData.h"
#include "me/view/panel/novice/UITriggerGuide.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/structure/UIPanelStruct.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::plantation {

using me::model::proxy::DanMedicineProxy;
using me::model::vo::ConfigText;
using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {
constexpr std::int32_t kFlower = 22, kHerb = 23;

std::shared_ptr<Component> child(const Component& parent, const char* name) {
    return std::dynamic_pointer_cast<Component>(parent.getChildByName(name));
}

void setLabel(const Component& parent, const char* name, const std::string& text) {
    if (auto l = std::dynamic_pointer_cast<Label>(child(parent, name))) l->setText(text);
}

// The picture of the item in the box, replacing the one drawn before under that name.
void putPicture(Component& box, const char* name, const std::string& url, double size) {
    // Cells are drawn again on a tab change, so the former picture has to go or the new one would
    // lie on top of it.
    if (auto old = box.getChildByName(name)) box.removeChild(old.get());
    auto icon = Component::create<osvan::core::components::Image>(url);
    icon->setName(name);
    icon->setWidth(size);
    icon->setHeight(size);
    icon->setMouseEnabled(false);
    box.addChild(icon);
}
}  // namespace

std::shared_ptr<UIPlantationzhongzhi> UIPlantationzhongzhi::getInstance() {
    static const auto instance = Component::create<UIPlantationzhongzhi>();
    return instance;
}

// 20000 becomes "2万", while 25000 is not a whole multiple and stays "25000". Amounts below 10000,
// 0 included, are written in digits.
std::string UIPlantationzhongzhi::priceText(std::int32_t gold) {
    if (gold >= 10000 && gold % 10000 == 0) return std::to_string(gold / 10000) + "万";
    return std::to_string(gold);
}

// Gathers the unlock ids of all levels first, then keeps those of the wanted type that also have a
// crop row. A negative level gives an empty list.
std::vector<UIPlantationzhongzhi::Item> UIPlantationzhongzhi::unlockedCrops(std::int32_t level,
                                                                            std::int32_t tab) {
    std::vector<Item> out;
    std::vector<std::string> ids;
    // The cap bounds the number of lookups if the level is absurdly high. Levels without a row are
    // skipped and do not end the loop.
    for (std::int32_t l = std::min(level, 1000); l >= 0; --l)
        if (const auto row = DanMedicineProxy::getInstance().getZhongzhiInfoByLeve(l))
            for (auto& id : ConfigText::split(row->unlockitem))
                ids.push_back(std::move(id));
    // Any tab but 2 means flowers, matching selctNum and shownCrops.
    const std::int32_t wanted = tab == 2 ? kHerb : kFlower;
    for (const auto& id : ids) {
        // An id that names no item, or no crop, is skipped.
        auto item = me::model::proxy::StoneProxy::getInstance().getStoneById(id);
        if (!item || item->type != wanted) continue;
        // listRender and choose look the row up by this same id, so a crop without one could be
        // neither described nor handed over.
        if (!DanMedicineProxy::getInstance().getZhongzhiZuowuById(ConfigText::toInt(id))) continue;
        out.push_back(std::move(item));
    }
    // Compares the ids as numbers, because as text "10" would come before "9".
    std::stable_sort(out.begin(), out.end(), [](const Item& a, const Item& b) {
        return ConfigText::toInt(a->id) < ConfigText::toInt(b->id);
    });
    return out;
}

void UIPlantationzhongzhi::initialize() {
    zhongzhiyuanzhongzhiUI::initialize();
    if (!itemlist) return;
    itemlist->renderHandler = Handler::make([this](const HandlerArgs& a) {
        const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
        if (cell) listRender(*cell, Handler::arg<int>(a, 1));
    });
    itemlist->mouseHandler = Handler::make([this](const HandlerArgs& a) {
        auto* e = Handler::arg<MouseEvent*>(a, 0);
        if (!e || e->type() != MouseEvent::CLICK) return;
        // Climbs from the tapped object, so a tap on the price label inside the plant button
        // counts as well; taps elsewhere in the cell choose nothing.
        for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e->target()); d; d = d->parent())
            if (d->name() == "plant_btn") {
                choose(Handler::arg<int>(a, 1));
                return;
            }
    });
}

// Replaces the callback of an earlier opening. Both lists are built before selctNum, which fills
// the view from them, and the choice starts on the flower tab whichever tab was open last.
void UIPlantationzhongzhi::showListChoise(Callback callback) {
    callback_ = std::move(callback);
    const std::int32_t level = me::model::proxy::UserProxy::getInstance().user()->plantingDivisionLevel;
    flowers_ = unlockedCrops(level, 1);
    herbs_ = unlockedCrops(level, 2);
    show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    selctNum(1);
}

void UIPlantationzhongzhi::selctNum(std::int32_t tab) {
    // Set before anything else, since the button states and shownCrops below depend on it.
    tab_ = tab == 2 ? 2 : 1;
    for (const auto& [button, own] : {std::pair{huaxi_btn, 1}, std::pair{yaoxi_btn, 2}}) {
        if (!button) continue;
        const bool chosen = own == tab_;
        if (auto c = child(*button, "selck_btn")) c->setVisible(chosen);
        if (auto c = child(*button, "selckno_btn")) c->setVisible(!chosen);
        if (auto t = std::dynamic_pointer_cast<Label>(child(*button, "text")))
            t->setColor(chosen ? 0xfff2a0u : 0xffffffu);
    }
    if (!itemlist) return;
    platform::data::ValueArray items;
    for (std::size_t i = 0; i < shownCrops().size(); ++i)
        items.emplace_back(static_cast<double>(i));
    // Both tabs send plain indices, so two tabs with three crops each give the same 0, 1, 2.
    // Emptying the list in between makes the cells redraw with the new tab's crops.
    itemlist->setArray({});
    itemlist->scrollTo(0);
    itemlist->setArray(items);
}

// Positions outside the shown tab hide their cell, and a cell used again is made visible first.
void UIPlantationzhongzhi::listRender(Box& cell, std::int32_t position) {
    const auto& crops = shownCrops();
    if (position < 0 || static_cast<std::size_t>(position) >= crops.size()) {
        cell.setVisible(false);
        return;
    }
    cell.setVisible(true);
    const auto& item = *crops[static_cast<std::size_t>(position)];
    const auto row = DanMedicineProxy::getInstance().getZhongzhiZuowuById(ConfigText::toInt(item.id));
    if (!row) return;
    setLabel(cell, "itemName", row->name);
    setLabel(cell, "itemXi", item.type == kFlower ? "花系" : "药系");
    setLabel(cell, "time_text", fw::utils::Sutil::turnTimeToChinaStr(ConfigText::toInt(row->time)));
    setLabel(cell, "getcunt_text", row->getcunts);
    setLabel(cell, "getexp_text", row->exp);
    if (auto plant = child(cell, "plant_btn")) {
        setLabel(*plant, "needtext", priceText(ConfigText::toInt(row->gold)));
    }
    if (auto bg = child(cell, "itemBg")) putPicture(*bg, "iconImg", item.itemImageUrl(), 60);
}

// Positions refer to the tab shown now; one out of range leaves the panel open and calls nothing.
void UIPlantationzhongzhi::choose(std::int32_t position) {
    const auto& crops = shownCrops();
    if (position < 0 || static_cast<std::size_t>(position) >= crops.size()) return;
    const auto row = DanMedicineProxy::getInstance().getZhongzhiZuowuById(
        ConfigText::toInt(crops[static_cast<std::size_t>(position)]->id));
    // Copied because the callback may open the choice again, which would replace callback_ while
    // it is still running. Hiding comes before the call, so such a reopened panel is not closed
    // straight away.
    auto callback = callback_;
    hide();
    if (row && callback) callback(row);
}

void UIPlantationzhongzhi::registListeners() {
    for (const auto& b : {closed_btn, huaxi_btn, yaoxi_btn})
        if (b) b->addEventListener(MouseEvent::CLICK, this, &UIPlantationzhongzhi::onMenu);
}

// Walks the same three buttons as registListeners; a button added to one loop has to be added to
// the other.
void UIPlantationzhongzhi::distroyListeners() {
    for (const auto& b : {closed_btn, huaxi_btn, yaoxi_btn})
        if (b) b->removeEventListener(MouseEvent::CLICK, this, &UIPlantationzhongzhi::onMenu);
}

void UIPlantationzhongzhi::onMenu(MouseEvent& e) {
    auto* target = dynamic_cast<platform::display::DisplayObject*>(e.currentTarget());
    if (closed_btn && target == closed_btn.get()) {
        // Only the close button moves the guide to this step; choosing a crop hides the panel
        // without it.
        me::view::panel::novice::UITriggerGuide::continueAt(
            me::view::panel::novice::UITriggerGuide::PlatationStep4);
        hide();
    } else if (huaxi_btn && target == huaxi_btn.get())
        selctNum(1);
    else if (yaoxi_btn && target == yaoxi_btn.get())
        selctNum(2);
}

}  // namespace me::view::panel::plantation
