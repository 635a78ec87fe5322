#pragma once
// The skills a pet fights with at its level, and their order of automatic play, made once per skill
// list and level: the same kinds come back battle after battle, and each would parse its list text
// and look up its skills again. What is kept is made from the list text, the skill table (unlock
// levels, priorities) and the unlock level service; it is made again once the table has been read
// again or the service is another one.

#include <cstdint>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "me/model/vo/PetVo.h"

namespace me::module::fight {

class PetSkills {
  public:
    // The pet's skills usable at its present level, in its list's order, and the same skills in
    // order of automatic play (higher priority first, then the higher id), copied into the caller's.
    void fill(const model::vo::PetVo& pet, std::vector<std::int32_t>& skills,
              std::vector<std::int32_t>& byPriority);
    // The same, made without keeping.
    static void make(const model::vo::PetVo& pet, std::vector<std::int32_t>& skills,
                     std::vector<std::int32_t>& byPriority);

  private:
    struct Entry {
        std::int32_t level = 0;
        std::vector<std::int32_t> skills, byPriority;
    };
    // More kinds and levels than a player meets in a session: past it the kept ones go.
    static constexpr std::size_t kMaxEntries = 512;

    std::unordered_map<std::string, std::vector<Entry>> byList_;  // by the pet's list text
    std::size_t entries_ = 0;
    std::uint64_t skillGeneration_ = 0;
    const std::type_info* unlockService_ = nullptr;
};

}  // namespace me::module::fight
