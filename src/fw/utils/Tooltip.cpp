/*
 * Keeps one shared tip and one table of messages for all dialogs. A pointer-over enters at
 * handlerByName, which finds the nearest registered name and passes its message to showByName;
 * that fills the label and starts a timer, and delayed then draws and places the tip through
 * redraw and move. The shared tip has to exist first, so init or a first registerByName must come
 * before handlerByName has any effect.
 */
#include "fw/utils/Tooltip.h"

#include "App.h"
#include "osvan/core/managers/LogManager.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "osvan/core/utils/Context.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/TextFormat.h"
#include "platform/events/MouseEvent.h"

namespace fw::utils {

using platform::display::DisplayObject;
using platform::display::Point;

namespace {
std::shared_ptr<Tooltip>& slot() {
    static std::shared_ptr<Tooltip> s;
    return s;
}
std::map<std::string, std::string>& tips() {
    static std::map<std::string, std::string> t;
    return t;
}
// Walks up to the root because a node's own visible flag stays true when only an ancestor is
// hidden. Null counts as not shown.
bool shownOnStage(const DisplayObject* node) {
    if (!node || !node->stage()) return false;
    for (const DisplayObject* n = node; n; n = n->parent())
        if (!n->visible()) return false;
    return true;
}
}  // namespace

Tooltip::Tooltip() = default;

Tooltip::~Tooltip() {
    // The timer was given a raw this, so a waiting call must be cleared before the object goes.
    App::timer().clearTimer(this, &Tooltip::delayed);
}

const std::shared_ptr<Tooltip>& Tooltip::instance() {
    return slot();
}

void Tooltip::init(platform::display::DisplayObjectContainer& base,
                   std::shared_ptr<DisplayObject> background) {
    // Background, label format and offset are set only when the tip is made; a later call just
    // adds the same tip to the new base.
    if (!slot()) {
        slot() = std::make_shared<Tooltip>();
        if (background) {
            slot()->background_ = background;
            slot()->label_->setDefaultTextFormat(platform::display::TextFormat("宋体", 12, 0xFFFFFF));
            slot()->label_->setX(15);
            slot()->label_->setY(15);
        }
    }
    base.addChild(slot());
}

std::string Tooltip::keyOf(const DisplayObject& dialog, const std::string& componentName) {
    return osvan::core::managers::LogManager::qualifiedName(typeid(dialog)) + "->" + componentName;
}

bool Tooltip::registerByName(const DisplayObject& dialog, const std::string& componentName,
                             const std::string& message) {
    if (message.empty()) return false;
    // A tip made here has no background of its own, so bgSprite_ is drawn instead.
    if (!slot()) init(*osvan::core::structure::UIAlertStruct::instance());
    tips()[keyOf(dialog, componentName)] = message;
    return true;
}

void Tooltip::unregisterByName(const DisplayObject& dialog, const std::string& componentName) {
    tips().erase(keyOf(dialog, componentName));
}

void Tooltip::handlerByName(const DisplayObject& dialog, const std::string& componentName,
                            const platform::events::MouseEvent& e, DisplayObject* target) {
    if (!slot()) return;
    std::string name = componentName;
    // The first lookup uses the given name, later ones the name of each parent: an unregistered
    // "icon" inside a registered "btnBuy" shows the tip of "btnBuy". A null target gets the first
    // lookup only.
    for (DisplayObject* t = target;;) {
        auto it = tips().find(keyOf(dialog, name));
        if (it != tips().end()) {
            // The watched area is the event's target, not the ancestor whose name matched; t only
            // stands in when the target is no display object.
            auto* area = dynamic_cast<DisplayObject*>(e.target());
            if (!area) area = t;
            if (!area) return;
            slot()->nowMouseX = e.stageX;
            slot()->nowMouseY = e.stageY;
            slot()->showByName(*area, it->second);
            return;
        }
        if (!t || !t->parent()) return;
        t = t->parent();
        name = t->name();
    }
}

void Tooltip::close() {
    if (slot()) slot()->hide();
}

void Tooltip::showByName(DisplayObject& area, const std::string& message) {
    watch(area);
    label_->setFilters({});
    label_->setHtmlText(message);
    // Restarts the delay: a second component entered after 200 ms shows its tip 500 ms after the
    // first was entered.
    cancelPending();
    pending_ = true;
    App::timer().doOnce(kDelayMs, this, &Tooltip::delayed);
}

void Tooltip::cancelPending() {
    pending_ = false;
    App::timer().clearTimer(this, &Tooltip::delayed);
}

void Tooltip::delayed() {
    pending_ = false;
    if (!shownOnStage(area_)) {
        hide();
        return;
    }
    redraw(background_ ? background_.get() : bgSprite_.get(), 0);
}

void Tooltip::redraw(DisplayObject* background, int) {
    if (!background) background = bgSprite_.get();
    // A label of 80 by 16 with topLeft 15 gives a background of 110 by 46. It goes in at index 0
    // to lie beneath the label.
    background->setWidth(label_->width() + 2 * topLeft);
    background->setHeight(label_->height() + 2 * topLeft);
    if (background->parent() != this) addChildAt(background->sharedFromThis(), 0);
    move({nowMouseX, nowMouseY});
}

void Tooltip::move(const Point& stagePoint) {
    nowMouseX = stagePoint.x;
    nowMouseY = stagePoint.y;
    Point p = pointerInParent();
    DisplayObject* background = background_ ? background_.get() : bgSprite_.get();
    double h = background->height();
    double W = width();
    // The tip sits above the pointer and flips at the edges. With stage width 1000, tip width 110
    // and p.x 950, 947 + 110 is too wide, so x becomes 843; with h 46 and p.y 30, y would be -22
    // and becomes 50.
    double x = p.x - 3, y = p.y - h - 6;
    double stageW = stage() ? stage()->stageWidth() : osvan::core::utils::Context::getInstance().stageWidth();
    if (x + W > stageW) {
        x = p.x - W + 3;
        if (y < 0) y = p.y + 20;
    } else if (y < 0) {
        y = p.y + 20;
    }
    setX(x);
    setY(y);
    setVisible(true);
}

}  // namespace fw::utils
