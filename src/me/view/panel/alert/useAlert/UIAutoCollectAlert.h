#pragma once
// What the one-click collecting alerts share: a modal progress alert over a list of buildings,
// collected one at a time (the next call goes only after the previous one ended), with the
// progress text, bar and counter, and a summary warning at the end.
//
// A building that cannot be collected when its turn comes is skipped without a call. A call
// that fails or is refused is counted and the run goes on with the next building, so the alert
// always reaches its end and never stays up; the summary then names the failures too. The alert
// has no control: only the replies move it on.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "me/view/ui/Tips/yijianshoujinbiUI.h"

namespace me::model::vo::map {
class GameMapItem;
}
namespace platform::display {
class DisplayObjectContainer;
}

namespace me::view::panel::alert::useAlert {

class UIAutoCollectAlert : public me::view::ui::Tips::yijianshoujinbiUI {
  public:
    using Building = std::shared_ptr<me::model::vo::map::GameMapItem>;
    using Buildings = std::vector<Building>;

    void afterShow() override { setAlpha(1); }

    std::size_t position() const { return position_; }
    std::size_t length() const { return list_.size(); }
    bool running() const { return running_; }
    std::int32_t failed() const { return failed_; }

  protected:
    // Keeps the list and the callback, shows the alert and runs the first step.
    void startRun(const Buildings& list, std::function<void()> callback, bool modal,
                  platform::display::DisplayObjectContainer* layer);
    // Starts the building's call and answers true, or answers false to skip it. The call ends by
    // done() on its reply or by fail() when it failed.
    virtual bool collect(me::model::vo::map::GameMapItem& building) = 0;
    virtual std::string progressText(std::size_t number) const = 0;
    virtual std::string summary() const = 0;
    virtual void resetTotals() = 0;
    // The running call's end; a call of an earlier run ends nothing.
    std::function<void()> done();
    std::function<void()> fail();

  private:
    void start();
    void next(std::uint64_t run, bool failed);

    std::vector<std::weak_ptr<me::model::vo::map::GameMapItem>> list_;
    std::function<void()> callback_;
    std::size_t position_ = 0;
    std::int32_t failed_ = 0;
    bool running_ = false;
    std::uint64_t run_ = 0;
};

}  // namespace me::view::panel::alert::useAlert
