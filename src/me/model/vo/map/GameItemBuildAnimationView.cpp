/*
 * Chooses a construction layout from the building's width when a view is made, then attaches or
 * detaches it on request. getInstance fills the layout and its clip together; show and hide link
 * layout, view and container and drive the clip.
 */
#include "me/model/vo/map/GameItemBuildAnimationView.h"

#include <utility>

#include "me/model/vo/ConfigText.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/view/ui/jianzaodonghua/jianzao_3UI.h"
#include "me/view/ui/jianzaodonghua/jianzao_4UI.h"
#include "me/view/ui/jianzaodonghua/jianzao_5UI.h"
#include "me/view/ui/jianzaodonghua/jianzao_6UI.h"
#include "me/view/ui/jianzaodonghua/jianzao_7UI.h"
#include "osvan/core/components/Clip.h"

namespace me::model::vo::map {

namespace {
using osvan::core::components::Component;
namespace ui = me::view::ui::jianzaodonghua;

template <class L>
void make(std::shared_ptr<Component>& layout, std::shared_ptr<osvan::core::components::Clip>& clip) {
    // The clip is taken while the concrete type is known, since layout_ keeps only the Component
    // base.
    auto l = Component::create<L>();
    clip = l->juziClip;
    layout = l;
}
}  // namespace

std::shared_ptr<GameItemBuildAnimationView> GameItemBuildAnimationView::getInstance(
    std::shared_ptr<ItemBuild> record) {
    auto view = std::make_shared<GameItemBuildAnimationView>();
    view->gateVo = std::move(record);
    view->size_ = view->gateVo ? ConfigText::toInt(view->gateVo->width) : 0;
    using Make = void (*)(std::shared_ptr<Component>&, std::shared_ptr<osvan::core::components::Clip>&);
    // Width "5" picks jianzao_5UI; width 2, or a null record with size 0, matches no row and
    // leaves layout_ null.
    constexpr std::pair<std::int32_t, Make> kLayouts[] = {{3, &make<ui::jianzao_3UI>},
                                                          {4, &make<ui::jianzao_4UI>},
                                                          {5, &make<ui::jianzao_5UI>},
                                                          {6, &make<ui::jianzao_6UI>},
                                                          {7, &make<ui::jianzao_7UI>}};
    for (const auto& [size, build] : kLayouts)
        if (size == view->size_) build(view->layout_, view->juziClip_);
    if (view->juziClip_) view->juziClip_->play();
    return view;
}

void GameItemBuildAnimationView::show(platform::display::DisplayObjectContainer* container) {
    // Leaving before isShown_ is set matters: GameMapItem hides the building picture only when
    // isShown() is true, so a width without a layout keeps its picture.
    if (!layout_) return;
    if (!container) return;
    addChild(layout_);
    container->addChild(sharedFromThis());
    if (juziClip_) juziClip_->play();
    isShown_ = true;
}

void GameItemBuildAnimationView::hide() {
    if (juziClip_) juziClip_->stop();
    // The parent checks let hide run before any show, or twice in a row.
    if (layout_ && layout_->parent() == this) removeChild(layout_.get());
    if (parent()) parent()->removeChild(this);
    isShown_ = false;
}

}  // namespace me::model::vo::map
