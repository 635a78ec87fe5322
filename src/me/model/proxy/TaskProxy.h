#pragma once
// The build rewards (the login gift among them), sorted by id.

#include <memory>
#include <vector>

#include "me/model/proxy/ConfigList.h"
#include "me/model/proxy/ProxyBase.h"
#include "me/model/vo/BuildRewardVo.h"
#include "platform/data/Value.h"

namespace me::model::proxy {

class TaskProxy : public ProxyBase {
  public:
    static constexpr const char* NAME = "TaskProxy";
    static TaskProxy& getInstance();

    void initBuildReward(const platform::data::Value& table);
    const ConfigList<vo::BuildRewardVo>::List& buildRewardArr() const { return buildRewardArr_.list(); }

  private:
    TaskProxy() : ProxyBase(NAME) {}
    ConfigList<vo::BuildRewardVo> buildRewardArr_;
};

}  // namespace me::model::proxy
