#pragma once
// What the sneak screens' mediators share: each callback of the panel goes to the command as the
// type of its route, with the callback's values as the body; a show fills the panel as it shows
// (at once when it is shown already) modally on the panel layer; a hide hides it. Every callback
// and notification is logged.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "App.h"
#include "me/view/mediator/MediatorBase.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::slipFight {

template <class Panel>
class SneakPanelMediator : public MediatorBase {
  public:
    // Callback name, command type.
    using Route = std::pair<const char*, const char*>;

    SneakPanelMediator(const char* name, std::shared_ptr<Panel> panel, const char* command,
                       std::vector<Route> routes)
        : MediatorBase(name, panel),
          panel_(std::move(panel)),
          command_(command),
          routes_(std::move(routes)) {}

    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override {
        App::log().debug(getMediatorName(), typeName);
        // The send may remove this mediator (a screen that closes itself): nothing of it is read
        // after the send.
        for (const auto& [callback, type] : routes_)
            if (typeName == callback) {
                const char* command = command_;
                const char* chosen = type;
                sendNotification(command, paras, chosen);
                return;
            }
    }

  protected:
    void showFilled(std::function<void(Panel&)> fill) {
        Panel& panel = *panel_;
        if (panel.isShown()) {
            fill(panel);
            return;
        }
        std::weak_ptr<Panel> weak = panel_;
        panel.showCallback = [weak, fill = std::move(fill)] {
            if (auto self = weak.lock()) fill(*self);
        };
        panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    }
    void hidePanel() {
        if (panel_->isShown()) panel_->hide();
    }
    void logNote(const platform::mvc::Notification& note) const {
        App::log().debug(getMediatorName(), note.getName());
    }

    std::shared_ptr<Panel> panel_;

  private:
    const char* command_;
    std::vector<Route> routes_;
};

}  // namespace me::view::mediator::slipFight
