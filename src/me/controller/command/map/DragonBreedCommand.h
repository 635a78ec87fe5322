#pragma once
// Every request of the breeding panel ("DragonBreedCommand"): show (registers the mediator and
// hands over the pets before the panel comes on screen), hide (removes it), close, normal breeding, the last
// pair and the history. A normal breeding shows on the building only once the server accepted it, with the
// reply's breeding time; a refusal leaves the pets free and gives the panel its button back.
// A fresh instance runs each notification; it keeps no state.

#include <cstdint>

#include <string>

#include "platform/data/Value.h"
#include "platform/mvc/Command.h"

namespace me::view::scene {
struct SceneBody;
}

namespace me::controller::command::map {

class DragonBreedCommand : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;

  private:
    void show(const platform::mvc::Notification& note);
    void breed(const me::view::scene::SceneBody& body);
    // The last pair bred in the building back into the slots, when both are still free here.
    void lastPair(const me::view::scene::SceneBody& body);
    // The building's past breedings, or the toast that there are none.
    void history(const me::view::scene::SceneBody& body);
    // The ranking, the lucky box and the player's lines; false for any other type.
    bool sideRequest(const platform::mvc::Notification& note);
    void freshenRank(std::int32_t tab);
    void openLuckyBox();

  public:
    // A breeding reply's breeder level, experience and luck become the player's (a level above 8
    // is 8 with experience 0).
    static void storeBreederReply(const platform::data::Value& reply);

  private:
    // Continuous breeding and the hand-over to quick breeding; false for the other types.
    bool paidRequest(const std::string& type, const me::view::scene::SceneBody* body);
    // One breeding of a series, paid as the body says once the server accepted it; a refusal
    // before sending or a failed call stops the series.
    void multBreed(const me::view::scene::SceneBody& body);
};

}  // namespace me::controller::command::map
