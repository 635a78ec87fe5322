/*
 * Runs one drag at a time from doDrag to the release of the pointer, driven by move and up
 * listeners on the stage. The first move starts the drag, later moves carry the image along, and
 * the release looks for a drop target and then tells the initiator that the drag is complete. All
 * of these steps share the member state, which stop clears, so onUp works on copies.
 */
#include "osvan/core/managers/DragManager.h"

#include "App.h"
#include "osvan/core/events/DragEvent.h"
#include "osvan/core/utils/Context.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"

namespace osvan::core::managers {

using platform::display::DisplayObject;
using platform::events::MouseEvent;

// The stage listeners are bound to this object and must be gone before it is.
DragManager::~DragManager() {
    stop();
}

void DragManager::doDrag(std::shared_ptr<DisplayObject> initiator, std::shared_ptr<DisplayObject> image,
                         std::any data, std::optional<platform::display::Point> offset) {
    if (!initiator) return;
    // Ends a drag still running, without sending its drop or complete events.
    stop();
    stage_ = App::stage();
    if (!stage_) return;
    initiator_ = std::move(initiator);
    // An image that is the initiator itself counts as no separate image, so it is neither placed
    // nor hidden here, nor removed at the end.
    separate_ = image && image != initiator_;
    image_ = separate_ ? std::move(image) : initiator_;
    data_ = std::move(data);
    started_ = false;
    following_ = false;
    if (separate_) {
        if (!image_->parent()) stage_->addChild(image_);
        const auto o = offset.value_or(platform::display::Point{0, 0});
        // Puts the image at the pointer less the offset: pointer x 300 and offset 20 give 280. It
        // stays hidden until the first move, so a plain click does not flash it.
        image_->setX(stage_->pointerX() - o.x);
        image_->setY(stage_->pointerY() - o.y);
        image_->setVisible(false);
    }
    stage_->addEventListener(MouseEvent::MOUSE_MOVE, this, &DragManager::onMove);
    stage_->addEventListener(MouseEvent::MOUSE_UP, this, &DragManager::onUp);
}

void DragManager::onMove(platform::events::Event&) {
    if (!image_ || !stage_) return;
    const double px = stage_->pointerX(), py = stage_->pointerY();
    if (!started_) {
        started_ = true;
        const bool hidden = !image_->visible();
        if (hidden) image_->setVisible(true);
        // An initiator that is dragged itself and was already visible gets no DRAG_START.
        if (hidden || separate_) {
            events::DragEvent e(events::DragEvent::DRAG_START, initiator_.get(), data_);
            initiator_->dispatchEvent(e);
        }
    }
    auto& ctx = utils::Context::getInstance();
    const bool outside = px <= 0 || py <= 0 || px >= ctx.stageWidth() || py >= ctx.stageHeight();
    if (outside) {
        // Dropping the grip here makes the first move back inside measure it again, so the frozen
        // image does not jump to the pointer.
        following_ = false;
        return;
    }
    auto* parent = image_->parent();
    // The image's position is relative to its parent, so the pointer is converted to the same
    // coordinates first.
    const auto local = parent ? parent->globalToLocal({px, py}) : platform::display::Point{px, py};
    // The first move inside only measures. With the image at 120 and the pointer at 100 the grip
    // is 20, and a next move to 130 puts the image at 150.
    if (!following_) {
        // Keep the distance the image has from the pointer at this moment.
        grip_ = platform::display::Point{image_->x() - local.x, image_->y() - local.y};
        following_ = true;
        return;
    }
    image_->setX(local.x + grip_.x);
    image_->setY(local.y + grip_.y);
}

void DragManager::onUp(platform::events::Event&) {
    if (!initiator_ || !stage_) return;
    auto initiator = initiator_;
    auto image = image_;
    auto data = data_;
    const double px = stage_->pointerX(), py = stage_->pointerY();
    // Clears the state before any event goes out, so a listener sees dragging() as false and can
    // start a new drag. The copies above keep the objects alive meanwhile.
    stop();
    // The drop goes to the node under the image, or the nearest ancestor that listens for it.
    const bool wasVisible = image->visible();
    // Hidden for the hit test, or the image itself could be found under the pointer.
    image->setVisible(false);
    DisplayObject* under = stage_ ? stage_->hitInteractive({px, py}) : nullptr;
    image->setVisible(wasVisible);
    for (DisplayObject* n = under; n; n = n->parent()) {
        if (n->hasEventListener(events::DragEvent::DRAG_DROP)) {
            events::DragEvent drop(events::DragEvent::DRAG_DROP, initiator.get(), data, false);
            n->dispatchEvent(drop);
            break;
        }
    }
    // Sent whether or not a node took the drop, and always after it.
    events::DragEvent done(events::DragEvent::DRAG_COMPLETE, initiator.get(), data);
    initiator->dispatchEvent(done);
    if (image != initiator)
        if (auto* p = image->parent()) p->removeChild(image.get());
}

void DragManager::stop() {
    if (stage_) {
        stage_->removeEventListener(MouseEvent::MOUSE_MOVE, this, &DragManager::onMove);
        stage_->removeEventListener(MouseEvent::MOUSE_UP, this, &DragManager::onUp);
    }
    initiator_.reset();
    image_.reset();
    data_.reset();
    following_ = false;
}

}  // namespace osvan::core::managers
