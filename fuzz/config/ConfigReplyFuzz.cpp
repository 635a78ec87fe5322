// A configuration reply from the server: JSON text of {version, data}. Bad input must end in
// GameConfigError (or a JSON error for the envelope), never a crash.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "me/constant/game/GameConfigReply.h"
#include "platform/data/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using platform::data::Value;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Value reply;
    try {
        reply = platform::data::Json::parse(text);
    } catch (const platform::data::JsonError&) {
        // Also try the bytes as the packed data itself.
        reply = Value::object({{"version", "x"}, {"data", Value(std::string(text))}});
    }
    try {
        (void)me::constant::game::GameConfigReply::take(Value::object({{"version", "0.1.0.0"}}), reply);
    } catch (const me::constant::game::GameConfigError&) {
    }
    return 0;
}
