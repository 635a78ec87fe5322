// JSON reader on arbitrary text; what parses must stringify to text that reads back and writes
// the same again (the first write may differ: infinities become null).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/data/Json.h"

using platform::data::Json;
using platform::data::JsonError;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::data::Value v;
    try {
        v = Json::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const JsonError&) {
        return 0;
    }
    std::string text = Json::stringify(v);
    if (Json::stringify(Json::parse(text)) != text) std::abort();
    return 0;
}
