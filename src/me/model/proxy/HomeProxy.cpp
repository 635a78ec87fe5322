#include "me/model/proxy/HomeProxy.h"

#include <algorithm>
#include <iterator>

#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/ItemBuild.h"

namespace me::model::proxy {

using platform::data::Value;

HomeProxy& HomeProxy::getInstance() {
    static HomeProxy p;
    return p;
}

void HomeProxy::initHomeLevel(const Value& table) {
    homeLevelArr_.load(table);
}

void HomeProxy::initHomePetPhases(const Value& table) {
    homePetPhasesArr_.load(table);
}

void HomeProxy::initHomePetStar(const Value& table) {
    homePetStarArr_.load(table);
}

void HomeProxy::initHomePetCategory(const Value& table) {
    homePetCategoryArr_.load(table);
}

namespace {
// The scored kinds and the id of each one's first level.
constexpr std::pair<const char*, const char*> kFirstLevels[] = {
    {"306", "130600"}, {"304", "130400"}, {"316", "130410"}, {"313", "130800"},
    {"314", "130900"}, {"317", "131300"}, {"318", "131400"},
};
}  // namespace

bool HomeProxy::scoredKind(const std::string& subcategoryId) {
    return std::any_of(std::begin(kFirstLevels), std::end(kFirstLevels),
                       [&](const auto& k) { return subcategoryId == k.first; });
}

std::int32_t HomeProxy::homePointShareOf(const vo::map::ItemBuild& record,
                                         const vo::map::ItemBuild* previous) {
    const auto kind = std::find_if(std::begin(kFirstLevels), std::end(kFirstLevels),
                                   [&](const auto& k) { return record.subcategoryId == k.first; });
    if (kind == std::end(kFirstLevels)) return 0;
    std::int32_t below = 0;
    if (previous) {
        below = previous->scores;
    } else if (record.id != kind->second) {
        const auto lower = BuildProxy::getInstance().getItemBuildById(
            std::to_string(static_cast<long long>(vo::ConfigText::toInt(record.id)) - 1));
        if (lower) below = lower->scores;
    }
    return record.scores - below;
}

std::int32_t HomeProxy::ChangeHomePointByBuild(const vo::map::ItemBuild& record,
                                               const vo::map::ItemBuild* previous) {
    const std::int32_t change = homePointShareOf(record, previous);
    addHomePoint(change);
    return change;
}

void HomeProxy::addHomePoint(std::int32_t change) {
    if (const auto& user = UserProxy::getInstance().user()) user->CurrentHomeGrade += change;
}

}  // namespace me::model::proxy
