#pragma once
// The planting kings of the last contest: shown over the contest panel, it asks the server and
// writes the names of the reply's first three entries. Each showing empties the three lines first,
// so a reply that fails never leaves the kings of an earlier answer showing as current.

#include <memory>

#include "me/view/ui/gonghuizhan/zhongzhiwangUI.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::plantRank {

class UIZhongzhiWangAlert : public me::view::ui::gonghuizhan::zhongzhiwangUI {
  public:
    static std::shared_ptr<UIZhongzhiWangAlert> getInstance();
    static std::shared_ptr<UIZhongzhiWangAlert> show();

    // The reply: entries with name, by place; a line without an entry keeps its text.
    void fillPanel(const platform::data::Value& reply);

    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
};

}  // namespace me::view::panel::plantRank
