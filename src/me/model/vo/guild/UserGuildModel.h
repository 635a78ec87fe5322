#pragma once
// A player's guild membership: the player's own (from the membership call) or one row of the
// member list. `guildId` 0 means no guild.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "me/model/vo/guild/GuildLotterVo.h"
#include "platform/data/RecordFields.h"
#include "platform/data/Value.h"

namespace me::model::vo::guild {

// Its fields are laid out by size, with no gaps: a member list keeps one record per member.
struct UserGuildModel {
    double contribute_total = 0;
    double contribute_today = 0;
    double contribute_consumed = 0;
    double ts = 0;
    double joints = 0;
    double create_coding = 0;
    double donatecoolingdownts = 0;
    double wateredts = 0;
    double gatheredts = 0;
    std::int32_t guildId = 0;
    std::int32_t has_watered_totay = 0;
    std::int32_t has_donated_totay = 0;
    std::int32_t today_speedup_donate_times = 0;
    std::int32_t level = 0;

    platform::data::Value appliedguildlist;  // ids of the guilds applied to; none when absent
    platform::data::Value lottery;
    platform::data::Value name;  // none when the server sends none
    platform::data::Value oid;
    platform::data::Value groupopenid;
    platform::data::Value groupname;

    UserGuildModel() = default;
    UserGuildModel(const UserGuildModel&) = default;
    UserGuildModel(UserGuildModel&&) noexcept = default;
    UserGuildModel& operator=(const UserGuildModel&) = default;
    UserGuildModel& operator=(UserGuildModel&&) noexcept = default;
    // Asks for the values' shared parts before they go: a member list's are cold by then.
    ~UserGuildModel();

    bool haveGuild() const { return guildId != 0; }
    bool haveGuildGroup() const { return !groupopenid.isNil(); }
    std::string oidText() const { return oid.isNil() ? std::string() : oid.toString(); }
    std::string nameText() const { return name.isNil() ? std::string() : name.toString(); }
    bool isChairman(const std::string& chairmanId) const { return !oid.isNil() && oidText() == chairmanId; }
    bool isViceChairman(const std::vector<std::string>& vices) const;
    // Whether the guild id is among the applied ones.
    bool hasApplied(std::int32_t id) const;
    std::size_t appliedCount() const { return appliedguildlist.isArray() ? appliedguildlist.size() : 0; }

    // The draws by day, built from `lottery` at the first read and then kept.
    std::vector<GuildLotterVo>& lotterArr();
    void AddLotterRecord(const std::string& day, const GuildLotterItemVo& draw);

    static const platform::data::RecordFields<UserGuildModel>& fields();

  private:
    // Built at the first read and copied with the record; one word until then, as in most of a
    // member list's records.
    struct LotterDays {
        std::unique_ptr<std::vector<GuildLotterVo>> days;
        LotterDays() = default;
        LotterDays(const LotterDays& o)
            : days(o.days ? std::make_unique<std::vector<GuildLotterVo>>(*o.days) : nullptr) {}
        LotterDays& operator=(const LotterDays& o) {
            if (this != &o) days = o.days ? std::make_unique<std::vector<GuildLotterVo>>(*o.days) : nullptr;
            return *this;
        }
        LotterDays(LotterDays&&) noexcept = default;
        LotterDays& operator=(LotterDays&&) noexcept = default;
    };
    LotterDays lotterArr_;
};

}  // namespace me::model::vo::guild
