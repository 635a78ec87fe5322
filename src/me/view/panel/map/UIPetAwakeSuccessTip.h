#pragma once
// The tip after an awakening: the pet's name (as it was) and figure over the playing effect, the
// awakened stats with each rise as "(+N)", and the awakened skills. Any tap on it closes it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "me/view/ui/juexingchuangtiUI.h"

namespace me::model::vo {
class PetVo;
}
namespace me::module::map::pet {
class DragonMove;
}
namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::map {

class UIPetAwakeSuccessTip : public me::view::ui::juexingchuangtiUI {
  public:
    using Pet = std::shared_ptr<me::model::vo::PetVo>;

    static std::shared_ptr<UIPetAwakeSuccessTip> getInstance();
    // "(+N)", N the rise from `before` to `after`.
    static std::string riseText(std::int32_t before, std::int32_t after);

    void fillPanel(const Pet& pet, const Pet& awakened);
    const std::vector<std::string>& skills() const { return skills_; }
    bool hasFigure() const { return figure_ != nullptr; }

    // Set by the mediator: "closeBtn" on any tap.
    std::function<void(const std::string&)> onCallback;

    void afterShow() override;
    void beforeHide() override;
    void registListeners() override;
    void distroyListeners() override;
    ~UIPetAwakeSuccessTip() override;

  protected:
    void initialize() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void clearFigure();

    Pet pet_, awakened_;
    std::vector<std::string> skills_;
    std::shared_ptr<me::module::map::pet::DragonMove> figure_;
};

}  // namespace me::view::panel::map
