/*
 * Builds the fixed tree of display layers and shows, hides and resizes the windows placed in it.
 * The layers are static and shared, while the list of shown windows belongs to the manager. That
 * list holds weak pointers in the order of showing, so it keeps no window alive. showWindow and
 * hideWindow keep it up to date, and a stage resize walks it to fit each window to the screen
 * again.
 */
#include "osvan/core/managers/LayerManager.h"

#include "App.h"
#include "Config.h"
#include "osvan/core/components/MyDialog.h"
#include "osvan/core/managers/LogManager.h"
#include "osvan/core/structure/ContainerOfEffect.h"
#include "osvan/core/structure/ContainerOfMapData.h"
#include "osvan/core/structure/ContainerOfMapEditor.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "osvan/core/structure/UIBackgroundStruct.h"
#include "osvan/core/structure/UIContentStruct.h"
#include "osvan/core/structure/UIDramaStruct.h"
#include "osvan/core/structure/UIInitLoaderStruct.h"
#include "osvan/core/structure/UILoaderStruct.h"
#include "osvan/core/structure/UINotificationStruct.h"
#include "osvan/core/structure/UIPanelStruct.h"
#include "osvan/core/structure/UISystemMsgStruct.h"
#include "osvan/core/structure/UITopStruct.h"
#include "osvan/core/utils/Context.h"
#include "platform/display/Stage.h"

namespace osvan::core::managers {

using namespace osvan::core::structure;
using platform::display::Sprite;

namespace {
// With pointer false neither the layer nor its children take mouse input, so a layer lying over
// the others does not block clicks meant for those below.
LayerManager::Layer plain(const char* name, bool pointer = true) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    if (!pointer) {
        s->setMouseEnabled(false);
        s->setMouseChildren(false);
    }
    return s;
}
}  // namespace

#define LAYER(fn, ...)                              \
    const LayerManager::Layer& LayerManager::fn() { \
        static const Layer l = plain(__VA_ARGS__);  \
        return l;                                   \
    }
LAYER(aniLayout, "aniLayout")
LAYER(baseLayout, "baseLayout")
LAYER(txtLayout, "txtLayout", false)
LAYER(dragLayout, "dragLayout")
LAYER(mouseLayout, "mouseLayout", false)
#undef LAYER

const LayerManager::Layer& LayerManager::dialogHost() {
    static const Layer h = plain("dialog");
    return h;
}

const LayerManager::Layer& LayerManager::windowStackHost() {
    static const Layer h = plain("myDialog");
    return h;
}

void LayerManager::init() {
    addChild(aniLayout());
    // The order of this list is the stacking order, as later children are drawn over earlier ones:
    // dialogs lie between content and panels, and the window stack lies above the panels.
    const Layer base[] = {UIBackgroundStruct::instance(),   ContainerOfMapData::instance(),
                          UIContentStruct::instance(),      dialogHost(),
                          UIPanelStruct::instance(),        windowStackHost(),
                          ContainerOfMapEditor::instance(), ContainerOfEffect::instance(),
                          UIInitLoaderStruct::instance(),   UIAlertStruct::instance(),
                          UINotificationStruct::instance(), UILoaderStruct::instance()};
    for (const auto& l : base)
        baseLayout()->addChild(l);
    // The whole base layer goes in first, so everything else in this list covers it.
    const std::shared_ptr<platform::display::DisplayObject> top[] = {baseLayout(),
                                                                     txtLayout(),
                                                                     dragLayout(),
                                                                     mouseLayout(),
                                                                     App::tipPtr(),
                                                                     App::logPtr(),
                                                                     UIDramaStruct::instance(),
                                                                     UITopStruct::instance(),
                                                                     UISystemMsgStruct::instance()};
    for (const auto& l : top)
        aniLayout()->addChild(l);
}

// With the flag off no listener is added, and windows get their size only from showWindow or a
// direct call of resizeWindows.
void LayerManager::constructed() {
    // Whether stage resizes are followed is decided once, when the manager is made.
    if (Config::isEnableResizeAdapt)
        addEventListener(platform::events::Event::ADDED_TO_STAGE, this, &LayerManager::onAddedToStage);
}

void LayerManager::onAddedToStage(platform::events::Event&) {
    // The stage is remembered at the first attachment, so adding the manager again does not
    // register a second resize listener.
    if (resizeStage_ || !stage()) return;
    resizeStage_ = stage();
    resizeStage_->addEventListener(platform::events::Event::RESIZE, this, &LayerManager::onStageResize);
    // Sizes at once, since windows may have been shown before the listener was there.
    resizeWindows();
}

void LayerManager::onStageResize(platform::events::Event&) {
    resizeWindows();
}

// Matches by address and drops expired entries in the same pass, so the list is tidied at each
// show and hide.
void LayerManager::forget(const components::MyDialog& win) {
    std::erase_if(shown_, [&win](const std::weak_ptr<components::MyDialog>& w) {
        auto p = w.lock();
        return !p || p.get() == &win;
    });
}

void LayerManager::showWindow(components::MyDialog& win, platform::display::DisplayObjectContainer& parent) {
    const platform::display::Stage* st = App::stage();
    // Every popup shown logs this line: the class name is looked up once, and the text made again
    // only when the stage has another size (kept as the log's values, so no show copies it).
    static const std::string reporter = LogManager::reporterName(this);
    static struct {
        int w = -1, h = -1;
        std::vector<std::string> values;
    } line;
    // Without a stage the size is logged as 0 0. The kept size starts at -1, so the first call
    // always builds the text; a stage of 1280 by 720 gives "LayerManager.showWindow stageWH: 1280
    // 720", reused until the size changes.
    const int w = st ? st->stageWidth() : 0, h = st ? st->stageHeight() : 0;
    if (w != line.w || h != line.h)
        line = {w, h, {"LayerManager.showWindow stageWH: " + std::to_string(w) + " " + std::to_string(h)}};
    App::log().print("debug", reporter, line.values, LogManager::kDebug);
    const auto& ctx = utils::Context::getInstance();
    win.setSize(ctx.uiAdaptWidth(), ctx.uiAdaptHeight());
    setSize(ctx.uiAdaptWidth(), ctx.uiAdaptHeight());
    platform::display::DisplayObjectContainer* target = &parent;
    // A layer keeps its content in an inner box, so the window goes there; any other container
    // takes it directly.
    if (auto* layer = dynamic_cast<structure::StructBase*>(&parent)) target = layer->box().get();
    // The window must already be owned by a shared_ptr, since the tree and the list both need a
    // share or a weak pointer of it.
    auto self = std::static_pointer_cast<components::MyDialog>(win.sharedFromThis());
    target->addChild(self);
    win.afterShow();
    // Flushed after afterShow, which may change the content, and before the appear effect, so that
    // the effect starts from a finished layout.
    App::render().renderAll();
    win.playAppearEffect();
    // Removing the old entry first means that a window shown twice is listed once, at the end.
    forget(win);
    shown_.push_back(self);
}

void LayerManager::hideWindow(components::MyDialog& win) {
    // Comes before the parent check, so a window already taken out of its container also leaves
    // the list.
    forget(win);
    auto* container = win.parent();
    if (!container) return;
    win.playDisappearEffect();
    // The parent is asked for again because the effect may have taken the window out already.
    if (win.parent()) win.parent()->removeChild(&win);
}

void LayerManager::resizeWindows() {
    const auto& ctx = utils::Context::getInstance();
    // Walks a copy, because a window's setSize may show or hide windows and so change the list
    // during the loop.
    const auto windows = shown_;
    for (const auto& w : windows)
        if (auto p = w.lock()) p->setSize(ctx.uiAdaptWidth(), ctx.uiAdaptHeight());
    setSize(ctx.uiAdaptWidth(), ctx.uiAdaptHeight());
}

}  // namespace osvan::core::managers
