#pragma once
// A player's pet book as the login and visit replies send it (`zumbraManual`).

#include <cstdint>
#include <memory>

#include "platform/data/RecordFields.h"
#include "platform/data/Value.h"

namespace me::model::vo {

struct ZumbraManualModel {
    std::int32_t exp = 0;
    // Species id to the stages collected (0 egg, 1 to 3 grown forms).
    platform::data::Value zumbraDic = platform::data::Value::object();
    // Species id to the best star count; absent until the server or a star-up sends one.
    platform::data::Value zumbraStarDic;
    platform::data::Value rewarded = platform::data::Value::object();
    // Under "elements": element letter to the set level last accepted by the server.
    platform::data::Value attributeSuits = platform::data::Value::object();
    platform::data::Value starSuits = platform::data::Value::object();

    // A new book of the reply's object; its objects are the book's own.
    static std::shared_ptr<ZumbraManualModel> fromServer(const platform::data::Value& raw);

    static const platform::data::RecordFields<ZumbraManualModel>& fields();
};

}  // namespace me::model::vo
