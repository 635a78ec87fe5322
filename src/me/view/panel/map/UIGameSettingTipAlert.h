#pragma once
// The settings window's "about": the social platform's contact numbers and group, set once for
// the account's channel (a two-part id only); OK hides it.

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "me/view/ui/xitongshezhi/shezhiguanyuUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::map {

class UIGameSettingTipAlert : public me::view::ui::xitongshezhi::shezhiguanyuUI {
  public:
    static std::shared_ptr<UIGameSettingTipAlert> getInstance();

    // The numbers and group texts an account id replaces, each none to keep the layout's.
    struct Texts {
        std::optional<std::string> numbers, group;
    };
    static Texts textsOf(const std::string& openid);

    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;

  private:
    void onTap(platform::events::MouseEvent& e);
};

}  // namespace me::view::panel::map
