#pragma once
// The breeding guide: the player picks a wanted kind in the chooser; the guide offers the first
// direct pair among the parents the breeding building accepts, or shows the ladder down the
// categories with, at its foot, the mall or the activities for the missing pets. The chosen pair
// goes to the callback. On the alert layer, not modal; it opens the chooser over itself.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "me/view/panel/map/BreedGuide.h"
#include "me/view/ui/peiyuxiangdaoUI.h"

namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::map {

class UIPeiyuXiangdaoAlert : public me::view::ui::peiyuxiangdaoUI {
  public:
    using Pet = BreedGuide::Pet;
    using PairCallback = std::function<void(const Pet&, const Pet&)>;

    static std::shared_ptr<UIPeiyuXiangdaoAlert> getInstance();
    static std::shared_ptr<UIPeiyuXiangdaoAlert> show(PairCallback callback);

    // The wanted kind from the chooser; none hides the pair, the change button and the ladder.
    void fillPanel(const Pet& wanted);

    const Pet& petVo1() const { return petVo1_; }
    const Pet& petVo2() const { return petVo2_; }
    const std::vector<BreedGuide::Row>& rows() const { return rows_; }
    // A tap on a control of that name: the guide's own, or in ladder row `row`.
    void press(const std::string& control, int row = -1);

    void registListeners() override;
    void distroyListeners() override;
    void afterShow() override { setAlpha(1); }

  protected:
    void initialize() override;

  private:
    void drawPanel(const me::model::vo::PetVo& wanted);
    void onTap(platform::events::MouseEvent& e);
    void act(const std::string& name);

    PairCallback callback_;
    Pet petVo1_, petVo2_;
    std::vector<BreedGuide::Row> rows_;
};

}  // namespace me::view::panel::map
