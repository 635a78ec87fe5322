#pragma once
// The precious-pet picker: the eggs that the precious-pet token buys, in the exchange table's
// order, each with its egg picture and name. A tap on a cell hands its row ({id, petid, name}) to
// the callback and closes the picker; a row whose species the catalog lacks shows its name
// without a picture. Singleton on the alert layer.

#include <functional>
#include <memory>
#include <vector>

#include "me/view/ui/duihuanzhenshouUI.h"
#include "platform/data/Value.h"

namespace platform::display {
class DisplayObjectContainer;
}
namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::pack {

class UIExchangePreciousPetAlert : public me::view::ui::duihuanzhenshouUI {
  public:
    using Callback = std::function<void(const platform::data::Value& row)>;

    static std::shared_ptr<UIExchangePreciousPetAlert> getInstance();
    static std::shared_ptr<UIExchangePreciousPetAlert> show(
        Callback callback, bool modal = true, platform::display::DisplayObjectContainer* parent = nullptr);

    const platform::data::ValueArray& rows() const { return rows_; }
    // A tap on the cell at that position.
    void choose(std::int32_t position);

    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;

  private:
    void listRender(osvan::core::components::Box& cell, std::int32_t position);
    void onClose(platform::events::MouseEvent& e);

    Callback callback_;
    platform::data::ValueArray rows_;
};

}  // namespace me::view::panel::pack
