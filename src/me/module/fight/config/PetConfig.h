#pragma once
// The "pet" record class of the skill registry; no table of that name arrives, battle units take
// their numbers from the start data and the pet record.

#include <cstdint>
#include <vector>

#include "me/module/fight/config/ConfigBase.h"

namespace me::module::fight::config {

class PetConfig : public ConfigBase {
  public:
    std::int32_t id = 0, hp = 0, attack = 0, defense = 0, speed = 0;
    std::vector<std::int32_t> skills;

  protected:
    void init() override {
        id = getInt("id");
        hp = getInt("hp");
        attack = getInt("attack");
        defense = getInt("defense");
        speed = getInt("speed");
        skills = getIntArray("skills");
    }
};

}  // namespace me::module::fight::config
