/*
 * Passes a layer's children on to one inner box and keeps that box as large as the stage. On
 * joining a stage it fits the box and listens for RESIZE, which fits it again. listening_ names
 * the stage that holds the listener, so it can be removed on a stage change or at destruction.
 */
#include "osvan/core/structure/StructBase.h"

#include "osvan/core/components/MyDialog.h"
#include "osvan/core/utils/Context.h"
#include "platform/display/Stage.h"

namespace osvan::core::structure {

using platform::events::Event;

StructBase::StructBase() : box_(components::Component::create<components::Box>()) {
    // Names the base's addChild, since this class's own would add the box to itself.
    Sprite::addChild(box_);
}

StructBase::~StructBase() {
    if (listening_) listening_->removeEventListener(Event::RESIZE, this, &StructBase::onResize);
}

StructBase::Ptr StructBase::addChild(Ptr child) {
    return box_->addChild(std::move(child));
}

StructBase::Ptr StructBase::removeChild(const DisplayObject* child) {
    return box_->removeChild(child);
}

void StructBase::closeAll() {
    // Takes index 0 each time, because each removal shifts the rest down and a hide may remove
    // other nodes as well.
    while (box_->numChildren() > 0) {
        auto first = box_->getChildAt(0);
        if (auto* dialog = dynamic_cast<components::MyDialog*>(first.get())) {
            dialog->hide();
            // A panel whose hide leaves it here (an override that does not call the base) would
            // hold the loop for ever.
            if (first->parent() == box_.get()) box_->removeChild(first.get());
        } else {
            box_->removeChild(first.get());
        }
    }
}

// Reports the stage's width, not the extent of the children, and fit relies on that.
double StructBase::width() const {
    return utils::Context::getInstance().stageWidth();
}

double StructBase::height() const {
    return utils::Context::getInstance().stageHeight();
}

void StructBase::onStageChanged(platform::display::Stage* oldStage, platform::display::Stage* newStage) {
    Sprite::onStageChanged(oldStage, newStage);
    if (listening_) listening_->removeEventListener(Event::RESIZE, this, &StructBase::onResize);
    listening_ = newStage;
    if (newStage) {
        newStage->addEventListener(Event::RESIZE, this, &StructBase::onResize);
        fit();
    }
}

void StructBase::onResize(Event&) {
    fit();
}

void StructBase::fit() {
    box_->setWidth(width());
    box_->setHeight(height());
}

}  // namespace osvan::core::structure
