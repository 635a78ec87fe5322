#pragma once
// The gates of the arena campaign, sorted by id.

#include <memory>
#include <string>
#include <vector>

#include "me/model/proxy/ConfigList.h"
#include "me/model/proxy/ProxyBase.h"
#include "me/model/vo/ArenasGateVo.h"
#include "platform/data/Value.h"

namespace me::model::proxy {

class ArenasGateProxy : public ProxyBase {
  public:
    static constexpr const char* NAME = "ArenasGateProxy";
    static ArenasGateProxy& getInstance();

    void initArenasGate(const platform::data::Value& table);
    const ConfigList<vo::ArenasGateVo>::List& arenasGateArr() const { return arenasGateArr_.list(); }
    // None, with the error line, for an id the table lacks.
    std::shared_ptr<const vo::ArenasGateVo> getArenasGateById(const std::string& id) const {
        return arenasGateArr_.byId(id, NAME);
    }

  private:
    ArenasGateProxy() : ProxyBase(NAME) {}
    ConfigList<vo::ArenasGateVo> arenasGateArr_;
};

}  // namespace me::model::proxy
