/*
 * Unwraps a loosely shaped contest state in steps: of() picks a tree by its type key, from()
 * copies the members present, and currentTreePlayer() decodes the holder afresh on each call.
 */
#include "me/model/vo/fight/SaintTreeModel.h"

namespace me::model::vo::fight {

using platform::data::Value;

namespace {
// Returns a reference into its argument, so that value must outlive the result. A list of two or
// more comes back unchanged and then fails the callers' object tests.
const Value& single(const Value& v) {
    return v.isArray() && v.size() == 1 ? v[0] : v;
}
}  // namespace

std::optional<SaintTree_CurrentPlayer> SaintTreeModel::currentTreePlayer() const {
    const Value& raw = single(currentPlayer);
    if (raw.isNil() || (raw.isArray() && raw.size() == 0) || !raw.isObject()) return std::nullopt;
    return SaintTree_CurrentPlayer::from(raw);
}

bool SaintTreeModel::hasHolder() const {
    const auto p = currentTreePlayer();
    // A holder without a zone doesn't count here, though currentTreePlayer() still returns it.
    return p && !p->zoneid.isNil();
}

std::optional<SaintTreeModel> SaintTreeModel::of(const Value& state, const char* type) {
    if (!state.isObject() || !state.has(type)) return std::nullopt;
    const Value& raw = single(state[type]);
    if (!raw.isObject()) return std::nullopt;
    return from(raw);
}

SaintTreeModel SaintTreeModel::from(const Value& raw) {
    SaintTreeModel m;
    if (!raw.isObject()) return m;
    if (raw.has("currentPlayer")) m.currentPlayer = raw["currentPlayer"];
    if (raw.has("accumulate")) m.accumulate = raw["accumulate"].toInt();
    if (raw.has("ts")) m.ts = raw["ts"].toInt();
    if (raw.has("arrCurrentArmyList") && raw["arrCurrentArmyList"].isArray())
        m.arrCurrentArmyList = raw["arrCurrentArmyList"];
    return m;
}

}  // namespace me::model::vo::fight
