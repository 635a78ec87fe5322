/*
 * Keeps the segment table in two forms, raw rows for lookup by id and a sorted record list, and
 * sends the combining call through ServiceProxy.
 */
#include "me/model/proxy/SegmentProxy.h"

#include "App.h"
#include "me/model/proxy/MessageProxy.h"
#include "me/rpc/Mod_Segment.h"

namespace me::model::proxy {

using platform::data::Value;

SegmentProxy& SegmentProxy::getInstance() {
    static SegmentProxy instance;
    return instance;
}

void SegmentProxy::initSegment(const Value& table) {
    // Both forms come from the same table and must be refreshed together, or lookup and list would
    // disagree.
    segments_.reset(table);
    segmentsArr_ = MessageProxy::sortedRecords<vo::SegmentVo>(table);
}

std::shared_ptr<vo::SegmentVo> SegmentProxy::getSegmentById(const std::string& id) const {
    auto s = segments_.make(id);
    // An unknown id is logged and yields null, so callers must check.
    if (!s) App::log().error(NAME, "未找到图谱碎片，id：" + id);
    return s;
}

void SegmentProxy::rebirthByCombineSegments(const std::string& segmentId, ServiceProxy::Callback callback) {
    ServiceProxy::instance().runCall(rpc::Mod_Segment::segment_Rebirth, Value::array({segmentId}),
                                     std::move(callback));
}

}  // namespace me::model::proxy
