#pragma once
// The new-version alert: the server's update text with an update button that opens the update
// page and a close button. There is always a way out: when the reply offers no close button
// (updateType 0 or another value), the close button is shown all the same.

#include <functional>
#include <memory>
#include <string>

#include "me/view/ui/gengxinUI.h"
#include "platform/data/Value.h"

namespace me::view::panel::start {

class UIPanelUpdateVersionAlert : public me::view::ui::gengxinUI {
  public:
    static std::shared_ptr<UIPanelUpdateVersionAlert> show(
        const platform::data::Value& reply, std::function<void()> callback = {}, bool ismodal = true,
        platform::display::DisplayObjectContainer* parent = nullptr);
    static std::shared_ptr<UIPanelUpdateVersionAlert> getInstance();

    void fillPanel(const platform::data::Value& reply);
    void closePanel();
    // Taps for code without a pointer (tests).
    void pressUpdate();
    void pressClose() { closePanel(); }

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
