#pragma once

#include <cstddef>

namespace platform::amf {

// Bounds on what one decode may build, so hostile input cannot exhaust the stack or memory.
struct AmfLimits {
    // Nesting of arrays, objects, vectors and dictionaries (also checked on write).
    int maxDepth = 256;
    // Values and members decoded in total. A zlib-wrapped file lowers it in proportion to its
    // packed size, as a few packed bytes inflate to millions of empty objects.
    std::size_t maxValues = 4u * 1024 * 1024;
    // One string, XML text or byte array.
    std::size_t maxStringLength = 64u * 1024 * 1024;
    // Bytes copied into member names in total: references let a few input bytes repeat a long name.
    std::size_t maxCopiedBytes = 256u * 1024 * 1024;
    // Inflated size of a zlib-wrapped file.
    std::size_t maxInflatedBytes = 256u * 1024 * 1024;
};

}  // namespace platform::amf
