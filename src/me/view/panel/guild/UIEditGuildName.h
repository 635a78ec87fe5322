#pragma once
// The guild rename: one input holding the placeholder until the chairman types, refused on the
// panel when empty, untouched or holding a banned word. Every focus empties the input, the
// placeholder or typed text alike.

#include <memory>
#include <string>

#include "fw/utils/WarnningWords.h"
#include "me/view/ui/gonghui/gonghuigaimingUI.h"
#include "platform/events/MouseEvent.h"

namespace platform::events {
class Event;
}

namespace me::view::panel::guild {

class UIEditGuildName : public me::view::ui::gonghui::gonghuigaimingUI {
  public:
    static constexpr const char* kPlaceholder = "公会新名称";
    static std::shared_ptr<UIEditGuildName> getInstance();

    void fillPanel(const std::string& name);
    void clearName();
    // The refusal of a name, or empty when it may be sent.
    std::string refusal(const std::string& name) const;
    void confirm();
    fw::utils::WarnningWords& words() { return words_; }

    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void onFocus(platform::events::Event& e);

    fw::utils::WarnningWords words_;
};

}  // namespace me::view::panel::guild
