#pragma once
// The configuration's table "tips", kept as records sorted by numeric id.

#include <memory>
#include <vector>

#include "me/model/vo/TooltipVo.h"
#include "platform/data/Value.h"
#include "platform/mvc/Proxy.h"

namespace me::model::proxy {

class TooltipProxy : public platform::mvc::Proxy {
  public:
    static constexpr const char* NAME = "TooltipProxy";
    static TooltipProxy& getInstance();

    void initTooltip(const platform::data::Value& table);
    const std::vector<std::shared_ptr<vo::TooltipVo>>& tooltipArr() const { return tooltipArr_; }

  private:
    TooltipProxy() : platform::mvc::Proxy(NAME) {}
    std::vector<std::shared_ptr<vo::TooltipVo>> tooltipArr_;
};

}  // namespace me::model::proxy
