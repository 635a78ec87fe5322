#pragma once
// The "segment" table (pet fragments) and the call that combines fragments into an egg.

#include <memory>
#include <string>
#include <vector>

#include "me/model/proxy/ConfigRows.h"
#include "me/model/proxy/ProxyBase.h"
#include "me/model/proxy/ServiceProxy.h"
#include "me/model/vo/SegmentVo.h"

namespace me::model::proxy {

class SegmentProxy : public ProxyBase {
  public:
    static constexpr const char* NAME = "SegmentProxy";
    static SegmentProxy& getInstance();

    void initSegment(const platform::data::Value& table);
    std::shared_ptr<vo::SegmentVo> getSegmentById(const std::string& id) const;
    // The caller takes the fragments out and puts the egg in when the reply comes.
    void rebirthByCombineSegments(const std::string& segmentId, ServiceProxy::Callback callback = {});

    const std::vector<std::shared_ptr<vo::SegmentVo>>& SegmentsArr() const { return segmentsArr_; }
    const platform::data::Value& segmentObj() const { return segments_.table(); }

  private:
    SegmentProxy() : ProxyBase(NAME) {}
    ConfigRows<vo::SegmentVo> segments_;
    std::vector<std::shared_ptr<vo::SegmentVo>> segmentsArr_;
};

}  // namespace me::model::proxy
