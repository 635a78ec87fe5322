/*
 * Loads the activity tables, counts which seven-day carnival rewards the player can claim now, and
 * sends the activity requests to the server. The configuration gives each goal kind its reward
 * rows; initAllDataByGetData works out which kinds are open and runs the counters, which compare
 * progress with each row's cost and skip rows already claimed. Their results meet in
 * sendAllHasCangetNum, which holds the count of each kind and notifies the right face when the
 * total changes. The configuration, the user and seveDayIsOpen must be in place before counting,
 * since goal and pet counts do nothing while that flag is false. resetLoginState drops what
 * belongs to one account and makes a pending recharge reply harmless to the next.
 */
#include "me/model/proxy/ActivityProxy.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>

#include "App.h"
#include "me/controller/command/constant/ConstCmdRightFace.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/ResultCall.h"
#include "me/model/proxy/ServiceProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/DragMap.h"
#include "me/rpc/Mod_Active.h"

namespace me::model::proxy {

using platform::data::Value;

namespace {
// Takes the table as an object of rows or as an array; entries that are not objects are dropped,
// and any other input gives an empty array. Numeric order puts id 9 before id 10, where text order
// would not.
Value rowsById(const Value& table) {
    platform::data::ValueArray rows;
    if (table.isObject()) {
        for (const auto& [key, row] : table.asObject().members())
            if (row.isObject()) rows.push_back(row);
    } else if (table.isArray()) {
        for (const auto& row : table.asArray())
            if (row.isObject()) rows.push_back(row);
    }
    // NaN compares false with everything, which would break the ordering the sort relies on. As
    // infinity, rows without a numeric id go last and keep their received order.
    auto numeric = [](const Value& r) {
        const double d = r.get("id").toNumber();
        return std::isnan(d) ? INFINITY : d;
    };
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const Value& a, const Value& b) { return numeric(a) < numeric(b); });
    Value out = Value::array();
    for (auto& r : rows)
        out.asArray().push_back(std::move(r));
    return out;
}

using vo::ConfigText;

// Needs a user to be set, as the pointer is not checked; initSignInState, which may run without
// one, tests it itself.
vo::Player& player() {
    return *UserProxy::getInstance().user();
}

// The days whose rewards exist: the carnival stays open ten days but plans seven.
std::int32_t daysPlanned() {
    // The clamp also bounds the index into openArr, which has seven rows: totalDays 9 gives 7, and
    // a negative value gives 0.
    return std::clamp(player().totalDays, 0, 7);
}

void call(const rpc::RequestDescriptor& desc, Value args, ActivityProxy::Callback cb,
          ActivityProxy::Callback onFail) {
    resultCall(desc, std::move(args), std::move(cb), std::move(onFail));
}

// How many pets have each element letter, and each level, class and star at least a value.
class PetCensus {
  public:
    // Values below this are counted by slot; larger ones go to a list that is scanned on each
    // question.
    static constexpr std::int32_t kDirect = 1024;

    // Splits the attribute text at commas and counts the pet once for each different piece:
    // "a,b,a" adds one to a and one to b. Single characters use a direct table, longer or empty
    // pieces the map. Call it between clear and finish, since finish has already summed the slots.
    void add(const vo::PetVo& pet) {
        // Each pet a new stamp, never reset, so no table is cleared between pets or censuses.
        ++stamp_;
        const std::string& a = pet.attributes;
        const char* const end = a.data() + a.size();
        // No call and no stack table a letter: the scan stays in registers.
        for (const char* at = a.data();;) {
            const char* comma = at;
            while (comma != end && *comma != ',')
                ++comma;
            const std::size_t len = static_cast<std::size_t>(comma - at);
            // A letter named twice counts the pet once.
            if (len == 1) {
                const auto c = static_cast<unsigned char>(*at);
                if (seen_[c] != stamp_) {
                    seen_[c] = stamp_;
                    ++single_[c];
                }
            } else if (!namedBefore(a.data(), at, std::string_view(at, len))) {
                ++other_[std::string(at, len)];
            }
            if (comma == end) break;
            at = comma + 1;
        }
        tally(0, pet.level);
        tally(1, pet.nowCls());
        tally(2, pet.currStar);
        ++pets_;
    }
    // Turns the counts of each value into counts of at least each value.
    void finish() {
        // Sums downwards from the highest filled slot. Levels 1, 3 and 3 fill slot 2 with 1 and
        // slot 4 with 2; afterwards slots 4 and 3 hold 2, and slots 2, 1 and 0 hold 3. Run it once
        // per census: a second run would add the sums again.
        for (std::size_t k = 0; k < 3; ++k)
            for (std::size_t v = top_[k]; v-- > 0;)
                atLeast_[k][v] += atLeast_[k][v + 1];
    }
    // Back to no pets; only the slots the last census reached are cleared.
    void clear() {
        single_.fill(0);
        other_.clear();
        for (std::size_t k = 0; k < 3; ++k) {
            // top_ is the highest slot filled, hence the + 1 to include it. Slots above it were
            // not written since the last clear, so they are still zero.
            std::fill(atLeast_[k].begin(), atLeast_[k].begin() + static_cast<std::ptrdiff_t>(top_[k] + 1), 0);
            top_[k] = 0;
            big_[k].clear();
        }
        pets_ = 0;
    }
    std::int32_t withElement(const std::string& letter) const {
        if (letter.size() == 1) return single_[static_cast<unsigned char>(letter[0])];
        const auto it = other_.find(letter);
        return it == other_.end() ? 0 : it->second;
    }
    // k: 0 level, 1 class, 2 star.
    std::int32_t atLeast(std::size_t k, std::int32_t x) const {
        // Valid only after finish. Values in the list are not part of the slot sums, so they are
        // compared one by one and added for every threshold of 0 or more.
        std::int32_t n = 0;
        for (std::int32_t v : big_[k])
            n += v >= x ? 1 : 0;
        // Values below 0 share one slot and cannot be told apart, so a negative threshold returns
        // the whole number of pets.
        if (x < 0) return pets_;
        if (x >= kDirect) return n;
        // Slot 0 holds the values below 0, slot v + 1 the value v.
        return n + atLeast_[k][static_cast<std::size_t>(x) + 1];
    }

  private:
    // Shifts values by one to make room for the negatives: -7 goes to slot 0, 0 to slot 1, and
    // 1023 to slot 1024, the last one in the array.
    void tally(std::size_t k, std::int32_t v) {
        if (v >= kDirect) return tallyBig(k, v);
        const auto slot = static_cast<std::size_t>(std::max(v, -1) + 1);
        ++atLeast_[k][slot];
        // Stored only when it grows: a store every pet would chain each pet's read to the last.
        if (slot > top_[k]) top_[k] = slot;
    }
    [[gnu::noinline]] void tallyBig(std::size_t k, std::int32_t v) { big_[k].push_back(v); }
    // Whether a letter other than a single character is named in [from, upTo).
    static bool namedBefore(const char* from, const char* upTo, std::string_view letter) {
        // Scans the earlier part of the same text again, so no list of seen pieces has to be
        // stored. upTo is the start of the current piece, which therefore is not compared with
        // itself.
        for (const char* at = from; at < upTo;) {
            const char* comma = at;
            while (comma != upTo && *comma != ',')
                ++comma;
            if (std::string_view(at, static_cast<std::size_t>(comma - at)) == letter) return true;
            at = comma + 1;
        }
        return false;
    }

    std::array<std::int32_t, 256> single_{};
    std::array<std::uint64_t, 256> seen_{};
    // Raised before its first use, so the zeros in seen_ do not pass for letters the first pet has
    // already named.
    std::uint64_t stamp_ = 0;
    std::map<std::string, std::int32_t, std::less<>> other_;
    // One slot more than kDirect, for values below 0. Until finish a slot counts one value; after
    // it, that value and all higher ones held in slots.
    std::array<std::array<std::int32_t, kDirect + 1>, 3> atLeast_{};
    std::array<std::vector<std::int32_t>, 3> big_;
    std::array<std::size_t, 3> top_{};
    std::int32_t pets_ = 0;
};

}  // namespace

// Row d lists the kinds that open on day d + 1, and earlier rows stay open. Kinds 2 and 5 stand in
// each row, so openArrNow holds repeats, which the membership test in isKindOpen ignores. Kinds 4
// and 18 are in no row, so their counts must not depend on isKindOpen.
const std::array<std::array<std::int32_t, 4>, 7> ActivityProxy::openArr = {{
    {2, 1, 3, 5},
    {2, 6, 7, 5},
    {2, 8, 16, 5},
    {2, 9, 13, 5},
    {2, 10, 14, 5},
    {2, 17, 15, 5},
    {2, 11, 12, 5},
}};

ActivityProxy& ActivityProxy::getInstance() {
    static ActivityProxy p;
    return p;
}

void ActivityProxy::initActivity(const Value& table) {
    activeArr_ = rowsById(table);
}

void ActivityProxy::initOnlineGift(const Value& table) {
    onlineGiftArr_ = rowsById(table);
}

Value ActivityProxy::getOnlineGiftById(const std::string& id) const {
    for (const auto& row : onlineGiftArr_.asArray())
        if (row.get("id").toString() == id) return row;
    App::log().error(this, "没有找到的目标,目标id：" + id);
    return Value();
}

// Fills three views of the same rows: sevenDays_ in received order, byKind_ for lookup by number,
// and costs_ with the costs already parsed for countGoal. The old rows are cleared before the type
// check, so a table that is not an array leaves no kinds.
void ActivityProxy::initSevenDayInfo(const Value& table) {
    // Replaced, never appended: a second login in the same run must not list each kind twice.
    sevenDays_.clear();
    byKind_.fill(nullptr);
    for (auto& c : costs_)
        c.clear();
    // Tells the pet tallies that their rows are out of date; without it initSevenDatsHasOkID6
    // would go on using the costs of the previous configuration.
    ++configLoads_;
    if (!table.isArray()) return;
    for (const auto& row : table.asArray()) {
        if (!row.isObject()) continue;
        auto kind = std::make_shared<vo::SevenDayOpenVo>();
        kind->setInfoData(row);
        const std::int32_t k = ConfigText::toInt(kind->id);
        // The first row of a kind is the one every lookup finds.
        if (k >= 1 && k <= 18 && !byKind_[k]) {
            byKind_[k] = kind;
            for (const auto& r : kind->rewards)
                costs_[k].push_back(ConfigText::toInt(r.cost));
        }
        sevenDays_.push_back(std::move(kind));
    }
}

std::shared_ptr<const vo::SevenDayOpenVo> ActivityProxy::getSeveDayActivityData(const std::string& id) const {
    for (const auto& k : sevenDays_)
        if (k->id == id) return k;
    return nullptr;
}

vo::signin::Model_SignInGiftActive ActivityProxy::getObjByMonth(std::int32_t month) const {
    if (!_signInObj.isObject()) return {};
    return vo::signin::Model_SignInGiftActive::fromRow(_signInObj[std::to_string(month)]);
}

void ActivityProxy::resetSignInState() {
    everyDaySignInArr = Value::array();
    retroactiveCount = 0;
    isEveryDaySignIn = false;
    // Means that no day is known, so the next rollDay only records the day and clears nothing.
    signInServerDay = -1;
}

// Clears today's sign-in flag and the retroactive count when the server's day changes: with day 5
// stored, another 5 changes nothing and 6 clears both. The list of signed days stays. A day that
// is not finite is ignored, so the stored one remains for the next comparison.
void ActivityProxy::rollDay(double serverDay) {
    if (!std::isfinite(serverDay)) return;
    if (signInServerDay >= 0 && serverDay != signInServerDay) {
        isEveryDaySignIn = false;
        retroactiveCount = 0;
    }
    signInServerDay = serverDay;
}

void ActivityProxy::resetLoginState() {
    resetSignInState();
    seveDayIsOpen = false;
    openArrNow.clear();
    canGetid.fill(0);
    allHasCangetNum = 0;
    sumCost = 0;
    getPetStatus = getPetLeveStatus = getPetJieStatus = getPetXingStatus = PetTally();
    collectivePrizes.clear();
    // The waiters are dropped without running their callbacks, because they belong to the account
    // that is leaving.
    leijiWaiters_.clear();
    // Makes a reply still on its way stale. Otherwise it could answer waiters of the next account
    // and write the old account's sum into sumCost.
    ++generation_;
}

// Resets first, so a key missing from the private state keeps its reset value and not that of the
// previous account.
void ActivityProxy::initSignInState(const Value& privateState) {
    resetSignInState();
    if (!privateState.isObject()) return;
    if (privateState["everyDaySignIn"].isArray()) everyDaySignInArr = privateState["everyDaySignIn"];
    if (privateState.has("RetroactiveCount"))
        retroactiveCount = vo::ConfigText::toInt(privateState["RetroactiveCount"]);
    isEveryDaySignIn = privateState["isEveryDaySignIn"].toBoolean();
    // The state the login brings is that of the server's day now.
    const auto& user = UserProxy::getInstance().user();
    // Without a user or a finite day the stored day stays -1, and the first rollDay then keeps the
    // flags just read.
    if (user) {
        const double day = user->getNowServerDay();
        if (std::isfinite(day)) signInServerDay = day;
    }
}

// ---- seven-day carnival

const ActivityProxy::PetTallyRow* ActivityProxy::PetTally::find(const std::string& cost) const {
    // Matches the whole cost text. The pointer leads into rows, so it is good only until the tally
    // is rebuilt or reset.
    for (const auto& r : rows)
        if (r.cost == cost) return &r;
    return nullptr;
}

// Compares as numbers, so an entry that reads as NaN matches nothing. A value that is not a list
// counts as nothing claimed.
bool ActivityProxy::holds(const Value& list, double n) {
    if (!list.isArray()) return false;
    for (const auto& v : list.asArray())
        if (v.toNumber() == n) return true;
    return false;
}

// openArrNow is empty after a reset, so every kind is closed until initAllDataByGetData has filled
// it.
bool ActivityProxy::isKindOpen(std::int32_t kind) const {
    return std::find(openArrNow.begin(), openArrNow.end(), kind) != openArrNow.end();
}

// Stores the count of one kind and sums kinds 1 to 17 again. If kind 3 goes from 1 to 2 while kind
// 1 holds 2, the total moves from 3 to 4 and is sent. An unchanged total is silent unless mast is
// set; mast sends it in addition to any change notice.
void ActivityProxy::sendAllHasCangetNum(std::int32_t id, std::int32_t val, bool mast) {
    using C = controller::command::constant::ConstCmdRightFace;
    if (id >= 1 && id <= 17) canGetid[id] = val;
    std::int32_t total = 0;
    for (int k = 1; k <= 17; ++k)
        total += canGetid[k];
    if (total != allHasCangetNum) {
        allHasCangetNum = total;
        sendNotification(C::CmdRightFace, Value::array({Value(total)}), C::CmdRightFace_sevenDayGetNum);
    }
    if (mast)
        sendNotification(C::CmdRightFace, Value::array({Value(allHasCangetNum)}),
                         C::CmdRightFace_sevenDayGetNum);
}

// Builds each missing or wrongly typed level inside the user's data, so callers get a real list
// even before the first claim. The entries are row numbers counted from 1, which is how countGoal
// and countPets compare them.
Value& ActivityProxy::claimedList(std::int32_t kind) {
    auto& user = player();
    if (!user.sevenDaysCostRewardGetted.isObject()) user.sevenDaysCostRewardGetted = Value::object();
    Value& entry = user.sevenDaysCostRewardGetted[std::to_string(kind)];
    if (!entry.isObject()) entry = Value::object();
    Value& list = entry["CostRewardsGetted_SevenDays"];
    if (!list.isArray()) list = Value::array();
    return list;
}

// Opens the kinds of the days reached, then counts them; the order matters, since the counters ask
// isKindOpen. With totalDays 2 the list becomes 2, 1, 3, 5, 2, 6, 7, 5.
void ActivityProxy::initAllDataByGetData() {
    openArrNow.clear();
    for (std::int32_t d = 0; d < daysPlanned(); ++d)
        for (std::int32_t kind : openArr[d])
            openArrNow.push_back(kind);
    auto& user = player();
    if (!user.sevenDaysCostRewardGetted.isObject()) user.sevenDaysCostRewardGetted = Value::object();
    if (!user.newSevenGifted.isArray()) user.newSevenGifted = Value::array();
    for (std::int32_t kind : {1, 2, 3, 4})
        initSevenDatsHasOkID(kind);
    // Counts kinds 6, 8, 9 and 10 in a single pass over the pets, which is why the lists before
    // and after leave them out.
    initSevenDatsHasOkID6("all");
    for (std::int32_t kind : {7, 11, 12, 13, 14, 15, 16, 17, 18})
        initSevenDatsHasOkID(kind);
}

// Recounts one kind from the player's present progress. Kinds 8, 9 and 10 only compare the tallies
// of the last census with the claims; after the pets change, initSevenDatsHasOkID6 has to run to
// refresh them. Kind 6 takes a new census itself.
void ActivityProxy::initSevenDatsHasOkID(std::int32_t kind) {
    const auto& user = player();
    switch (kind) {
        case 1:
            return countGoal(1, user.level);
        case 2:
            return countLogin();
        case 3:
            // The current race level is not counted as reached: raceLevel 5 gives progress 4.
            return countGoal(3, FightProxy::getInstance().dragRace.raceLevel - 1);
        case 4:
            return countRecharge();
        case 6:
            return initSevenDatsHasOkID6("yuansu");
        case 7:
            return countGoal(7, FightProxy::getInstance().dragRace.TotalStarNUM());
        case 8:
            return countPets(8, getPetLeveStatus);
        case 9:
            return countPets(9, getPetJieStatus);
        case 10:
            return countPets(10, getPetXingStatus);
        case 11:
            return countGoal(11, user.challengCountAdd);
        case 12:
            return countGoal(12, user.BuyPhysicalPoint);
        case 13:
            return countGoal(13, user.SDConsumptionGold);
        case 14:
            return countGoal(14, user.SDConsumptionCash);
        case 15:
            return countGoal(15, user.ConsumPhysicalPoint);
        case 16:
            return countGoal(16, user.SDConsumptionFood);
        case 17:
            return countGoal(17, user.continuousBreedCount);
        case 18:
            return countGoal(18, user.sevenDaysProgressBar);
        default:
            return;  // kind 5, the half-price offer, has nothing to count
    }
}

// Counts rows whose cost is reached and whose number is not claimed. With costs 10, 20 and 30,
// progress 25 and row 1 claimed, only row 2 counts. Kind 18 skips the day check because no row of
// openArr names it.
void ActivityProxy::countGoal(std::int32_t kind, std::int32_t progress) {
    if (!seveDayIsOpen || (kind != 18 && !isKindOpen(kind))) return;
    const Value& claimed = claimedList(kind);
    std::int32_t count = 0;
    std::int32_t row = 0;
    for (std::int32_t cost : costs_[kind]) {
        ++row;
        if (cost <= progress && !holds(claimed, row)) ++count;
    }
    // For kind 18 this is the only store, as sendAllHasCangetNum keeps and sums kinds 1 to 17.
    canGetid[kind] = count;
    sendAllHasCangetNum(kind, count);
}

// Days are counted from 0 here, unlike the reward rows: totalDays 3 with day 0 claimed leaves days
// 1 and 2, so the count is 2.
void ActivityProxy::countLogin() {
    const Value& gifted = player().newSevenGifted;
    std::int32_t count = 0;
    // Every day reached counts, also past the seventh: the kinds stop at day 7, the logins do not.
    for (std::int32_t d = 0; d < player().totalDays; ++d)
        if (!holds(gifted, d)) ++count;
    sendAllHasCangetNum(2, count);
}

// Counts only once the server has answered, because sumCost is written just before the callback
// runs; a failed request leaves the old count. With sumCost 100, costs 50, 80 and 200, two days
// reached and nothing claimed, the count is 2. A missing record for kind 4 gives 0.
void ActivityProxy::countRecharge() {
    getSevenDayLeijiNum([this](const Value&) {
        const auto record = getSeveDayActivityData("4");
        const Value& claimed = player().leijiArr;
        std::int32_t count = 0;
        for (std::int32_t d = 1; record && d <= daysPlanned(); ++d) {
            if (static_cast<std::size_t>(d) > record->rewards.size()) break;
            if (ConfigText::toInt(record->rewards[d - 1].cost) <= sumCost && !holds(claimed, d)) ++count;
        }
        sendAllHasCangetNum(4, count);
    });
}

// Refreshes the pet tallies named by typa, or all four for "all", and then their counts. It does
// nothing while the carnival is closed, so the tallies keep their earlier numbers.
void ActivityProxy::initSevenDatsHasOkID6(const std::string& typa) {
    if (!seveDayIsOpen) return;
    const bool all = typa == "all";
    struct Scope {
        std::int32_t kind;
        PetTally* tally;
        bool on;
    };
    // The order is fixed: the index of a scope less one is the census table it reads, so level,
    // class and star must stay at 1, 2 and 3.
    Scope scopes[] = {{6, &getPetStatus, all || typa == "yuansu"},
                      {8, &getPetLeveStatus, all || typa == "leve"},
                      {9, &getPetJieStatus, all || typa == "jie"},
                      {10, &getPetXingStatus, all || typa == "xing"}};
    for (auto& s : scopes) {
        if (!s.on) continue;
        // The rows of the same configuration are kept and only counted again.
        if (s.tally->builtFrom == configLoads_) {
            for (auto& r : s.tally->rows)
                r.count = 0;
            continue;
        }
        s.tally->rows.clear();
        s.tally->builtFrom = configLoads_;
        const auto& record = byKind_[s.kind];
        // A kind without a configuration row keeps an empty tally, which later counts as 0.
        if (!record) continue;
        std::int32_t row = 0;
        for (const auto& r : record->rewards) {
            PetTallyRow t;
            t.cost = r.cost;
            // A cost such as "3,20" asks for 3 pets with a value of at least 20. For kind 6 the
            // part after the comma is matched as an element name, and threshold is not read.
            const auto comma = r.cost.find(',');
            t.n = r.cost.substr(0, comma);
            t.x = comma == std::string::npos ? std::string() : r.cost.substr(comma + 1);
            t.need = ConfigText::toInt(t.n);
            t.threshold = ConfigText::toInt(t.x);
            t.row = ++row;
            s.tally->rows.push_back(std::move(t));
        }
    }
    // One pass over the pets fills how many have each element and each level, class and star;
    // each row then reads its count, so the cost grows with the pets plus the rows, not their product.
    // One census for the run, cleared as far as it was filled (the game runs on one thread).
    static PetCensus census;
    census.clear();
    // Without a map the census stays empty and the row counts become 0; null pets are skipped.
    if (const auto& map = UserProxy::getInstance().map)
        for (const auto& pet : map->petArr())
            if (pet) census.add(*pet);
    census.finish();
    for (std::size_t i = 0; i < 4; ++i) {
        if (!scopes[i].on) continue;
        for (auto& r : scopes[i].tally->rows)
            r.count = i == 0 ? census.withElement(r.x) : census.atLeast(i - 1, r.threshold);
    }
    // Every row has its number before the first count can send a notification, so a listener that
    // reads the tallies does not find them half filled.
    for (std::size_t i : {1u, 2u, 3u})
        if (scopes[i].on) countPets(scopes[i].kind, *scopes[i].tally);
    if (scopes[0].on) countPets(6, getPetStatus);
}

// Works on the stored tally alone, without looking at the pets: a row that needs 3 and has 4
// counts unless its number is claimed.
void ActivityProxy::countPets(std::int32_t kind, const PetTally& tally) {
    if (!seveDayIsOpen || !isKindOpen(kind)) return;
    const Value& claimed = claimedList(kind);
    std::int32_t count = 0;
    for (const auto& r : tally.rows)
        if (r.count >= r.need && !holds(claimed, r.row)) ++count;
    sendAllHasCangetNum(kind, count);
}

// ---- server calls

void ActivityProxy::getCDKActiveGift(const std::string& cdk, Callback cb, Callback onFail) {
    call(rpc::Mod_Active::active_drawGiftWithCode, Value::array({Value(cdk)}), std::move(cb),
         std::move(onFail));
}

void ActivityProxy::getRechargeGiftMain(Callback cb, Callback onFail) {
    call(rpc::Mod_Active::active_rechargeGiftMain, Value::array(), std::move(cb), std::move(onFail));
}

void ActivityProxy::getRechargeGiftReward(std::int32_t order, Callback cb, Callback onFail) {
    call(rpc::Mod_Active::active_rechargeGiftReward, Value::array({Value(order)}), std::move(cb),
         std::move(onFail));
}

void ActivityProxy::getDailyRechargeGiftMain(Callback cb, Callback onFail) {
    call(rpc::Mod_Active::active_dailyRechargeGiftMain, Value::array(), std::move(cb), std::move(onFail));
}

void ActivityProxy::getDailyRechargeGiftReward(std::int32_t order, Callback cb, Callback onFail) {
    call(rpc::Mod_Active::active_dailyRechargeGiftReward, Value::array({Value(order)}), std::move(cb),
         std::move(onFail));
}

void ActivityProxy::getDuihuanFYSReward(const std::string& itemid, Callback cb, Callback onFail) {
    call(rpc::Mod_Active::active_DuihuanFYSReward, Value::array({Value(itemid)}), std::move(cb),
         std::move(onFail));
}

void ActivityProxy::getlottery3(const std::string& lotterytype, std::int32_t lotteryCount, Callback cb,
                                Callback onFail) {
    call(rpc::Mod_Active::active_getlottery3, Value::array({Value(lotterytype), Value(lotteryCount)}),
         std::move(cb), std::move(onFail));
}

void ActivityProxy::getlottert5(const std::string& lotteryType, const std::string& subType, bool isUseTool,
                                Callback cb, Callback onFail) {
    call(rpc::Mod_Active::active_getlottery5,
         Value::array({Value(lotteryType), Value(subType), Value(isUseTool)}), std::move(cb),
         std::move(onFail));
}

void ActivityProxy::getlottery4(std::int32_t lotterytype, bool isUseTicket, Callback cb, Callback onFail) {
    call(rpc::Mod_Active::active_getlottery4, Value::array({Value(lotterytype), Value(isUseTicket)}),
         std::move(cb), std::move(onFail));
}

void ActivityProxy::getDandanInfo(Callback cb, Callback onFail) {
    call(rpc::Mod_Active::active_Dandan_mainjiemian, Value::array(), std::move(cb), std::move(onFail));
}

void ActivityProxy::buyDandanTicket(std::int32_t ticketType, std::int32_t num, Callback cb, Callback onFail) {
    // The server is sent one of two fixed ids in place of the type; any type other than 1 gives
    // 45405.
    const std::int32_t ticket = ticketType == 1 ? 45404 : 45405;
    call(rpc::Mod_Active::active_Dandan_buyTicket, Value::array({Value(ticket), Value(num)}), std::move(cb),
         std::move(onFail));
}

void ActivityProxy::getDuanwuLotteryItems(const std::string& lotterytype, bool isUseTicket, Callback cb,
                                          Callback onFail) {
    call(rpc::Mod_Active::active_lottery_makeupCards, Value::array({Value(lotterytype), Value(isUseTicket)}),
         std::move(cb), std::move(onFail));
}

void ActivityProxy::getDuanwuLotteryTurnOverCard(const std::string& token, Callback cb, Callback onFail) {
    call(rpc::Mod_Active::active_Lottery_turnOverCard, Value::array({Value(token)}), std::move(cb),
         std::move(onFail));
}

void ActivityProxy::getEveryDaySignInReward(std::int32_t day, Callback cb, Callback onFail) {
    call(rpc::Mod_Active::active_everydaySignIn, Value::array({Value(day)}), std::move(cb),
         std::move(onFail));
}

void ActivityProxy::getEveryDayRetroActiveReward(std::int32_t day, Callback cb, Callback onFail) {
    call(rpc::Mod_Active::active_everydayRetroActive, Value::array({Value(day)}), std::move(cb),
         std::move(onFail));
}

void ActivityProxy::getSevenDayLoginReward(std::int32_t day, Callback cb, Callback onFail) {
    call(rpc::Mod_Active::active_SevendayLonginActive, Value::array({Value(day)}), std::move(cb),
         std::move(onFail));
}

// Calls made while a request is pending join its waiters and share the one reply. The list is
// tested before this caller is added, so only the first one sends.
void ActivityProxy::getSevenDayLeijiNum(Callback cb, Callback onFail) {
    const bool send = leijiWaiters_.empty();
    leijiWaiters_.emplace_back(std::move(cb), std::move(onFail));
    if (!send) return;
    const std::uint32_t generation = generation_;
    auto finish = [this, generation](bool ok, const Value& v) {
        if (generation != generation_) return;
        // The list is emptied before any callback runs, so a callback that asks again starts a new
        // request and does not alter the list being walked. The clear is needed because a
        // moved-from container is not guaranteed to be empty.
        auto waiters = std::move(leijiWaiters_);
        leijiWaiters_.clear();
        // Written before the callbacks, since countRecharge reads it in its own. A reply without
        // the key sets 0, while a failure keeps the last sum.
        if (ok) sumCost = v.isObject() && v.has("sumCost") ? ConfigText::toInt(v["sumCost"]) : 0;
        for (auto& [done, failed] : waiters) {
            if (ok && done) done(v);
            if (!ok && failed) failed(v);
        }
    };
    // Both failure handlers must reach finish too: if one did not, the waiters would stay queued
    // and no later call would send again.
    ServiceProxy::instance().runCall(
        rpc::Mod_Active::active_SevendayLeijiJine, Value::array(),
        [finish](const Value& r) { finish(true, r); }, [finish](const Value& r) { finish(false, r); },
        [finish](const Value& r) { finish(false, r); });
}

void ActivityProxy::getSevenDayLeijiReward(std::int32_t day, Callback cb, Callback onFail) {
    call(rpc::Mod_Active::active_SevendayLeijiActive, Value::array({Value(day)}), std::move(cb),
         std::move(onFail));
}

void ActivityProxy::getSevenDayBanjiaReward(std::int32_t day, Callback cb, Callback onFail) {
    call(rpc::Mod_Active::active_SevendayRetroActive, Value::array({Value(day)}), std::move(cb),
         std::move(onFail));
}

// Only sends the claim; the claimed list and the counts are not touched here, so the kind has to
// be counted again once the claim is recorded.
void ActivityProxy::getSevenDayOtherReward(std::int32_t id, std::int32_t index, Callback cb,
                                           Callback onFail) {
    call(rpc::Mod_Active::active_SevendayOtherget, Value::array({Value(id), Value(index)}), std::move(cb),
         std::move(onFail));
}

void ActivityProxy::getNewPlayersContinueLoginBouns(std::int32_t day, Callback cb, Callback onFail) {
    call(rpc::Mod_Active::active_NewPlayersContinueLoginBouns, Value::array({Value(day)}), std::move(cb),
         std::move(onFail));
}

void ActivityProxy::sendLeavingReturnCode(const std::string& password, Callback cb, Callback onFail) {
    call(rpc::Mod_Active::active_LeavingReturnCode, Value::array({Value(password)}), std::move(cb),
         std::move(onFail));
}

void ActivityProxy::getReturnReward(const std::string& oid, const std::string& code, Callback cb,
                                    Callback onFail) {
    call(rpc::Mod_Active::active_returnReward_get, Value::array({Value(oid), Value(code)}), std::move(cb),
         std::move(onFail));
}

// Passes the ticket id through as given, where buyDandanTicket chooses between two fixed ones.
void ActivityProxy::buyTicketNew(const std::string& ticketId, std::int32_t num, Callback cb,
                                 Callback onFail) {
    call(rpc::Mod_Active::active_BuyTikets, Value::array({Value(ticketId), Value(num)}), std::move(cb),
         std::move(onFail));
}

}  // namespace me::model::proxy
