#include "me/module/fight/FightActData.h"

#include <algorithm>
#include <climits>
#include <string_view>

#include "App.h"
#include "me/module/fight/MathUtils.h"
#include "platform/data/Json.h"
#include "platform/data/SameName.h"

namespace me::module::fight {

using platform::data::Value;

namespace {

constexpr const char* kReporter = "me.module.fight::FightActData";

// An amount held as a fraction or a text, by the text rules of toNumber.
[[gnu::noinline]] bool readOtherInt(const Value& v, std::int32_t& out) {
    if (!v.isNumber() && !v.isString()) return false;
    const double d = v.toNumber();
    if (d != d) return false;
    out = MathUtils::toInt(d);
    return true;
}

// Inline at every number of a record: most amounts are whole numbers, cut as MathUtils::toInt.
[[gnu::always_inline]] inline bool readInt(const Value& v, std::int32_t& out) {
    if (!v.isInt()) return readOtherInt(v, out);
    out = static_cast<std::int32_t>(std::clamp<std::int64_t>(v.asInt(), INT32_MIN, INT32_MAX));
    return true;
}

// A list's length, then its numbers, from `out` on; where the next number goes, none for a number
// that can't be read.
template <bool kFlags>
std::int32_t* putList(const platform::data::ValueArray& items, std::int32_t* out) {
    *out++ = static_cast<std::int32_t>(items.size());
    for (const auto& e : items) {
        if constexpr (kFlags)
            *out++ = e.toBoolean() ? 1 : 0;
        else if (!readInt(e, *out++))
            return nullptr;
    }
    return out;
}

// A list of the flat form into `list`: its few numbers copied one by one (no call out), its room
// kept.
template <class T>
const std::int32_t* getList(const std::int32_t* from, std::vector<T>& list) {
    const auto n = static_cast<std::size_t>(*from++);
    list.resize(n);
    T* to = list.data();
    for (std::size_t i = 0; i < n; ++i)
        to[i] = static_cast<T>(from[i]);
    return from + n;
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
// A flat record's first numbers (FightActData::FlatSlot).
constexpr int kSize = FightActData::kFlatSize, kUnitSlot = FightActData::kFlatUnit,
              kSkillSlot = FightActData::kFlatSkill, kSelfDamageSlot = FightActData::kFlatSelfDamage,
              kSelfTreatmentSlot = FightActData::kFlatSelfTreatment, kLists = FightActData::kFlatLists,
              kHead = FightActData::kFlatHead;
constexpr int kScalarSlot[kFields] = {kUnitSlot,       kSkillSlot,        -1, -1, -1, -1, -1, -1,
                                      kSelfDamageSlot, kSelfTreatmentSlot};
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

// The thread's lists of a level's blocks. Out of line, so that a pass asks for the thread's lists
// once and not at every block it adds.
struct FetchLists {
    std::vector<const Value*> level, next;
};
[[gnu::noinline]] FetchLists& fetchLists() {
    static thread_local FetchLists lists;
    return lists;
}

// The records, their members, their lists and the removed buffs' lists within them.
void fetchRound(const platform::data::ValueArray& records) {
    FetchLists& lists = fetchLists();
    auto &level = lists.level, &next = lists.next;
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
    static thread_local std::vector<std::int32_t> flat;
    flat.clear();
    if (!appendFlat(r, flat)) {
        a.reset();
        return false;
    }
    readFlat(flat.data(), a);
    return true;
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
    static thread_local std::vector<std::int32_t> flat;
    flat.clear();
    const std::size_t n = appendRound(round, flat);
    if (out.size() < n) out.resize(n);
    const std::int32_t* p = flat.data();
    for (std::size_t i = 0; i < n; ++i)
        p = readFlat(p, out[i]);
    return n;
}

bool FightActData::appendFlat(const Value& r, std::vector<std::int32_t>& to) {
    // Two walks of the record's members: the first finds the fields (of a name given twice, the
    // first) and the lists' lengths, so that the record's room is made at once; the second writes
    // the numbers without a check of room per number. A replay reads hundreds of records a battle.
    const std::size_t start = to.size();
    bool ok = r.isObject();
    const Value* fields[kFields] = {};
    std::size_t size = kHead;
    if (ok) {
        const auto& members = r.asObject().members();
        for (std::size_t i = 0; ok && i < members.size(); ++i) {
            const int f = fieldOf(members[i].first.view(), i);
            if (f < 0 || fields[f]) continue;
            const Value& v = members[i].second;
            fields[f] = &v;
            if (kScalarSlot[f] >= 0) continue;
            if (!(ok = v.isArray())) break;
            const auto& items = v.asArray();
            size += 1 + items.size();
            if (f == kRemoved)
                for (const auto& ids : items) {
                    if (!(ok = ids.isArray())) break;
                    size += 1 + ids.asArray().size();
                }
        }
    }
    for (int f = 0; ok && f < kFields; ++f)
        ok = fields[f] != nullptr;
    if (ok) {
        const std::size_t targets = fields[kAcc]->asArray().size();
        for (int f = kDamage; ok && f <= kRemoved; ++f)
            ok = fields[f]->asArray().size() >= targets;
    }
    if (ok) {
        to.resize(start + size);
        std::int32_t* const head = to.data() + start;
        head[kSize] = static_cast<std::int32_t>(size);
        for (int f : {kAtt, kSkill, kSelfDamage, kSelfTreatment})
            ok = ok && readInt(*fields[f], head[kScalarSlot[f]]);
        std::int32_t* out = head + kHead;
        for (int f = kAcc; ok && f <= kRemoved; ++f) {
            head[kLists + f - kAcc] = static_cast<std::int32_t>(out - head);
            const auto& items = fields[f]->asArray();
            if (f == kBoms) {
                out = putList<true>(items, out);
            } else if (f != kRemoved) {
                out = putList<false>(items, out);
            } else {
                *out++ = static_cast<std::int32_t>(items.size());
                for (const auto& ids : items)
                    if (!(out = putList<false>(ids.asArray(), out))) break;
            }
            ok = out != nullptr;
        }
        if (ok) return true;
    }
    App::log().error(kReporter, "回放记录无法读取", platform::data::Json::stringifyCut(r, 200));
    to.resize(start);
    return false;
}

std::size_t FightActData::appendRound(const Value& round, std::vector<std::int32_t>& to) {
    std::size_t used = 0;
    if (round.isArray()) {
        const auto& records = round.asArray();
        fetchRound(records);
        for (const auto& r : records)
            if (appendFlat(r, to)) ++used;
    }
    return used;
}

const std::int32_t* FightActData::readFlat(const std::int32_t* from, FightActData& a) {
    a.attPosiID = from[kUnitSlot];
    a.skillID = from[kSkillSlot];
    a.selfDamageNum = from[kSelfDamageSlot];
    a.selfTreatmentNum = from[kSelfTreatmentSlot];
    getList(from + from[kLists + 0], a.accPosiID);
    getList(from + from[kLists + 1], a.damageNums);
    getList(from + from[kLists + 2], a.treatmentNums);
    getList(from + from[kLists + 3], a.isBoms);
    getList(from + from[kLists + 4], a.addBuffID);
    const std::int32_t* p = from + from[kLists + 5];
    a.removeBuffIDs.resize(static_cast<std::size_t>(*p++));
    for (auto& ids : a.removeBuffIDs)
        p = getList(p, ids);
    return from + from[kSize];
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
