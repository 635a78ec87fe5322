/*
 * Shows a homeland ranking under three tabs, with the leader, the player's own standing and
 * buttons to visit or worship. A tab tap only marks the tab and asks for data through the
 * callback; fillPanel or SetNoRank then draws the outcome. Two scopes are kept for this: the
 * selected one moves at the tap, the shown one when something is drawn, and restoreTab returns the
 * first to the second. The rows of the last reply are shared by drawing, visiting and the worship
 * button.
 */
#include "me/view/panel/Home/UIPanelHomeRank.h"

#include <cmath>

#include "me/events/Home/EventHomeRank.h"
#include "me/model/proxy/HomeProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/Player.h"
#include "osvan/core/components/ButtonBox.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/handlers/Handler.h"

namespace me::view::panel::Home {

using me::model::proxy::HomeProxy;
using me::model::proxy::UserProxy;
using me::model::vo::ConfigText;
using osvan::core::components::Box;
using osvan::core::components::Image;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {
// Gives null when the child is missing or of another type, so callers test the result before using
// it.
template <class T>
std::shared_ptr<T> part(const Box& box, const char* name) {
    return std::dynamic_pointer_cast<T>(box.getChildByName(name));
}

void showIf(const std::shared_ptr<osvan::core::components::Component>& c, bool v) {
    if (c) c->setVisible(v);
}

std::string badgeOf(std::int64_t points) {
    const auto level = HomeProxy::getInstance().GetLevelByPoint(static_cast<std::int32_t>(points));
    return "png.common2.img_lv" + std::to_string(level.level);
}

// Ends in an integer so that points and ranks are printed without decimals.
std::string wholeNumber(const Value& v) {
    const double d = v.toNumber();
    return std::to_string(Value(d).toInt());
}

// The ids are compared as text, so the two sides need not be stored as the same type. Without a
// user no row counts as the player's own.
bool ownRow(const Value& row) {
    const auto& user = UserProxy::getInstance().user();
    return user && row["oid"].toString() == user->openid.toString();
}

// Climbs from the clicked object and stops before the given ancestor, whose own name is therefore
// not tested.
bool inside(MouseEvent& e, const platform::display::DisplayObject* stop, const char* name) {
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != stop;
         d = d->parent())
        if (d->name() == name) return true;
    return false;
}
}  // namespace

std::shared_ptr<UIPanelHomeRank> UIPanelHomeRank::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelHomeRank>();
    return instance;
}

void UIPanelHomeRank::initialize() {
    HomeRankUI::initialize();
    if (!RankList) return;
    RankList->renderHandler = Handler::make([this](const HandlerArgs& a) {
        const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
        if (cell) renderRow(*cell, Handler::arg<int>(a, 1));
    });
    RankList->mouseHandler = Handler::make([this](const HandlerArgs& a) {
        auto* e = Handler::arg<MouseEvent*>(a, 0);
        const int index = Handler::arg<int>(a, 1);
        if (!e || e->type() != MouseEvent::CLICK || index < 0 ||
            static_cast<std::size_t>(index) >= rows_.size())
            return;
        if (!inside(*e, this, "VisitBtn")) return;
        const Value row = rows_[static_cast<std::size_t>(index)];
        // The player's own row is refused here as well as being drawn with a disabled button.
        if (ownRow(row)) return;
        runCallbackWith(me::events::Home::EventHomeRank::VisitBtn, Value::array({row}));
    });
}

bool UIPanelHomeRank::worshipped(std::int32_t scope) const {
    const auto& user = UserProxy::getInstance().user();
    // Without a user this reports the worship as already done, which keeps the button disabled.
    if (!user) return true;
    return scope == 0   ? user->AdmireVisit_SameLevel
           : scope == 1 ? user->AdmireVisit_Current
                        : user->AdmireVisit_All;
}

// Draws a ranking reply. Only "1" selects the second tab and every other scope the first; the
// third tab is drawn by SetNoRank. Selected and shown scope become equal here, which completes a
// tab change.
void UIPanelHomeRank::fillPanel(const std::string& scope, const Value& reply) {
    scope_ = shownScope_ = scope == "1" ? 1 : 0;
    drawTabs();
    const Value list = reply["rankList"];
    // A reply without a list becomes an empty array, so later size checks and lookups need no type
    // test.
    rows_ = list.isArray() ? list : Value::array();
    if (RankList) {
        RankList->stopTween();
        RankList->setArray({});
    }
    // An empty ranking or SetNoRank may have hidden these parts earlier, so all are shown again
    // before the cases below hide what they must.
    for (const auto& c : std::initializer_list<std::shared_ptr<osvan::core::components::Component>>{
             head, Frist, FristHomeName, FristCount, FristLevel, RankList, userInfo, WorshipBtn})
        showIf(c, true);
    showIf(zanweitext, false);

    const auto& user = UserProxy::getInstance().user();
    // The own score and level come from the kept player data; only the rank is taken from the
    // reply.
    const std::int32_t own = user ? user->CurrentHomeGrade : 0;
    const auto level = HomeProxy::getInstance().GetLevelByPoint(own);
    // Level 0 shows a text in place of the badge, so exactly one of the two is visible.
    showIf(UserLevel, level.level != 0);
    showIf(UserLevelText, level.level == 0);
    if (UserLevel && level.level != 0) UserLevel->setSkin("png.common2.img_lv" + std::to_string(level.level));
    if (UserCount) UserCount->setText(std::to_string(own));
    const Value self = reply["selfRank"];
    if (UserRank) UserRank->setText(self.isNull() || self.isUndefined() ? "暂未上榜" : wholeNumber(self));

    if (rows_.size() > 0) {
        const Value first = rows_[0];
        if (FristHomeName) FristHomeName->setText(first["name"].toString());
        if (FristCount) FristCount->setText(wholeNumber(first["point"]));
        const auto firstLevel = HomeProxy::getInstance().GetLevelByPoint(ConfigText::toInt(first["point"]));
        // The leader's badge starts at level 1, so a leader whose points give level 0 gets
        // img_lv1.
        if (FristLevel)
            FristLevel->setSkin("png.common2.img_lv" + std::to_string(std::max(1, firstLevel.level)));
    } else {
        if (FristHomeName) FristHomeName->setText("虚位以待");
        if (FristCount) FristCount->setText("0");
        showIf(RankList, false);
        if (zanweitext) zanweitext->setText("暂无玩家上榜");
        showIf(zanweitext, true);
        showIf(Frist, false);
        showIf(FristLevel, false);
    }
    if (RankList) {
        platform::data::ValueArray indices;
        // The list receives only indices, and renderRow reads the data from rows_, which must
        // therefore be set before this point.
        for (std::size_t i = 0; i < rows_.size(); ++i)
            indices.emplace_back(static_cast<double>(i));
        RankList->setArray(indices);
        RankList->scrollTo(0);
    }
    // Comes last because the button depends on both the new rows and the new scope.
    refreshBtn();
}

void UIPanelHomeRank::renderRow(Box& cell, int index) {
    const bool in = index >= 0 && static_cast<std::size_t>(index) < rows_.size();
    const Value row = in ? rows_[static_cast<std::size_t>(index)] : Value();
    const auto medal = part<Image>(cell, "PlayerRankImage");
    const auto place = part<Label>(cell, "PlayerRankLabel");
    // The first three places show a medal and the rest a number: index 2 uses img_3, while index 3
    // hides the medal and reads "4". An index out of range hides both.
    showIf(medal, in && index < 3);
    showIf(place, in && index >= 3);
    if (medal && in && index < 3) medal->setSkin("png.common2.img_" + std::to_string(index + 1));
    if (place) place->setText(in ? std::to_string(index + 1) : std::string());
    if (auto l = part<Label>(cell, "HomeName")) l->setText(in ? row["name"].toString() : std::string());
    if (auto l = part<Label>(cell, "PlayerHomePoint"))
        l->setText(in ? wholeNumber(row["point"]) : std::string());
    if (auto box = part<Box>(cell, "Level"))
        if (auto badge = part<Image>(*box, "levelImage")) {
            badge->setVisible(in);
            if (in) badge->setSkin(badgeOf(row["point"].toInt()));
        }
    if (auto visit = part<osvan::core::components::Component>(cell, "VisitBtn")) {
        visit->setVisible(in);
        // A cell that leaves the range is enabled again while hidden, so no disabled state stays
        // behind from an own row.
        visit->setDisabled(in && ownRow(row));
    }
}

// Draws the placeholder for a tab without a ranking. Only "2" moves the selection; any other scope
// keeps the selected tab and marks it as shown.
void UIPanelHomeRank::SetNoRank(const std::string& scope) {
    scope_ = shownScope_ = scope == "2" ? 2 : scope_;
    drawTabs();
    showIf(RankList, false);
    if (zanweitext) zanweitext->setText("敬请期待。。");
    showIf(zanweitext, true);
    for (const auto& c : std::initializer_list<std::shared_ptr<osvan::core::components::Component>>{
             userInfo, FristLevel, head, Frist, FristHomeName, FristCount, WorshipBtn})
        showIf(c, false);
}

void UIPanelHomeRank::refreshBtn() {
    if (!WorshipBtn) return;
    const bool none = rows_.size() == 0;
    // The empty test must stand first, as it keeps rows_[0] from being read when there is no
    // leader. The button is also disabled when this scope was already worshipped or the leader is
    // the player.
    WorshipBtn->setDisabled(none || worshipped(scope_) || ownRow(rows_[0]));
}

// Takes back a tab change that led to no drawing: with tab 0 shown and tab 1 tapped, the scopes
// are 1 and 0, and this makes both 0 again.
void UIPanelHomeRank::restoreTab() {
    scope_ = shownScope_;
    drawTabs();
    refreshBtn();
}

void UIPanelHomeRank::selectTab(std::int32_t scope) {
    if (scope == scope_) return;
    // Moved before the request goes out, so a second tap on the same tab returns above and asks
    // nothing more. shownScope_ stays behind until the answer is drawn.
    scope_ = scope;
    drawTabs();
    refreshBtn();
    runCallbackWith(me::events::Home::EventHomeRank::HomeRank, Value::array({Value(std::to_string(scope))}));
}

void UIPanelHomeRank::drawTabs() {
    const std::shared_ptr<Box> tabs[] = {menu0, menu1, menu2};
    for (std::int32_t i = 0; i < 3; ++i) {
        if (!tabs[i]) continue;
        // Each tab carries both looks, and one pair is shown: Green with the black label when
        // selected, Gray with the white one otherwise.
        const bool on = i == scope_;
        showIf(part<Image>(*tabs[i], "Green"), on);
        showIf(part<Label>(*tabs[i], "black"), on);
        showIf(part<Image>(*tabs[i], "Gray"), !on);
        showIf(part<Label>(*tabs[i], "white"), !on);
    }
}

void UIPanelHomeRank::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelHomeRank::onTap);
}

void UIPanelHomeRank::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelHomeRank::onTap);
}

void UIPanelHomeRank::afterHide() {
    HomeRankUI::afterHide();
    // Both scopes are reset so that the shared instance does not reopen on the tab it was left on.
    scope_ = shownScope_ = 0;
    drawTabs();
}

void UIPanelHomeRank::onTap(MouseEvent& e) {
    using E = me::events::Home::EventHomeRank;
    if (inside(e, this, "CloseBtn")) return runCallbackWith(E::CloseBtn, Value::array());
    if (inside(e, this, "WorshipBtn")) {
        // The click arrives at the panel, not at the button, so the disabled state is tested here.
        // The return follows either way, so a refused press is not tried as a tab.
        if (WorshipBtn && !WorshipBtn->disabled())
            runCallbackWith(E::WorshipBtn, Value::array({Value(scope_)}));
        return;
    }
    const char* tabs[] = {"menu0", "menu1", "menu2"};
    for (std::int32_t i = 0; i < 3; ++i)
        if (inside(e, this, tabs[i])) return selectTab(i);
}

}  // namespace me::view::panel::Home
