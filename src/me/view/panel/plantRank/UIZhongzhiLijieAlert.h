#pragma once
// The planting king of every past term, one row each, the first term first ("第N届种植王").
// Each showing empties the list first, so a failed reply shows no old kings as current.

#include <memory>

#include "me/view/ui/gonghuizhan/zhongzhilijieUI.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::plantRank {

class UIZhongzhiLijieAlert : public me::view::ui::gonghuizhan::zhongzhilijieUI {
  public:
    static std::shared_ptr<UIZhongzhiLijieAlert> getInstance();
    static std::shared_ptr<UIZhongzhiLijieAlert> show();

    void fillPanel(const platform::data::Value& reply);
    const platform::data::Value& rows() const { return rows_; }

    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void showRows();

    platform::data::Value rows_ = platform::data::Value::array();
};

}  // namespace me::view::panel::plantRank
