/*
 * Puts a panel into a display container and takes it out again, running the hooks around both
 * steps in a fixed order. A modal panel gets a black cover sprite in the same container, and
 * paintCover skips the drawing when neither size nor alpha has changed. While the panel is on a
 * stage it listens for that stage's resize and refits the cover. Clips named in a comma list are
 * told to keep playing at show and to stop doing so at hide. Unless fullScreen is set, a new size
 * changes the scale and not the layout.
 */
#include "osvan/core/components/MyDialog.h"

#include <algorithm>
#include <sstream>

#include "App.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/SkelvanePlugin.h"
#include "osvan/core/structure/UIPanelStruct.h"
#include "osvan/core/utils/Context.h"
#include "osvan/core/utils/StringUtils.h"
#include "osvan/core/utils/ValueConvert.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/render/ControlMarks.h"

namespace osvan::core::components {

using platform::display::DisplayObjectContainer;
using platform::events::Event;
using platform::events::MouseEvent;
using utils::Context;

// These two listeners stay for the panel's whole life; the resize listener on the stage comes and
// goes with them.
MyDialog::MyDialog() {
    addEventListener(Event::ADDED_TO_STAGE, this, &MyDialog::onAddedToStage);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &MyDialog::onRemovedFromStage);
}

// Off the stage it listens to no stage, so nothing refers to it when either goes away.
MyDialog::~MyDialog() = default;

void MyDialog::initialize() {
    TweenContainer::initialize();
    // A child named "drag" marks where the panel can be dragged from; it is no part of the look.
    if (auto drag = getChildByName("drag")) {
        if (auto c = std::dynamic_pointer_cast<Component>(drag))
            dragRect_ = platform::display::Rectangle(c->x(), c->y(), c->width(), c->height());
        else
            dragRect_ = platform::display::Rectangle(drag->x(), drag->y(), drag->width(), drag->height());
        // The rectangle is copied by now, so the marker can go; from here on dragRect_ alone
        // decides where a press starts a drag.
        removeChild(drag.get());
        addEventListener(MouseEvent::MOUSE_DOWN, this, &MyDialog::onPress);
    }
}

void MyDialog::show(DisplayObjectContainer* parent, bool modal, double modalAlpha) {
    initComponent();
    registListeners();
    openSkelvanLoopClip();
    if (!parent) parent = structure::UIPanelStruct::instance().get();
    if (showCallback) showCallback();
    App::layer().showWindow(*this, *parent);
    modalAlpha_ = modalAlpha;
    // Comes last: setIsModal needs the parent and the panel's index in it to place the cover, and
    // it paints with the modalAlpha_ stored just before.
    setIsModal(modal);
}

void MyDialog::hide() {
    // A panel in no container is already hidden: no hook runs and closeHandler is not called.
    if (!parent()) return;
    beforeHide();
    distroyListeners();
    // The cover keeps its fill off the stage: the next show at the same size draws nothing.
    if (cover_ && cover_->parent() && cover_->parent() == parent()) parent()->removeChild(cover_.get());
    // Follows the removal of the cover, which needs parent() to still name the container holding
    // both.
    App::layer().hideWindow(*this);
    closeSkelvanLoopClip();
    afterHide();
    if (closeHandler) closeHandler->executeWith(std::nullopt);
}

void MyDialog::setModalAlpha(double alpha) {
    modalAlpha_ = alpha;
    // Running the current mode again repaints a modal cover with the new alpha; for a panel that
    // is not modal the value is just stored.
    setIsModal(modal_);
}

void MyDialog::setIsModal(bool modal) {
    modal_ = modal;
    auto* container = parent();
    // Without a container only the flag is kept, and the next show replaces it with its own
    // argument.
    if (!container) return;
    if (modal) {
        if (!cover_) cover_ = std::make_shared<platform::display::Sprite>();
        drawCover();
        // The cover leaves before the panel's index is read. With the cover at 2 and the panel at
        // 3, the removal moves the panel to 2, and the cover goes in at 2 below it; an index read
        // earlier would put it above.
        if (auto* old = cover_->parent()) old->removeChild(cover_.get());
        // Directly below the panel: it takes every tap that misses the panel.
        container->addChildAt(cover_, container->getChildIndex(this));
    } else if (cover_ && cover_->parent()) {
        cover_->parent()->removeChild(cover_.get());
    }
}

void MyDialog::drawCover() {
    double w = Context::getInstance().stageWidth(), h = Context::getInstance().stageHeight();
    if (const auto* st = App::stage()) {
        // A full-screen size above 0 wins over the stage size; the Context sizes stand only when
        // there is no stage.
        w = st->fullScreenWidth() > 0 ? st->fullScreenWidth() : st->stageWidth();
        h = st->fullScreenHeight() > 0 ? st->fullScreenHeight() : st->stageHeight();
    }
    paintCover(w, h);
}

void MyDialog::paintCover(double w, double h) {
    const CoverDrawn now{w, h, modalAlpha_};
    // Alpha is compared too, so going from 0.5 to 0.7 repaints at an unchanged size.
    if (coverDrawn_ == now) return;
    auto& g = cover_->graphics();
    g.clear();
    g.beginFill(0x000000, modalAlpha_);
    g.drawRect(0, 0, w, h);
    g.endFill();
    coverDrawn_ = now;
}

void MyDialog::onAddedToStage(Event&) {
    // Remembering the stage stops a second registration and lets the removal reach the same stage,
    // even if stage() no longer returns it.
    if (resizeStage_ || !stage()) return;
    resizeStage_ = stage();
    resizeStage_->addEventListener(Event::RESIZE, this, &MyDialog::onStageResize);
}

void MyDialog::onRemovedFromStage(Event&) {
    if (resizeStage_) resizeStage_->removeEventListener(Event::RESIZE, this, &MyDialog::onStageResize);
    resizeStage_ = nullptr;
}

void MyDialog::onStageResize(Event&) {
    // A cover off the stage is left alone, as the next modal show sizes it through drawCover.
    if (!cover_ || !cover_->stage() || !resizeStage_) return;
    paintCover(resizeStage_->stageWidth(), resizeStage_->stageHeight());
}

std::string MyDialog::dragArea() const {
    // No drag area reads as an empty text, the same value that clears it in setDragArea.
    return utils::StringUtils::rectToString(dragRect_).value_or("");
}

void MyDialog::setDragArea(const std::string& value) {
    if (value.empty()) {
        dragRect_.reset();
        removeEventListener(MouseEvent::MOUSE_DOWN, this, &MyDialog::onPress);
        return;
    }
    const auto v = utils::StringUtils::fillArray(platform::data::Value::array({0, 0, 0, 0}), value,
                                                 utils::PropKind::Real);
    // An entry that is not a number becomes 0, so no NaN gets into the rectangle's hit test.
    auto num = [&v](std::size_t i) {
        const double d = v[i].toNumber();
        return std::isnan(d) ? 0.0 : d;
    };
    dragRect_ = platform::display::Rectangle(num(0), num(1), num(2), num(3));
    addEventListener(MouseEvent::MOUSE_DOWN, this, &MyDialog::onPress);
}

void MyDialog::onPress(Event& e) {
    auto* me = dynamic_cast<MouseEvent*>(&e);
    if (!me || !dragRect_) return;
    // dragRect_ is in the panel's own coordinates, so the press is converted first; otherwise the
    // panel's position and scale would shift the area.
    const auto local = globalToLocal({me->stageX, me->stageY});
    if (dragRect_->containsPoint(local)) App::drag().doDrag(sharedFromThis());
}

void MyDialog::afterShow() {
    const auto& ctx = Context::getInstance();
    if (auto left = std::dynamic_pointer_cast<Box>(getChildByName("offset_box_left")))
        left->setLeft(ctx.offset_left());
    if (auto right = std::dynamic_pointer_cast<Box>(getChildByName("offset_box_right")))
        right->setRight(ctx.offset_right());
}

void MyDialog::initComponent(const std::optional<std::string>&) {}

std::shared_ptr<Component> MyDialog::field(const std::string& name) const {
    // Fields are the components the layout bound by "var".
    std::vector<const DisplayObjectContainer*> todo{this};
    // Walks the tree with its own stack. A container's direct children are all tested before
    // anything deeper, which decides the winner when a name occurs twice. pugixml reads a missing
    // attribute as an empty text, so an empty name matches a component without "var".
    while (!todo.empty()) {
        const auto* node = todo.back();
        todo.pop_back();
        for (const auto& child : node->children()) {
            if (auto c = std::dynamic_pointer_cast<Component>(child)) {
                if (name == c->comXml().attribute("var").value()) return c;
            }
            if (auto* sub = dynamic_cast<const DisplayObjectContainer*>(child.get())) todo.push_back(sub);
        }
    }
    return nullptr;
}

void MyDialog::setLoopClips(bool play) {
    if (!skelvaneLoopClipNames) return;
    std::istringstream in(*skelvaneLoopClipNames);
    std::string name;
    // Names are not trimmed: "a, b" looks for "a" and " b". A name that finds no SkelvanePlugin is
    // skipped.
    while (std::getline(in, name, ',')) {
        if (auto view = std::dynamic_pointer_cast<SkelvanePlugin>(field(name)))
            view->setIsAttemptContinuePlay(play);
    }
}

void MyDialog::openSkelvanLoopClip() {
    setLoopClips(true);
}

void MyDialog::closeSkelvanLoopClip() {
    setLoopClips(false);
}

void MyDialog::runCallbackWith(const std::string& typeName, const platform::data::Value& paras) {
    if (mediatorCallback_) mediatorCallback_(typeName, paras);
}

void MyDialog::setSize(double width, double height) {
    if (fullScreen) {
        TweenContainer::setSize(width, height);
        return;
    }
    // The layout keeps its design size and is scaled to fit the screen.
    const auto& ctx = Context::getInstance();
    // Without a positive design size there is no ratio to compute, so the scale stays as it is.
    if (ctx.uiDesignWidth() <= 0 || ctx.uiDesignHeight() <= 0) return;
    // The smaller ratio keeps the whole layout visible: a 1000 by 500 design in 1500 by 1000 gives
    // 1.5 and 2, so 1.5 is used on both axes.
    const double s = std::min(width / ctx.uiDesignWidth(), height / ctx.uiDesignHeight());
    // Every show sizes the panel: a panel shown again on the same screen keeps its scale, and its
    // anchored children are not told of a change that did not happen.
    if (scaleX() != s) setScaleX(s);
    if (scaleY() != s) setScaleY(s);
}

void MyDialog::snapshotSize(double& w, double& h) {
    TweenContainer::snapshotSize(w, h);
    // A full-screen panel is sized directly, not scaled by setSize; for others, a width of 400 at
    // scale 1.5 gives 600.
    if (fullScreen) return;
    w *= scaleX();
    h *= scaleY();
}

const PropertyTable& MyDialog::properties() const {
    // The base table is a static of its own; the first panel only serves to reach it.
    static const PropertyTable t = [this] {
        PropertyTable p(&TweenContainer::properties());
        using D = MyDialog;
        using platform::data::Value;
        p.add<D>("dragArea", utils::PropKind::Text,
                 [](D& c, const Value& v) { c.setDragArea(v.asString()); });
        // Only the flag is stored here; it takes effect in the next setSize.
        p.add<D>("fullScreen", utils::PropKind::Bool,
                 [](D& c, const Value& v) { c.fullScreen = v.asBool(); });
        // No way out of its own (the reason): the player leaves it by doing what it asks.
        p.add<D>("stays", utils::PropKind::Text,
                 [](D& c, const Value& v) { platform::render::ControlMarks::markStays(c, v.asString()); });
        p.add<D>("skelvaneLoopClipNames", utils::PropKind::Text,
                 [](D& c, const Value& v) { c.skelvaneLoopClipNames = v.asString(); });
        return p;
    }();
    return t;
}

}  // namespace osvan::core::components
