/*
 * Draws a garden building's plots and turns taps on them into requests. fillPanel copies the
 * sorted plots into plots_, and from then on cells, taps and the timer address a plot by its
 * position there. listRender draws by status and notes growing positions in growing_, which the
 * timeProfit loop walks to update countdowns. Taps go through act, which marks the plot's id in
 * busy_ and runs the panel's callback; the id stays there until release, even across a new
 * fillPanel. beforeHide stops the timer, so fillPanel must run again for the countdowns to move.
 */
#include "me/view/panel/plantation/UIPlantation.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "App.h"
#include "URI.h"
#include "fw/utils/Sutil.h"
#include "me/events/plantation/EventPlantation.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/DanMedicineProxy.h"
#include "me/model/proxy/StoneProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/StoneVo.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/model/vo/map/PlantationBuilding.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/novice/UITriggerGuide.h"
#include "me/view/panel/plantation/UIPlantationzhongzhi.h"
#include "me/view/panel/plantation/UIPlantyuanHelp.h"
#include "me/view/panel/plantation/UIPlantyuanYilan.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/handlers/Handler.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::plantation {

using me::model::proxy::UserProxy;
using me::model::vo::ConfigText;
using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {
constexpr double kTickMs = 1000;
// The cell buttons that onCell looks for; act compares against the same names, so a new button has
// to be added in both places.
constexpr const char* kCells[] = {"jia_btn", "jiasu_btn", "shouhuo_btn"};

// Gives null for a missing child and also for one that is not a Component, so callers test the
// result before use.
std::shared_ptr<Component> child(const Component& parent, const char* name) {
    return std::dynamic_pointer_cast<Component>(parent.getChildByName(name));
}

void shown(const Component& cell, const char* name, bool visible) {
    if (auto c = child(cell, name)) c->setVisible(visible);
}

double now() {
    const auto& user = UserProxy::getInstance().user();
    return user ? user->getNowServerTime() : 0;
}

std::int32_t plotId(const Value& plot) {
    return ConfigText::toInt(plot["id"]);
}
}  // namespace

// The timer is given a plain this pointer, so its jobs must be gone before the object is.
UIPlantation::~UIPlantation() {
    App::clearJobsOf(this);
}

std::shared_ptr<UIPlantation> UIPlantation::getInstance() {
    static const auto instance = Component::create<UIPlantation>();
    return instance;
}

// The row test comes first, so a row without experience gives 1 whatever exp is. After that a
// negative, infinite or NaN exp gives 0, and the quotient is capped: 150 of 200 fills 0.75, 250 of
// 200 fills 1.
double UIPlantation::expFraction(double exp, std::int32_t rowExp) {
    if (rowExp <= 0) return 1;
    if (!std::isfinite(exp) || exp <= 0) return 0;
    return std::min(1.0, exp / rowExp);
}

// Adding 3599 before the integer division rounds up: 3600 seconds give 7199 / 3600 = 1, 3601 give
// 7200 / 3600 = 2. secondsLeft caps its result at 1e9, so the sum stays within 32 bits.
std::int32_t UIPlantation::speedUpCost(std::int32_t secondsLeft) {
    return secondsLeft <= 0 ? 0 : (secondsLeft + 3599) / 3600;
}

// Follows upgrades_to from the garden's own level upwards. The position counts from 0 while
// unlockNum is a number of plots, so position 3 needs a level with at least 4.
std::string UIPlantation::lockedText(const me::model::vo::map::ItemBuild& garden, std::int32_t position) {
    std::set<std::string> seen{garden.id};
    std::string next = garden.upgrades_to;
    // An empty id or "-1" ends the chain, and seen ends it when an id comes up twice, so levels
    // that point back at each other cannot loop forever.
    while (!next.empty() && next != "-1" && seen.insert(next).second) {
        const auto level = me::model::proxy::BuildProxy::getInstance().getItemBuildById(next);
        if (!level) break;
        if (level->unlockNum() >= position + 1) return "需要\n" + level->name;
        next = level->upgrades_to;
    }
    return "需要\n";
}

std::int32_t UIPlantation::secondsLeft(const Value& plot, double serverNow) {
    const auto crop = me::model::proxy::DanMedicineProxy::getInstance().getZhongzhiZuowuById(
        ConfigText::toInt(plot["zuowuid"]));
    // A crop without a table row counts as having no time left, so its plot is drawn as ripe and
    // can be harvested.
    if (!crop) return 0;
    // Added as doubles, because a start time plus a growing time could exceed 32 bits.
    const double end =
        ConfigText::toInt(crop->time) + static_cast<double>(ConfigText::toInt(plot["startime"]));
    // Rounding up keeps 0.2 seconds as 1, so the result reaches 0 only when the end time has
    // really come. The clamp keeps the value in a range that the cast to int32 can hold.
    return static_cast<std::int32_t>(std::clamp(std::ceil(end - serverNow), -1e9, 1e9));
}

void UIPlantation::initialize() {
    zhongzhiyuanjiemianUI::initialize();
    if (!plantationList) return;
    plantationList->renderHandler = Handler::make([this](const HandlerArgs& a) {
        const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
        if (cell) listRender(*cell, Handler::arg<int>(a, 1));
    });
    plantationList->mouseHandler = Handler::make(
        [this](const HandlerArgs& a) { onCell(Handler::arg<MouseEvent*>(a, 0), Handler::arg<int>(a, 1)); });
}

// Expects UserProxy to hold a user. A building that is null or not a PlantationBuilding gives an
// empty plot list, while the title, experience and head are still filled in.
void UIPlantation::fillPanel(const Building& building) {
    building_ = building;
    auto* garden = dynamic_cast<me::model::vo::map::PlantationBuilding*>(building.get());
    plots_.clear();
    if (garden && garden->plantyuanArrByBuild.isArray()) {
        auto& list = garden->plantyuanArrByBuild.asArray();
        // Sorts the building's own array in place before copying it. The order matters beyond
        // looks: lockedText derives the unlocking level from the list position.
        std::stable_sort(list.begin(), list.end(),
                         [](const Value& a, const Value& b) { return plotId(a) < plotId(b); });
        plots_.assign(list.begin(), list.end());
    }
    const auto& user = *UserProxy::getInstance().user();
    // Without a row for the planter's level the title is empty and rowExp is 0, which expFraction
    // shows as a full bar.
    const auto row =
        me::model::proxy::DanMedicineProxy::getInstance().getZhongzhiInfoByLeve(user.plantingDivisionLevel);
    const std::int32_t rowExp = row ? ConfigText::toInt(row->exp) : 0;
    if (nameText) nameText->setText(row ? row->name : std::string());
    if (expText)
        expText->setText(std::to_string(platform::data::Value(user.plantingDivisionExp).toInt()) + "/" +
                         std::to_string(rowExp));
    if (expMc) expMc->setValue(expFraction(user.plantingDivisionExp, rowExp));
    if (headBg) {
        headBg->removeAllChild();
        auto head = Component::create<osvan::core::components::Image>(URI::getOtherHeadUrl(user.profile_img));
        head->setWidth(headBg->width());
        head->setHeight(headBg->height());
        headBg->addChild(head);
    }
    // Positions belong to the former plots, so they are dropped before the new array is set;
    // listRender enters the growing ones again.
    growing_.clear();
    if (plantationList) {
        // The items are bare indices; listRender reads the real data from plots_ by position, so
        // plots_ has to be complete before the list is set.
        platform::data::ValueArray items;
        for (std::size_t i = 0; i < plots_.size(); ++i)
            items.emplace_back(static_cast<double>(i));
        // Emptied first: a list of the same length would keep the cells as they were drawn.
        plantationList->setArray({});
        plantationList->setArray(items);
    }
    // Cleared before it is started, so that filling an open panel again does not stack a second
    // loop on the first.
    App::timer().clearTimer(this, &UIPlantation::timeProfit);
    App::timer().doLoop(kTickMs, this, &UIPlantation::timeProfit);
}

// Runs for the list and, each second, for growing cells from timeProfit, so it has to set both the
// visible and the hidden parts of a cell. Status 0 is locked, 1 is empty, and other values are
// handled as planted.
void UIPlantation::listRender(Box& cell, std::int32_t position) {
    if (position < 0 || static_cast<std::size_t>(position) >= plots_.size()) {
        cell.setVisible(false);
        return;
    }
    cell.setVisible(true);
    const Value& plot = plots_[static_cast<std::size_t>(position)];
    const std::int32_t status = ConfigText::toInt(plot["status"]);
    auto bg = child(cell, "itemBg");
    // The icon is added by code on each drawing. Without this removal a growing cell would gain
    // another picture every second, and a harvested one would keep its crop.
    auto removeIcon = [&] {
        if (!bg) return;
        if (auto icon = bg->getChildByName("iconImg")) bg->removeChild(icon.get());
    };
    auto jia = bg ? child(*bg, "jia_btn") : nullptr;
    auto lock = bg ? child(*bg, "suo_img") : nullptr;
    if (jia) jia->setVisible(status == 1);
    if (lock) lock->setVisible(status == 0);
    shown(cell, "noOpenText", status == 0);
    // Taken out first and put back below only if the plot still grows, so a plot that ripened or
    // was emptied leaves the countdown.
    growing_.erase(position);
    if (status == 0) {
        removeIcon();
        shown(cell, "shouhuo_btn", false);
        shown(cell, "status1Box", false);
        if (auto t = std::dynamic_pointer_cast<Label>(child(cell, "noOpenText"));
            t && building_ && building_->itemBuild())
            t->setText(lockedText(*building_->itemBuild(), position));
        return;
    }
    if (status == 1) {
        removeIcon();
        shown(cell, "shouhuo_btn", false);
        shown(cell, "status1Box", false);
        return;
    }
    removeIcon();
    // A crop the item table lacks shows no picture; the plot still works.
    if (auto stone = me::model::proxy::StoneProxy::getInstance().getStoneById(plot["zuowuid"].toString());
        stone && bg) {
        auto icon = Component::create<osvan::core::components::Image>(stone->itemImageUrl());
        icon->setName("iconImg");
        icon->setWidth(60);
        icon->setHeight(60);
        // The picture lies over the cell's box and must not become the target of taps itself.
        icon->setMouseEnabled(false);
        bg->addChild(icon);
    }
    const std::int32_t left = secondsLeft(plot, now());
    const bool growing = left > 0;
    shown(cell, "status1Box", growing);
    shown(cell, "shouhuo_btn", !growing);
    if (growing) {
        growing_.insert(position);
        if (auto box = child(cell, "status1Box"))
            if (auto t = std::dynamic_pointer_cast<Label>(child(*box, "timeText")))
                t->setText(fw::utils::Sutil::turnTimeToStr(left));
    }
}

// Walks a copy of growing_, because listRender erases and inserts positions in the original while
// the loop runs.
void UIPlantation::timeProfit() {
    if (!plantationList) return;
    // Taken from the server clock each second, so a pause of the app is caught up at once.
    for (const std::int32_t position : std::set<std::int32_t>(growing_)) {
        if (static_cast<std::size_t>(position) >= plots_.size()) continue;
        // The first plot found ripe refreshes the whole list, which covers the other countdowns
        // too, so the tick ends there.
        if (secondsLeft(plots_[static_cast<std::size_t>(position)], now()) <= 0) {
            plantationList->refresh();
            return;
        }
        // A position that has no cell at the moment is passed over and stays in growing_ for the
        // next tick.
        if (auto cell = plantationList->getCell(position)) listRender(*cell, position);
    }
}

// Takes the plot's id, not its list position; an id that is not busy is ignored.
void UIPlantation::release(std::int32_t id) {
    busy_.erase(id);
}

void UIPlantation::press(const std::string& control, std::int32_t position) {
    act(control, position);
}

// The tap may land on something inside a button, such as its label, so the search climbs the
// parents until a known button name turns up. A tap that meets none does nothing.
void UIPlantation::onCell(MouseEvent* e, std::int32_t position) {
    if (!e || e->type() != MouseEvent::CLICK) return;
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e->target()); d; d = d->parent())
        for (const char* name : kCells)
            if (d->name() == name) {
                act(name, position);
                return;
            }
}

// Shared by real taps and press, so both pass the same checks on position, busy state and status.
// A control that does not fit the status is ignored.
void UIPlantation::act(const std::string& control, std::int32_t position) {
    if (!building_ || !building_->itemBuild() || position < 0 ||
        static_cast<std::size_t>(position) >= plots_.size())
        return;
    const Value plot = plots_[static_cast<std::size_t>(position)];
    const std::int32_t id = plotId(plot);
    const std::int32_t status = ConfigText::toInt(plot["status"]);
    if (busy(id)) return;
    const std::string index = building_->itemBuild()->index;
    // The guide moves on when the first plot's add button is pressed, whatever that plot's status
    // is.
    if (control == "jia_btn" && position == 0)
        me::view::panel::novice::UITriggerGuide::continueAt(
            me::view::panel::novice::UITriggerGuide::PlatationStep3);
    if (control == "jia_btn" && status == 1) {
        // The chooser keeps this callback after act returns, so it holds the panel weakly. It
        // captures the plot's id and not its position, since fillPanel may replace plots_ in the
        // meantime.
        std::weak_ptr<UIPlantation> weak = getInstance();
        UIPlantationzhongzhi::getInstance()->showListChoise(
            [weak, id, index](const std::shared_ptr<me::model::vo::ZhongzhiZuwuData>& crop) {
                auto self = weak.lock();
                if (!self || !crop) return;
                const std::int32_t gold = ConfigText::toInt(crop->gold);
                if (gold > UserProxy::getInstance().user()->gold()) {
                    alert::useAlert::UIWarnMsgPopup::show("金币不足");
                    return;
                }
                // Looked up afresh because the plot may have changed while the chooser was open;
                // it must still exist, be empty and have no request running.
                const auto it = std::find_if(self->plots_.begin(), self->plots_.end(),
                                             [id](const Value& p) { return plotId(p) == id; });
                if (it == self->plots_.end() || ConfigText::toInt((*it)["status"]) != 1 || self->busy(id)) {
                    alert::useAlert::UIWarnMsgPopup::show("当前位置无法种植作物");
                    return;
                }
                // Marked before the callback runs: a release made inside the callback would
                // otherwise be undone by a later insert.
                self->busy_.insert(id);
                self->runCallbackWith(me::events::plantation::EventPlantation::plant_btn,
                                      Value::array({index, ConfigText::toInt(crop->id), id, gold}));
            });
    } else if (control == "jiasu_btn" && status == 2) {
        const std::int32_t left = secondsLeft(plot, now());
        if (left <= 0) return;
        // The price is fixed when the question is asked, so the amount sent is the one shown. With
        // 7201 seconds left that is 3, even if the answer comes after the hour has passed.
        const std::int32_t cost = speedUpCost(left);
        std::weak_ptr<UIPlantation> weak = getInstance();
        alert::useAlert::UIQuerryMsgPopup::show(
            "确定要花费" + std::to_string(cost) + "钻石加速作物成熟吗？",
            [weak, id, index, cost](const std::string& button) {
                auto self = weak.lock();
                // Any button but the ok one cancels, and a plot that became busy while the
                // question was open is left alone.
                if (!self || button != alert::useAlert::UIQuerryMsgPopup::okBtn || self->busy(id)) return;
                self->busy_.insert(id);
                self->runCallbackWith(me::events::plantation::EventPlantation::plant_jiasu,
                                      Value::array({index, id, cost}));
            });
    } else if (control == "shouhuo_btn" && status == 2 && secondsLeft(plot, now()) <= 0) {
        busy_.insert(id);
        runCallbackWith(me::events::plantation::EventPlantation::plant_shouhuo, Value::array({index, id}));
    }
}

void UIPlantation::registListeners() {
    // Must name the same buttons as distroyListeners, or a listener would stay behind.
    for (const auto& b : {closeBtn, help_btn, yilan_btn})
        if (b) b->addEventListener(MouseEvent::CLICK, this, &UIPlantation::onMenu);
}

void UIPlantation::distroyListeners() {
    for (const auto& b : {closeBtn, help_btn, yilan_btn})
        if (b) b->removeEventListener(MouseEvent::CLICK, this, &UIPlantation::onMenu);
}

// Compares currentTarget, the button that holds the listener, so a tap on a part inside it counts
// too. Closing only reports to the callback; the panel does not hide itself here.
void UIPlantation::onMenu(MouseEvent& e) {
    auto* target = dynamic_cast<platform::display::DisplayObject*>(e.currentTarget());
    if (closeBtn && target == closeBtn.get())
        runCallbackWith(me::events::plantation::EventPlantation::close_btn, Value::array());
    else if (help_btn && target == help_btn.get())
        UIPlantyuanHelp::show();
    else if (yilan_btn && target == yilan_btn.get())
        UIPlantyuanYilan::show();
}

// Scrolls to the top first so that the first plot's cell is in view. The pointer is not owned by
// the caller and is good only as long as the cell keeps the button.
platform::display::DisplayObject* UIPlantation::firstPlotAddButton() {
    if (!plantationList) return nullptr;
    plantationList->scrollTo(0);
    const auto cell = plantationList->getCell(0);
    const auto bg = cell ? child(*cell, "itemBg") : nullptr;
    return bg ? child(*bg, "jia_btn").get() : nullptr;
}

void UIPlantation::beforeHide() {
    me::view::panel::novice::UITriggerGuide::continueAt(
        me::view::panel::novice::UITriggerGuide::PlatationStepEnd);
    // A hidden panel needs no countdown; the next fillPanel starts the loop again.
    App::timer().clearTimer(this, &UIPlantation::timeProfit);
    zhongzhiyuanjiemianUI::beforeHide();
}

}  // namespace me::view::panel::plantation
