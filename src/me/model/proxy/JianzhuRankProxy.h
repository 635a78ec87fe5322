/*
 * Keeps the contest's reward rows behind one shared instance; the private constructor makes
 * getInstance the way in. initReward fills the list, and rewardArr hands it out by const
 * reference, so readers see the proxy's own rows.
 */
#pragma once
// The building contest's reward bands.

#include <memory>
#include <vector>

#include "me/model/proxy/ConfigList.h"
#include "me/model/proxy/ProxyBase.h"
#include "me/model/vo/JianzhuRankVo.h"
#include "platform/data/Value.h"

namespace me::model::proxy {

class JianzhuRankProxy : public ProxyBase {
  public:
    static constexpr const char* NAME = "JianzhuRankProxy";
    static JianzhuRankProxy& getInstance();

    void initReward(const platform::data::Value& table);  // The lowest band is left out.
    const ConfigList<vo::JianzhuRankVo>::List& rewardArr() const { return rewardArr_.list(); }

  private:
    JianzhuRankProxy() : ProxyBase(NAME) {}
    ConfigList<vo::JianzhuRankVo> rewardArr_;
};

}  // namespace me::model::proxy
