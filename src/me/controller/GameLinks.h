#pragma once
// The composition root of the game: every link, service function and source that a proxy, record,
// command or bridge asks of an owner elsewhere is set here, once, by the model preparation after
// the registration tables have made the proxies. Tests that need a fake still set their own after
// this.

#include <functional>
#include <string>
#include <vector>

namespace me::controller {

class GameLinks {
  public:
    static void wire();

    struct Link {
        std::string name;
        std::function<bool()> isSet;
    };
    // Every link of the game, each with whether it is set now.
    static const std::vector<Link>& all();
};

}  // namespace me::controller
