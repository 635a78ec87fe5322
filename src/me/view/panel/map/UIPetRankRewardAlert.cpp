/*
 * Fills and opens a modal dialog with two reward lists over the same ranking rows, one for the
 * current weekday's reward and one for the weekly reward. show() stores the weekday, gives both
 * lists one placeholder per row and then opens the dialog. The render handlers made in
 * initialize() fetch the real row from the proxy by index and turn it into texts with cellOf().
 * The weekday must be stored before the lists are filled, because the daily handler reads it when
 * it draws.
 */
#include "me/view/panel/map/UIPetRankRewardAlert.h"

#include <vector>

#include "me/constant/KingFightClock.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/PetRankRewardProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/PetRankVo.h"
#include "me/model/vo/map/MapItem.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "platform/runtime/DeviceClock.h"

namespace me::view::panel::map {

using me::model::vo::PetRankVo;
using osvan::core::components::Box;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;

namespace {
// Empty parts are kept, and an empty text still gives one empty part, so cellOf() may read
// parts[0] without a test. "a||2" gives "a", "" and "2".
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (;;) {
        const auto cut = text.find('|', from);
        out.push_back(text.substr(from, cut == std::string::npos ? std::string::npos : cut - from));
        if (cut == std::string::npos) return out;
        from = cut + 1;
    }
}

void setLabel(Box& cell, const char* name, const std::string& text) {
    if (auto l = std::dynamic_pointer_cast<Label>(cell.getChildByName(name))) l->setText(text);
}
}  // namespace

UIPetRankRewardAlert::Cell UIPetRankRewardAlert::cellOf(const PetRankVo& row, const std::string& reward) {
    Cell c;
    c.rank = row.rank;
    // Only the first bar is replaced: "4|10" becomes "4~10", while a single rank without a bar
    // stays as it is.
    if (const auto bar = c.rank.find('|'); bar != std::string::npos) c.rank.replace(bar, 1, "~");
    const auto parts = split(reward);
    c.name = parts[0];
    // A reward with a title alone leaves the point text empty. "Top|12|5", with item 12 named
    // "Stone", gives the name "Top" and the point "Stone*5".
    if (parts.size() >= 2) {
        // The item's catalog name: a game item, else any other catalog record (a stone, a pet), else its id.
        const auto& catalog = me::model::proxy::BuildProxy::getInstance();
        std::string name;
        if (const auto item = catalog.getGameitemById(parts[1])) name = item->name;
        if (name.empty())
            if (const auto other = catalog.getMapItemById(parts[1])) name = other->name;
        c.point = (name.empty() ? parts[1] : name) + "*" + (parts.size() >= 3 ? parts[2] : "");
    }
    return c;
}

std::string UIPetRankRewardAlert::dailyReward(const PetRankVo& row, int weekday) {
    // The double remainder brings every int into 0 to 6, since % keeps the sign in C++: -1 gives
    // -1, then 6, and 8 gives 1.
    return row.arrWeek()[static_cast<std::size_t>(((weekday % 7) + 7) % 7)];
}

std::shared_ptr<UIPetRankRewardAlert> UIPetRankRewardAlert::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPetRankRewardAlert>();
    return instance;
}

void UIPetRankRewardAlert::initialize() {
    UICloseTip::initialize();
    const auto render = [this](bool daily) {
        return Handler::make([this, daily](const HandlerArgs& a) {
            const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
            const int index = Handler::arg<int>(a, 1);
            const auto& rows = me::model::proxy::PetRankRewardProxy::getInstance().rewardArr();
            // The rows are read from the proxy at drawing time, so the index is checked against
            // their present number and not against the number of placeholders.
            if (!cell || index < 0 || static_cast<std::size_t>(index) >= rows.size()) return;
            const auto& row = *rows[static_cast<std::size_t>(index)];
            const auto c = cellOf(row, daily ? dailyReward(row, weekday_) : row.weekend);
            setLabel(*cell, "rankTxt", c.rank);
            setLabel(*cell, "nameTxt", c.name);
            setLabel(*cell, "pointTxt", c.point);
        });
    };
    if (rewardkList1) rewardkList1->renderHandler = render(true);
    if (rewardkList2) rewardkList2->renderHandler = render(false);
}

std::shared_ptr<UIPetRankRewardAlert> UIPetRankRewardAlert::show() {
    auto p = getInstance();
    // Today's row is the server's weekday (UTC+8): a device in another zone would show the
    // neighbouring day's reward, not the one the server pays.
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    p->weekday_ = me::constant::KingFightClock::at(user ? user->nowServerSeconds()
                                                        : platform::runtime::DeviceClock::nowSeconds())
                      .weekday;
    // The zeros only set the number of cells; the handlers ignore the value and use the index.
    const platform::data::ValueArray rows(
        me::model::proxy::PetRankRewardProxy::getInstance().rewardArr().size(), Value(0));
    for (const auto& list : {p->rewardkList1, p->rewardkList2})
        if (list) list->setArray(rows);
    p->MyDialog::show(osvan::core::structure::UIAlertStruct::instance().get(), true);
    return p;
}

}  // namespace me::view::panel::map
