#pragma once
// Quick breeding ("QuickBreedCommand"): shows and hides the quick-breed panel, and carries out
// quick breeding and the breeding panel's silver and gold breeding. On the reply the price as it
// was asked is taken, the eggs go into the warehouse and the breeder record takes the reply's
// values at once; the result list follows, and closing it shows a breeder level rise.
// A fresh instance runs each notification; it keeps no state.

#include <cstdint>
#include <memory>

#include "platform/data/Value.h"
#include "platform/mvc/Command.h"

namespace me::view::scene {
struct SceneBody;
}
namespace me::model::vo::map {
class GameMapItem;
}

namespace me::controller::command::map {

class CmdQuickBreed : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;

    // What a successful breeding reply leaves on the client: the eggs in the warehouse and the
    // breeder level, experience and luck; returns the breeder level held before.
    static std::int32_t applyReply(const platform::data::Value& reply);

  private:
    void breed(const me::view::scene::SceneBody& body, bool paid);
    static void showResult(const platform::data::Value& reply, std::int32_t count,
                           const std::shared_ptr<me::model::vo::map::GameMapItem>& building,
                           std::int32_t levelBefore);
};

}  // namespace me::controller::command::map
