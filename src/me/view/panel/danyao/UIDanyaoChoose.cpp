/*
 * Lets the player pick an elixir formula by family and element, grouped under the alchemist level
 * that unlocks it. A tap on either filter changes the stored choice and ends in build, which
 * throws away the group views and makes new ones from groupsOf. The same formulas are kept in
 * slots_, indexed by level minus one, and a tap on a cell is resolved through them. The panel does
 * not act on a choice or a close itself; it passes both to its owner through callbacks.
 */
#include "me/view/panel/danyao/UIDanyaoChoose.h"

#include <algorithm>

#include "fw/utils/Sutil.h"
#include "me/events/danyao/EventDanyaoChoose.h"
#include "me/model/proxy/DanMedicineProxy.h"
#include "me/model/proxy/StoneProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/DanyaoFangInfo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/StoneVo.h"
#include "me/view/panel/novice/UITriggerGuide.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/List.h"
#include "osvan/core/components/Panel.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/structure/UIPanelStruct.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::danyao {

using me::events::danyao::EventDanyaoChoose;
using me::model::proxy::DanMedicineProxy;
using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::components::Image;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {

std::int32_t alchemistLevel() {
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    // Without a user the level counts as 1, so the first level's formulas are still open.
    return user ? user->liandanshiLevel : 1;
}

template <class T>
std::shared_ptr<T> child(Box& cell, const char* name) {
    // Gives null both for a missing child and for one of another type, so callers test the result.
    return std::dynamic_pointer_cast<T>(cell.getChildByName(name));
}

}  // namespace

std::shared_ptr<UIDanyaoChoose> UIDanyaoChoose::getInstance() {
    static const auto instance = Component::create<UIDanyaoChoose>();
    return instance;
}

// Groups come out in rising level order, and levels with nothing to show are left out. A formula
// whose id is in no level's unlock list does not appear, and one listed under two levels appears
// in both groups.
std::vector<UIDanyaoChoose::Group> UIDanyaoChoose::groupsOf(int family, int element) {
    const auto& dan = DanMedicineProxy::getInstance();
    std::vector<Formula> passed;
    // Families count from 0 here and formula types from 1, so family 0 reads type 1.
    for (const auto& f : dan.formulasOfType(family + 1))
        if (element < 0 || element >= static_cast<int>(kElementCodes.size()) ||
            f->attribute == kElementCodes[static_cast<std::size_t>(element)])
            passed.push_back(f);
    std::vector<Group> out;
    for (std::int32_t level = 1; level <= kTopLevel; ++level) {
        const auto row = dan.getDanyaoInfo(std::to_string(level));
        if (!row) continue;
        const auto ids = me::model::vo::ConfigText::split(row->unlockformula);
        Group g{level, {}};
        for (const auto& f : passed)
            if (std::find(ids.begin(), ids.end(), f->id) != ids.end()) g.formulas.push_back(f);
        if (!g.formulas.empty()) out.push_back(std::move(g));
    }
    return out;
}

// Locked means that the id is missing from the list the proxy gives for this alchemist level; an
// empty list locks everything.
bool UIDanyaoChoose::lockedAt(const std::string& formulaId, std::int32_t alchemistLevel) {
    const auto ids = DanMedicineProxy::getInstance().getDanyaoFormula(alchemistLevel);
    return std::find(ids.begin(), ids.end(), formulaId) == ids.end();
}

UIDanyaoChoose::NameText UIDanyaoChoose::nameText(const std::string& name) {
    const auto chars = fw::utils::Sutil::splitCharacters(name);
    // Up to six characters stay on one line at size 14. A seven-character name breaks after the
    // second, giving lines of two and five characters at size 13.
    if (chars.size() <= 6) return {name, 14};
    std::string text;
    for (std::size_t i = 0; i < chars.size(); ++i)
        text += (i == 2 ? "\n" : "") + chars[i];
    return {text, 13};
}

void UIDanyaoChoose::initialize() {
    danyaoselectUI::initialize();
    // The handlers live in lists that belong to this panel, so they hold it weakly; a shared
    // pointer in them would form a cycle and keep the panel alive for good.
    const std::weak_ptr<UIDanyaoChoose> weak = std::static_pointer_cast<UIDanyaoChoose>(shared_from_this());
    if (danyaoxiList) {
        danyaoxiList->renderHandler = Handler::make([weak](const HandlerArgs& a) {
            const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
            const int index = Handler::arg<int>(a, 1);
            auto self = weak.lock();
            // The list may ask for a cell beyond the family table, and the index is used on that
            // table below.
            if (!cell || !self || index < 0 || index >= static_cast<int>(kFamilies.size())) return;
            if (auto l = child<Label>(*cell, "dayLabel"))
                l->setText(kFamilies[static_cast<std::size_t>(index)]);
            if (auto on = cell->getChildByName("hongdiImage")) on->setVisible(index == self->family_);
            if (auto off = cell->getChildByName("huidiImage")) off->setVisible(index != self->family_);
        });
        danyaoxiList->mouseHandler = Handler::make([weak](const HandlerArgs& a) {
            auto* e = Handler::arg<MouseEvent*>(a, 0);
            if (auto self = weak.lock(); self && e && e->type() == MouseEvent::CLICK)
                self->selectFamily(Handler::arg<int>(a, 1));
        });
    }
    if (yuansuList) {
        yuansuList->renderHandler = Handler::make([weak](const HandlerArgs& a) {
            const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
            const int index = Handler::arg<int>(a, 1);
            auto self = weak.lock();
            if (!cell || !self || index < 0 || index >= static_cast<int>(kIconFrames.size())) return;
            if (auto clip = child<osvan::core::components::Clip>(*cell, "yuansuClip"))
                clip->setFrame(kIconFrames[static_cast<std::size_t>(index)]);
            if (auto mark = cell->getChildByName("selectImage")) mark->setVisible(index == self->element_);
        });
        yuansuList->mouseHandler = Handler::make([weak](const HandlerArgs& a) {
            auto* e = Handler::arg<MouseEvent*>(a, 0);
            if (auto self = weak.lock(); self && e && e->type() == MouseEvent::CLICK)
                self->selectElement(Handler::arg<int>(a, 1));
        });
    }
}

void UIDanyaoChoose::showChooser() {
    if (danyaoxiList) {
        danyaoxiList->setArray({});
        // The zeros just set the number of cells; the render handlers draw from the index and
        // ignore the value.
        danyaoxiList->setArray(platform::data::ValueArray(kFamilies.size(), Value(0)));
    }
    if (yuansuList) {
        yuansuList->setArray({});
        yuansuList->setArray(platform::data::ValueArray(kElementCodes.size(), Value(0)));
    }
    // The family stays as it was last chosen while the element goes back to all. This also
    // rebuilds the groups, so locks follow the alchemist's present level at each opening.
    selectElement(kAll);
    if (!isShown()) show(osvan::core::structure::UIPanelStruct::instance().get(), true);
}

void UIDanyaoChoose::selectFamily(int family) {
    // A tap on the family already chosen is ignored, which keeps the element filter and the scroll
    // position.
    if (family < 0 || family >= static_cast<int>(kFamilies.size()) || family == family_) return;
    // Set before the refresh and the rebuild, since both read it.
    family_ = family;
    if (danyaoxiList) danyaoxiList->refresh();
    selectElement(kAll);
}

void UIDanyaoChoose::selectElement(int element) {
    // Choosing the same element again does nothing, but kAll is let through even when already
    // chosen: showChooser and selectFamily rely on it to force a rebuild.
    if (element != kAll &&
        (element < 0 || element >= static_cast<int>(kElementCodes.size()) || element == element_))
        return;
    element_ = element;
    if (yuansuall)
        if (auto mark = yuansuall->getChildByName("selectImage")) mark->setVisible(element_ == kAll);
    if (yuansuList) yuansuList->refresh();
    build();
}

void UIDanyaoChoose::build() {
    // The old views must leave the panel before the list of them is cleared, or they would stay on
    // screen under the new ones.
    for (const auto& v : views_)
        if (v && v->parent()) v->parent()->removeChild(v.get());
    views_.clear();
    for (auto& s : slots_)
        s.clear();
    // The guide's data and cell belong to the views just removed; clearing them lets drawCell find
    // the new ones.
    arrGuide.reset();
    listGuideCell = nullptr;
    if (panel) {
        panel->stopTween();
        panel->scrollTo(0, 0);
    }
    groups_ = groupsOf(family_, element_);
    const std::weak_ptr<UIDanyaoChoose> weak = std::static_pointer_cast<UIDanyaoChoose>(shared_from_this());
    double y = 0;
    for (const Group& g : groups_) {
        // Filled before the list gets its data, because drawCell and tapFormula read the slots.
        // The index is in range, as groupsOf yields levels from 1 to kTopLevel.
        slots_[static_cast<std::size_t>(g.level - 1)] = g.formulas;
        auto view = Component::create<me::view::ui::danyao::danyaoListUI>();
        view->setName("list" + std::to_string(g.level));
        const auto row = DanMedicineProxy::getInstance().getDanyaoInfo(std::to_string(g.level));
        if (view->nameTxt) view->nameTxt->setText(row ? row->name : std::string());
        if (auto& list = view->needList) {
            // The handler keeps its own copy, so it does not depend on groups_, which the next
            // build replaces.
            const auto formulas = g.formulas;
            const std::int32_t level = g.level;
            list->renderHandler = Handler::make([weak, formulas, level](const HandlerArgs& a) {
                const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
                const int index = Handler::arg<int>(a, 1);
                auto self = weak.lock();
                if (!cell || !self) return;
                // Cells beyond the group's formulas are hidden. The line after this check shows
                // the cell again, since a cell hidden earlier may be drawn anew with a formula.
                if (index < 0 || static_cast<std::size_t>(index) >= formulas.size()) {
                    cell->setVisible(false);
                    return;
                }
                cell->setVisible(true);
                self->drawCell(*cell, formulas[static_cast<std::size_t>(index)], level, cell);
            });
            list->mouseHandler = Handler::make([weak, level](const HandlerArgs& a) {
                auto* e = Handler::arg<MouseEvent*>(a, 0);
                if (auto self = weak.lock(); self && e && e->type() == MouseEvent::CLICK)
                    self->tapFormula(level, Handler::arg<int>(a, 1));
            });
            list->setArray(platform::data::ValueArray(formulas.size(), Value(0)));
        }
        const double h = heightOf(g.formulas.size());
        view->setHeight(h);
        view->setY(y);
        // Groups are stacked without gaps: heights of 100 and 200 put the first three at 0, 100
        // and 300.
        y += h;
        if (panel && panel->content()) panel->content()->addChild(view);
        views_.push_back(view);
    }
    // Done once after all the views are in, so the panel takes account of the full content.
    if (panel) panel->refresh();
}

void UIDanyaoChoose::drawCell(Box& cell, const Formula& f, std::int32_t level,
                              const std::shared_ptr<Box>& self) {
    (void)level;
    using me::view::panel::novice::UITriggerGuide;
    // Only the first cell drawn with this formula since the last build is kept for the guide,
    // together with the formulas of level 1.
    if (!arrGuide && f->id == UITriggerGuide::SoilMedicineID) {
        arrGuide = slots_[0];
        listGuideCell = self;
    }
    const bool locked = lockedAt(f->id, alchemistLevel());
    // A locked cell takes no taps; tapFormula checks the lock again for calls that come another
    // way.
    cell.setMouseEnabled(!locked);
    const auto lock = cell.getChildByName("lockTxt");
    if (lock) lock->setVisible(locked);
    if (auto name = child<Label>(cell, "name")) {
        const NameText t = nameText(f->name);
        name->setSize(t.size);
        name->setText(t.text);
    }
    // A cell can be drawn more than once, so the earlier picture goes first or they would pile up.
    // It is removed even when the new formula has no item, which leaves the cell without a
    // picture.
    if (auto old = cell.getChildByName("icon")) cell.removeChild(old.get());
    if (const auto item = me::model::proxy::StoneProxy::getInstance().getStoneById(f->id)) {
        auto icon = Component::create<Image>(item->itemPicUrl());
        icon->setName("icon");
        icon->setX(15);
        icon->setY(7);
        icon->setWidth(65);
        icon->setHeight(65);
        // The picture lets the mouse through, so it does not take the tap meant for the cell.
        icon->setMouseEnabled(false);
        cell.addChild(icon);
    }
    // The lock mark over the picture.
    if (lock) cell.setChildIndex(lock.get(), cell.numChildren() - 1);
}

void UIDanyaoChoose::tapFormula(std::int32_t level, int position) {
    // Level and position are checked separately: level 2, position 0 means the first formula in
    // slots_[1], and a level that is filtered out has an empty slot, so each position in it is
    // refused.
    if (level < 1 || level > kTopLevel) return;
    const auto& slot = slots_[static_cast<std::size_t>(level - 1)];
    if (position < 0 || static_cast<std::size_t>(position) >= slot.size()) return;
    const auto& f = slot[static_cast<std::size_t>(position)];
    if (lockedAt(f->id, alchemistLevel())) return;
    // Sends just the formula id; the panel stays open unless the receiver closes it.
    runCallbackWith(EventDanyaoChoose::HasChoose_Click, Value::array({f->id}));
}

void UIDanyaoChoose::tapClose() {
    // Closing is likewise left to the receiver; nothing is hidden here.
    runCallbackWith(EventDanyaoChoose::Close_btn, Value::array());
}

void UIDanyaoChoose::registListeners() {
    // Both are cast to the common base so that one loop can hold them. distroyListeners has to go
    // through the same pair, or a listener would remain.
    for (const auto& b :
         {std::static_pointer_cast<Component>(btnClose), std::static_pointer_cast<Component>(yuansuall)})
        if (b) b->addEventListener(MouseEvent::CLICK, this, &UIDanyaoChoose::onTap);
}

void UIDanyaoChoose::distroyListeners() {
    for (const auto& b :
         {std::static_pointer_cast<Component>(btnClose), std::static_pointer_cast<Component>(yuansuall)})
        if (b) b->removeEventListener(MouseEvent::CLICK, this, &UIDanyaoChoose::onTap);
}

void UIDanyaoChoose::onTap(MouseEvent& e) {
    auto* target = dynamic_cast<platform::display::DisplayObject*>(e.currentTarget());
    if (!target) return;
    // Compared with the object the listener is attached to, so a tap on a child inside the button
    // still matches.
    if (target == btnClose.get())
        tapClose();
    else if (target == yuansuall.get())
        selectElement(kAll);
}

}  // namespace me::view::panel::danyao
