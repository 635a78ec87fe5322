/*
 * Shows the home's score, split into pet stars, realms, grades and buildings, together with the
 * home level and the way to the next one. initComponent prepares the building entries once, and
 * fillPanel recounts the four subtotals into fields. PanelDataByLevel then reads those fields, so
 * it must run after the counting. Taps on the panel's buttons are found by child name and leave as
 * callbacks.
 */
#include "me/view/panel/Home/UIPanelHome.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "me/events/Home/EventHome.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/HomeProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/ItemBuild.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "platform/data/Saturating.h"

namespace me::view::panel::Home {

using me::model::proxy::HomeProxy;
using osvan::core::components::Box;
using osvan::core::components::Image;
using osvan::core::components::Label;
using platform::data::Saturating;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {
template <class T>
std::shared_ptr<T> part(const std::shared_ptr<Box>& entry, const char* name) {
    // Gives null for a missing entry, a missing child or a child of another type, so the helpers
    // below can skip absent layout parts.
    return entry ? std::dynamic_pointer_cast<T>(entry->getChildByName(name)) : nullptr;
}

void setText(const std::shared_ptr<Box>& entry, const char* name, const std::string& text) {
    if (auto l = part<Label>(entry, name)) l->setText(text);
}

void showIf(const std::shared_ptr<osvan::core::components::Component>& c, bool v) {
    if (c) c->setVisible(v);
}

std::string badge(std::int32_t level) {
    return "png.common2.img_lv" + std::to_string(level);
}

// One band line: its caption, count and points, greyed while no pet is in it. Gives the points.
std::int32_t fillBand(const std::shared_ptr<Box>& entry, const std::string& caption, std::int32_t count,
                      std::int32_t points) {
    // The product saturates instead of wrapping: 3 pets at 20 points give 60, and a huge count
    // stays at the limit.
    const std::int32_t sum = Saturating::mul(count, points);
    setText(entry, "cap", caption);
    setText(entry, "Count", "×" + std::to_string(count));
    setText(entry, "Point", std::to_string(sum) + "积分");
    showIf(part<Image>(entry, "mask"), count == 0);
    return sum;
}
}  // namespace

// The order is tied to Build0 to Build6: the id at index 2 belongs to Build2. Changing one list
// means changing the arrays built in initComponent and fillPanel too.
const std::array<const char*, 7>& UIPanelHome::buildIds() {
    static const std::array<const char*, 7> ids = {"130600", "130400", "130410", "130800",
                                                   "130900", "131300", "131400"};
    return ids;
}

std::shared_ptr<UIPanelHome> UIPanelHome::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelHome>();
    return instance;
}

void UIPanelHome::initComponent(const std::optional<std::string>& name) {
    HomeViewUI::initComponent(name);
    if (HomeMessage) HomeMessage->scrollTo();
    // The right edge is taken from the untouched layout, before placeNextPoint moves the label;
    // with x 100 and width 200 it is 300.
    if (NextHomePoint) nextPointRight_ = NextHomePoint->x() + NextHomePoint->width();
    const std::shared_ptr<Box> builds[] = {Build0, Build1, Build2, Build3, Build4, Build5, Build6};
    for (std::size_t i = 0; i < buildIds().size(); ++i) {
        const auto& entry = builds[i];
        if (!entry) continue;
        const auto record = me::model::proxy::BuildProxy::getInstance().getItemBuildById(buildIds()[i]);
        if (auto holder = part<Box>(entry, "holder")) {
            // Clears what the holder had, so it ends up with one picture, or none when the catalog
            // has no record.
            holder->removeAllChild();
            if (record) {
                auto picture = osvan::core::components::Component::create<Image>(record->vesPicUrl());
                // The catalog pictures differ in size: each is fitted to the entry's picture box.
                picture->setWidth(holder->width());
                picture->setHeight(holder->height());
                holder->addChild(picture);
            }
        }
        setText(entry, "name", record ? record->name : std::string());
        // Each entry starts masked with zero points; fillPanel unmasks those whose building is on
        // the map.
        showIf(part<Image>(entry, "mask"), true);
        setText(entry, "Point", "0积分");
    }
    showIf(HomeLevel, false);
    showIf(HomeLevelText, true);
}

// Each subtotal is reset before its loop, so calling this again does not add to the last result.
// The entry arrays have fixed lengths of 6, 10 and 6, so HomeProxy must not give more counts than
// that.
void UIPanelHome::fillPanel() {
    // The panel counts for itself: the kept score moves only by the events that change it.
    auto& home = HomeProxy::getInstance();
    const auto stars = home.EverySatrPetNum();
    const std::shared_ptr<Box> starEntries[] = {Star0, Star1, Star2, Star3, Star4, Star5};
    starPoints_ = 0;
    for (std::size_t i = 0; i < stars.size(); ++i) {
        // With fewer rows than counts the caption stays empty, but the band's points are still
        // added.
        const auto& rows = home.homePetStarArr();
        const std::string caption = i < rows.size() ? rows[i]->name + "星" : std::string();
        starPoints_ =
            Saturating::add(starPoints_, fillBand(starEntries[i], caption, stars[i], home.starPoints(i)));
    }
    const auto realms = home.EveryPhasesPetNum();
    const std::shared_ptr<Box> realmEntries[] = {XiuLian0, XiuLian1, XiuLian2, XiuLian3, XiuLian4,
                                                 XiuLian5, XiuLian6, XiuLian7, XiuLian8, XiuLian9};
    phasesPoints_ = 0;
    for (std::size_t i = 0; i < realms.size(); ++i) {
        const auto& rows = home.homePetPhasesArr();
        std::string caption;
        // Captions are shifted by one row. With three rows, band 0 takes the id of row 1, band 1
        // that of row 2, and band 2 takes row 2 again with the "圆满" ending; later bands get no
        // caption.
        if (i + 1 < rows.size()) caption = "修炼" + rows[i + 1]->id + "阶";
        if (i + 1 == rows.size()) caption = "修炼" + rows[i]->id + "阶圆满";
        phasesPoints_ = Saturating::add(phasesPoints_,
                                        fillBand(realmEntries[i], caption, realms[i], home.phasesPoints(i)));
    }
    const auto grades = home.EveryCatePetNum();
    const std::shared_ptr<Box> gradeEntries[] = {pinjie0, pinjie1, pinjie2, pinjie3, pinjie4, pinjie5};
    catePoints_ = 0;
    for (std::size_t i = 0; i < grades.size(); ++i) {
        // The category text comes from the row at the band's own index, without the shift used for
        // the realms.
        const auto& rows = home.homePetCategoryArr();
        const std::string caption = i < rows.size() ? "品阶" + rows[i]->category : std::string();
        catePoints_ =
            Saturating::add(catePoints_, fillBand(gradeEntries[i], caption, grades[i], home.catePoints(i)));
    }

    // The own island's scoring buildings; of two of a kind the entry shows the later one.
    const std::shared_ptr<Box> builds[] = {Build0, Build1, Build2, Build3, Build4, Build5, Build6};
    buildPoints_ = 0;
    const auto& map = me::model::proxy::UserProxy::getInstance().map;
    if (map) {
        for (const auto& b : map->itemsArr()) {
            if (!b) continue;
            // An upgraded building has another id, so it is reduced to its first-level id before
            // being compared with buildIds.
            const std::string first = HomeProxy::firstLevelIdOf(b->subcategoryId);
            for (std::size_t i = 0; i < buildIds().size(); ++i) {
                if (first != buildIds()[i] || !builds[i]) continue;
                showIf(part<Image>(builds[i], "mask"), false);
                setText(builds[i], "name", b->name);
                setText(builds[i], "Point", std::to_string(b->scores) + "积分");
                // Every matching building counts, although the entry shows one: two of a kind with
                // 30 and 50 points leave "50积分" on the entry and add 80 here.
                buildPoints_ = Saturating::add(buildPoints_, b->scores);
            }
        }
    }

    if (PetPoint) PetPoint->setText(std::to_string(starPoints_ + phasesPoints_ + catePoints_));
    if (BuildPoint) BuildPoint->setText(std::to_string(buildPoints_));
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    if (HomeName) HomeName->setText(user ? user->homeLandName : std::string());
    if (CurHomePoint)
        CurHomePoint->setText(std::to_string(starPoints_ + phasesPoints_ + buildPoints_ + catePoints_));
    // Comes last because it reads all four subtotals set above.
    PanelDataByLevel();
}

void UIPanelHome::PanelDataByLevel() {
    auto& home = HomeProxy::getInstance();
    const auto level = home.GetLevelByUserPoint();
    const auto& rows = home.homeLevelArr();
    // The level is the kept score's; the points still missing are counted from the panel's recount.
    const std::int32_t score = starPoints_ + phasesPoints_ + buildPoints_ + catePoints_;
    // The missing points or the congratulation: moved along the line, it keeps the layout's right edge.
    const auto placeNextPoint = [this](double x) {
        // Keeps the right edge fixed by trading width for position: with the edge at 300, x 120
        // gives width 180. The floor of 0 prevents a negative width when x lies beyond the edge.
        if (!NextHomePoint) return;
        NextHomePoint->setX(x);
        NextHomePoint->setWidth(std::max(0.0, nextPointRight_ - x));
    };
    // Levels count from 1 and 0 means none yet, so with five rows level 5 is the top. The level
    // must not exceed the row count, or the lookup of the next row below would run past the end.
    const bool top = !rows.empty() && level.level == static_cast<std::int32_t>(rows.size());
    showIf(HomeLevelText, level.level == 0);
    showIf(HomeLevel, level.level != 0);
    if (level.level != 0 && HomeLevel) HomeLevel->setSkin(badge(level.level));
    if (HomeAttribute)
        HomeAttribute->setText(level.data ? "金币加成+" + std::to_string(level.data->GetGold()) + "%"
                                          : "暂无");
    // Returns before a next row is looked up, since none exists at the top or in an empty table.
    // The label moves to where the hidden left part stood.
    if (top || rows.empty()) {
        if (NextHomePoint) {
            NextHomePoint->setText(rows.empty() ? std::string() : "恭喜您，家园达到满级！");
            if (NextHomePointLeft) placeNextPoint(NextHomePointLeft->x());
        }
        showIf(NextHomeLevel, false);
        showIf(NextHomePointLeft, false);
        return;
    }
    // Level n is also the zero-based index of the row after it: at level 2 this reads rows[2], the
    // third row.
    const auto& next = rows[static_cast<std::size_t>(level.level)];
    if (NextHomeLevel)
        NextHomeLevel->setSkin(level.level == 0 ? badge(1) : "png.common2.img_lv" + next->level);
    // The level and the score have different sources, so the recount may already exceed the next
    // threshold. With 500 needed, a score of 420 shows 80 and one of 520 shows 0.
    if (NextHomePoint)
        NextHomePoint->setText("还差" + std::to_string(std::max(0, next->getScores() - score)) + "积分)");
    // The label starts at the badge's scaled right side: x 100, width 40 and scale 0.5 give 120.
    if (NextHomeLevel) placeNextPoint(NextHomeLevel->x() + NextHomeLevel->width() * NextHomeLevel->scaleX());
    showIf(NextHomeLevel, true);
    showIf(NextHomePointLeft, true);
}

void UIPanelHome::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelHome::onTap);
}

// Names the same event, object and method as registListeners, so that the removal matches the
// registration.
void UIPanelHome::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelHome::onTap);
}

void UIPanelHome::onTap(MouseEvent& e) {
    using E = me::events::Home::EventHome;
    // A null second value means the callback is sent with an empty array; otherwise the text
    // becomes the array's one element.
    static const std::pair<const char*, std::pair<const char*, const char*>> kButtons[] = {
        {"CloseBtn", {E::closeBtn, nullptr}},
        {"ChangeHomeNameBtn", {E::ChangeHomeNameBtn, nullptr}},
        {"HomeLevelShow", {E::HomeLevelShow, nullptr}},
        {"HomeRank", {E::HomeRank, nullptr}},
        {"PetBtn", {E::PetBtn, "pet"}},
        {"BuildBtn", {E::BuildBtn, "build"}},
    };
    // The click target may be a picture or label inside a button, so the search climbs the parents
    // until a listed name is found. It stops at the panel itself, and a target that is no display
    // object ends it at once.
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent()) {
        for (const auto& [child, callback] : kButtons) {
            if (d->name() != child) continue;
            runCallbackWith(callback.first,
                            callback.second ? Value::array({Value(callback.second)}) : Value::array());
            // Stops at the innermost match, so one click gives at most one callback.
            return;
        }
    }
}

}  // namespace me::view::panel::Home
