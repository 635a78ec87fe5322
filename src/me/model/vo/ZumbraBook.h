/*
 * Keeps a book row as six plain texts and ties each column name to its member through one shared
 * table. Numbers and lists stay undecoded here, so code that needs them converts the text itself.
 */
#pragma once
// A pet-book entry ("book" row): pos is page, x and y joined by ",".

#include <cstdint>
#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct ZumbraBook {
    std::string id;
    std::string pos;
    std::string exp;
    std::string rewardcash;
    std::string tag;
    std::string type;

    static const platform::data::RecordFields<ZumbraBook>& fields() {
        using R = ZumbraBook;
        // Built on the first call and reused afterwards; a new member needs its own add here to be
        // mapped.
        static const auto t = platform::data::RecordFields<R>()
                                  .add("id", &R::id)
                                  .add("pos", &R::pos)
                                  .add("exp", &R::exp)
                                  .add("rewardcash", &R::rewardcash)
                                  .add("tag", &R::tag)
                                  .add("type", &R::type);
        return t;
    }
};

}  // namespace me::model::vo
