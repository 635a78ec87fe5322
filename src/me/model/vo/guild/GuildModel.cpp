/*
 * Derives typed lists from the loosely typed parts of a guild record and holds the table that ties
 * its keys to its members. The nested parts stay as raw Values, so their shape is checked when
 * they are read, and an unexpected shape gives an empty list. Both lists are built anew on every
 * call and are copies, so changing one leaves the record as it was.
 */
#include "me/model/vo/guild/GuildModel.h"

#include <algorithm>

namespace me::model::vo::guild {

using platform::data::FieldType;
using platform::data::Value;

std::vector<Value> GuildModel::guildPowerArr() const {
    std::vector<Value> out;
    // The entries stand under keys in the nested `arr` object, not in a list; both levels must be
    // objects before asObject() is used.
    if (!guildZhanshen.isObject() || !guildZhanshen["arr"].isObject()) return out;
    const auto& arr = guildZhanshen["arr"].asObject();
    for (const auto& key : arr.keys())
        if (const Value* v = arr.get(key)) out.push_back(*v);
    // The stable sort keeps entries of equal power in key order: powers of 300, 500 and 300 come
    // out as 500, then the first 300, then the second.
    std::stable_sort(out.begin(), out.end(), [](const Value& a, const Value& b) {
        return a["power"].toNumber() > b["power"].toNumber();
    });
    return out;
}

std::vector<std::string> GuildModel::viceChairmen() const {
    std::vector<std::string> out;
    if (!viceChairManArr.isArray()) return out;
    // Ids become texts, the form UserGuildModel::isViceChairman() compares with a member's own id.
    // Nil entries are dropped, so the result can be shorter than the source list.
    for (const auto& v : viceChairManArr.asArray())
        if (!v.isNil()) out.push_back(v.toString());
    return out;
}

const platform::data::RecordFields<GuildModel>& GuildModel::fields() {
    // The table is built at the first call and shared afterwards. The strings are the record's
    // keys, so they keep their spelling, `frozonegold` included, even if a member is renamed.
    // Members held as Value name their field type explicitly; a new member takes part once it has
    // a line here.
    static const auto t = platform::data::RecordFields<GuildModel>()
                              .add("guildId", &GuildModel::guildId)
                              .add("name", &GuildModel::name)
                              .add("level", &GuildModel::level)
                              .add("experience", &GuildModel::experience)
                              .add("gold", &GuildModel::gold)
                              .add("frozonegold", &GuildModel::frozonegold)
                              .add("applylist", &GuildModel::applylist, FieldType::Any)
                              .add("chairman_id", &GuildModel::chairman_id)
                              .add("members", &GuildModel::members, FieldType::Any)
                              .add("journal", &GuildModel::journal, FieldType::Any)
                              .add("message_board", &GuildModel::message_board, FieldType::Any)
                              .add("tree", &GuildModel::tree, FieldType::Any)
                              .add("declare", &GuildModel::declare)
                              .add("chairman_name", &GuildModel::chairman_name)
                              .add("membercount", &GuildModel::membercount)
                              .add("createts", &GuildModel::createts)
                              .add("groupopenid", &GuildModel::groupopenid, FieldType::Any)
                              .add("groupname", &GuildModel::groupname, FieldType::Any)
                              .add("recommended", &GuildModel::recommended)
                              .add("enableQuickIn", &GuildModel::enableQuickIn)
                              .add("guildZhanshen", &GuildModel::guildZhanshen, FieldType::Any)
                              .add("guildFightHistory", &GuildModel::guildFightHistory, FieldType::Any)
                              .add("isApplying", &GuildModel::isApplying)
                              .add("viceChairManArr", &GuildModel::viceChairManArr, FieldType::Array);
    return t;
}

}  // namespace me::model::vo::guild
