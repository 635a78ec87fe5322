#pragma once
// Founding a guild: name and declaration inputs prefilled with the default texts, the price in
// gold and the found button, disabled when the gold did not cover the price at opening. A found
// tap is refused on the panel for an empty or banned name, then an empty or banned declaration, in
// that order. Every focus empties the input it lands on, default or typed text alike.

#include <memory>
#include <string>

#include "fw/utils/WarnningWords.h"
#include "me/view/ui/gonghui/chuangjiangonghuiUI.h"
#include "platform/events/MouseEvent.h"

namespace platform::events {
class Event;
}

namespace me::view::panel::guild {

class UIFoundGuild : public me::view::ui::gonghui::chuangjiangonghuiUI {
  public:
    static std::shared_ptr<UIFoundGuild> getInstance();

    void fillPanel(bool canPay, const std::string& defaultName, const std::string& defaultDeclare,
                   std::int32_t price);
    void clearName();
    fw::utils::WarnningWords& words() { return words_; }
    // The first refusal of the two texts, or empty when they may be sent.
    std::string refusal(const std::string& name, const std::string& declare) const;
    void found();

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
