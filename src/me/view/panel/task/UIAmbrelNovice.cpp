/*
 * Fills a gift panel in one of two modes and turns taps into named callbacks. initialize installs
 * the row renderer; initAmbrelNovice then sets the mode, looks up the gift for the user's level,
 * keeps its items in items_ and gives the list one entry per item. The renderer takes its data
 * from items_ by row index, so items_ must be replaced before the list gets its array.
 */
#include "me/view/panel/task/UIAmbrelNovice.h"

#include "me/events/task/EventAmbrelNovicePanel.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/MapItem.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/NumberClip.h"
#include "osvan/core/handlers/Handler.h"

namespace me::view::panel::task {

using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;
using E = me::events::task::EventAmbrelNovicePanel;

namespace {
// A child of another type gives null just as an absent one does, so the renderer skips both with
// one test.
template <class C>
std::shared_ptr<C> part(const Box& box, const char* name) {
    return std::dynamic_pointer_cast<C>(box.getChildByName(name));
}
}  // namespace

std::shared_ptr<UIAmbrelNovice> UIAmbrelNovice::getInstance() {
    static const auto instance = Component::create<UIAmbrelNovice>();
    return instance;
}

void UIAmbrelNovice::initialize() {
    saffrexUI::initialize();
    if (!list) return;
    list->renderHandler = Handler::make([this](const HandlerArgs& a) {
        const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
        const int index = Handler::arg<int>(a, 1);
        // Rows beyond the items are left as they are.
        if (!cell || index < 0 || static_cast<std::size_t>(index) >= items_.size()) return;
        const auto& item = *items_[static_cast<std::size_t>(index)];
        if (auto name = part<osvan::core::components::Label>(*cell, "txtName")) name->setText(item.name);
        if (auto box = part<Box>(*cell, "numBox"))
            if (auto num = part<osvan::core::components::NumberClip>(*box, "numClip"))
                num->setLabels(std::to_string(item.count));
        if (auto holder = part<Box>(*cell, "holder")) {
            // A cell can be drawn more than once, so its former picture has to go before the new
            // one is added.
            holder->removeAllChild();
            auto picture = Component::create<osvan::core::components::Image>(item.itemImageUrl());
            // The picture is stretched to the holder's size, whatever its own proportions.
            picture->setWidth(holder->width());
            picture->setHeight(holder->height());
            holder->addChild(picture);
        }
    });
}

void UIAmbrelNovice::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIAmbrelNovice::onTap);
}

void UIAmbrelNovice::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIAmbrelNovice::onTap);
}

// The two groups are switched as opposites, so a member's controls and a non-member's never show
// together. The list is not touched here; switching the mode alone does not load the gift again.
void UIAmbrelNovice::setIsAmbrelNovice(bool member) {
    member_ = member;
    for (const auto& c : std::initializer_list<std::shared_ptr<Component>>{tf1, tf2, pullBtn, replenishBtn})
        if (c) c->setVisible(member);
    for (const auto& c : std::initializer_list<std::shared_ptr<Component>>{tf3, tf4, cancelBtn, openBtn})
        if (c) c->setVisible(!member);
}

void UIAmbrelNovice::initAmbrelNovice(bool member) {
    setIsAmbrelNovice(member);
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    // Without a user the gift for level 0 is looked up.
    const auto gift =
        me::model::proxy::BuildProxy::getInstance().getAmbrelNoviceReward(user ? user->ambrel_vip_level : 0);
    // When there is no gift the items become empty, so the list does not go on showing those of an
    // earlier call.
    items_ = gift ? gift->getItems() : std::vector<std::shared_ptr<me::model::vo::map::MapItem>>{};
    if (!list) return;
    // The shared panel may have been left scrolled; a new gift starts at its first row.
    list->setStartIndex(0);
    // The entries are only positions, 0, 1 and 2 for three items. They give the list its length;
    // the renderer does not read them.
    platform::data::ValueArray rows;
    for (std::size_t i = 0; i < items_.size(); ++i)
        rows.emplace_back(static_cast<double>(i));
    list->setArray(rows);
}

void UIAmbrelNovice::onTap(MouseEvent& e) {
    static const std::pair<const char*, const char*> kButtons[] = {
        {"closeBtn", E::close_btn}, {"cancelBtn", E::cancel_btn},       {"openBtn", E::open_btn},
        {"pullBtn", E::pull_btn},   {"replenishBtn", E::replenish_btn},
    };
    // A tap may land on something inside a button, so the search climbs from the target through
    // its parents and stops at the panel. The nearest element with a listed name wins, and the
    // return leaves both loops, so one tap runs at most one callback. A tap that meets no listed
    // name does nothing.
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent())
        for (const auto& [child, callback] : kButtons)
            if (d->name() == child) return runCallbackWith(callback, Value::array());
}

}  // namespace me::view::panel::task
