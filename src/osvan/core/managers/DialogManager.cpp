/*
 * Stacks dialogs in two boxes, plain ones below and modal ones above, and keeps one backdrop just
 * under the top modal dialog. The modal box is attached by popup and detached once close or
 * closeAll leaves it without dialogs, so the backdrop shows only with a modal dialog. Stage
 * resizes centre the dialogs again through a listener that follows the manager from stage to
 * stage.
 */
#include "osvan/core/managers/DialogManager.h"

#include "osvan/core/components/Dialog.h"
#include "osvan/core/managers/LayerManager.h"
#include "osvan/core/utils/Context.h"
#include "osvan/core/utils/ObjectUtils.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/events/Event.h"

namespace osvan::core::managers {

using components::Dialog;

DialogManager::DialogManager()
    : plain_(std::make_shared<platform::display::Sprite>()),
      modal_(std::make_shared<platform::display::Sprite>()),
      backdrop_(std::make_shared<platform::display::Sprite>()) {
    // A small picture is enough, since backdropUnderTop stretches the sprite around it to the
    // stage size.
    backdrop_->addChild(utils::ObjectUtils::createBitmap(10, 10, 0, 0.4));
    modal_->addChild(backdrop_);
    addChild(plain_);
}

DialogManager::~DialogManager() {
    if (auto s = resizeStage_.lock()) s->removeListenersOf(this);
}

const std::shared_ptr<DialogManager>& DialogManager::instance() {
    static const std::shared_ptr<DialogManager> s = [] {
        auto m = std::make_shared<DialogManager>();
        LayerManager::dialogHost()->addChild(m);
        return m;
    }();
    return s;
}

// Moves the resize listener from the old stage to the new one; a null new stage means the manager
// was taken off, and then no listener remains.
void DialogManager::onStageChanged(platform::display::Stage*, platform::display::Stage* newStage) {
    if (auto s = resizeStage_.lock()) s->removeListenersOf(this);
    resizeStage_.reset();
    if (!newStage) return;
    resizeStage_ = newStage->weak_from_this();
    newStage->addEventListener(platform::events::Event::RESIZE, this, &DialogManager::onResize);
}

// Leaves a dialog without popupCenter where it is. On a stage 1000 wide a dialog 400 wide gets x =
// 300.
void DialogManager::centre(Dialog& dialog) const {
    if (!dialog.popupCenter) return;
    const auto& ctx = utils::Context::getInstance();
    dialog.setX((ctx.stageWidth() - dialog.width()) * 0.5);
    dialog.setY((ctx.stageHeight() - dialog.height()) * 0.5);
}

void DialogManager::backdropUnderTop() {
    const auto& ctx = utils::Context::getInstance();
    backdrop_->setWidth(ctx.stageWidth());
    backdrop_->setHeight(ctx.stageHeight());
    if (backdrop_->parent() != modal_.get()) modal_->addChildAt(backdrop_, 0);
    // The backdrop counts as a child, so the slot below the top is the count minus two. With A,
    // backdrop, B and a new C there are four children, index 2, giving A, B, backdrop, C. The max
    // covers a box that holds the backdrop alone.
    modal_->setChildIndex(backdrop_.get(), std::max(0, modal_->numChildren() - 2));
}

void DialogManager::show(const std::shared_ptr<Dialog>& dialog, bool closeOther) {
    if (!dialog) return;
    if (closeOther) plain_->removeChildren();
    centre(*dialog);
    plain_->addChild(dialog);
}

void DialogManager::popup(const std::shared_ptr<Dialog>& dialog, bool closeOther) {
    if (!dialog) return;
    // Goes from the last child down, so a removal does not shift the indexes still to visit.
    if (closeOther)
        for (int i = modal_->numChildren() - 1; i >= 0; --i)
            if (modal_->getChildAt(i) != backdrop_) modal_->removeChildAt(i);
    centre(*dialog);
    modal_->addChild(dialog);
    backdropUnderTop();
    addChild(modal_);
}

void DialogManager::close(Dialog& dialog) {
    if (auto* p = dialog.parent()) p->removeChild(&dialog);
    // More than one child means that a modal dialog is left beside the backdrop, which then moves
    // under the new top one.
    if (modal_->numChildren() > 1)
        backdropUnderTop();
    else if (modal_->parent() == this)
        removeChild(modal_.get());
}

void DialogManager::closeAll() {
    plain_->removeChildren();
    for (int i = modal_->numChildren() - 1; i >= 0; --i)
        if (modal_->getChildAt(i) != backdrop_) modal_->removeChildAt(i);
    if (modal_->parent() == this) removeChild(modal_.get());
}

void DialogManager::onResize(platform::events::Event&) {
    // The cast skips the backdrop, which is a child of the modal box but no dialog.
    for (auto* box : {plain_.get(), modal_.get()})
        for (int i = 0; i < box->numChildren(); ++i)
            if (auto* d = dynamic_cast<Dialog*>(box->getChildAt(i).get())) centre(*d);
    backdropUnderTop();
}

}  // namespace osvan::core::managers
