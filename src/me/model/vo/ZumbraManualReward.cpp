/*
 * Works out pet-book claims by comparing two lists per species: the recorded stages in zumbraDic
 * and the claimed ones in rewarded. Only their lengths are compared, so the claimed count doubles
 * as the position of the first open stage and stages must be claimed in recorded order.
 * getCouldRewardNUM yields the open stages; passing them to addRewarded closes them.
 */
#include "me/model/vo/ZumbraManualReward.h"

#include "me/model/vo/ConfigText.h"
#include "me/model/vo/ZumbraBook.h"
#include "me/model/vo/ZumbraManualModel.h"
#include "platform/data/Saturating.h"

namespace me::model::vo {

using platform::data::Saturating;
using platform::data::Value;

namespace {
Value listOf(const std::string& text) {
    // The older configuration writes the list without its brackets.
    const bool bare = !text.empty() && text.front() != '[';
    // "5,5,5" becomes "[5,5,5]"; an empty text gets no brackets and is handed on as it is.
    return ConfigText::list(bare ? "[" + text + "]" : text, "ZumbraBook");
}

// An absent species, or one whose entry is no list, counts as 0, so a book without claims needs no
// special case.
std::size_t lengthOf(const Value& dic, const std::string& key) {
    if (!dic.isObject() || !dic.has(key)) return 0;
    const Value& v = dic[key];
    return v.isArray() ? v.size() : 0;
}
}  // namespace

Value ZumbraManualReward::Exp(const ZumbraBook& entry) {
    return listOf(entry.exp);
}

Value ZumbraManualReward::Rewardcash(const ZumbraBook& entry) {
    return listOf(entry.rewardcash);
}

std::optional<ZumbraManualReward::CouldReward> ZumbraManualReward::getCouldRewardNUM(
    const ZumbraManualModel& book, const ZumbraBook& entry) {
    if (!book.zumbraDic.isObject() || !book.zumbraDic.has(entry.id)) return std::nullopt;
    const std::size_t claimed = lengthOf(book.rewarded, entry.id);
    const std::size_t recorded = lengthOf(book.zumbraDic, entry.id);
    if (claimed >= recorded) return std::nullopt;
    const Value cash = Rewardcash(entry);
    const Value& stages = book.zumbraDic[entry.id];
    CouldReward out;
    // With three stages recorded, one claimed and cash [5,6,7], positions 1 and 2 are taken:
    // rewardNum becomes 13 and rewardArr holds the last two stages.
    for (std::size_t k = claimed; k < recorded; ++k) {
        if (k < cash.size()) out.rewardNum = Saturating::add(out.rewardNum, ConfigText::toInt(cash[k]));
        out.rewardArr.push_back(static_cast<std::int32_t>(stages[k].toInt()));
    }
    return out;
}

std::int32_t ZumbraManualReward::getPetCollectNUM(const ZumbraManualModel& book) {
    if (!book.zumbraDic.isObject()) return 0;
    std::size_t n = 0;
    for (const auto& [key, stages] : book.zumbraDic.asObject().members())
        if (stages.isArray()) n += stages.size();
    return static_cast<std::int32_t>(n);
}

bool ZumbraManualReward::hasUnclaimedStages(const ZumbraManualModel& book, const char* skipPrefix) {
    if (!book.zumbraDic.isObject()) return false;
    for (const auto& [key, stages] : book.zumbraDic.asObject().members()) {
        const std::string id(key);
        // rfind from position 0 can match only at the start: prefix "4" skips "401" but not "140".
        if (id.empty() || (skipPrefix && id.rfind(skipPrefix, 0) == 0)) continue;
        if (lengthOf(book.rewarded, id) < lengthOf(book.zumbraDic, id)) return true;
    }
    return false;
}

void ZumbraManualReward::addRewarded(ZumbraManualModel& book, const std::string& speciesId,
                                     const std::vector<std::int32_t>& stages) {
    if (!book.rewarded.isObject()) book.rewarded = Value::object();
    if (!book.rewarded.has(speciesId) || !book.rewarded[speciesId].isArray())
        book.rewarded[speciesId] = Value::array();
    for (std::int32_t s : stages)
        book.rewarded[speciesId].asArray().push_back(Value(s));
}

}  // namespace me::model::vo
