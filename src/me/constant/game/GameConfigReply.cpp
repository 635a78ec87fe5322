/*
 * Converts the configuration tables to and from their packed form and decides whether a reply
 * replaces the configuration in use. take looks for the unpacked form first, then compares
 * versions, and calls unpack last, so a reply whose version is already held costs no inflating. No
 * state is kept between calls.
 */
#include "me/constant/game/GameConfigReply.h"

#include <string>

#include "platform/data/Base64.h"
#include "platform/data/ByteArray.h"
#include "platform/data/Json.h"

namespace me::constant::game {

using platform::data::Value;

Value GameConfigReply::pack(const Value& tables, std::string_view version) {
    const std::string json = platform::data::Json::stringify(tables);
    const auto packed = platform::data::ByteArray::deflate(reinterpret_cast<const std::uint8_t*>(json.data()),
                                                           json.size(), 9);
    return Value::object(
        {{"version", Value(version)}, {"data", Value(platform::data::Base64::encode(packed))}});
}

Value GameConfigReply::unpack(const Value& reply, std::size_t limit) {
    const Value& data = reply["data"];
    // A reply that carries a new version but no data ends up here, since isUnpacked is false as
    // soon as either key is present.
    if (!data.isString()) throw GameConfigError("configuration reply has no data text");
    Value tables;
    try {
        const auto packed = platform::data::Base64::decode(data.asText());
        // The inflated bytes are parsed where they lie.
        tables = platform::data::Json::parse(
            platform::data::ByteArray::inflate(packed.data(), packed.size(), limit),
            platform::data::ByteArray::inflatedValueBudget(packed.size(), platform::data::Json::kMaxValues));
    } catch (const std::exception& e) {
        // Base64, inflate and parse failures leave as one type, with the cause kept in the
        // message, so a caller needs to catch only GameConfigError.
        throw GameConfigError(std::string("configuration data does not decode: ") + e.what());
    }
    if (!tables.isObject()) throw GameConfigError("configuration data is not an object");
    return tables;
}

bool GameConfigReply::isUnpacked(const Value& reply) {
    return reply.isObject() && !reply.has("version") && !reply.has("data");
}

GameConfigReply::Taken GameConfigReply::take(const Value& current, const Value& reply) {
    if (!reply.isObject()) throw GameConfigError("configuration reply is not an object");
    // The readers change tables in place (the map grid), so the shared sample is never handed out.
    if (isUnpacked(reply)) return {reply.clone(), true, false};
    // Both sides must have a version to count as equal; if either lacks one, the packed reply is
    // unpacked and replaces current.
    const bool sameVersion = current.isObject() && current.has("version") && reply.has("version") &&
                             current["version"].toString() == reply["version"].toString();
    if (sameVersion) return {current, false, false};
    return {unpack(reply), true, true};
}

}  // namespace me::constant::game
