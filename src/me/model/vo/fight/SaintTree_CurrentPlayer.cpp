/*
 * Picks three members out of a raw holder object and joins zone and name for display.
 */
#include "me/model/vo/fight/SaintTree_CurrentPlayer.h"

namespace me::model::vo::fight {

using platform::data::Value;

std::string SaintTree_CurrentPlayer::holderText() const {
    return zoneid.toString() + "区:" + name;
}

SaintTree_CurrentPlayer SaintTree_CurrentPlayer::from(const Value& raw) {
    SaintTree_CurrentPlayer p;
    if (!raw.isObject()) return p;
    if (raw.has("oid") && !raw["oid"].isNil()) p.oid = raw["oid"].toString();
    // Kept as sent, not as text, so that hasHolder() can still recognise a nil zone.
    if (raw.has("zoneid")) p.zoneid = raw["zoneid"];
    if (raw.has("name") && !raw["name"].isNil()) p.name = raw["name"].toString();
    return p;
}

}  // namespace me::model::vo::fight
