#pragma once
// What a quick, silver or gold breeding produced: one row per kind of egg with its count, then
// the breeder experience, under the count of failed breeds. The eggs and the breeder record were
// taken when the reply came; closing runs the caller's closing step.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "me/view/ui/QuickBreedListUI.h"

namespace me::model::vo::map {
class GameMapItem;
}
namespace platform::events {
class MouseEvent;
}
namespace platform::display {
class DisplayObjectContainer;
}

namespace me::view::panel::map {

class UIQuickBreedList : public me::view::ui::QuickBreedListUI {
  public:
    using Bred = std::vector<std::pair<std::string, std::int32_t>>;

    static std::shared_ptr<UIQuickBreedList> getInstance();
    // count: the breeds asked for (at a tree 0 silver, 1 gold).
    static std::shared_ptr<UIQuickBreedList> show(
        const platform::data::Value& pets, std::int32_t count, std::int32_t exp,
        const std::shared_ptr<me::model::vo::map::GameMapItem>& building, std::function<void()> callback = {},
        bool modal = true, platform::display::DisplayObjectContainer* parent = nullptr);
    // The eggs of a reply's "pet", by kind in the reply's order: an object of kind → count, or a
    // list of {"type": kind} with one egg each. The key "0" and counts below 1 are no eggs.
    static Bred bredCounts(const platform::data::Value& pets);

    const Bred& rows() const { return bred_; }
    std::string message() const;
    void press(const std::string& control);

    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;

  private:
    void onClose(platform::events::MouseEvent& e);

    Bred bred_;
    std::int32_t exp_ = 0;
    std::function<void()> callback_;
};

}  // namespace me::view::panel::map
