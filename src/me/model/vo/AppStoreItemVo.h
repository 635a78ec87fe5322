/*
 * Carries a product's four cells as text, price and sort key included, so arithmetic or ordering
 * by number needs a conversion first.
 */
#pragma once
// An app-store product ("appstoreitem" row).

#include <cstdint>
#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct AppStoreItemVo {
    std::string appStoreItemId;
    std::string sortId;
    std::string price;
    std::string name;

    static const platform::data::RecordFields<AppStoreItemVo>& fields() {
        using R = AppStoreItemVo;
        // One table serves all records, as it holds member pointers and no values.
        static const auto t = platform::data::RecordFields<R>()
                                  .add("appStoreItemId", &R::appStoreItemId)
                                  .add("sortId", &R::sortId)
                                  .add("price", &R::price)
                                  .add("name", &R::name);
        return t;
    }
};

}  // namespace me::model::vo
