#pragma once
// One month's row of the sign-in rewards (table newcard): the day entries in the order the
// content text lists them, day 1 first.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/Value.h"

namespace me::model::vo::signin {

struct Model_SignInGiftContent {
    std::string itemid;
};

struct Model_SignInGiftActive {
    std::string tid, id, name, content, tag;
    std::int32_t starttime = 0, endtime = 0;

    static Model_SignInGiftActive fromRow(const platform::data::Value& row);
    // The decoded content; text that is no list gives none.
    std::vector<Model_SignInGiftContent> signInGiftContentArr() const;
};

}  // namespace me::model::vo::signin
