/*
 * Decides which action cards a building gets, lays them out from right to left and filters the
 * taps on them. drawCard asks chooseCards for lists of types, turns them into card objects and
 * hands these to putCard, which clears the old cards before it places the new ones and the title.
 * A tap comes back from the card through a callback to cardCallbackFunction, which may advance the
 * tutorial or guide and then calls cardClick. item_ must be set before putCard runs, because the
 * title is read from it.
 */
#include "me/view/panel/userface/UIBuildOpeMenuFace.h"

#include <cmath>

#include "App.h"
#include "fw/utils/Sutil.h"
#include "me/constant/CategoryIdConst.h"
#include "me/constant/GroupTypeConst.h"
#include "me/constant/ItemIdConst.h"
#include "me/constant/SubCategoryIdConst.h"
#include "me/events/userface/EventUserFaceOpeMenu.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/view/panel/novice/UINovice.h"
#include "me/view/panel/novice/UITriggerGuide.h"
#include "osvan/core/events/TweenComponentEvent.h"
#include "osvan/core/utils/Context.h"

namespace me::view::panel::userface {

using me::constant::SubCategoryIdConst;
using me::view::panel::novice::UINovice;
using me::view::panel::novice::UITriggerGuide;

namespace {
constexpr double kCardHeight = 68;
constexpr double kTitleHeight = 30;
}  // namespace

const std::shared_ptr<UIBuildOpeMenuFace>& UIBuildOpeMenuFace::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIBuildOpeMenuFace>();
    return instance;
}

// Returns the main row and the pet row as type and pet pairs, without creating any view. The order
// matters: the first entry of a row ends up at its right end. A building without a record gets two
// empty lists, which leaves the panel cleared.
std::pair<std::vector<UIBuildOpeMenuFace::Choice>, std::vector<UIBuildOpeMenuFace::Choice>>
UIBuildOpeMenuFace::chooseCards(const me::model::vo::map::GameMapItem& b) {
    std::vector<Choice> cards, pets;
    const auto& r = b.itemBuild();
    if (!r) return {cards, pets};
    const auto add = [&](std::int32_t t, Pet p = nullptr) { cards.emplace_back(t, std::move(p)); };
    // An upgrades_to of "-1" means there is no next level, so no upgrade card is offered.
    const auto lvUp = [&] {
        if (r->upgrades_to != "-1") add(4);
    };
    const std::int32_t state = b.state;
    const bool busy = state == 8 || state == 9 || state == 3;
    const auto& map = me::model::proxy::UserProxy::getInstance().map;
    // Without a map the list is empty, so a habitat with room still gets its buy card.
    const auto petsOf = [&] {
        return map ? map->getDragonByHabitId(std::atoll(r->index.c_str()))
                   : me::model::vo::map::DragMap::Pets{};
    };
    const std::int32_t capacity = r->buildSpace();
    // Under construction the speed-up card; else one card per pet (in the given row) and the buy card.
    const auto petCards = [&](std::vector<Choice>& row) {
        if (state == 3) {
            add(2);
            return;
        }
        const auto living = petsOf();
        for (const auto& p : living)
            row.emplace_back(10, p);
        // With a capacity of 5 and 3 pets the row gets three pet cards and the buy card is added;
        // with 5 pets there is no buy card. The buy card goes to the main row even when the pets
        // have a row of their own.
        if (capacity > static_cast<std::int32_t>(living.size())) add(6);
    };
    const auto breeding = [&] {
        add(5);
        lvUp();
        add(busy ? 2 : 12);
    };

    // Obstacles and the KingFight building return early, before the move card that the buildings
    // below start with.
    if (r->subcategoryId == SubCategoryIdConst::Obstacle) {
        if (r->isRemoveable() && state == 0) add(1);
        if (state == 3) add(2);
        return {cards, pets};
    }
    if (r->subcategoryId == SubCategoryIdConst::KingFight) {
        add(5);
        add(18);
        return {cards, pets};
    }
    add(3);
    if (r->isRemoveable() && state == 0) add(1);
    const std::string& sub = r->subcategoryId;
    // The first matching branch wins, so subcategories are tried before the category, the single
    // ids and the group. A building that matches none keeps just the cards added above.
    if (sub == SubCategoryIdConst::Farm) {
        lvUp();
        add(5);
        add(state == 0 ? 7 : 2);
    } else if (sub == SubCategoryIdConst::Hatchery) {
        lvUp();
        add(5);
        // Eggs are counted while their cards are added, and the buy card follows if room is left:
        // a capacity of 2 with one egg gives one egg card and the buy card.
        std::int32_t eggs = 0;
        if (map)
            for (const auto& egg : map->dragonEggArr()) {
                add(9, egg);
                ++eggs;
            }
        if (capacity > eggs) add(6);
        if (state == 3) add(2);
    } else if (sub == SubCategoryIdConst::Breed) {
        breeding();
    } else if (sub == SubCategoryIdConst::Altar) {
        lvUp();
        add(5);
    } else if (sub == SubCategoryIdConst::Park) {
        lvUp();
        add(5);
        petCards(cards);
    } else if (r->categoryId == me::constant::CategoryIdConst::Habitat) {
        lvUp();
        add(11);
        add(5);
        // Here the pets go to the second row, while the Park branch above puts them among the main
        // cards.
        petCards(pets);
    } else if (r->id == me::constant::ItemIdConst::PetIllustrated ||
               r->id == me::constant::ItemIdConst::Beer || r->id == me::constant::ItemIdConst::Market) {
        add(5);
        add(state == 3                                           ? 2
            : r->id == me::constant::ItemIdConst::PetIllustrated ? 13
            : r->id == me::constant::ItemIdConst::Beer           ? 14
                                                                 : 15);
    } else if (r->id == me::constant::ItemIdConst::Fight || r->id == me::constant::ItemIdConst::Train) {
        // Their own cards (16, 17) have no view and no action.
        add(5);
    } else if (r->groupType == me::constant::GroupTypeConst::Deco) {
        add(5);
    } else {
        static const std::pair<const char*, std::int32_t> kFeatures[] = {
            {SubCategoryIdConst::strengthen, 19},     {SubCategoryIdConst::AwakeTower, 24},
            {SubCategoryIdConst::blastfurnace, 21},   {SubCategoryIdConst::plantation, 23},
            {SubCategoryIdConst::bloodsacrifice, 25}, {SubCategoryIdConst::lotuspond, 22},
        };
        for (const auto& [id, card] : kFeatures)
            if (sub == id) {
                lvUp();
                add(5);
                add(card);
                break;
            }
        if (sub == SubCategoryIdConst::cultivatetree) breeding();
    }
    // This test stands outside the chain, so it also applies to a building of this category that
    // an earlier subcategory branch has handled.
    if (r->categoryId == me::constant::CategoryIdConst::Habitat) {
        add(26);
        add(27);
    }
    return {cards, pets};
}

// Rebuilds the panel for a building; a null one just clears it.
void UIBuildOpeMenuFace::drawCard(const Building& building) {
    item_ = building;
    std::vector<Card> cards, petCards;
    if (building) {
        auto [main, pets] = chooseCards(*building);
        // The panel owns the cards and the cards own this callback, so a strong pointer here would
        // form a cycle.
        std::weak_ptr<UIBuildOpeMenuFace> weak = getInstance();
        const auto callback = [weak](const Building& b, std::int32_t t, const Pet& p) {
            if (auto self = weak.lock()) self->cardCallbackFunction(b, t, p);
        };
        for (auto& [t, p] : main)
            cards.push_back(UIBuildOpeCardMap::getInstance(building, t, callback, p));
        for (auto& [t, p] : pets)
            petCards.push_back(UIBuildOpeCardMap::getInstance(building, t, callback, p));
    }
    putCard(std::move(cards), std::move(petCards));
}

void UIBuildOpeMenuFace::clearCards() {
    // hide must run before the vectors are emptied, since it ends each card's loop and listeners.
    // removeAllChild also takes the title off, and placeTitle adds it back.
    for (const auto& c : cardarr_)
        c->hide();
    for (const auto& c : petCardArr_)
        c->hide();
    cardarr_.clear();
    petCardArr_.clear();
    removeAllChild();
    setWidth(NAN);
    setHeight(NAN);
}

void UIBuildOpeMenuFace::putCard(std::vector<Card> cards, std::vector<Card> petCards) {
    clearCards();
    cardarr_ = std::move(cards);
    petCardArr_ = std::move(petCards);
    // An empty main row ends here, even if there are pet cards. placeTitle relies on this, as it
    // computes mainCount - 1 on an unsigned value.
    if (cardarr_.empty()) return;
    const std::size_t n = cardarr_.size();
    for (std::size_t k = 0; k < n; ++k) {
        cardarr_[k]->show(this);
        // With 4 cards and a step of 65 + 5 = 70, card 0 stands at x 210 and card 3 at x 0. A card
        // without a view leaves its place empty.
        if (const auto& v = cardarr_[k]->cardView()) v->setPosition((WidthUnit + Gap) * (n - 1 - k), 0);
    }
    // The pet row is raised by 68 - 5 = 63.
    const double petRowY = -(kCardHeight - 5);
    const std::size_t m = petCardArr_.size();
    // From the main row's right end: pet card i stands over main card i.
    for (std::size_t i = 0; i < m; ++i) {
        petCardArr_[i]->show(this);
        // The 1.0 makes this a floating-point sum, so a pet row longer than the main row can run
        // on to the left: with 3 main cards, pet card 4 stands at 70 * -2 = -140. Unsigned
        // arithmetic would wrap around.
        if (const auto& v = petCardArr_[i]->cardView())
            v->setPosition((WidthUnit + Gap) * (n - 1.0 - i), petRowY);
    }
    placeTitle(n, m > 0, m > 0 ? petRowY : 0);
    const int offset = osvan::core::utils::Context::getInstance().offset_right();
    if (offset > 0) setRight(offset);
    resetPosition();
}

void UIBuildOpeMenuFace::placeTitle(std::size_t mainCount, bool petRow, double rowTop) {
    if (!buildName || !item_) return;
    buildName->setText(item_->itemName);
    // Shorter names get a wider left margin, from 40 for two characters down to 11 for six. A name
    // of another length leaves the margins as they are.
    static const std::pair<std::size_t, int> kMargins[] = {{2, 40}, {3, 33}, {4, 27}, {5, 18}, {6, 11}};
    const std::size_t len = fw::utils::Sutil::splitCharacters(item_->itemName).size();
    for (const auto& [chars, left] : kMargins)
        if (chars == len) {
            auto m = buildName->margins();
            buildName->setMargin(std::to_string(left) + "," + std::to_string(m[1]) + "," +
                                 std::to_string(m[2]) + "," + std::to_string(m[3]));
        }
    addChild(buildName);
    // For 4 main cards the right edge is 70 * 3 + 65 = 275. The title ends there above a pet row,
    // or 6 further right without one, and its top lies 30 above the upper row.
    const double rowRight = (WidthUnit + Gap) * static_cast<double>(mainCount - 1) + WidthUnit;
    buildName->setPosition(rowRight - buildName->width() + (petRow ? 0 : 6), rowTop - kTitleHeight);
}

// While UINovice::num is not 0, a step missing from kSteps swallows the tap. At a listed step the
// matching card advances the tutorial, and a different card goes on without advancing it. The
// guide filter below never stops a tap.
void UIBuildOpeMenuFace::cardCallbackFunction(const Building& building, std::int32_t type, const Pet& pet) {
    if (UINovice::num != 0) {
        static const std::pair<std::int32_t, std::int32_t> kSteps[] = {
            {UINovice::buyPet2, 6},        {UINovice::buyNewPet2, 6},  {UINovice::speedHatch1, 9},
            {UINovice::speedHatchNew1, 9}, {UINovice::setNewPet1, 9},  {UINovice::setPet1, 9},
            {UINovice::feedPet2, 10},      {UINovice::PetJinhua2, 10}, {UINovice::plantFood2, 7},
            {UINovice::speedFood1, 2},     {UINovice::speedBreed1, 2}, {UINovice::breedPet2, 12},
        };
        bool known = false;
        for (const auto& [step, card] : kSteps)
            if (step == UINovice::num) {
                known = true;
                if (card == type) UINovice::continuePlay();
                break;
            }
        if (!known) return;
    }
    if (UITriggerGuide::isOpenNovice) {
        static const std::pair<std::int32_t, std::int32_t> kGuide[] = {
            {UITriggerGuide::PetBookStep2, 13},      {UITriggerGuide::TotemStep2, 4},
            {UITriggerGuide::StrengthenStep2, 19},   {UITriggerGuide::PlatationStep2, 23},
            {UITriggerGuide::BlastfurnaceStep2, 21}, {UITriggerGuide::LotuspondStep2, 22},
            {UITriggerGuide::AwakeStep2, 24},        {UITriggerGuide::BloodSacrificeStep2, 25},
        };
        for (const auto& [step, card] : kGuide)
            if (step == UITriggerGuide::num && card == type) {
                // Leaving the loop at once matters, because continuePlay may change num and a
                // later row could then match the same tap.
                UITriggerGuide::continuePlay();
                break;
            }
    }
    App::log().debug(this, me::events::userface::EventUserFaceOpeMenu::cardClick, type);
    if (cardClick) cardClick(building, type, pet);
}

void UIBuildOpeMenuFace::beforeHide() {
    // Clearing the cards stops their loops while the panel is hidden. item_ stays, but the cards
    // come back only through drawCard or putCard.
    clearCards();
}

void UIBuildOpeMenuFace::reportAppearComplete() {
    sendEvent(osvan::core::events::TweenComponentEvent::AppearComplete);
}

}  // namespace me::view::panel::userface
