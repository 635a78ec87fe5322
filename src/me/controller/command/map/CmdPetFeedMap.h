#pragma once
// Every request of the feed panel ("DragonFeedCommand"): show (registers the mediator), the fill,
// one feed and the one-key feed (applied at once), close with the one batched feed call, move,
// sale, evolve, category promotion, and the jumps to the shop and the recharge.
// A feed call the server refuses takes the feeds back and gives the food back; the pending feeds
// go out before a move, a sale or any other screen. A fresh instance runs each notification.

#include <cstdint>

#include "platform/mvc/Command.h"

namespace me::view::panel::map {
struct PetFeedBody;
}

namespace me::controller::command::map {

class CmdPetFeedMap : public platform::mvc::Command {
  public:
    using Body = me::view::panel::map::PetFeedBody;

    void execute(const platform::mvc::Notification& note) override;

    // The one feed call of a panel opening, count feeds that cost food; nothing when count is 0.
    // A refusal takes the feeds off the pet and gives the food back.
    static void sendFeeds(const Body& body, std::int32_t count, double food);

  private:
    void show(const Body& body);
    void entries(const Body& body);
    void feed(const Body& body);
    void oneKey(const Body& body);
    void closeAndSend(const Body& body);
    void move(const Body& body);
    void sell(const Body& body);
    void evolve(const Body& body);
    void promote(const Body& body);
    void leaveFor(const Body& body, const char* name, const char* type, platform::data::Value target);
};

}  // namespace me::controller::command::map
