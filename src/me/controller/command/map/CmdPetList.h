#pragma once
// Every request of the list of all pets ("PetListCommand"): show (registers the mediator over the
// one panel and fills it as it comes up), the refill after a feed or an evolution, hide, close,
// and the feed of the chosen pet, which opens the pet scene on its habitat (none when the pet's
// building is not a habitat) while the list stays open.

#include "platform/mvc/Command.h"

namespace me::controller::command::map {

class CmdPetList : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;

  private:
    void feed(const platform::data::Value& body);
};

}  // namespace me::controller::command::map
