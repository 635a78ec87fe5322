#pragma once
// The levels of the golden-egg mini-game, sorted by id, and the barrel game's hammer count.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "me/model/proxy/ConfigList.h"
#include "me/model/proxy/ProxyBase.h"
#include "me/model/vo/GoldEggLevelVo.h"
#include "platform/data/Value.h"

namespace me::model::proxy {

class MiniProxy : public ProxyBase {
  public:
    static constexpr const char* NAME = "MiniProxy";
    static MiniProxy& getInstance();

    void initGoldEggLevel(const platform::data::Value& table);
    const ConfigList<vo::GoldEggLevelVo>::List& goldEggLevelArr() const { return goldEggLevelArr_.list(); }

    // A reward's hammers (or another mini-game resource) for the barrel game's command.
    void changeMiniGameUserInfo(const std::string& type, std::int32_t count);

  private:
    MiniProxy() : ProxyBase(NAME) {}
    ConfigList<vo::GoldEggLevelVo> goldEggLevelArr_;
};

}  // namespace me::model::proxy
