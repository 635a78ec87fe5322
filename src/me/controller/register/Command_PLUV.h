#pragma once
// Registration table: 4 proxies, then 22 commands (the first is the init command), in registration order.

namespace me {
class ApplicationFacade;
}

namespace me::controller::register_ {

class Command_PLUV {
  public:
    static void register_(ApplicationFacade& facade);
};

}  // namespace me::controller::register_
