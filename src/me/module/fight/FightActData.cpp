#include "me/module/fight/FightActData.h"

#include "App.h"
#include "me/module/fight/MathUtils.h"
#include "platform/data/Json.h"

namespace me::module::fight {

using platform::data::Value;

namespace {

constexpr const char* kReporter = "me.module.fight::FightActData";

bool readInt(const Value& v, std::int32_t& out) {
    if (!v.isNumber() && !v.isString()) return false;
    const double d = v.toNumber();
    if (d != d) return false;
    out = MathUtils::toInt(d);
    return true;
}

bool readInts(const Value& v, std::vector<std::int32_t>& out) {
    if (!v.isArray()) return false;
    out.clear();
    for (const auto& e : v.asArray()) {
        std::int32_t n = 0;
        if (!readInt(e, n)) return false;
        out.push_back(n);
    }
    return true;
}

Value ints(const std::vector<std::int32_t>& v) {
    Value a = Value::array();
    for (auto n : v)
        a.push(n);
    return a;
}

}  // namespace

void FightActData::init(std::size_t n) {
    accPosiID.assign(n, 0);
    damageNums.assign(n, 0);
    treatmentNums.assign(n, 0);
    isBoms.assign(n, 0);
    addBuffID.assign(n, -1);
    removeBuffIDs.assign(n, {});
}

void FightActData::reset() {
    attPosiID = -1;
    skillID = -1;
    accPosiID.clear();
    damageNums.clear();
    treatmentNums.clear();
    isBoms.clear();
    addBuffID.clear();
    removeBuffIDs.clear();
    selfDamageNum = 0;
    selfTreatmentNum = 0;
}

std::optional<FightActData> FightActData::objToData(const Value& r) {
    FightActData a;
    bool ok = r.isObject() && readInt(r.get("attPosiID"), a.attPosiID) &&
              readInt(r.get("skillID"), a.skillID) && readInts(r.get("accPosiID"), a.accPosiID) &&
              readInts(r.get("damageNums"), a.damageNums) &&
              readInts(r.get("treatmentNums"), a.treatmentNums) &&
              readInts(r.get("addBuffID"), a.addBuffID) && readInt(r.get("selfDamageNum"), a.selfDamageNum) &&
              readInt(r.get("selfTreatmentNum"), a.selfTreatmentNum);
    if (ok) {
        const Value boms = r.get("isBoms"), removed = r.get("removeBuffIDs");
        ok = boms.isArray() && removed.isArray();
        for (std::size_t i = 0; ok && i < boms.size(); ++i)
            a.isBoms.push_back(boms[i].toBoolean());
        for (std::size_t i = 0; ok && i < removed.size(); ++i) {
            a.removeBuffIDs.emplace_back();
            ok = readInts(removed[i], a.removeBuffIDs.back());
        }
    }
    const std::size_t n = a.accPosiID.size();
    if (ok && (a.damageNums.size() < n || a.treatmentNums.size() < n || a.isBoms.size() < n ||
               a.addBuffID.size() < n || a.removeBuffIDs.size() < n))
        ok = false;
    if (!ok) {
        App::log().error(kReporter, "回放记录无法读取", platform::data::Json::stringifyCut(r, 200));
        return std::nullopt;
    }
    return a;
}

std::vector<FightActData> FightActData::objArrToDataArr(const Value& round) {
    std::vector<FightActData> out;
    if (!round.isArray()) return out;
    out.reserve(round.size());
    for (const auto& r : round.asArray())
        if (auto a = objToData(r)) out.push_back(std::move(*a));
    return out;
}

Value FightActData::toValue() const {
    Value boms = Value::array(), removed = Value::array();
    for (bool b : isBoms)
        boms.push(b);
    for (const auto& ids : removeBuffIDs)
        removed.push(ints(ids));
    return Value::object({{"attPosiID", attPosiID},
                          {"skillID", skillID},
                          {"accPosiID", ints(accPosiID)},
                          {"damageNums", ints(damageNums)},
                          {"treatmentNums", ints(treatmentNums)},
                          {"isBoms", boms},
                          {"addBuffID", ints(addBuffID)},
                          {"removeBuffIDs", removed},
                          {"selfDamageNum", selfDamageNum},
                          {"selfTreatmentNum", selfTreatmentNum}});
}

}  // namespace me::module::fight
