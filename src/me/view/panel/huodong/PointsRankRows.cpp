/*
 * Turns a ranking into list rows. prizeNames resolves the prize ids to names once, bind installs a
 * handler that looks up player and prize by row index, and show restarts the list with bare
 * indices for that handler to draw. Player and prize are matched purely by position, so both
 * vectors must be in rank order.
 */
#include "me/view/panel/huodong/PointsRankRows.h"

#include <exception>

#include "fw/utils/JSONUtil.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/List.h"
#include "osvan/core/handlers/Handler.h"

namespace me::view::panel::huodong {

using osvan::core::components::Label;
using platform::data::Value;

namespace {
// Ids may come as strings or numbers; both end up as the text the catalog is searched by.
std::string text(const Value& v) {
    return v.isString() ? v.asString() : v.toString();
}
void set(osvan::core::components::Box& cell, const char* name, const std::string& value) {
    if (auto l = std::dynamic_pointer_cast<Label>(cell.getChildByName(name))) l->setText(value);
}
}  // namespace

std::vector<std::string> PointsRankRows::prizeNames(const std::string& json) {
    std::vector<std::string> out;
    // A prize list that is missing or no JSON gives no prizes, not a failed window.
    Value ids;
    try {
        if (!json.empty()) ids = fw::utils::JSONUtil::decode(json, false);
    } catch (const std::exception&) {
        return out;
    }
    auto take = [&out](const Value& id) {
        const auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(text(id));
        // An unknown id still takes its place as "", otherwise the later prizes would move up a
        // rank.
        out.push_back(item ? item->name : std::string());
    };
    // The list may also be an object: its keys are ignored and its values taken in member order.
    // Any other kind of value yields no prizes.
    if (ids.isArray())
        for (const auto& id : ids.asArray())
            take(id);
    else if (ids.isObject())
        for (const auto& [key, id] : ids.asObject().members())
            take(id);
    return out;
}

void PointsRankRows::fill(osvan::core::components::Box& cell, int index,
                          const me::model::vo::minigame::MiniGameRankUser* user,
                          const std::vector<std::string>& prizes) {
    set(cell, "rankingTXT", std::to_string(index + 1));
    // Player names are shown as plain text, whatever they hold.
    if (auto l = std::dynamic_pointer_cast<Label>(cell.getChildByName("nameText"))) {
        // Set before the text, so that markup in a name is not interpreted.
        l->setIsHtml(false);
        l->setText(user ? user->name : kVacant);
    }
    set(cell, "rankScore", user ? Value(user->point).toString() : kNone);
    // With three prizes, index 3 (rank 4) is past the end and shows kNone, as does an empty name.
    // The cast relies on index not being negative, which bind checks.
    const auto at = static_cast<std::size_t>(index);
    set(cell, "rewardTxt", at < prizes.size() && !prizes[at].empty() ? prizes[at] : kNone);
}

void PointsRankRows::bind(osvan::core::components::List& list,
                          const std::vector<me::model::vo::minigame::MiniGameRankUser>& users,
                          const std::vector<std::string>& prizes) {
    using osvan::core::handlers::Handler;
    // Holds references, not copies, so changes to either vector show at the next draw.
    list.renderHandler = Handler::make([&users, &prizes](const osvan::core::handlers::HandlerArgs& a) {
        const auto cell = Handler::arg<std::shared_ptr<osvan::core::components::Box>>(a, 0);
        const int index = Handler::arg<int>(a, 1);
        if (!cell || index < 0) return;
        const auto at = static_cast<std::size_t>(index);
        // Rows past the last player get null and are drawn as vacant with their rank number.
        fill(*cell, index, at < users.size() ? &users[at] : nullptr, prizes);
    });
}

void PointsRankRows::show(osvan::core::components::List& list, std::size_t rows) {
    list.stopTween();
    platform::data::ValueArray items;
    for (std::size_t i = 0; i < rows; ++i)
        items.emplace_back(static_cast<std::int32_t>(i));
    list.startOver(items);
}

}  // namespace me::view::panel::huodong
