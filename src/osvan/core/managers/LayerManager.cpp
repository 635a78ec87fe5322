#include "osvan/core/managers/LayerManager.h"

#include "App.h"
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

namespace osvan::core::managers {

using namespace osvan::core::structure;
using platform::display::Sprite;

namespace {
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
    const Layer base[] = {UIBackgroundStruct::instance(),   ContainerOfMapData::instance(),
                          UIContentStruct::instance(),      dialogHost(),
                          UIPanelStruct::instance(),        windowStackHost(),
                          ContainerOfMapEditor::instance(), ContainerOfEffect::instance(),
                          UIInitLoaderStruct::instance(),   UIAlertStruct::instance(),
                          UINotificationStruct::instance(), UILoaderStruct::instance()};
    for (const auto& l : base)
        baseLayout()->addChild(l);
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

}  // namespace osvan::core::managers
