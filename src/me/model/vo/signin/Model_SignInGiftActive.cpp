/*
 * Turns a config row into a typed record and decodes its day list on demand: fromRow keeps the
 * content as text, and signInGiftContentArr parses it anew on each call. A row that isn't an
 * object gives a default record.
 */
#include "me/model/vo/signin/Model_SignInGiftActive.h"

#include "me/model/vo/ConfigText.h"

namespace me::model::vo::signin {

using platform::data::Value;

Model_SignInGiftActive Model_SignInGiftActive::fromRow(const Value& row) {
    Model_SignInGiftActive out;
    if (!row.isObject()) return out;
    auto text = [&](const char* key) { return row[key].isNil() ? std::string() : row[key].toString(); };
    out.tid = text("tid");
    out.id = text("id");
    out.name = text("name");
    out.content = row["content"].isString() ? row["content"].asString() : std::string();
    out.tag = text("tag");
    out.starttime = ConfigText::toInt(row["starttime"]);
    out.endtime = ConfigText::toInt(row["endtime"]);
    return out;
}

std::vector<Model_SignInGiftContent> Model_SignInGiftActive::signInGiftContentArr() const {
    std::vector<Model_SignInGiftContent> out;
    const Value list = ConfigText::list(content, "me.model.vo.signin::Model_SignInGiftActive");
    if (!list.isArray()) return out;
    for (const auto& entry : list.asArray()) {
        Model_SignInGiftContent c;
        if (entry.isObject() && !entry["itemid"].isNil()) c.itemid = entry["itemid"].toString();
        // An entry without an itemid is still added, with an empty one, so positions keep matching
        // days: if the third entry is bad, day 4 stays at index 3.
        out.push_back(std::move(c));
    }
    return out;
}

}  // namespace me::model::vo::signin
