/*
 * Decides which pets a building accepts, which two of them match, and which kinds their breeding
 * can yield. eligibleParents filters the pets and checkCanPair judges two of them; getPairPetInfo
 * looks up ids under the keys from pairingKeys, and shownCandidates narrows and sorts such ids for
 * display. The overloads without a lookup argument pass in the BuildProxy catalogue, so the rules
 * themselves work on any source. No state is kept between calls.
 */
#include "me/view/panel/map/BreedRules.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>

#include "me/model/proxy/BuildProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/PetVo.h"

namespace me::view::panel::map {

using me::model::vo::ConfigText;
using me::model::vo::PetVo;

namespace {
// The order is itself a rule: a building's letter admits itself and everything to its right, so
// moving a letter changes which pets buildings accept.
constexpr std::array<const char*, 10> kOrder = {"c", "r", "i", "l", "d", "e", "f", "w", "p", "m"};

std::int32_t categoryOf(const PetVo& p) {
    return ConfigText::toInt(p.category);
}

// ceil((c1 + c2) / 2) on whole numbers, also for negative sums.
std::int32_t midCategory(const PetVo& a, const PetVo& b) {
    // The sum is widened so two large categories cannot overflow. Division truncates towards zero,
    // which already rounds a negative sum up: -3 gives -1, while 3 gives 2.
    const std::int64_t sum = std::int64_t{categoryOf(a)} + categoryOf(b);
    return static_cast<std::int32_t>(sum >= 0 ? (sum + 1) / 2 : sum / 2);
}

bool works(const PetVo& p) {
    return p.work_id != 0;
}
}  // namespace

// "l" gives l, d, e, f, w, p and m; "*" starts at c and so gives the whole order. "h" stands
// outside the order and admits only itself. An unknown letter gives an empty list, with which
// eligibleParents accepts no pet.
std::vector<std::string> BreedRules::getAtttibute(const std::string& letter) {
    if (letter == "h") return {"h"};
    const std::string from = letter == "*" ? "c" : letter;
    auto it = std::find_if(kOrder.begin(), kOrder.end(), [&](const char* l) { return from == l; });
    return it == kOrder.end() ? std::vector<std::string>{} : std::vector<std::string>(it, kOrder.end());
}

std::vector<BreedRules::Pet> BreedRules::eligibleParents(const std::vector<Pet>& pets,
                                                         const std::string& buildingLetter,
                                                         std::int32_t maxCategory) {
    const auto admitted = getAtttibute(buildingLetter);
    const auto isAdmitted = [&](const std::string& l) {
        return std::find(admitted.begin(), admitted.end(), l) != admitted.end();
    };
    std::vector<Pet> out;
    for (const auto& p : pets) {
        if (!p || p->petLvl() < PetVo::LVL_SECOND_CLS) continue;
        const auto elements = ConfigText::split(p->attributes);
        // The empty case must be refused here, because all_of below is true for an empty list.
        if (elements.empty() || elements.size() > 2) continue;
        // One foreign element is enough to refuse a pet: a building of letter e takes "e,f" but
        // not "d,e".
        if (!std::all_of(elements.begin(), elements.end(), isAdmitted)) continue;
        if (categoryOf(*p) > maxCategory) continue;
        out.push_back(p);
    }
    // Higher levels come first and equal levels keep their incoming order. Null pets were dropped
    // above, so the comparison can dereference.
    std::stable_sort(out.begin(), out.end(),
                     [](const Pet& a, const Pet& b) { return a->petLvl() > b->petLvl(); });
    return out;
}

// The size of the combined element set decides. Two single pets must differ: e with f pairs, e
// with e does not. A single pet may share its element with a double one, as e with "e,f". Two
// double pets need a third element between them: "e,f" with "e,w" pairs, "e,f" with "e,f" does
// not. Any other number of elements is refused.
bool BreedRules::checkCanPair(const PetVo& a, const PetVo& b) {
    if (works(a) || works(b)) return false;
    const auto ea = ConfigText::split(a.attributes);
    const auto eb = ConfigText::split(b.attributes);
    std::set<std::string> all(ea.begin(), ea.end());
    all.insert(eb.begin(), eb.end());
    const std::size_t u = all.size();
    const std::size_t na = ea.size(), nb = eb.size();
    if (na == 1 && nb == 1) return u == 2;
    if ((na == 1 && nb == 2) || (na == 2 && nb == 1)) return u >= 2;
    if (na == 2 && nb == 2) return u > 2;
    return false;
}

// Drops repeats and keeps the first appearance of each entry, in order.
std::vector<std::string> BreedRules::formatX(const std::vector<std::string>& items) {
    std::vector<std::string> out;
    for (const auto& s : items)
        if (std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
    return out;
}

std::vector<std::string> BreedRules::pairingKeys(const PetVo& p1, const PetVo& p2) {
    auto letters = formatX(ConfigText::split(p1.attributes + "," + p2.attributes));
    // A parent without attributes leaves a bare comma in the joined text; an empty letter from it
    // must not become a key.
    letters.erase(std::remove(letters.begin(), letters.end(), std::string()), letters.end());
    // Sorting makes the keys independent of which parent is given first.
    std::sort(letters.begin(), letters.end());
    std::vector<std::string> keys;
    // Each two-letter combination is made in both orders, so a lookup by text can match either: e
    // and f give "e", "e,f", "f,e" and "f". With n letters there are n * n keys.
    for (std::size_t i = 0; i < letters.size(); ++i)
        for (std::size_t j = 0; j < letters.size(); ++j)
            keys.push_back(i == j ? letters[i] : letters[i] + "," + letters[j]);
    return keys;
}

std::vector<std::string> BreedRules::getPairPetInfo(const PetVo& p1, const PetVo& p2,
                                                    const ByElement& byElement) {
    std::vector<std::string> ids;
    // Calling an empty std::function would throw, so a missing lookup gives no ids, as a working
    // parent does.
    if (works(p1) || works(p2) || !byElement) return ids;
    const std::int32_t m = midCategory(p1, p2);
    for (const auto& key : pairingKeys(p1, p2))
        for (const auto& c : byElement(key)) {
            if (!c) continue;
            const std::int32_t cat = categoryOf(*c);
            // The band is one category either way: parents of 2 and 3 have the middle 3, so 2 to 4
            // pass. An id is added once for each key whose lookup returns it.
            if (cat >= m - 1 && cat <= m + 1 && c->joinBreed == 1) ids.push_back(c->id);
        }
    return ids;
}

std::vector<std::string> BreedRules::getPairPetInfo(const PetVo& p1, const PetVo& p2) {
    const auto& catalog = me::model::proxy::BuildProxy::getInstance();
    // The captured reference is used only while the inner call runs. Ids the catalogue has no pet
    // for are skipped.
    return getPairPetInfo(p1, p2, [&catalog](const std::string& key) {
        std::vector<Pet> pets;
        for (const auto& id : catalog.getDragonIdByElement(key))
            if (auto p = catalog.getDragonById(id)) pets.push_back(p);
        return pets;
    });
}

// Only the upper end of the band is tested, so a candidate of a much lower category passes.
bool BreedRules::checkBreedRegulation(const PetVo& p1, const PetVo& p2, const PetVo& candidate) {
    return categoryOf(candidate) <= midCategory(p1, p2) + 1;
}

std::vector<BreedRules::Pet> BreedRules::shownCandidates(const PetVo& p1, const PetVo& p2,
                                                         const std::vector<std::string>& ids,
                                                         const ById& byId) {
    std::vector<Pet> out;
    if (!byId) return out;
    for (const auto& id : ids) {
        auto c = byId(id);
        // canBirth is separate from the joinBreed test in getPairPetInfo, so an id found there may
        // still be left out here.
        if (c && c->canBirth == 1 && checkBreedRegulation(p1, p2, *c)) out.push_back(c);
    }
    // The highest category comes first; equal ones keep the order of the ids.
    std::stable_sort(out.begin(), out.end(),
                     [](const Pet& a, const Pet& b) { return categoryOf(*a) > categoryOf(*b); });
    return out;
}

std::vector<BreedRules::Pet> BreedRules::shownCandidates(const PetVo& p1, const PetVo& p2,
                                                         const std::vector<std::string>& ids) {
    const auto& catalog = me::model::proxy::BuildProxy::getInstance();
    return shownCandidates(p1, p2, ids,
                           [&catalog](const std::string& id) { return catalog.getDragonById(id); });
}

std::string BreedRules::petListString(const std::vector<std::string>& ids) {
    std::string out;
    for (const auto& id : ids) {
        if (!out.empty()) out += "_";
        out += id;
    }
    return out;
}

// The slower parent sets the time, and a negative one counts as 0. Hours are not wrapped into
// days: 90061 seconds read "25:01:01".
std::string BreedRules::breedingTime(const PetVo* p1, const PetVo* p2) {
    if (!p1 || !p2) return "00:00:00";
    const std::int64_t secs = std::max<std::int64_t>(
        0, std::max(ConfigText::toInt(p1->hatching_time), ConfigText::toInt(p2->hatching_time)));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(secs / 3600),
                  static_cast<long long>(secs / 60 % 60), static_cast<long long>(secs % 60));
    return buf;
}

// Exceeding one parent is enough: with parents of 2 and 4, a candidate of 3 is marked.
bool BreedRules::marksLevelUp(const PetVo& p1, const PetVo& p2, const PetVo& candidate) {
    const std::int32_t c = categoryOf(candidate);
    return c > categoryOf(p1) || c > categoryOf(p2);
}

}  // namespace me::view::panel::map
