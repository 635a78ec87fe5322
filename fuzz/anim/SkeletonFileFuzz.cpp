// Skeletal-animation files come from the resource server: any bytes give data or an error.
#include <cstddef>
#include <cstdint>

#include "platform/skeletal/SkeletalError.h"
#include "platform/skeletal/SkeletonFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        platform::skeletal::SkeletonFile::read(data, size);
    } catch (const platform::skeletal::SkeletalError&) {
    }
    return 0;
}
