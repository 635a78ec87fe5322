/*
 * Reads and draws the slots of a team and runs the press tip over them. A panel binds its list
 * through bindSlots; a mouse-down on a filled slot calls the panel's press action, which may put
 * up the tip through holdTip. If it did, the slot is noted in the one shared TipRelease, whose
 * stage listener later takes the tip down and may pass the release on as a tap. Figures are owned
 * by their holders and have to be released through releaseFigure or releaseCells before a cell is
 * reused or its panel goes.
 */
#include "me/view/panel/fight/teamConfiguration/TeamSlotView.h"

#include "App.h"
#include "fw/utils/PositionUtil.h"
#include "fw/utils/kvb/KvbUtil.h"
#include "me/constant/GetClipIndex.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/module/map/pet/DragonMove.h"
#include "me/view/panel/fight/teamConfiguration/UIFightTeamTipAlert.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/List.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::fight::teamConfiguration {

using me::module::map::pet::DragonMove;
using osvan::core::components::Box;
using osvan::core::components::Label;

namespace {
// Gives null for a missing box, an unknown name or a child of another type, so callers test one
// result only.
template <class T>
std::shared_ptr<T> child(const std::shared_ptr<Box>& box, const char* name) {
    return box ? std::dynamic_pointer_cast<T>(box->getChildByName(name)) : nullptr;
}

std::shared_ptr<Box> petBox(Box& cell) {
    return std::dynamic_pointer_cast<Box>(cell.getChildByName("petBox"));
}

void setText(const std::shared_ptr<Box>& box, const char* name, const std::string& text) {
    if (auto l = child<Label>(box, name)) l->setText(text);
}

void setVisible(const std::shared_ptr<Box>& box, const char* name, bool visible) {
    if (box)
        if (auto c = box->getChildByName(name)) c->setVisible(visible);
}

// The one stage listener of the tip shown by a press.
// The tip goes with the press: a release anywhere, a press that ends off the stage (the
// cancelled touch) or the app leaving the foreground. The tip's modal cover takes the release,
// so a release over the pressed slot is handed to the slot as its tap.
struct TipRelease {
    // Everything below listening describes the pressed slot and is valid only while a tip is held.
    // The cell is held weakly, so a noted press does not keep a removed cell alive.
    void onRelease(platform::events::Event& e);
    bool listening = false;
    std::weak_ptr<platform::display::DisplayObject> cell;
    TeamSlotView::SlotAction tap;
    int index = -1;
};
// holdTip and dropTip both walk this list, which keeps adding and removing in step.
constexpr const char* kTipEnds[] = {platform::events::MouseEvent::MOUSE_UP,
                                    platform::events::MouseEvent::RELEASE_OUTSIDE,
                                    platform::events::Event::DEACTIVATE};
// One record for all panels: at most one tip is waited for at a time, and any panel's dropTip ends
// it.
TipRelease& release() {
    static TipRelease r;
    return r;
}

// True for the cell itself as well as anything nested in it; a null node gives false.
bool within(const platform::display::DisplayObject* node, const platform::display::DisplayObject& cell) {
    for (; node; node = node->parent())
        if (node == &cell) return true;
    return false;
}

void TipRelease::onRelease(platform::events::Event& e) {
    // dropTip clears the cell, the tap and the index, so they are taken out first. Calling it
    // before the tap also means the tap runs with the tip closed and the stage listeners gone.
    const auto pressed = cell.lock();
    const auto slotTap = std::move(tap);
    const int slot = index;
    TeamSlotView::dropTip();
    const auto* up = dynamic_cast<platform::events::MouseEvent*>(&e);
    // Only a real mouse-up may count as a tap; a release outside or a deactivation just ends the
    // tip.
    if (!up || e.type() != platform::events::MouseEvent::MOUSE_UP || !pressed || !slotTap) return;
    // A release that reached the cell itself ends in the cell's own click.
    if (within(dynamic_cast<const platform::display::DisplayObject*>(e.target()), *pressed)) return;
    // The cover hides the cell from the event's target, so the hit is decided by stage
    // coordinates. A cell that has left the stage gets no tap.
    if (pressed->stage() && pressed->hitTestPoint(up->stageX, up->stageY)) slotTap(slot);
}
}  // namespace

// Index 0 stands for an empty position and never reaches the map. Null also comes back before the
// map is set, so a team read at that moment turns out empty.
std::shared_ptr<me::model::vo::PetVo> TeamSlotView::pet(std::int32_t index) {
    const auto& map = me::model::proxy::UserProxy::getInstance().map;
    return index != 0 && map ? map->getDragonByIndex(index) : nullptr;
}

// The result has nine entries whatever the input length. For example, stored {5, 0, 7} with pet 7
// gone gives 5 followed by eight zeros.
TeamSlotView::Army TeamSlotView::readTeam(const Army& stored) {
    Army team(kPositions, 0);
    for (std::size_t i = 0; i < kPositions && i < stored.size(); ++i)
        team[i] = pet(stored[i]) ? stored[i] : 0;
    return team;
}

// Counts non-zero entries without looking up the pets, so a stored team should go through readTeam
// first if departed pets must not count.
std::int32_t TeamSlotView::count(const Army& team) {
    std::int32_t n = 0;
    for (auto i : team)
        n += i != 0 ? 1 : 0;
    return n;
}

void TeamSlotView::putFigure(const std::shared_ptr<Box>& holder, const me::model::vo::PetVo& p,
                             bool facingLeft) {
    if (!holder) return;
    auto figure = std::make_shared<DragonMove>(p.nowSwfUrl(), p.nowSwfClassStr(), DragonMove::STATE_STAND);
    figure->start();
    // The mirroring is set before the fit below, so fitToFrame works on the figure as it will be
    // shown.
    if (facingLeft) figure->setScaleX(-1);
    holder->addChild(figure);
    figure->fitToFrame(holder.get());
}

void TeamSlotView::releaseFigure(const std::shared_ptr<Box>& holder) {
    if (!holder) return;
    // Figures are disposed explicitly before the holder is emptied. Going from the last child down
    // keeps the remaining indexes valid even if a child drops out on the way.
    for (int i = holder->numChildren() - 1; i >= 0; --i)
        if (auto* figure = dynamic_cast<DragonMove*>(holder->getChildAt(i).get())) figure->dispose();
    holder->removeAllChild();
}

// A pet with one element shows "element1" and hides "element2". Hiding matters as much as showing,
// since a reused box may still carry the icons of another pet.
void TeamSlotView::showElements(const std::shared_ptr<Box>& box, const me::model::vo::PetVo& p) {
    const auto& elements = p.elementArr();
    const char* icons[] = {"element1", "element2"};
    for (std::size_t i = 0; i < 2; ++i) {
        auto clip = child<osvan::core::components::Clip>(box, icons[i]);
        if (!clip) continue;
        // A frame of -1 marks a missing element; a negative frame from the lookup hides the clip
        // in the same way.
        const int frame =
            i < elements.size() ? me::constant::GetClipIndex::getPetAttributeAtClipIndex(elements[i]) : -1;
        if (frame >= 0) clip->setIndex(frame);
        clip->setVisible(frame >= 0);
    }
}

void TeamSlotView::bindList(osvan::core::components::List& list, CellRender render, CellMouse mouse,
                            const std::vector<std::int32_t>& items) {
    using osvan::core::handlers::Handler;
    using osvan::core::handlers::HandlerArgs;
    // Both handlers go in before startOver hands over the items, so cells drawn for them already
    // use the new renderer.
    list.renderHandler = Handler::make([render](const HandlerArgs& a) {
        render(Handler::arg<std::shared_ptr<Box>>(a, 0), Handler::arg<int>(a, 1));
    });
    list.mouseHandler = Handler::make([mouse](const HandlerArgs& a) {
        mouse(Handler::arg<platform::events::MouseEvent*>(a, 0), Handler::arg<int>(a, 1));
    });
    list.setSelectEnable(false);
    platform::data::ValueArray values;
    for (auto i : items)
        values.push_back(platform::data::Value(i));
    list.startOver(values);
}

// Splits the list's mouse events: a click is a tap at once, while a mouse-down looks upwards from
// its target for "backImg". clearCell hides that picture, which is why an empty slot starts no
// press.
void TeamSlotView::bindSlots(osvan::core::components::List& list, CellRender render, SlotAction tap,
                             SlotAction press, const std::vector<std::int32_t>& items) {
    using platform::events::MouseEvent;
    bindList(
        list, std::move(render),
        [tap, press](MouseEvent* e, int index) {
            if (!e) return;
            if (e->type() == MouseEvent::CLICK) {
                tap(index);
            } else if (e->type() == MouseEvent::MOUSE_DOWN) {
                for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e->target()); d;
                     d = d->parent())
                    if (d->name() == "backImg") {
                        press(index);
                        // Only a tip held up waits for the release; without one the click comes.
                        auto& r = release();
                        auto* cell = dynamic_cast<platform::display::DisplayObject*>(e->currentTarget());
                        // listening tells whether the press action really put up a tip. If not,
                        // nothing is noted here, and the ordinary click brings the tap.
                        if (r.listening && cell) {
                            r.cell = std::static_pointer_cast<platform::display::DisplayObject>(
                                cell->weak_from_this().lock());
                            r.tap = tap;
                            r.index = index;
                        }
                        return;
                    }
            }
        },
        items);
}

// The tip goes first, even when there is no list, because its listener could otherwise still tap a
// slot of the closing panel.
void TeamSlotView::releaseCells(osvan::core::components::List* list) {
    dropTip();
    if (!list) return;
    list->stopTween();
    // A picker card holds its figure directly, a slot cell inside its "petBox".
    for (const auto& cell : list->cells()) {
        if (!cell) continue;
        auto holder = child<Box>(cell, "holder");
        releaseFigure(holder ? holder : child<Box>(petBox(*cell), "holder"));
    }
}

// Also the first half of drawPet, so it must leave no trace of the former pet: figure disposed,
// texts blank, icons hidden.
void TeamSlotView::clearCell(Box& cell) {
    const auto box = petBox(cell);
    releaseFigure(child<Box>(box, "holder"));
    setText(box, "txtName", "");
    setText(box, "lvTXT", "");
    setVisible(box, "selectImg", true);
    setVisible(box, "backImg", false);
    setVisible(box, "element1", false);
    setVisible(box, "element2", false);
}

// Clearing first disposes the old figure; without it, each redraw would add another one to the
// holder.
void TeamSlotView::drawPet(Box& cell, const me::model::vo::PetVo& p, bool facingLeft) {
    clearCell(cell);
    const auto box = petBox(cell);
    setVisible(box, "selectImg", false);
    setVisible(box, "backImg", true);
    setText(box, "lvTXT", std::to_string(p.petLvl()) + "级");
    setText(box, "txtName", p.name);
    putFigure(child<Box>(box, "holder"), p, facingLeft);
    showElements(box, p);
}

// A null pet returns before anything is shown, which leaves listening false and lets bindSlots
// treat the press as an ordinary click.
void TeamSlotView::holdTip(const std::shared_ptr<me::model::vo::PetVo>& p,
                           const platform::display::DisplayObject& cell, const Place& place) {
    if (!p) return;
    auto tip = UIFightTeamTipAlert::show(p);
    auto layer = osvan::core::structure::UIAlertStruct::instance();
    // The cell's corner is converted to the alert layer's coordinates, and the tip is shown before
    // this point because place needs its size.
    const auto at = fw::utils::kvb::KvbUtil::getLocalized(cell, {0, 0}, *layer);
    const auto where = place(tip->width(), tip->height(), at.x, at.y, cell.width());
    tip->setX(where.x);
    tip->setY(where.y);
    auto& r = release();
    // A second tip during the same wait reuses the listeners already on the stage.
    if (!r.listening)
        if (auto* stage = App::stage()) {
            for (const char* type : kTipEnds)
                stage->addEventListener(type, &r, &TipRelease::onRelease);
            r.listening = true;
        }
}

// Can be called at any time: without a held tip it only resets the record and asks the tip panel
// to close.
void TeamSlotView::dropTip() {
    auto& r = release();
    if (r.listening)
        if (auto* stage = App::stage())
            for (const char* type : kTipEnds)
                stage->removeEventListener(type, &r, &TipRelease::onRelease);
    r.listening = false;
    r.cell.reset();
    r.tap = nullptr;
    r.index = -1;
    UIFightTeamTipAlert::getInstance()->closeTip();
}

}  // namespace me::view::panel::fight::teamConfiguration
