/*
 * Shows one shared tooltip beside the pointer for registered areas. registerArea stores an area's
 * text and listens for the pointer entering it; onOver then calls show, which watches the area,
 * sets the text and draws the frame, and move, which places the tip and makes it visible. The tip
 * hides when the pointer leaves the watched area or that area is removed from the stage. The
 * single instance and the text table are static, and one area at most is watched at a time.
 */
#include "fw/utils/ToolTipBase.h"

#include "osvan/core/structure/UIAlertStruct.h"
#include "osvan/core/utils/Context.h"
#include "platform/display/Graphics.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/TextFormat.h"
#include "platform/events/Event.h"
#include "platform/events/MouseEvent.h"

namespace fw::utils {

using platform::display::DisplayObject;
using platform::display::Point;
using platform::events::Event;
using platform::events::MouseEvent;

namespace {
std::shared_ptr<ToolTipBase>& slot() {
    static std::shared_ptr<ToolTipBase> s;
    return s;
}
// Keyed by address without owning the area, so an entry stays until unregister erases it. An area
// has to be unregistered before it is destroyed, or a new object at the same address would find
// the old text.
std::map<const DisplayObject*, std::string>& descriptions() {
    static std::map<const DisplayObject*, std::string> d;
    return d;
}
// A tip that is not on a stage has none to ask, so the width kept by Context stands in.
double stageWidth(const DisplayObject& tip) {
    if (tip.stage()) return tip.stage()->stageWidth();
    return osvan::core::utils::Context::getInstance().stageWidth();
}
}  // namespace

ToolTipBase::ToolTipBase()
    : label_(std::make_shared<platform::display::TextField>()),
      bgSprite_(std::make_shared<platform::display::Sprite>()) {
    // The tip appears close to the pointer; if it took mouse events, it could cover the area and
    // cause a MOUSE_OUT that hides it again.
    setMouseEnabled(false);
    setMouseChildren(false);
    setVisible(false);
    label_->setAutoSize("left");
    label_->setSelectable(false);
    label_->setMultiline(true);
    label_->setDefaultTextFormat(platform::display::TextFormat("宋体", 12, 0));
    label_->setText("提示信息");
    label_->setX(5);
    label_->setY(2);
    addChild(label_);
    auto& g = bgSprite_->graphics();
    g.lineStyle(1, lineColor);
    g.beginFill(fillColor, 0.9);
    g.drawRoundRect(0, 0, 100, 100, 5, 5);
    g.endFill();
}

// The watched area's listeners point at this object, so they are taken off before it goes.
ToolTipBase::~ToolTipBase() {
    unwatch();
}

const std::shared_ptr<ToolTipBase>& ToolTipBase::instance() {
    return slot();
}

// Creates the tip once; a later call keeps the same object and adds it to the new base.
void ToolTipBase::init(platform::display::DisplayObjectContainer& base) {
    if (!slot()) slot() = std::make_shared<ToolTipBase>();
    base.addChild(slot());
}

// The first registration creates the tip in the UIAlertStruct instance if init has not run, so
// that instance must exist by then. Without a message, text stored earlier for the area is kept;
// with none stored, the tip's text is empty.
void ToolTipBase::registerArea(DisplayObject& area, const std::optional<std::string>& message) {
    if (!slot()) init(*osvan::core::structure::UIAlertStruct::instance());
    if (message) descriptions()[&area] = *message;
    area.addEventListener(MouseEvent::MOUSE_OVER, slot().get(), &ToolTipBase::onOver);
}

void ToolTipBase::unregister(DisplayObject& area) {
    if (slot()) area.removeListenersOf(slot().get());
    descriptions().erase(&area);
}

std::string ToolTipBase::description(const DisplayObject& area) {
    auto it = descriptions().find(&area);
    return it == descriptions().end() ? std::string() : it->second;
}

void ToolTipBase::onAreaGone(Event& e) {
    if (e.currentTarget() == area_) hide();
}

// show has to come before move, because move measures the label and needs the new text in it.
void ToolTipBase::onOver(MouseEvent& e) {
    auto* area = dynamic_cast<DisplayObject*>(e.currentTarget());
    if (!area) return;
    show(*area);
    move({e.stageX, e.stageY});
}

void ToolTipBase::watch(DisplayObject& area) {
    // Entering the same area again must not add its listeners a second time.
    if (area_ == &area) return;
    unwatch();
    area_ = &area;
    area.addEventListener(MouseEvent::MOUSE_OUT, this, &ToolTipBase::handler);
    area.addEventListener(MouseEvent::MOUSE_MOVE, this, &ToolTipBase::handler);
    area.addEventListener(Event::REMOVED_FROM_STAGE, this, &ToolTipBase::onAreaGone);
}

// Mirrors watch listener for listener, so one added there must be removed here as well. Clearing
// area_ makes a repeated call do nothing.
void ToolTipBase::unwatch() {
    if (!area_) return;
    area_->removeEventListener(MouseEvent::MOUSE_OUT, this, &ToolTipBase::handler);
    area_->removeEventListener(MouseEvent::MOUSE_MOVE, this, &ToolTipBase::handler);
    area_->removeEventListener(Event::REMOVED_FROM_STAGE, this, &ToolTipBase::onAreaGone);
    area_ = nullptr;
}

// Prepares the tip but leaves its visibility alone; move turns that on.
void ToolTipBase::show(DisplayObject& area) {
    watch(area);
    label_->setHtmlText(description(area));
    redraw(nullptr, 1);
}

void ToolTipBase::hide() {
    cancelPending();
    unwatch();
    setVisible(false);
}

void ToolTipBase::handler(MouseEvent& e) {
    if (e.type() == MouseEvent::MOUSE_OUT) {
        hide();
        return;
    }
    // Movement inside the area only records the pointer; the tip stays where move put it.
    nowMouseX = e.stageX;
    nowMouseY = e.stageY;
}

// Events carry stage coordinates, while x and y are set in the parent's space. Without a parent
// the stage point is used as it is.
Point ToolTipBase::pointerInParent() const {
    Point p{nowMouseX, nowMouseY};
    return parent() ? parent()->globalToLocal(p) : p;
}

// Redraws the frame around the label with a tail: 1 at the bottom left, 2 at the bottom right, 3
// at the top left, 4 at the top right; other values count as 1. The tail's point lies 6 from the
// side edge, the same 6 that move uses to line it up with the pointer.
void ToolTipBase::redraw(DisplayObject*, int type) {
    tailType_ = type;
    double w = label_->width() + 10, h = label_->height() + 4;
    auto& g = graphics();
    g.clear();
    g.lineStyle(1, lineColor);
    g.beginFill(fillColor, 0.9);
    g.drawRoundRect(0, 0, w, h, 5, 5);
    g.endFill();
    double t = triangleH;
    struct Tail {
        double x1, y1, x2, y2, x3, y3;
    };
    const Tail tails[] = {{3, h, 9, h, 6, h + t},
                          {w - 3, h, w - 9, h, w - 6, h + t},
                          {3, 0, 9, 0, 6, -t},
                          {w - 3, 0, w - 9, 0, w - 6, -t}};
    const Tail& tail = tails[(type >= 1 && type <= 4 ? type : 1) - 1];
    g.beginFill(fillColor, 0.9);
    g.moveTo(tail.x1, tail.y1);
    g.lineTo(tail.x2, tail.y2);
    g.lineTo(tail.x3, tail.y3);
    g.lineTo(tail.x1, tail.y1);
    g.endFill();
}

// Tries above and to the right of the pointer first, then flips to the left at the stage's right
// edge and below when the top would be cut off. Each flip redraws the tail on the matching corner.
void ToolTipBase::move(const Point& stagePoint) {
    nowMouseX = stagePoint.x;
    nowMouseY = stagePoint.y;
    Point p = pointerInParent();
    double L = label_->height();
    // Drawn before width is read, so that W belongs to the current text and not to the previous
    // frame.
    redraw(nullptr, 1);
    double x = p.x - 6, y = p.y - L - 12;
    setVisible(true);
    double W = width();
    if (x + W > stageWidth(*this)) {
        // Puts the right-hand tail under the pointer. With the pointer at 300, W 80 and a stage of
        // 320, 294 + 80 is too wide, so x becomes 226 and the tail's point is at 226 + 74 = 300.
        x = p.x - W + 6;
        if (y < 0) {
            redraw(nullptr, 4);
            y = p.y + L + 12;
        } else {
            redraw(nullptr, 2);
        }
    } else if (y < 0) {
        redraw(nullptr, 3);
        y = p.y + L + 12;
    }
    setX(x);
    setY(y);
}

}  // namespace fw::utils
