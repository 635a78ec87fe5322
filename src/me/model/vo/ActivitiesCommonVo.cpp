/*
 * Reads contest periods from their table and splits the settlement window that each carries as
 * text. periodsOf() reads the rows, keeps those of one type and orders them by start. The two
 * window getters parse balaneceTs again at each call, so the text stays the only stored form.
 */
#include "me/model/vo/ActivitiesCommonVo.h"

#include <algorithm>

#include "me/model/proxy/ConfigList.h"

namespace me::model::vo {

using platform::data::Value;

namespace {
// The part of the window before (0) or after (1) the first "_", up to any second one.
double windowPart(const std::string& text, int part) {
    const auto cut = text.find('_');
    // With no "_" in the text, cut is npos and substr() takes all of it, so a lone "100" gives 100
    // as the start.
    if (part == 0) return Value(text.substr(0, cut)).toNumber();
    if (cut == std::string::npos) return Value("").toNumber();
    const auto rest = text.substr(cut + 1);
    // For "100_200_300" the rest is "200_300", and this second cut leaves 200.
    return Value(rest.substr(0, rest.find('_'))).toNumber();
}
}  // namespace

double ActivitiesCommonVo::balaneceTsStart() const {
    return windowPart(balaneceTs, 0);
}

double ActivitiesCommonVo::balaneceTsEnd() const {
    return windowPart(balaneceTs, 1);
}

const platform::data::RecordFields<ActivitiesCommonVo>& ActivitiesCommonVo::fields() {
    static const auto t = platform::data::RecordFields<ActivitiesCommonVo>()
                              .add("id", &ActivitiesCommonVo::id)
                              .add("name", &ActivitiesCommonVo::name)
                              .add("type", &ActivitiesCommonVo::type)
                              .add("startTs", &ActivitiesCommonVo::startTs)
                              .add("endTs", &ActivitiesCommonVo::endTs)
                              .add("balaneceTs", &ActivitiesCommonVo::balaneceTs)
                              .add("rewardName", &ActivitiesCommonVo::rewardName);
    return t;
}

std::vector<std::shared_ptr<ActivitiesCommonVo>> ActivitiesCommonVo::periodsOf(const Value& table,
                                                                               const std::string& type) {
    auto all = proxy::ConfigList<ActivitiesCommonVo>::recordsOf(table);
    std::vector<std::shared_ptr<ActivitiesCommonVo>> out;
    // The lists hold shared pointers, so filtering and sorting copy no record.
    std::copy_if(all.begin(), all.end(), std::back_inserter(out),
                 [&](const auto& r) { return r->type == type; });
    std::stable_sort(out.begin(), out.end(),
                     [](const auto& a, const auto& b) { return a->startTs < b->startTs; });
    return out;
}

}  // namespace me::model::vo
