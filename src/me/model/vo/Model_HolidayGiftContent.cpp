/*
 * Decodes the pack list of a holiday activity from JSON text, dropping what is not an object and
 * ordering the rest by id.
 */
#include "me/model/vo/Model_HolidayGiftContent.h"

#include "me/model/proxy/SortByNumber.h"
#include "platform/data/Json.h"

namespace me::model::vo {

using platform::data::Value;

std::vector<std::shared_ptr<Model_HolidayGiftContent>> Model_HolidayGiftContent::listOf(
    const std::string& content) {
    std::vector<std::shared_ptr<Model_HolidayGiftContent>> out;
    Value packs;
    try {
        packs = platform::data::Json::parse(content);
    } catch (const std::exception&) {
        // Unparsable text ends as an empty list, so the caller needs no handler for parse errors.
        return out;
    }
    if (!packs.isArray()) return out;
    for (const auto& p : packs.asArray()) {
        if (!p.isObject()) continue;
        auto pack = std::make_shared<Model_HolidayGiftContent>();
        // An absent id becomes empty text; the pack is still kept.
        pack->id = p["id"].isNil() ? std::string() : p["id"].toString();
        pack->price = static_cast<std::int32_t>(p["price"].toInt());
        out.push_back(std::move(pack));
    }
    me::model::proxy::sortByNumber(out, &Model_HolidayGiftContent::id);
    return out;
}

}  // namespace me::model::vo
