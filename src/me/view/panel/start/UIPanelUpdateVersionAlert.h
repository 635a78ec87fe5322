#pragma once
// The new-version alert: the server's update text with an update button that opens the update
// page through the channel SDK, and a close button unless the update is forced (updateType 0). An
// address the client will not open is said so; for a forced update that prompt's OK ends the client.

#include <functional>
#include <memory>
#include <string>

#include "me/view/ui/gengxinUI.h"
#include "platform/data/Value.h"

namespace me::view::panel::start {

class UIPanelUpdateVersionAlert : public me::view::ui::gengxinUI {
  public:
    static constexpr const char* kAddressRefused = "更新地址无法打开，请到应用商店更新游戏。";

    static std::shared_ptr<UIPanelUpdateVersionAlert> show(
        const platform::data::Value& reply, std::function<void()> callback = {}, bool ismodal = true,
        platform::display::DisplayObjectContainer* parent = nullptr);
    static std::shared_ptr<UIPanelUpdateVersionAlert> getInstance();

    void fillPanel(const platform::data::Value& reply);
    void closePanel();
    // Taps for code without a pointer (tests).
    void pressUpdate();
    void pressClose() {
        if (closeShown()) closePanel();
    }

    const std::string& updateUrl() const { return updateUrl_; }
    bool updateShown() const;
    bool closeShown() const;

    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);

    std::function<void()> callback_;
    std::string updateUrl_;
};

}  // namespace me::view::panel::start
