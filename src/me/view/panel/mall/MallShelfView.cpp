/*
 * Drives the card list and tab strip of a mall window without keeping state of its own. bind
 * connects the list to the caller's shelf once; after each change of that shelf, refresh hands the
 * list bare row numbers, and its render handler looks up the entry for each number. takesTap
 * answers from the same shelf and from the state the card's last filling left. The caller must
 * therefore keep one shelf object for bind, refresh and takesTap.
 */
#include "me/view/panel/mall/MallShelfView.h"

#include "URI.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/view/panel/mall/UIBuildItemCardMap.h"
#include "me/view/panel/mall/UIOtherItemCardMap.h"
#include "me/view/panel/mall/UIShenShouCardMap.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/List.h"
#include "osvan/core/components/SkelvanePlugin.h"
#include "osvan/core/components/TabClip.h"
#include "osvan/core/components/View.h"
#include "osvan/core/handlers/Handler.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::mall {

using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::components::List;
using osvan::core::components::View;

namespace {
constexpr const char* kGlow = "tabglow";

// The static initializer runs once in the program, at the first refresh, so the classes are
// registered before any card is created here.
void registerCards() {
    static const bool done = [] {
        View::registerViewRuntime<UIShenShouCardMap>(UIShenShouCardMap::ClassName);
        View::registerViewRuntime<UIBuildItemCardMap>(UIBuildItemCardMap::ClassName);
        View::registerViewRuntime<UIOtherItemCardMap>(UIOtherItemCardMap::ClassName);
        return true;
    }();
    (void)done;
}

// A cast across to a base that Box does not have: a cell of another class, or a null one, gives
// null.
ShopCardState* stateOf(Box* cell) {
    return dynamic_cast<ShopCardState*>(cell);
}
}  // namespace

void MallShelfView::prepareHighlights(const Highlights& highlights) {
    for (const auto& h : highlights) {
        if (!h) continue;
        h->setArmatureName(std::string(kGlow));
        h->setActionName(std::string("play"));
        h->setSkin(URI::skelvaneUrl() + kGlow + ".png");
    }
}

// An index that fits no highlight, such as -1, hides them all. Null entries are skipped but keep
// their place, so the index still matches the tab.
void MallShelfView::highlight(const Highlights& highlights, int index) {
    for (std::size_t i = 0; i < highlights.size(); ++i) {
        const auto& h = highlights[i];
        if (!h) continue;
        const bool on = static_cast<int>(i) == index;
        h->setVisible(on);
        h->setIsAttemptContinuePlay(on);
    }
}

// items and listening are captured by reference: both must outlive the handlers, and a temporary
// must not be passed. In return the caller can refill the shelf or switch listening without
// binding again. The two callbacks are copied into the handlers and must not be empty, since they
// are called unchecked.
void MallShelfView::bind(List* list, osvan::core::components::TabClip* tabs, const ShopShelf::Items& items,
                         const bool& listening, std::function<void(int)> onCard,
                         std::function<void(int)> onTab) {
    using osvan::core::handlers::Handler;
    using osvan::core::handlers::HandlerArgs;
    using platform::events::MouseEvent;
    if (list) {
        list->renderHandler = Handler::make([list, &items](const HandlerArgs& a) {
            const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
            const int index = Handler::arg<int>(a, 1);
            // The test is against the list's length, not the shelf's size, so the placeholder is
            // drawn too: with 3 entries and a placeholder the length is 4, and index 3 reaches
            // render, which finds no entry for it.
            if (cell && index < list->length()) render(*cell, index, items);
        });
        list->mouseHandler = Handler::make([&listening, onCard](const HandlerArgs& a) {
            auto* e = Handler::arg<MouseEvent*>(a, 0);
            if (listening && e && e->type() == MouseEvent::CLICK) onCard(Handler::arg<int>(a, 1));
        });
    }
    if (tabs)
        tabs->selectHandler = Handler::make([&listening, onTab](const HandlerArgs& a) {
            if (listening) onTab(Handler::arg<int>(a, 0));
        });
}

void MallShelfView::markTabs(osvan::core::components::TabClip* tabs, int index) {
    if (!tabs) return;
    // Tabs are named item0, item1 and so on without a gap; the first missing name ends the loop,
    // so tabs after a gap would keep their old frame.
    for (int i = 0;; ++i) {
        const auto item = std::dynamic_pointer_cast<Box>(tabs->getChildByName("item" + std::to_string(i)));
        if (!item) break;
        if (auto bg = std::dynamic_pointer_cast<osvan::core::components::Clip>(item->getChildByName("bg")))
            bg->setFrame(i == index ? 1 : 0);
    }
}

// The shelf must already hold the new entries, because the cells are filled from it and not from
// the rows. The kind is judged by the first cell alone, as all cells come from one template; a
// list without cells gets the template set. Position and template are settled before setArray
// brings the rows.
void MallShelfView::refresh(List& list, CardKind kind, const ShopShelf::Items& items, bool placeholder) {
    registerCards();
    list.stopTween();
    // Cells of the same card kind are kept: every fill resets all that a card shows.
    const auto& cells = list.cells();
    Box* first = cells.empty() ? nullptr : cells.front().get();
    const bool same =
        first && (kind == CardKind::Pet     ? dynamic_cast<UIShenShouCardMap*>(first) != nullptr
                  : kind == CardKind::Build ? dynamic_cast<UIBuildItemCardMap*>(first) != nullptr
                                            : dynamic_cast<UIOtherItemCardMap*>(first) != nullptr);
    if (!same) {
        if (kind == CardKind::Pet)
            list.setItemRender(
                [] { return std::static_pointer_cast<Box>(Component::create<UIShenShouCardMap>()); });
        else if (kind == CardKind::Build)
            list.setItemRender(
                [] { return std::static_pointer_cast<Box>(Component::create<UIBuildItemCardMap>()); });
        else
            list.setItemRender(
                [] { return std::static_pointer_cast<Box>(Component::create<UIOtherItemCardMap>()); });
    }
    // A row is the entry's place on the shelf: the card takes name, price and picture from the
    // entry itself when it is filled.
    platform::data::ValueArray rows;
    rows.reserve(items.size() + 1);
    // The placeholder is one row more, numbered items.size(): 3 entries give rows 0 to 3. An empty
    // shelf with a placeholder still gives row 0.
    for (std::size_t i = 0; i < items.size() + (placeholder ? 1 : 0); ++i)
        rows.emplace_back(static_cast<double>(i));
    list.scrollTo(0);
    list.setArray(rows);
}

// Passes null to the card for any index outside the shelf, which is how the placeholder row
// arrives. The card classes are tried one by one; a cell of another class stays unchanged.
void MallShelfView::render(Box& cell, int index, const ShopShelf::Items& items) {
    const auto entry = index >= 0 && static_cast<std::size_t>(index) < items.size()
                           ? items[static_cast<std::size_t>(index)]
                           : nullptr;
    if (auto* c = dynamic_cast<UIShenShouCardMap*>(&cell))
        c->fillPanel(entry);
    else if (auto* b = dynamic_cast<UIBuildItemCardMap*>(&cell))
        b->fillPanel(entry);
    else if (auto* o = dynamic_cast<UIOtherItemCardMap*>(&cell))
        o->fillPanel(entry);
}

bool MallShelfView::takesTap(List& list, int index, const ShopShelf::Items& items) {
    // Turns away the placeholder's row as well, whose index equals items.size().
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return false;
    const auto cell = list.getCell(index);
    const auto* state = stateOf(cell.get());
    // lock and placeholder in ShopCardParts clear the enabled flag, so the answer follows what the
    // card shows at this moment.
    return state && state->enabledCard() && state->item();
}

}  // namespace me::view::panel::mall
