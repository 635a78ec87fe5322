/*
 * Holds the exchange records in a ConfigList that initPreciousZumbra loads and preciousZumbraArr
 * exposes read-only, so the table has to be loaded before the list is read.
 */
#pragma once
// The precious-pet exchanges, sorted by id.

#include <memory>
#include <vector>

#include "me/model/proxy/ConfigList.h"
#include "me/model/proxy/ProxyBase.h"
#include "me/model/vo/PreciousDragonExchangeVo.h"
#include "platform/data/Value.h"

namespace me::model::proxy {

class PreciousZumbraProxy : public ProxyBase {
  public:
    static constexpr const char* NAME = "PreciousZumbraProxy";
    static PreciousZumbraProxy& getInstance();

    void initPreciousZumbra(const platform::data::Value& table);
    // Returns a reference into the proxy's own list, not a copy, so a caller must not modify it.
    const ConfigList<vo::PreciousDragonExchangeVo>::List& preciousZumbraArr() const {
        return preciousZumbraArr_.list();
    }

  private:
    PreciousZumbraProxy() : ProxyBase(NAME) {}
    ConfigList<vo::PreciousDragonExchangeVo> preciousZumbraArr_;
};

}  // namespace me::model::proxy
