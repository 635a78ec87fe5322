#pragma once
// The set bonuses of one element: the star sets of 3, 8 and 16 stars and the element sets of
// levels 1 to 3, each row with its bonus text and whether it is active. A row is active only when
// the sets before it in its list are complete too. Filled anew on every show; OK hides it.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "me/view/ui/tujian/tujiantipUI.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace platform::display {
class DisplayObjectContainer;
}

namespace me::view::panel::map {

class UIPetBookTipAlert : public me::view::ui::tujian::tujiantipUI {
  public:
    using Row = std::pair<std::string, bool>;

    static std::shared_ptr<UIPetBookTipAlert> getInstance();
    // Parent none: the alert layer.
    static std::shared_ptr<UIPetBookTipAlert> show(
        const std::string& element, bool modal = true,
        platform::display::DisplayObjectContainer* parent = nullptr);

    // "攻击力提高5%速度提高3%": the non-zero whole percentages in the object's key order.
    static std::string bonusText(const platform::data::Value& bonus);
    // The active flags of a list's rows from its three sets' completeness.
    static std::vector<bool> activeRows(bool c1, bool c2, bool c3);

    void fill(const std::string& element);
    const std::vector<Row>& starRows() const { return starRows_; }
    const std::vector<Row>& elementRows() const { return elementRows_; }

    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    std::vector<Row> starRows_, elementRows_;
};

}  // namespace me::view::panel::map
