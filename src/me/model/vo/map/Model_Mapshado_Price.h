/*
 * Keeps one price row as text, with numbers left for the reader to convert; fields() maps the
 * row's names onto the members through a table built on the first call and shared by later ones.
 */
#pragma once
// The price of the n-th parcel bought on an island ("mapshandowprice" row).

#include <cstdint>
#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo::map {

struct Model_Mapshado_Price {
    std::string islandId;
    std::string id;
    std::string gold;
    std::string cash;

    static const platform::data::RecordFields<Model_Mapshado_Price>& fields() {
        using R = Model_Mapshado_Price;
        static const auto t = platform::data::RecordFields<R>()
                                  .add("islandId", &R::islandId)
                                  .add("id", &R::id)
                                  .add("gold", &R::gold)
                                  .add("cash", &R::cash);
        return t;
    }
};

}  // namespace me::model::vo::map
