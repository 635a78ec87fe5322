/*
 * Builds the three texts and the total of the building contest's score breakdown. ofIsland gathers
 * the inputs from the scene, the player's map and the player's period state, and compute turns
 * them into text without reading any of those itself, though it still asks BuildProxy for pet
 * records. compute works in a fixed order: lucky pets are scored before the habitats, because the
 * element lines print the pet points noted in that earlier pass. Both passes add into one running
 * total, printed last.
 */
#include "me/view/panel/active/JianzhuBreakdown.h"

#include <cmath>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "me/constant/AttributeTypeConst.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/view/scene/SceneBase.h"
#include "platform/data/Saturating.h"

namespace me::view::panel::active {

using me::constant::AttributeTypeConst;
using me::model::vo::ConfigText;
using platform::data::Saturating;
using platform::data::Value;

namespace {
// Formats a score or percentage for display. Infinity and NaN become 0 before the rounding, so a
// bad config value prints as 0.
std::string number(double v) {
    if (!std::isfinite(v)) v = 0;
    // Shown to the hundredth: 0.15 x 100 reads 15, not its binary neighbour.
    return platform::data::formatNumber(std::round(v * 100) / 100);
}
}  // namespace

// A habitat whose element is missing from this list gets no line and adds nothing to the total,
// since compute walks the codes and not the buildings.
const std::vector<std::string>& JianzhuBreakdown::codes() {
    static const std::vector<std::string> c = {"f", "e", "w", "p", "m", "d", "l", "h", "c", "i", "r"};
    return c;
}

JianzhuBreakdown::Texts JianzhuBreakdown::compute(const me::model::vo::GlobalParams* params,
                                                  const Value& patterns, const Value& luckyPets,
                                                  const std::vector<Building>& buildings,
                                                  const std::vector<Pet>& pets) {
    Texts out;
    out.chains = "本期连锁\n";
    if (patterns.isArray())
        for (std::size_t i = 0; i < patterns.size(); ++i) {
            const Value& p = patterns[i];
            std::string names;
            const std::size_t n = p.isArray() ? p.size() : 0;
            for (std::size_t k = 0; k < n; ++k)
                names += (k ? "-" : "") + AttributeTypeConst::getStrByAttribute(p[k].toString());
            // The bonus depends on the length of the chain alone, not on its elements: a pattern
            // of three codes asks for "3", and an answer of 0.15 prints as +15%. A pattern that is
            // not an array has length 0 and no names.
            const double bonus = params ? params->getLiansuoCount(std::to_string(n)) : 0;
            out.chains += names + "+" + number(bonus * 100) + "%\n";
        }

    // The category points, read once per category.
    struct Points {
        std::string base, perStar;
    };
    std::map<std::string, Points> byCategory;
    // Returns a reference into the map, which stays valid while later categories are added because
    // std::map does not move its nodes. Without params both texts are empty.
    const auto pointsOf = [&](const std::string& category) -> const Points& {
        auto it = byCategory.find(category);
        if (it == byCategory.end())
            it = byCategory
                     .emplace(category, Points{params ? params->getLuckyPet(category) : std::string(),
                                               params ? params->getLuckyPetBonus(category) : std::string()})
                     .first;
        return it->second;
    };
    auto& build = me::model::proxy::BuildProxy::getInstance();
    std::unordered_set<std::string> lucky;
    out.lucky = "本期福兽\n";
    if (luckyPets.isArray())
        for (std::size_t i = 0; i < luckyPets.size(); ++i) {
            const std::string id = luckyPets[i].toString();
            // The id goes into the set before its record is looked up, so a lucky id without a
            // record gets no line here but can still match a pet below.
            lucky.insert(id);
            const auto pet = build.getDragonById(id);
            if (!pet) continue;
            const Points& pts = pointsOf(pet->category);
            out.lucky +=
                pet->name + pts.base + "(+" + pts.perStar + ")" + "每强化星级+" + pts.perStar + ")\n";
        }

    std::int64_t total = 0;
    std::unordered_map<std::string, std::int64_t> noted;
    std::unordered_map<std::string, std::shared_ptr<me::model::vo::PetVo>> records;
    for (const auto& p : pets) {
        auto it = records.find(p.id);
        // The lookup result is kept even when it is null, so an unknown id shared by many pets is
        // asked for once.
        if (it == records.end()) it = records.emplace(p.id, build.getDragonById(p.id)).first;
        const auto& record = it->second;
        // A pet is lucky through the egg id of its record, not through its own catalog id.
        if (!record || !lucky.count(record->consumeEggId)) continue;
        const Points& pts = pointsOf(record->category);
        // Both factors are widened before the multiplication, so the product is reckoned in 64
        // bits. With base "50", "10" per star and 3 stars a pet brings 50 + 10 x 3 = 80.
        const std::int64_t got =
            static_cast<std::int64_t>(ConfigText::toInt(pts.base)) +
            static_cast<std::int64_t>(ConfigText::toInt(pts.perStar)) * static_cast<std::int64_t>(p.currStar);
        total = Saturating::add(total, got);
        noted[p.habitatElem] = got;
    }

    double base = params ? Value(params->BuildingMatch_BaseScore).toNumber() : 0;
    // A base score that is not a number counts as 0, which leaves each element at 0 points and
    // without a line.
    if (!std::isfinite(base)) base = 0;
    out.base = "基础积分\n";
    for (const auto& code : codes()) {
        double points = 0;
        // The cut applies to the running sum and not once at the end: with base 10 and two
        // habitats at bonus 0.25 the sum goes 12.5 to 12, then 24.5 to 24, not 25.
        for (const auto& b : buildings)
            if (b.categoryId == "2" && b.elemType == code)
                points = std::trunc(points + base * (1 + b.liansuoBonus));
        // Skipping the line loses no pet points, because the pet loop has already added them to
        // the total.
        if (points == 0) continue;
        const std::string name = AttributeTypeConst::getStrByAttributeBuild(code);
        const auto it = noted.find(code);
        if (it != noted.end())
            out.base += name + ":" + number(points) + "分 + 福兽" + std::to_string(it->second) + "分\n";
        else
            out.base += name + ":" + number(points) + "分\n";
        total = Saturating::add(total, points);
    }
    out.base += "总积分:" + std::to_string(total);
    out.total = total;
    return out;
}

JianzhuBreakdown::Texts JianzhuBreakdown::ofIsland() {
    std::vector<Building> buildings;
    if (const auto& scene = me::view::scene::SceneBase::getInstance())
        for (const auto& b : scene->buildingArr())
            if (b && b->itemBuild())
                buildings.push_back({b->itemBuild()->categoryId, b->itemBuild()->elemType, b->liansuoBonus});
    auto& users = me::model::proxy::UserProxy::getInstance();
    std::vector<Pet> pets;
    if (users.map) {
        std::unordered_map<std::string, std::string> elemOf;
        // emplace keeps the first item when two share an index.
        for (const auto& h : users.map->itemsArr())
            if (h) elemOf.emplace(h->index, h->elemType);
        for (const auto& p : users.map->petArr()) {
            if (!p) continue;
            const auto it = elemOf.find(p->habitatId);
            // A pet whose habitat is not on the map gets an empty element. If it is lucky its
            // points still count in the total, but no element line shows them.
            pets.push_back({p->id, p->currStar, it == elemOf.end() ? std::string() : it->second});
        }
    }
    const auto& params = me::model::proxy::GameProxy::getInstance().GlobalParam();
    const auto& user = users.user();
    return compute(params.get(), user ? user->buildChainConst : Value(), user ? user->luckyPet : Value(),
                   buildings, pets);
}

}  // namespace me::view::panel::active
