#pragma once
// The one clock that advances every playing armature of the program each frame. It holds its
// armatures weakly: one released without being taken off simply drops out.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/skeletal/Armature.h"

namespace platform::skeletal {

class WorldClock {
  public:
    using ErrorHandler = std::function<void(const std::string&)>;

    static WorldClock& shared();

    void add(const std::shared_ptr<Armature>& armature);
    void remove(const Armature* armature);
    bool contains(const Armature* armature) const;
    std::size_t count() const;

    // Advances every armature by the given time. Listeners may add and remove armatures
    // meanwhile; one added during the pass starts moving on the next.
    void advanceTime(double seconds);
    // Advances by the time since the previous call (the first call only sets the start).
    void advanceTo(double nowMs);
    // Forgets the previous time, so the next advanceTo() starts afresh (after a pause).
    void resetTime() { haveLast_ = false; }

    // A listener that throws stops its armature; the message goes here (default: standard error).
    void setErrorHandler(ErrorHandler handler) { onError_ = std::move(handler); }

  private:
    struct Entry {
        const Armature* key;
        std::weak_ptr<Armature> armature;
    };

    std::vector<Entry> entries_;
    bool haveLast_ = false;
    double lastMs_ = 0;
    ErrorHandler onError_;
};

}  // namespace platform::skeletal
