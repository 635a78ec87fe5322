#pragma once
// The composition root of the game: every link, service function and source that a proxy, record,
// command or bridge asks of an owner elsewhere is set here, once, by the model preparation after
// the registration tables have made the proxies. A link whose feature is not built yet gets a
// stand-in that logs, once, that it is missing; those are the names of pending(). Tests that need
// a fake still set their own after this.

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
        // A stand-in's call with empty arguments; none for a link to a real owner.
        std::function<void()> callStandIn;
    };
    // Every link of the game, each with whether it is set now.
    static const std::vector<Link>& all();
    // The links still on a stand-in after wire(), in the order of all().
    static std::vector<std::string> pending();
    // What a stand-in logs when it is first called.
    static std::string missingLine(const std::string& name);
};

}  // namespace me::controller
