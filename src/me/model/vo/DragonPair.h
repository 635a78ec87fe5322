/*
 * Holds three text cells beside one decoded value, which needs a step of its own when a record
 * must stand apart from others.
 */
#pragma once
// A breeding pair of elements ("nopair" row); pairTarget is the decoded species-to-weight object.

#include <cstdint>
#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct DragonPair {
    std::string id;
    std::string pairList;
    std::string pairTime;
    platform::data::Value pairTarget;

    // Puts a clone in place of the held value; the std::string members need none, as a copied
    // record already has its own.
    void detachShared() { pairTarget = pairTarget.clone(); }

    static const platform::data::RecordFields<DragonPair>& fields() {
        using R = DragonPair;
        static const auto t = platform::data::RecordFields<R>()
                                  .add("id", &R::id)
                                  .add("pairList", &R::pairList)
                                  .add("pairTime", &R::pairTime)
                                  .add("pairTarget", &R::pairTarget);
        return t;
    }
};

}  // namespace me::model::vo
