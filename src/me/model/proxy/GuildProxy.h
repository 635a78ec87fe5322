#pragma once
// The guild levels, in the order of the table.

#include <memory>
#include <vector>

#include "me/model/proxy/ConfigList.h"
#include "me/model/proxy/ProxyBase.h"
#include "me/model/vo/GuildLevel.h"
#include "platform/data/Value.h"

namespace me::model::proxy {

class GuildProxy : public ProxyBase {
  public:
    static constexpr const char* NAME = "GuildProxy";
    static GuildProxy& getInstance();

    void initGuildLevelInfo(const platform::data::Value& table);
    const ConfigList<vo::GuildLevel>::List& guildLevelArr() const { return guildLevelArr_.list(); }

  private:
    GuildProxy() : ProxyBase(NAME) {}
    ConfigList<vo::GuildLevel> guildLevelArr_;
};

}  // namespace me::model::proxy
