#include "me/model/proxy/GuildProxy.h"

namespace me::model::proxy {

using platform::data::Value;

GuildProxy& GuildProxy::getInstance() {
    static GuildProxy p;
    return p;
}

void GuildProxy::initGuildLevelInfo(const Value& table) {
    guildLevelArr_.load(table, ConfigList<vo::GuildLevel>::Order::AsGiven);
}

}  // namespace me::model::proxy
