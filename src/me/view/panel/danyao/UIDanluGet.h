#pragma once
// The furnace's refine result: the elixirs won (name, "*" and the successes) and the alchemist
// experience gained, each cell only when there is something in it, with the win or the lose
// animations. Any tap closes it; closing after an alchemist level rise (against the level the
// furnace gave) shows the level-up steps.

#include <cstdint>
#include <memory>
#include <string>

#include "me/view/ui/danyao/danlugetUI.h"
#include "platform/events/MouseEvent.h"

namespace me::model::vo {
struct DanyaoFangInfo;
}

namespace me::view::panel::danyao {

class UIDanluGet : public me::view::ui::danyao::danlugetUI {
  public:
    struct NameText {
        std::string text;
        int size;
        bool operator==(const NameText&) const = default;
    };
    // More than six characters break after the fourth, smaller.
    static NameText elixirText(const std::string& name, std::int32_t successes);

    static std::shared_ptr<UIDanluGet> getInstance();

    void GetShow(const std::shared_ptr<me::model::vo::DanyaoFangInfo>& formula, std::int32_t exp,
                 std::int32_t successes = 0, std::int32_t levelBefore = 0);
    void hide() override;
    std::int32_t levelBefore() const { return levelBefore_; }

    void registListeners() override;
    void distroyListeners() override;
    void afterShow() override { setAlpha(1); }

  private:
    void onTap(platform::events::MouseEvent& e);

    std::int32_t levelBefore_ = 0;
};

}  // namespace me::view::panel::danyao
