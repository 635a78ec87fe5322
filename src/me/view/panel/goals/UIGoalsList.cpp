/*
 * Shows the player's goals in two tabs, main (0) and daily (1), with progress, rewards and the
 * buttons to claim or go. fillTab is the centre: it orders the ids for the tab, resolves them into
 * records_ and gives the list one row per record. The list then calls drawEntry for a row, and a
 * click reaches onListMouse; both find the goal by its row index and choose their behaviour by
 * tab_. Therefore tab_ and records_ must change together, and before the list receives its new
 * rows. Claims, jumps and closing are passed on through runCallbackWith.
 */
#include "me/view/panel/goals/UIGoalsList.h"

#include <algorithm>
#include <cmath>

#include "fw/utils/Sutil.h"
#include "me/constant/ConstDailyGoalsType.h"
#include "me/constant/GetClipIndex.h"
#include "me/constant/ItemIdConst.h"
#include "me/events/goals/EventGoalsListPanel.h"
#include "me/model/proxy/GoalsProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/FarmBuilding.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/view/panel/novice/UINovice.h"
#include "me/view/panel/plantRank/PopupTap.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/map/MapBase.h"
#include "osvan/core/components/ButtonBox.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/ProgressBar.h"
#include "osvan/core/handlers/Handler.h"
#include "platform/data/Value.h"

namespace me::view::panel::goals {

using me::model::proxy::GoalsProxy;
using me::model::proxy::UserProxy;
using me::model::vo::ConfigText;
using me::model::vo::map::GameMapItem;
using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;
using E = me::events::goals::EventGoalsListPanel;
using T = me::constant::ConstDailyGoalsType;

namespace {
// Null when the child is absent or of another type, so callers test the result before using it.
template <class C>
std::shared_ptr<C> part(const Box& box, const char* name) {
    return std::dynamic_pointer_cast<C>(box.getChildByName(name));
}

void showIf(const std::shared_ptr<Component>& c, bool v) {
    if (c) c->setVisible(v);
}

bool isTag(const Value& entry, const char* tag) {
    return entry.isObject() && entry["tag"].isString() && entry["tag"].asString() == tag;
}

// Numeric ids first in numeric order, then the others as text.
void byNumber(std::vector<std::string>& ids) {
    // Compared as numbers, so "9" comes before "10"; equal numbers fall back to text order, which
    // keeps the result independent of the input order.
    std::stable_sort(ids.begin(), ids.end(), [](const std::string& a, const std::string& b) {
        const double x = std::atof(a.c_str()), y = std::atof(b.c_str());
        return x != y ? x < y : a < b;
    });
}

// Dereferences the user without a test, so the ordering and drawing methods below need a user to
// be present.
const me::model::vo::Player& player() {
    return *UserProxy::getInstance().user();
}

// The reward's letters in the order the text lists them, with their amounts.
std::vector<std::pair<std::string, double>> rewardsOf(const std::string& text) {
    std::vector<std::pair<std::string, double>> out;
    const Value reward = ConfigText::object(text, "me.view.panel.goals::UIGoalsList");
    if (!reward.isObject()) return out;
    for (const auto& [letter, amount] : reward.asObject().members()) {
        // Fractions are cut off, and an amount that is no finite number counts as 0 but keeps its
        // place, so later rewards do not move up.
        const double v = std::trunc(amount.toNumber());
        out.emplace_back(letter, std::isfinite(v) ? v : 0.0);
    }
    return out;
}

// Fills one icon and label pair with the reward at position i. With fewer rewards the pair is
// hidden, so a cell drawn earlier for another goal does not keep its old reward.
void showReward(const Box& cell, const char* clip, const char* label,
                const std::vector<std::pair<std::string, double>>& rewards, std::size_t i) {
    auto icon = part<osvan::core::components::Clip>(cell, clip);
    auto text = part<Label>(cell, label);
    const bool has = i < rewards.size();
    showIf(icon, has);
    showIf(text, has);
    if (!has) return;
    if (icon) icon->setIndex(me::constant::GetClipIndex::GetJinbizhuanshishiwuClipIndex(rewards[i].first));
    if (text) text->setText(fw::utils::Sutil::getHabitatTipChineseNum(rewards[i].second));
}
}  // namespace

std::shared_ptr<UIGoalsList> UIGoalsList::getInstance() {
    static const auto instance = Component::create<UIGoalsList>();
    return instance;
}

void UIGoalsList::initialize() {
    renwuchuangtiUI::initialize();
    if (goalsList) {
        goalsList->renderHandler = Handler::make([this](const HandlerArgs& a) {
            const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
            const int index = Handler::arg<int>(a, 1);
            // A row without a matching record is left undrawn, which keeps drawEntry's unchecked
            // index within records_.
            if (cell && index >= 0 && static_cast<std::size_t>(index) < records_.size())
                drawEntry(*cell, index);
        });
        goalsList->mouseHandler = Handler::make([this](const HandlerArgs& a) {
            auto* e = Handler::arg<MouseEvent*>(a, 0);
            if (e && e->type() == MouseEvent::CLICK) onListMouse(*e, Handler::arg<int>(a, 1));
        });
    }
    if (tabBtn)
        tabBtn->selectHandler =
            Handler::make([this](const HandlerArgs& a) { fillTab(Handler::arg<int>(a, 0)); });
}

void UIGoalsList::registListeners() {
    if (closeButt) closeButt->addEventListener(MouseEvent::CLICK, this, &UIGoalsList::onClose);
}

void UIGoalsList::distroyListeners() {
    if (closeButt) closeButt->removeEventListener(MouseEvent::CLICK, this, &UIGoalsList::onClose);
}

void UIGoalsList::afterHide() {
    renwuchuangtiUI::afterHide();
    if (goalsList) goalsList->stopTween();
    // Resetting both the tab and the strip makes the next fillPanel count as a change, so the
    // goals are read afresh on opening.
    tab_ = -1;
    if (tabBtn) tabBtn->setSelectedIndex(-1);
}

void UIGoalsList::fillPanel() {
    // With a strip, choosing index 0 is expected to reach fillTab through selectHandler. The test
    // of tab_ afterwards draws the tab directly if that did not happen, and avoids drawing it
    // twice if it did.
    if (!tabBtn) return fillTab(0);
    tabBtn->setSelectedIndex(0);
    // Without a strip change (the tab was already 0) nothing is drawn, as the strip decides.
    if (tab_ != 0) fillTab(0);
}

// Redraws after a claim. Moving the strip to another tab can draw through its handler, so tab_ is
// checked before drawing again; when the strip already stands on the tab there is no change to
// rely on, and fillTab is called directly.
void UIGoalsList::callBackAfterGetRewards(int tab) {
    if (tabBtn && tabBtn->selectedIndex() != tab) {
        tabBtn->setSelectedIndex(tab);
        if (tab_ != tab) fillTab(tab);
    } else {
        fillTab(tab);
    }
}

int UIGoalsList::selectedTab() const {
    return tab_;
}

// Finished goals waiting for their reward come first and are not limited; goals in progress
// follow, cut to the ten lowest ids. With 2 finished and 14 in progress the result has 12 ids.
std::vector<std::string> UIGoalsList::mainOrder() {
    const auto& users = UserProxy::getInstance();
    std::vector<std::string> out = users.mainGoals_FnishAndNotReward_IDArr();
    byNumber(out);
    std::vector<std::string> going;
    if (player().goals.isObject()) going = player().goals.asObject().keys();
    byNumber(going);
    if (going.size() > 10) going.resize(10);
    out.insert(out.end(), going.begin(), going.end());
    return out;
}

// Builds three groups in the order shown: finished but unclaimed, unfinished, then claimed. An
// entry counts as claimed when the "rewarded" key exists, whatever its value, and only if its tag
// is "ok".
std::vector<std::string> UIGoalsList::dailyOrder() {
    std::vector<std::string> open, going, done;
    const Value& daily = player().goalsDaily;
    if (daily.isObject())
        for (const auto& [id, entry] : daily.asObject().members()) {
            const bool ok = isTag(entry, "ok");
            (!ok ? going : entry.has("rewarded") ? done : open).push_back(id);
        }
    // Only the unfinished goals go by number; the finished ones, claimed or not, go as text
    // ("10" before "9").
    std::sort(open.begin(), open.end());
    byNumber(going);
    std::sort(done.begin(), done.end());
    open.insert(open.end(), going.begin(), going.end());
    open.insert(open.end(), done.begin(), done.end());
    return open;
}

void UIGoalsList::fillTab(int tab) {
    tab_ = tab;
    if (goalsList) {
        // The list is stopped and emptied before records_ is cleared, so it holds no rows for
        // records that are gone.
        goalsList->stopTween();
        goalsList->setArray({});
    }
    records_.clear();
    auto& goals = GoalsProxy::getInstance();
    // Ids without a goal record are skipped, so a row number is a position in records_ and not in
    // the ordered ids. A tab other than 0 or 1 matches neither block and leaves the list empty.
    if (tab == 0)
        for (const auto& id : mainOrder())
            if (auto g = goals.getGoalsById(id)) records_.push_back(g);
    if (tab == 1)
        for (const auto& id : dailyOrder())
            if (auto g = goals.getGoalsDailyGoalById(id)) records_.push_back(g);
    // Walks item0, item1 and so on until a name is missing, so the strip's length is not fixed
    // here; frame 1 marks the chosen tab and frame 0 the rest.
    for (int i = 0; tabBtn; ++i) {
        const auto item = std::dynamic_pointer_cast<Box>(tabBtn->getChildByName("item" + std::to_string(i)));
        if (!item) break;
        if (auto bg = part<osvan::core::components::Clip>(*item, "bg")) bg->setFrame(i == tab ? 1 : 0);
    }
    if (goalsList) {
        platform::data::ValueArray rows;
        // A row carries only its own number; the goal itself is read from records_ when the cell
        // is drawn.
        for (std::size_t i = 0; i < records_.size(); ++i)
            rows.emplace_back(static_cast<double>(i));
        goalsList->setArray(rows);
        goalsList->scrollTo(0);
    }
    // Both counts are refreshed whichever tab is shown, since the badge of the other tab must stay
    // right too; a count of zero hides its badge.
    const auto& users = UserProxy::getInstance();
    const auto mains = users.mainGoals_FinishAndNoReward_NUM();
    const auto dailies = users.dailyGoals_FinishAndNoReward_NUM();
    if (mainTXT) mainTXT->setText(std::to_string(mains));
    showIf(mainBox, mains > 0);
    if (everyTXT) everyTXT->setText(std::to_string(dailies));
    showIf(everyBox, dailies > 0);
}

// Resets the cell first and then shows only what applies to this goal, so nothing remains from an
// earlier draw. Main goals show either the claim button or a bar; daily goals show a bar plus one
// of claim, go or stamp, unless the level lock replaces those three.
void UIGoalsList::drawEntry(Box& cell, int index) {
    const auto& goal = records_[static_cast<std::size_t>(index)];
    const auto bar = part<osvan::core::components::ProgressBar>(cell, "bar");
    const auto page = part<Label>(cell, "pageTXT");
    const auto ok = part<Component>(cell, "okBtn");
    const auto go = part<Component>(cell, "goBtn");
    const auto stamp = part<Component>(cell, "receiveStamp");
    const auto lock = part<Box>(cell, "Vs");
    if (page) page->setText("");
    if (bar) {
        bar->setValue(0);
        bar->setVisible(false);
    }
    if (auto title = part<Label>(cell, "describeTXT")) {
        title->setText(goal->title);
        // Centred by moving the field down, and shortened as much, so its box stays in the cell.
        const auto& field = title->textField();
        // A label 40 high with text 24 high puts the field at 8 with a height of 32. Text taller
        // than the label gives 0 instead of a negative offset.
        const double y = std::max(0.0, (title->height() - field->textHeight()) / 2);
        field->setY(y);
        field->setHeight(title->height() - y);
    }
    for (const auto& c : {go, ok, stamp, std::static_pointer_cast<Component>(lock)})
        showIf(c, false);
    // Undoes the block that onListMouse puts on the button when a claim is sent.
    if (ok) {
        ok->setMouseEnabled(true);
        ok->setDisabled(false);
    }
    // At least 1, so an empty or zero target cannot cause a division by zero.
    const double max = std::max(1.0, std::atof(goal->maxnum.c_str()));
    // Does two things: writes the count label and returns the filled share. A num of 3 with a
    // maxnum of "5" writes "3/5" and returns 0.6; a num that is not finite counts as 0. The share
    // is not capped, so 7 of 5 gives 1.4.
    const auto progress = [&](const Value& entry) {
        const double raw = entry["num"].toNumber();
        const double n = std::isfinite(raw) ? std::trunc(raw) : 0;
        if (page) page->setText(std::to_string(platform::data::Value(n).toInt()) + "/" + goal->maxnum);
        return n / max;
    };
    if (tab_ == 0) {
        if (UserProxy::getInstance().checkMainGoalCouldGetReward(goal->id)) {
            showIf(ok, true);
        } else {
            showIf(bar, true);
            const Value& going = player().goals;
            // A main goal missing from the player's goals keeps the empty bar and blank count set
            // above.
            if (going.isObject() && going.has(goal->id) && bar) bar->setValue(progress(going[goal->id]));
        }
    } else {
        const Value& daily = player().goalsDaily;
        const Value entry = daily.isObject() ? daily[goal->id] : Value();
        showIf(bar, true);
        if (lock)
            if (auto text = part<Label>(*lock, "levelText")) text->setText("需要等级" + goal->num);
        // Called for finished goals too, because it also writes the count label; the bar then
        // ignores the share and is set full.
        const double value = progress(entry);
        const bool finished = isTag(entry, "ok");
        if (bar) bar->setValue(finished ? 1.0 : value);
        // A full bar opens the claim: the server's "ok", or a count that has reached its target.
        const bool full = finished || value >= 1.0;
        if (full && entry.has("rewarded"))
            showIf(stamp, true);
        else if (full)
            showIf(ok, true);
        else
            showIf(go, true);
        // Runs last so that it overrides the choice above: for a daily goal num is the level
        // needed, and a level 8 player facing "10" sees the lock in place of the buttons and
        // stamp. Reaching the level exactly is enough.
        if (player().level < ConfigText::toInt(goal->num)) {
            showIf(lock, true);
            for (const auto& c : {ok, go, stamp})
                showIf(c, false);
        }
    }
    const auto rewards = rewardsOf(goal->reward);
    showReward(cell, "starMC", "rewardTXT", rewards, 0);
    // Only daily goals use the second reward pair; on the main tab it is hidden even if the reward
    // text lists more.
    if (tab_ == 1) {
        showReward(cell, "expMC", "expTXT", rewards, 1);
    } else {
        showIf(part<Component>(cell, "expMC"), false);
        showIf(part<Component>(cell, "expTXT"), false);
    }
}

// Handles a click on a row by the named button under it; a click elsewhere in the row does
// nothing.
void UIGoalsList::onListMouse(MouseEvent& e, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= records_.size()) return;
    const auto& goal = records_[static_cast<std::size_t>(index)];
    if (me::view::panel::plantRank::PopupTap::on(*this, e, "okBtn")) {
        if (tab_ != 0 && tab_ != 1) return;
        if (goalsList)
            if (const auto cell = goalsList->getCell(index))
                if (auto ok = part<Component>(*cell, "okBtn")) {
                    // The first click switches the button off before the claim is passed on, so a
                    // second click cannot send it twice. Redrawing the cell switches it on again.
                    if (!ok->mouseEnabled()) return;
                    ok->setMouseEnabled(false);
                }
        runCallbackWith(tab_ == 0 ? E::getMainReward : E::getDailyReward, Value::array({Value(goal->id)}));
    } else if (me::view::panel::plantRank::PopupTap::on(*this, e, "goBtn")) {
        if (tab_ != 1) return;
        // A daily goal's id doubles as its type number, which decides where the go button leads.
        const std::int32_t type = ConfigText::toInt(goal->id);
        if (type == T::TiaoZhanGuanKa) return runCallbackWith(E::goToDailyGoalFight, Value::array());
        // The building is selected and centred before the callback runs. The callback then gets
        // the goal id and the building's index, or null when no building was found or it has no
        // build data.
        const GameMapItem* building = executeGoalByType(type);
        runCallbackWith(E::goToDailyGoal,
                        Value::array({Value(goal->id), building && building->itemBuild()
                                                           ? Value(building->itemBuild()->index)
                                                           : Value::null()}));
    }
}

void UIGoalsList::onClose(MouseEvent&) {
    runCallbackWith(E::close_btn, Value::array());
    // Only the tutorial's step that points at this close button moves on by it.
    if (me::view::panel::novice::UINovice::num == 76) me::view::panel::novice::UINovice::continuePlay();
}

// Finds the building a daily goal is about, selects it on the map and centres the view on it.
// Types not handled here give null and leave the view alone.
GameMapItem* UIGoalsList::executeGoalByType(std::int32_t type) {
    const auto& scene = me::view::scene::SceneBase::getInstance();
    if (!scene) return nullptr;
    GameMapItem* picked = nullptr;
    if (type == T::ZhongZhiShiWu) {
        for (const auto& b : scene->buildingArr()) {
            if (!b || !dynamic_cast<me::model::vo::map::FarmBuilding*>(b.get())) continue;
            // Farms in these three states are passed over, as are those without build data, whose
            // index is needed for the comparison below.
            if (b->state == 3 || b->state == 4 || b->state == 6 || !b->itemBuild()) continue;
            // The lowest index wins, compared as a number: 9 beats 12, although "12" is smaller as
            // text. On a tie the farm found first stays.
            if (!picked ||
                std::atof(b->itemBuild()->index.c_str()) < std::atof(picked->itemBuild()->index.c_str()))
                picked = b.get();
        }
    } else if (type == T::ShenShouJiaoPei) {
        picked = scene->mateBuilding;
        GameMapItem* pool = nullptr;
        bool better = false;
        for (const auto& b : scene->buildingArr()) {
            if (!b) continue;
            if (b->itemName == "培育池") pool = b.get();
            if (b->itemBuild() && b->itemBuild()->id == me::constant::ItemIdConst::BetterBreed) better = true;
        }
        // The pool replaces the mating building only when a BetterBreed building exists and the
        // mating building is in state 8 or 9. Without a pool in the scene this leaves null, and
        // nothing is selected.
        if (better && picked && (picked->state == 8 || picked->state == 9)) picked = pool;
    } else if (type == T::ShenShouFuHua) {
        picked = scene->hatchBuilding;
    } else if (type == T::ShenShouQiangHua) {
        picked = scene->strengthenBuilding;
    }
    // Without a current map the building is still returned, so the caller can report its index
    // even though nothing was selected.
    if (picked && scene->curMap) {
        scene->curMap->setBuildSelect(picked);
        scene->centerMapVesByBuildLayerPoint({picked->x(), picked->y()});
    }
    return picked;
}

}  // namespace me::view::panel::goals
