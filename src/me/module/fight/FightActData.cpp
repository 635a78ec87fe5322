#include "me/module/fight/FightActData.h"

#include <string_view>

#include "App.h"
#include "me/module/fight/MathUtils.h"
#include "platform/data/Json.h"
#include "platform/data/SameName.h"

namespace me::module::fight {

using platform::data::Value;

namespace {

constexpr const char* kReporter = "me.module.fight::FightActData";

bool readInt(const Value& v, std::int32_t& out) {
    if (v.isInt()) {  // most amounts, without the text rules of toNumber
        out = MathUtils::toInt(static_cast<double>(v.asInt()));
        return true;
    }
    if (!v.isNumber() && !v.isString()) return false;
    const double d = v.toNumber();
    if (d != d) return false;
    out = MathUtils::toInt(d);
    return true;
}

bool readInts(const Value& v, std::vector<std::int32_t>& out) {
    if (!v.isArray()) return false;
    out.clear();
    out.reserve(v.size());
    for (const auto& e : v.asArray()) {
        std::int32_t n = 0;
        if (!readInt(e, n)) return false;
        out.push_back(n);
    }
    return true;
}

// The ten fields, in the order the record is written (and mostly read back).
enum Field : int {
    kAtt,
    kSkill,
    kAcc,
    kDamage,
    kTreatment,
    kBoms,
    kAddBuff,
    kRemoved,
    kSelfDamage,
    kSelfTreatment,
    kFields
};
constexpr std::string_view kNames[kFields] = {
    "attPosiID", "skillID",   "accPosiID",     "damageNums",    "treatmentNums",
    "isBoms",    "addBuffID", "removeBuffIDs", "selfDamageNum", "selfTreatmentNum"};

// The field of a member's name, -1 for another; the member's place is tried first.
int fieldOf(std::string_view key, std::size_t place) {
    if (place < kFields && platform::data::sameName(kNames[place], key)) return static_cast<int>(place);
    for (int f = 0; f < kFields; ++f)
        if (platform::data::sameName(kNames[f], key)) return f;
    return -1;
}

// A replay's records are trees of small blocks; read one after the other, each block is a wait on
// memory the next one depends on. Fetching a round's records level by level first (each pass one
// level deeper, its addresses known from the pass before) lets those waits overlap. Each pass goes
// over the blocks of its own level only, kept from the pass before, not down the tree again.
void fetchBlock(const Value& v) {
    if (v.isObject())
        __builtin_prefetch(&v.asObject());
    else
        __builtin_prefetch(&v.asArray());
}

void fetchItems(const Value& v) {
    const char* at = nullptr;
    std::size_t bytes = 0;
    if (v.isObject()) {
        const auto& members = v.asObject().members();
        at = reinterpret_cast<const char*>(members.data());
        bytes = members.size() * sizeof(members[0]);
    } else {
        const auto& array = v.asArray();
        at = reinterpret_cast<const char*>(array.data());
        bytes = array.size() * sizeof(Value);
    }
    for (std::size_t b = 0; b < bytes; b += 64)
        __builtin_prefetch(at + b);
}

bool isTree(const Value& v) {
    return v.isObject() || v.isArray();
}

// The records, their members, their lists and the removed buffs' lists within them.
void fetchRound(const platform::data::ValueArray& records) {
    static thread_local std::vector<const Value*> level, next;
    level.clear();
    for (const auto& r : records)
        if (isTree(r)) level.push_back(&r);
    for (int depth = 0; depth < 3 && !level.empty(); ++depth) {
        for (const Value* v : level)
            fetchBlock(*v);
        for (const Value* v : level)
            fetchItems(*v);
        if (depth == 2) break;
        next.clear();
        for (const Value* v : level) {
            if (v->isObject()) {
                for (const auto& member : v->asObject().members())
                    if (isTree(member.second)) next.push_back(&member.second);
            } else {
                for (const auto& e : v->asArray())
                    if (isTree(e)) next.push_back(&e);
            }
        }
        level.swap(next);
    }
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
    if (read(r, a)) return a;
    return std::nullopt;
}

bool FightActData::read(const Value& r, FightActData& a) {
    a.reset();
    // One walk of the record's members: a replay reads hundreds of records a battle, and a lookup
    // by name per field was most of its time. Of a name given twice, the first counts.
    std::uint16_t seen = 0;
    bool ok = r.isObject();
    if (ok) {
        const auto& members = r.asObject().members();
        for (std::size_t i = 0; ok && i < members.size(); ++i) {
            const std::string_view key = members[i].first.view();
            const Value& v = members[i].second;
            const int f = fieldOf(key, i);
            if (f < 0 || (seen & (1u << f))) continue;
            seen = static_cast<std::uint16_t>(seen | (1u << f));
            switch (f) {
                case kAtt:
                    ok = readInt(v, a.attPosiID);
                    break;
                case kSkill:
                    ok = readInt(v, a.skillID);
                    break;
                case kAcc:
                    ok = readInts(v, a.accPosiID);
                    break;
                case kDamage:
                    ok = readInts(v, a.damageNums);
                    break;
                case kTreatment:
                    ok = readInts(v, a.treatmentNums);
                    break;
                case kBoms:
                    ok = v.isArray();
                    if (ok) {
                        a.isBoms.reserve(v.size());
                        for (const auto& b : v.asArray())
                            a.isBoms.push_back(b.toBoolean());
                    }
                    break;
                case kAddBuff:
                    ok = readInts(v, a.addBuffID);
                    break;
                case kRemoved:
                    ok = v.isArray();
                    if (ok) a.removeBuffIDs.resize(v.size());
                    for (std::size_t k = 0; ok && k < a.removeBuffIDs.size(); ++k)
                        ok = readInts(v.asArray()[k], a.removeBuffIDs[k]);
                    break;
                case kSelfDamage:
                    ok = readInt(v, a.selfDamageNum);
                    break;
                case kSelfTreatment:
                    ok = readInt(v, a.selfTreatmentNum);
                    break;
                default:
                    break;
            }
        }
    }
    const std::size_t n = a.accPosiID.size();
    if (ok && (seen != (1u << kFields) - 1 || a.damageNums.size() < n || a.treatmentNums.size() < n ||
               a.isBoms.size() < n || a.addBuffID.size() < n || a.removeBuffIDs.size() < n))
        ok = false;
    if (!ok) {
        App::log().error(kReporter, "回放记录无法读取", platform::data::Json::stringifyCut(r, 200));
        a.reset();
    }
    return ok;
}

std::vector<FightActData> FightActData::objArrToDataArr(const Value& round) {
    std::vector<FightActData> out;
    objArrToDataArr(round, out);
    return out;
}

void FightActData::objArrToDataArr(const Value& round, std::vector<FightActData>& out) {
    out.resize(readRecords(round, out));
}

std::size_t FightActData::readRecords(const Value& round, std::vector<FightActData>& out) {
    std::size_t used = 0;
    if (round.isArray()) {
        const auto& records = round.asArray();
        fetchRound(records);
        if (out.size() < records.size()) out.resize(records.size());
        for (const auto& r : records)
            if (read(r, out[used])) ++used;
    }
    return used;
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
