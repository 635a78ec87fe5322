#pragma once
// The recharge panel: the yuanbao balance and the channel's ten amounts in yuan, each with its
// yuanbao and a picture by its tens. One instance, made on first use.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "me/view/ui/chongzhi/chongzhi1UI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::pay {

class UIPanelPayMoney : public me::view::ui::chongzhi::chongzhi1UI {
  public:
    static std::shared_ptr<UIPanelPayMoney> getInstance();

    // The amounts in yuan of that channel, in list order.
    static std::vector<std::int32_t> amountsOf(const std::string& channel);
    // The yuanbao text and the picture (under the picture root) of a cell.
    static std::string yuanbaoText(std::int32_t yuan);
    static std::string pictureOf(std::int32_t yuan);

    void initialize() override;
    void fillPanel();
    const std::vector<std::int32_t>& payNUMArr() const { return payNUMArr_; }
    // A tap on the cell of that index, as the list reports it.
    void tapCell(int index);

    std::function<void()> onClose;
    std::function<void(std::int32_t yuan)> onAmount;

    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void renderCell(const std::shared_ptr<osvan::core::components::Box>& cell, int index);

    std::vector<std::int32_t> payNUMArr_;
};

}  // namespace me::view::panel::pay
