#pragma once
// Registration table: 111 commands, in registration order.

namespace me {
class ApplicationFacade;
}

namespace me::controller::register_ {

class Command_HURN {
  public:
    static void register_(ApplicationFacade& facade);
};

}  // namespace me::controller::register_
