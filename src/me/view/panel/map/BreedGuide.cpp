/*
 * Searches a list of parents for ways to breed a wanted pet and words the steps found. directPairs
 * tests the parents against the wanted pet itself; ladder walks down the categories and carries a
 * changing list of needed elements from one row to the next. Its rows then go to the text methods
 * and to wantsActivities. No state is kept between calls, and the order of the parents decides
 * which pair is found first.
 */
#include "me/view/panel/map/BreedGuide.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "me/model/proxy/ZumbraProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/PetVo.h"
#include "me/view/panel/map/BreedRules.h"

namespace me::view::panel::map {

using me::model::vo::PetVo;

namespace {
int categoryOf(const PetVo& p) {
    return me::model::vo::ConfigText::toInt(p.category);
}

// The elements of both pets are pooled: "e,f" is met by e in one and f in the other, or by both in
// one pet. An empty wanted list is met by any two pets.
bool holdsAll(const PetVo& a, const PetVo& b, const std::vector<std::string>& wanted) {
    const auto ea = BreedGuide::elementsOf(a);
    const auto eb = BreedGuide::elementsOf(b);
    return std::all_of(wanted.begin(), wanted.end(), [&](const std::string& e) {
        return std::find(ea.begin(), ea.end(), e) != ea.end() ||
               std::find(eb.begin(), eb.end(), e) != eb.end();
    });
}

bool contains(const std::vector<std::string>& list, const std::string& e) {
    return std::find(list.begin(), list.end(), e) != list.end();
}
}  // namespace

// The sequence matters to ladder, which takes the first letter not already needed. The static list
// keeps the returned reference valid.
const std::vector<std::string>& BreedGuide::elementOrder() {
    static const std::vector<std::string> order{"e", "f", "w", "p", "m", "d", "l"};
    return order;
}

std::vector<std::string> BreedGuide::elementsOf(const PetVo& pet) {
    return me::model::vo::ConfigText::split(pet.attributes);
}

// wantsActivities searches the finished text for some of these characters, so a change to them
// must be made there too.
std::string BreedGuide::elementChar(const std::string& letter) {
    static const std::map<std::string, std::string> chars{
        {"e", "土 "}, {"p", "木 "}, {"w", "水 "}, {"f", "火 "}, {"m", "金 "}, {"d", "黑 "},
        {"l", "光 "}, {"c", "星 "}, {"i", "冰 "}, {"r", "雷 "}, {"h", "花 "}};
    const auto it = chars.find(letter);
    return it == chars.end() ? std::string() : it->second;
}

std::string BreedGuide::elementText(const std::vector<std::string>& elements) {
    std::string out;
    for (const auto& e : elements)
        out += elementChar(e);
    return out;
}

std::vector<BreedGuide::Pair> BreedGuide::directPairs(const std::vector<Pet>& parents, const PetVo& wanted) {
    std::vector<Pair> out;
    const auto want = elementsOf(wanted);
    const int c = categoryOf(wanted);
    for (const auto& p1 : parents) {
        if (!p1 || p1->work_id != 0) continue;
        for (const auto& p2 : parents) {
            // Comparing ids excludes the pet itself and any second pet with the same id. Each
            // remaining pair is met twice, once in either order.
            if (!p2 || p2->work_id != 0 || p1->id == p2->id) continue;
            if (!holdsAll(*p1, *p2, want)) continue;
            // Dividing by 2.0 keeps the half for ceil: categories 2 and 3 give 3, so a wanted
            // category from 2 to 4 passes.
            const int m = static_cast<int>(std::ceil((categoryOf(*p1) + categoryOf(*p2)) / 2.0));
            if (c >= m - 1 && c <= m + 1) out.emplace_back(p1, p2);
        }
    }
    return out;
}

// A wanted pet of category 1 or lower gives no rows, since the walk starts one below it.
std::vector<BreedGuide::Row> BreedGuide::ladder(const std::vector<Pet>& parents, const PetVo& wanted) {
    std::vector<Row> rows;
    auto need = elementsOf(wanted);
    for (int i = categoryOf(wanted) - 1; i >= 1; --i) {
        Row row;
        row.category = i;
        std::vector<Pet> ofCategory;
        for (const auto& p : parents)
            if (p && categoryOf(*p) == i) ofCategory.push_back(p);
        for (const auto& p1 : ofCategory) {
            // The inner loop also meets p1 itself; checkCanPair refuses that, because a pet adds
            // no new element to its own.
            for (const auto& p2 : ofCategory) {
                // The pairing test leaves out working pets and pets of one element set.
                if (holdsAll(*p1, *p2, need) && BreedRules::checkCanPair(*p1, *p2)) {
                    row.pair = {p1, p2};
                    break;
                }
            }
            // The inner break leaves only one loop; this one keeps a later p1 from replacing the
            // pair.
            if (row.pair.first) break;
        }
        // The pair holds every needed element, so all marks are 1 and the ladder ends here.
        if (row.pair.first) {
            row.num = 2;
            for (const auto& e : need)
                row.eArr.push_back({e, 1});
            rows.push_back(row);
            break;
        }
        std::vector<std::string> carried;
        for (const auto& p : ofCategory)
            for (const auto& e : elementsOf(*p))
                if (!contains(carried, e)) carried.push_back(e);
        bool any = false;
        for (const auto& e : need) {
            const int mark = contains(carried, e) ? 1 : 0;
            any = any || mark == 1;
            row.eArr.push_back({e, mark});
        }
        row.num = any ? 1 : 0;
        rows.push_back(row);
        // When nothing needed is carried here, the next lower category is searched for the same
        // elements.
        if (row.num != 1) continue;
        const bool bothCarried = need.size() == 2 && row.eArr[0].mark == 1 && row.eArr[1].mark == 1;
        // Both elements exist here but no pair was found, so a different element becomes the only
        // need: after e and f it is w.
        if (bothCarried) {
            for (const auto& e : elementOrder())
                if (!contains(need, e)) {
                    need = {e};
                    break;
                }
        } else {
            // The last missing element becomes the only need: e marked 1 and f marked 0 leave f.
            // If nothing is missing, as with a single carried element, the need stays unchanged.
            for (auto it = row.eArr.rbegin(); it != row.eArr.rend(); ++it)
                if (it->mark == 0) {
                    need = {it->element};
                    break;
                }
        }
    }
    return rows;
}

// A category without a name shows only the count, such as "1/2".
std::string BreedGuide::rowCountText(const Row& row) {
    const auto name = me::model::proxy::ZumbraProxy::getPetCategoryName(std::to_string(row.category));
    return name.value_or("") + std::to_string(row.num) + "/2";
}

std::string BreedGuide::rowElementText(const Row& row) {
    std::string out;
    for (std::size_t i = 0; i < row.eArr.size(); ++i) {
        if (i) out += "、";
        out += elementChar(row.eArr[i].element) + std::to_string(row.eArr[i].mark) + "/1";
    }
    return out;
}

// The signs looked for are those elementChar gives for i, r and c. The marks play no part, so a
// carried element counts as well.
bool BreedGuide::wantsActivities(const Row& row) {
    const auto text = rowElementText(row);
    for (const char* rare : {"冰", "雷", "星"})
        if (text.find(rare) != std::string::npos) return true;
    return false;
}

}  // namespace me::view::panel::map
