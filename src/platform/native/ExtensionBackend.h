#pragma once
// The native side of one extension. It receives operations from its context and reports back
// with statuses; a status posted from inside call() reaches listeners at the next poll, never
// during the call, as on a phone where native answers arrive between frames.

#include "platform/data/Value.h"
#include "platform/native/StatusEvent.h"

#include <functional>
#include <string>
#include <vector>

namespace platform::native {

class ExtensionBackend {
  public:
    using Poster = std::function<void(StatusEvent)>;

    virtual ~ExtensionBackend() = default;

    // One operation with its text arguments; the returned value is the native return value.
    virtual data::Value call(const std::string& op, const std::vector<std::string>& args) = 0;
    // Runs once per poll, before queued statuses are delivered; timed answers are released here.
    virtual void update() {}

    // Set by the context that owns this side; statuses go through it.
    void attach(Poster poster) { poster_ = std::move(poster); }

  protected:
    void post(StatusEvent event) const {
        if (poster_) poster_(std::move(event));
    }

  private:
    Poster poster_;
};

}  // namespace platform::native
