#include "osvan/core/structure/StructBase.h"

#include "osvan/core/utils/Context.h"
#include "platform/display/Stage.h"

namespace osvan::core::structure {

using platform::events::Event;

StructBase::StructBase() : box_(components::Component::create<components::Box>()) {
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
