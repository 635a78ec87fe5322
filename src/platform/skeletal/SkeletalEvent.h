#pragma once
// An armature's event as the display tree sends it from its ArmatureDisplay; the type is
// ArmatureEvent::typeName of its kind ("animationFrameEvent", "complete", ...).

#include <memory>

#include "platform/events/Event.h"
#include "platform/skeletal/ArmatureEvent.h"

namespace platform::skeletal {

class SkeletalEvent : public events::Event {
  public:
    explicit SkeletalEvent(const ArmatureEvent& e) : Event(ArmatureEvent::typeName(e.kind)), data_(e) {}

    ArmatureEvent::Kind kind() const { return data_.kind; }
    const std::string& animationName() const { return data_.animation; }
    const std::string& frameLabel() const { return data_.frameLabel; }
    const std::string& boneName() const { return data_.bone; }
    Armature* armature() const { return data_.armature; }

    std::unique_ptr<Event> clone() const override {
        auto e = std::make_unique<SkeletalEvent>(*this);
        e->resetDispatchState();
        return e;
    }

  private:
    ArmatureEvent data_;
};

}  // namespace platform::skeletal
