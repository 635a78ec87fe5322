#pragma once
// What the sneak screens' commands share: show registers the screen's mediator (Mdi) over its one
// panel and passes the show on; hide passes it on, then the mediator goes.

#include <memory>

#include "platform/mvc/Command.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::slipFight {

template <class Mdi, class Panel>
class SneakPanelCommand : public platform::mvc::Command {
  protected:
    void showPanel(const char* showName, const platform::data::Value& body) {
        auto* f = facade();
        if (f && !f->hasMediator(Mdi::NAME)) f->registerMediator(std::make_shared<Mdi>(Panel::getInstance()));
        sendNotification(showName, body);
    }
    void hidePanel(const char* hideName, const platform::data::Value& body) {
        sendNotification(hideName, body);
        if (auto* f = facade()) f->removeMediator(Mdi::NAME);
    }
};

}  // namespace me::controller::command::slipFight
