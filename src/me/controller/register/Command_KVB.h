#pragma once
// Registration table: 15 proxies, then 4 commands, in registration order.

namespace me {
class ApplicationFacade;
}

namespace me::controller::register_ {

class Command_KVB {
  public:
    static void register_(ApplicationFacade& facade);
};

}  // namespace me::controller::register_
