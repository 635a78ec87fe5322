/*
 * Shows the star and element set bonuses of one pet element in a single shared dialog. A call to
 * show leaves a callback that runs fill for the element, or runs fill at once when the dialog is
 * already open. fill builds starRows_ and elementRows_ from the two proxies and hands the lists
 * nothing but row indices; the render handlers set up in initialize look the text and the active
 * flag up by index. The rows therefore have to be rebuilt before the lists are given their arrays.
 */
#include "me/view/panel/map/UIPetBookTipAlert.h"

#include <cmath>

#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/ZumbraProxy.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "platform/data/Value.h"

namespace me::view::panel::map {

using me::model::proxy::GameProxy;
using me::model::proxy::ZumbraProxy;
using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIPetBookTipAlert> UIPetBookTipAlert::getInstance() {
    static const auto instance = Component::create<UIPetBookTipAlert>();
    return instance;
}

std::shared_ptr<UIPetBookTipAlert> UIPetBookTipAlert::show(
    const std::string& element, bool modal, platform::display::DisplayObjectContainer* parent) {
    auto tip = getInstance();
    std::weak_ptr<UIPetBookTipAlert> weak = tip;
    // The tip stores this callback itself, so it holds a weak pointer; a shared one would make the
    // tip own itself. The element is copied because the callback can run after the caller's string
    // is gone.
    tip->showCallback = [weak, element] {
        if (auto self = weak.lock()) self->fill(element);
    };
    // An open tip is switched to the new element in place, keeping the parent and modality it was
    // opened with.
    if (tip->isShown())
        tip->fill(element);
    else
        tip->MyDialog::show(parent ? parent : osvan::core::structure::UIAlertStruct::instance().get(), modal);
    return tip;
}

// Walks the object in its own key order and appends a caption for the keys a, d, h and s. For
// example, s = 3.9, a = 5, h = 0.4 gives "速度提高3%攻击力提高5%": fractions are cut off, and a part that
// becomes 0 is left out.
std::string UIPetBookTipAlert::bonusText(const Value& bonus) {
    static constexpr std::pair<const char*, const char*> kParts[] = {
        {"a", "攻击力提高"}, {"d", "防御力提高"}, {"h", "血量提高"}, {"s", "速度提高"}};
    std::string out;
    if (!bonus.isObject()) return out;
    for (const auto& [key, value] : bonus.asObject().members()) {
        const double d = value.toNumber();
        // NaN and infinity have no whole percentage, so they are dropped before the integer
        // conversion.
        if (!std::isfinite(d)) continue;
        const auto whole = platform::data::Value(std::trunc(d)).toInt();
        if (whole == 0) continue;
        for (const auto& [k, caption] : kParts)
            if (key == k) out += caption + std::to_string(whole) + "%";
    }
    return out;
}

// A gap closes the rows behind it: (true, false, true) gives {true, false, false}, even though the
// third set is complete by itself.
std::vector<bool> UIPetBookTipAlert::activeRows(bool c1, bool c2, bool c3) {
    return {c1, c1 && c2, c1 && c2 && c3};
}

void UIPetBookTipAlert::initialize() {
    tujiantipUI::initialize();
    for (auto* list : {&invokeList, &invokeStarList}) {
        if (!*list) continue;
        const bool star = list == &invokeStarList;
        (*list)->renderHandler = Handler::make([this, star](const HandlerArgs& a) {
            const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
            const int i = Handler::arg<int>(a, 1);
            const auto& rows = star ? starRows_ : elementRows_;
            if (!cell) return;
            // An index outside the rows blanks the label and hides both state images, so a reused
            // cell keeps nothing from its former row.
            const bool in = i >= 0 && static_cast<std::size_t>(i) < rows.size();
            if (auto l =
                    std::dynamic_pointer_cast<osvan::core::components::Label>(cell->getChildByName("defTXT")))
                l->setText(in ? rows[static_cast<std::size_t>(i)].first : std::string());
            const bool on = in && rows[static_cast<std::size_t>(i)].second;
            if (auto c = cell->getChildByName("yijihuoImg")) c->setVisible(in && on);
            if (auto c = cell->getChildByName("weijihuoImg")) c->setVisible(in && !on);
        });
    }
}

void UIPetBookTipAlert::fill(const std::string& element) {
    if (nametxt) nametxt->setText(ZumbraProxy::getElementName(element));
    auto& pets = ZumbraProxy::getInstance();
    auto& game = GameProxy::getInstance();
    starRows_.clear();
    elementRows_.clear();
    const auto starOn = activeRows(pets.checkPetBookCouldInvokeStarBonuses(element, 3),
                                   pets.checkPetBookCouldInvokeStarBonuses(element, 8),
                                   pets.checkPetBookCouldInvokeStarBonuses(element, 16));
    const auto levelOn = activeRows(pets.checkPetBookCouldInvokeAttributeBonuses(element, 1),
                                    pets.checkPetBookCouldInvokeAttributeBonuses(element, 2),
                                    pets.checkPetBookCouldInvokeAttributeBonuses(element, 3));
    // starOn has three flags for 3, 8 and 16 stars, so StarSuitLevels must list those same levels
    // in that order and no more of them.
    for (std::size_t i = 0; i < ZumbraProxy::StarSuitLevels.size(); ++i) {
        const std::int32_t stars = ZumbraProxy::StarSuitLevels[i];
        starRows_.emplace_back(std::to_string(stars) + "星套 激活属性：" +
                                   bonusText(game.getIllustratedBookStarExtra(element, stars)),
                               starOn[i]);
    }
    for (std::int32_t level = 1; level <= 3; ++level)
        elementRows_.emplace_back(std::to_string(level) + "阶 激活属性：" +
                                      bonusText(game.getIllustratedBookAttributesExtra(element, level)),
                                  levelOn[static_cast<std::size_t>(level - 1)]);
    for (auto* list : {&invokeList, &invokeStarList}) {
        if (!*list) continue;
        const auto& rows = list == &invokeStarList ? starRows_ : elementRows_;
        // The indices come out the same for each element, so the list is emptied first and then
        // refilled, and finally scrolled back to the top.
        platform::data::ValueArray indices;
        for (std::size_t i = 0; i < rows.size(); ++i)
            indices.emplace_back(static_cast<double>(i));
        (*list)->stopTween();
        (*list)->setArray({});
        (*list)->setArray(indices);
        (*list)->scrollTo(0);
    }
}

void UIPetBookTipAlert::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPetBookTipAlert::onTap);
}

void UIPetBookTipAlert::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPetBookTipAlert::onTap);
}

void UIPetBookTipAlert::onTap(MouseEvent& e) {
    // The click may land on a child of the button, so the parents are climbed until okBtn or the
    // dialog itself is reached.
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent())
        if (d->name() == "okBtn") return hide();
}

}  // namespace me::view::panel::map
