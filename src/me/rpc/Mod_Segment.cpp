/*
 * Offers the segment module's one descriptor as a table, in the shape the larger modules use.
 */
#include "me/rpc/Mod_Segment.h"

namespace me::rpc {

const std::vector<std::pair<const char*, RequestDescriptor>>& Mod_Segment::all() {
    static const std::vector<std::pair<const char*, RequestDescriptor>> members = {
        {"segment_Rebirth", segment_Rebirth},
    };
    return members;
}

}  // namespace me::rpc
