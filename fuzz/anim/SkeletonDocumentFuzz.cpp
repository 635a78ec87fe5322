// The armature document inside a skeletal-animation file, past the container's checksum.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/data/Json.h"
#include "platform/skeletal/SkeletalError.h"
#include "platform/skeletal/SkeletonReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto doc =
            platform::data::Json::parse(std::string_view(reinterpret_cast<const char*>(data), size));
        platform::skeletal::SkeletonReader::read(doc, 64, 64);
    } catch (const platform::data::JsonError&) {
    } catch (const platform::skeletal::SkeletalError&) {
    }
    return 0;
}
