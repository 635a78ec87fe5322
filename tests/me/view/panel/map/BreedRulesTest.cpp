// The breeding rules on small hand-made pets and a catalog of a few species.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "me/model/vo/PetVo.h"
#include "me/view/panel/map/BreedRules.h"

namespace {

using me::model::vo::PetVo;
using me::view::panel::map::BreedRules;
using Pet = std::shared_ptr<PetVo>;
using Strings = std::vector<std::string>;

// The defaults make an idle pet of category 1 and level 4, so a case states only what it varies.
// The feed count is kept in step with the level: level 4 has three levels' worth of feeds behind
// it.
Pet pet(const std::string& id, const std::string& elements, int category = 1, int level = 4, int work = 0) {
    auto p = std::make_shared<PetVo>();
    p->id = id;
    p->index = "i" + id;
    p->attributes = elements;
    p->category = std::to_string(category);
    p->level = level;
    p->feedCount = PetVo::TIMES_FEED * (level - 1);
    p->work_id = work;
    return p;
}

// A catalog entry is a PetVo too. Both flags default to 1, so a case names only the one it
// switches off.
Pet species(const std::string& id, const std::string& elements, int category, int joinBreed = 1,
            int canBirth = 1) {
    auto p = pet(id, elements, category);
    p->joinBreed = joinBreed;
    p->canBirth = canBirth;
    return p;
}

// A catalog by element string and by id, in insertion order.
struct Catalog {
    std::vector<Pet> all;
    // The lambda holds a pointer to this Catalog, which must outlive it. The key has to equal the
    // whole element string: "f,w" does not find a species written "w,f", which is why the pairing
    // keys come in both orders.
    BreedRules::ByElement byElement() const {
        return [this](const std::string& key) {
            std::vector<Pet> out;
            for (const auto& p : all)
                if (p->attributes == key) out.push_back(p);
            return out;
        };
    }
    // An unknown id gives null, and the first entry wins if an id occurs twice.
    BreedRules::ById byId() const {
        return [this](const std::string& id) -> Pet {
            for (const auto& p : all)
                if (p->id == id) return p;
            return nullptr;
        };
    }
};

Strings idsOf(const std::vector<Pet>& pets) {
    Strings out;
    for (const auto& p : pets)
        out.push_back(p->id);
    return out;
}

// The letters form one ladder, c r i l d e f w p m, and a building admits its own letter and those
// after it: "w" takes w, p and m. "*" equals the top letter, "h" stands outside the ladder and
// admits itself alone, and "0" or an empty letter admits nothing.
TEST(BreedRulesTest, AdmittedElementsByBuildingLetter) {
    const struct {
        const char* letter;
        Strings admitted;
    } cases[] = {
        {"*", {"c", "r", "i", "l", "d", "e", "f", "w", "p", "m"}},
        {"c", {"c", "r", "i", "l", "d", "e", "f", "w", "p", "m"}},
        {"d", {"d", "e", "f", "w", "p", "m"}},
        {"w", {"w", "p", "m"}},
        {"m", {"m"}},
        {"h", {"h"}},
        {"0", {}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BreedRules::getAtttibute(c.letter), c.admitted) << c.letter;
}

// Each pet but the accepted ones fails on one point. For "w" with category limit 3, pet 3 has an f
// that isn't admitted, 4 is below level 4, 6 is over the category, 7 has three elements although
// all are admitted, and 8 has none. The limit itself passes, as pet 5 shows, and a null entry is
// skipped.
TEST(BreedRulesTest, EligibleParentsByElementLevelAndCategory) {
    const auto p = pet("1", "p", 2, 4);
    const auto wm = pet("2", "w,m", 2, 9);
    const auto wf = pet("3", "w,f", 2, 9);
    const auto low = pet("4", "w", 2, 3);
    const auto top = pet("5", "w", 3, 5);
    const auto over = pet("6", "w", 4, 5);
    const auto three = pet("7", "w,p,m", 1, 5);
    const auto none = pet("8", "", 1, 5);
    const auto busy = pet("9", "m", 1, 6, 42);
    const auto flower = pet("10", "h", 1, 5);
    const std::vector<Pet> all = {p, wm, wf, low, top, over, three, none, busy, flower, nullptr};

    // Highest level first; the working pet stays for the picker to grey.
    EXPECT_EQ(idsOf(BreedRules::eligibleParents(all, "w", 3)), (Strings{"2", "9", "5", "1"}));
    EXPECT_EQ(idsOf(BreedRules::eligibleParents(all, "h", 8)), (Strings{"10"}));
    EXPECT_TRUE(BreedRules::eligibleParents(all, "0", 8).empty());
}

// Together the parents must have more than one element, and their sets must differ: "f,w" with
// "w,f" is the same set in another order. Work on either side forbids the pair, as does a parent
// without elements or with three.
TEST(BreedRulesTest, PairingRule) {
    const struct {
        const char *a, *b;
        int workA, workB;
        bool pairable;
    } cases[] = {
        {"f", "f", 0, 0, false},     {"f", "w", 0, 0, true},      {"f", "f,w", 0, 0, true},
        {"f,w", "f", 0, 0, true},    {"f,w", "w,f", 0, 0, false}, {"f,w", "f,p", 0, 0, true},
        {"f", "w", 7, 0, false},     {"f", "w", 0, 7, false},     {"f", "", 0, 0, false},
        {"f,w,p", "m", 0, 0, false},
    };
    for (const auto& c : cases) {
        const auto a = pet("1", c.a, 1, 4, c.workA);
        const auto b = pet("2", c.b, 1, 4, c.workB);
        EXPECT_EQ(BreedRules::checkCanPair(*a, *b), c.pairable) << c.a << " + " << c.b;
    }
}

// The distinct elements of both parents are sorted, then each is combined with each, an element
// with itself giving the single key. Three elements make 9 keys, two make 4. The order matters
// because candidates are collected key by key.
TEST(BreedRulesTest, PairingKeysInOrder) {
    const struct {
        const char *a, *b;
        Strings keys;
    } cases[] = {
        {"f", "w,p", {"f", "f,p", "f,w", "p,f", "p", "p,w", "w,f", "w,p", "w"}},
        {"w", "w", {"w"}},
        {"f,w", "w", {"f", "f,w", "w,f", "w"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BreedRules::pairingKeys(*pet("1", c.a), *pet("2", c.b)), c.keys) << c.a << " + " << c.b;
    // formatX drops repeats but does not sort: first occurrences keep their places.
    EXPECT_EQ(BreedRules::formatX({"w", "f", "w", "p", "f"}), (Strings{"w", "f", "p"}));
}

// For parents of categories 3 and 4, m is 4, so categories 3 to 5 may be sent.
TEST(BreedRulesTest, CandidatesSentAndShown) {
    Catalog catalog;
    catalog.all = {
        species("100", "f", 3),        // m − 1 of parents 3 and 4: sent and shown
        species("107", "f", 2),        // below m − 1: neither
        species("101", "f", 6),        // above m + 1: neither
        species("102", "w,f", 5),      // m + 1: sent and shown
        species("103", "f,w", 4, 0),   // joinBreed 0: neither
        species("104", "w", 3, 1, 0),  // canBirth 0: sent, not shown
        species("105", "p", 4),        // key "p" is not tried for "f" and "w"
        species("106", "f,w", 4),
    };
    const auto f = pet("1", "f", 3);
    const auto w = pet("2", "w", 4);
    const auto ids = BreedRules::getPairPetInfo(*f, *w, catalog.byElement());
    // The order follows the keys, not the catalog: "f" gives 100, "f,w" gives 106, "w,f" gives 102
    // and "w" gives 104.
    EXPECT_EQ(ids, (Strings{"100", "106", "102", "104"}));
    EXPECT_EQ(BreedRules::petListString(ids), "100_106_102_104");
    // What is shown is sorted anew, highest category first: 5, 4, 3.
    EXPECT_EQ(idsOf(BreedRules::shownCandidates(*f, *w, ids, catalog.byId())),
              (Strings{"102", "106", "100"}));

    // Categories 1 and 1: m = 1, candidates of 0 to 2.
    catalog.all = {species("200", "f", 0), species("201", "w", 2), species("202", "f", 3)};
    EXPECT_EQ(BreedRules::getPairPetInfo(*pet("1", "f", 1), *pet("2", "w", 1), catalog.byElement()),
              (Strings{"200", "201"}));

    // A working parent gives nothing to send.
    const auto busy = pet("3", "w", 4, 4, 9);
    EXPECT_TRUE(BreedRules::getPairPetInfo(*f, *busy, catalog.byElement()).empty());
    EXPECT_EQ(BreedRules::petListString({}), "");
}

// The child's category 4 earns the mark although one parent already has 4, so it need not exceed
// both parents; 3 does not earn it.
TEST(BreedRulesTest, LevelUpMarkAndBreedingTime) {
    const auto a = pet("1", "f", 3);
    const auto b = pet("2", "w", 4);
    EXPECT_TRUE(BreedRules::marksLevelUp(*a, *b, *species("3", "f", 4)));
    EXPECT_FALSE(BreedRules::marksLevelUp(*a, *b, *species("3", "f", 3)));

    // The longer time wins, 5400 s being 01:30:00. An unreadable time leaves the other parent's to
    // count, but a missing parent gives zero even though a has 3600 s.
    a->hatching_time = "3600";
    b->hatching_time = "5400";
    EXPECT_EQ(BreedRules::breedingTime(a.get(), b.get()), "01:30:00");
    b->hatching_time = "bad";
    EXPECT_EQ(BreedRules::breedingTime(a.get(), b.get()), "01:00:00");
    EXPECT_EQ(BreedRules::breedingTime(a.get(), nullptr), "00:00:00");
}

}  // namespace
