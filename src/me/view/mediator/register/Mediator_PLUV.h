#pragma once
// The mediator table: empty, since feature mediators are registered by their own commands.

namespace me {
class ApplicationFacade;
}

namespace me::view::mediator::register_ {

class Mediator_PLUV {
  public:
    static void register_(ApplicationFacade&) {}
};

}  // namespace me::view::mediator::register_
