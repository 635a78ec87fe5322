#pragma once
// The viewer of the privacy policy ("yinsi") and the user agreement ("yonghuxieyi"): each opening
// downloads the channel's text afresh. Only the text of the latest opening fills the viewer, so a
// slow answer to an earlier one never shows under the other title.

#include <cstdint>
#include <memory>
#include <string>

#include "me/view/ui/yonghushouceUIUI.h"

namespace platform::events {
class Event;
}

namespace me::view::panel::login {

class UIGamePolicyViewAlert : public me::view::ui::yonghushouceUIUI {
  public:
    static constexpr const char* kPrivacy = "yinsi";
    static constexpr const char* kAgreement = "yonghuxieyi";

    static std::shared_ptr<UIGamePolicyViewAlert> getInstance();
    // parent none: the alert layer. An unknown view type shows the privacy policy.
    static std::shared_ptr<UIGamePolicyViewAlert> show(
        const std::string& viewType, bool modal = true,
        platform::display::DisplayObjectContainer* parent = nullptr);

    // The text's address for the channel and the view type, without its query.
    static std::string textAddress(const std::string& channel, const std::string& viewType);

    // A downloaded text for the opening of that number (tests hand one in directly).
    void textArrived(std::uint64_t opening, const std::string& text);
    std::uint64_t openings() const { return openings_; }

    void registListeners() override;
    void distroyListeners() override;

  private:
    void onClick(platform::events::Event& e);

    std::uint64_t openings_ = 0;
};

}  // namespace me::view::panel::login
