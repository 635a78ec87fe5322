#pragma once
// Every request of the blood-sacrifice panel ("CmdSacrificeBlood"): show (registers the
// mediator), hide (removes it), close, the blood store, and the extraction.
//
// The warehouse and the purse change only on the reply "succeed": the price, the eggs out, the
// blood item in (added to a stack of the same id); then the panel is updated. One extraction runs
// at a time; any other reply, a refusal or a failed call changes nothing.

#include <cstdint>
#include <memory>

#include "platform/mvc/Command.h"

namespace me::model::vo {
class PetVo;
}

namespace me::controller::command::map {

class CmdSacrificeBlood : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;

    // The accepted extraction applied to the own warehouse and purse.
    static void applyExtraction(const me::model::vo::PetVo& egg, std::int32_t amount);
    // Whether an extraction waits for its reply.
    static bool busy() { return busy_; }

  private:
    static inline bool busy_ = false;
};

}  // namespace me::controller::command::map
