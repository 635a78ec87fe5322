#pragma once
// What the cultivation screens' mediators share: a panel's callbacks sent on as one command's
// types by a table, and a panel filled for a pet now when it is on screen and at each showing.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "me/view/panel/xiulian/CultivateBody.h"

namespace me::view::mediator::xiulian {

class CultivateRoutes {
  public:
    using Callback = std::function<void(const std::string&, std::shared_ptr<panel::xiulian::CultivateBody>)>;
    // Callback name, then the command's type it becomes.
    using Routes = std::vector<std::pair<std::string, std::string>>;

    // The panel's callbacks, logged under `mediator` and sent as `command` with the type their
    // route names; a callback without a route is dropped.
    static Callback forward(std::string mediator, std::string command, Routes routes);

    template <class Panel>
    static void fillFor(Panel& panel, const std::shared_ptr<me::model::vo::PetVo>& pet) {
        panel.showCallback = [pet] { Panel::getInstance()->fillPanel(pet); };
        if (panel.isShown()) panel.fillPanel(pet);
    }
};

}  // namespace me::view::mediator::xiulian
