#include "devserver/Fault.h"

namespace devserver {

Fault Fault::fromValue(const platform::data::Value& v) {
    Fault f;
    f.delayMs = static_cast<int>(v.get("delayMs", 0).toInt());
    f.hold = v.get("hold", false).toBoolean();
    f.drop = v.get("drop", false).toBoolean();
    f.httpStatus = static_cast<int>(v.get("httpStatus", 0).toInt());
    f.malformedBody = v.get("malformedBody", false).toBoolean();
    f.remoteFault = v.get("remoteFault", false).toBoolean();
    if (v.has("err") && !v["err"].isNil()) f.err = static_cast<int>(v["err"].toInt());
    f.chunked = v.get("chunked", false).toBoolean();
    f.dropReply = v.get("dropReply", false).toBoolean();
    const double filler = v.get("fillerBytes", 0).toNumber();
    f.fillerBytes = filler > 0 && filler < 1e15 ? static_cast<std::uint64_t>(filler) : 0;
    f.sliceDelayMs = static_cast<int>(v.get("sliceDelayMs", 0).toInt());
    return f;
}

}  // namespace devserver
