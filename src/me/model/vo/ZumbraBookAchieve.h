/*
 * Stores an achievement row as five texts, maxxp included, and describes them in one column table,
 * so code that compares experience has to convert it first.
 */
#pragma once
// A pet-book achievement level ("bookachieve" row).

#include <cstdint>
#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct ZumbraBookAchieve {
    std::string id;
    std::string name;
    std::string maxxp;
    std::string img;
    std::string tag;

    static const platform::data::RecordFields<ZumbraBookAchieve>& fields() {
        using R = ZumbraBookAchieve;
        // A function-local static: the first call builds the table and later calls return the same
        // one.
        static const auto t = platform::data::RecordFields<R>()
                                  .add("id", &R::id)
                                  .add("name", &R::name)
                                  .add("maxxp", &R::maxxp)
                                  .add("img", &R::img)
                                  .add("tag", &R::tag);
        return t;
    }
};

}  // namespace me::model::vo
