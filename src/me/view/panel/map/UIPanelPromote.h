#pragma once
// The category promotion's result popup (singleton, panel layer, modal): the pet's name and
// figure, the name of its new category, its new totals and the gain of each. A tap anywhere
// closes it and then runs the first callback, then the second.

#include <cstdint>
#include <functional>
#include <memory>

#include "me/view/ui/pinjie/pinjiechenggongUI.h"
#include "platform/events/MouseEvent.h"

namespace me::model::vo {
class PetVo;
}
namespace me::module::map::pet {
class DragonMove;
}

namespace me::view::panel::map {

class UIPanelPromote : public me::view::ui::pinjie::pinjiechenggongUI {
  public:
    struct Totals {
        std::int32_t atk = 0, def = 0, hp = 0, speed = 0;
    };
    using Callback = std::function<void()>;

    static std::shared_ptr<UIPanelPromote> getInstance();
    static void show(const std::shared_ptr<me::model::vo::PetVo>& pet, const Totals& before, Callback first,
                     Callback second);

    const std::shared_ptr<me::module::map::pet::DragonMove>& figure() const { return figure_; }
    // A tap on the popup, for code that has no pointer.
    void tap();

    void registListeners() override;
    void distroyListeners() override;

  private:
    void fill(const me::model::vo::PetVo& pet, const Totals& before);
    void onClick(platform::events::MouseEvent& e);

    Callback first_, second_;
    std::shared_ptr<me::module::map::pet::DragonMove> figure_;
};

}  // namespace me::view::panel::map
