#pragma once
// The new-egg popup: a species entered the pet book for the first time, as an egg. It shows the
// egg picture and the name and offers a share button; a tap anywhere else closes it and runs
// the close callback of the latest show (a second show replaces content and callback).

#include <functional>
#include <memory>
#include <string>

#include "me/view/ui/huodexinshoudanUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::alert::useAlert {

class UIGainNewPetEggAlert : public me::view::ui::huodexinshoudanUI {
  public:
    static std::shared_ptr<UIGainNewPetEggAlert> show(
        const std::string& speciesId, std::function<void()> callback = {}, bool modal = true,
        platform::display::DisplayObjectContainer* parent = nullptr);
    static std::shared_ptr<UIGainNewPetEggAlert> getInstance();

    // A tap on the share button, or anywhere else on the popup, for code that has no pointer.
    void tapShare();
    void tapElsewhere();

    void registListeners() override;
    void distroyListeners() override;

  private:
    void fill(const std::string& speciesId);
    void onClick(platform::events::MouseEvent& e);
    void share();
    void close();

    std::function<void()> callback_;
};

}  // namespace me::view::panel::alert::useAlert
