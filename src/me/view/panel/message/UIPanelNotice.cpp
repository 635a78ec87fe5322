/*
 * Announces levels one at a time: receiveNotice collects them in lvUpcmd, and a refreshPanel call
 * moves one from there to hasShowedLv and hands it to the callback, or reports the end when none
 * waits.
 */
#include "me/view/panel/message/UIPanelNotice.h"

#include <algorithm>
#include <string>

#include "App.h"
#include "me/events/message/EventNotice.h"

namespace me::view::panel::message {

using E = me::events::message::EventNotice;
using platform::data::Value;

const std::shared_ptr<UIPanelNotice>& UIPanelNotice::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelNotice>();
    return instance;
}

void UIPanelNotice::receiveNotice(std::int32_t first, std::int32_t last) {
    App::log().debug(this, "receiveNotice " + std::to_string(first) + " " + std::to_string(last));
    for (std::int32_t lv = first; lv <= last; ++lv) {
        const auto known = [lv](const std::vector<std::int32_t>& list) {
            return std::find(list.begin(), list.end(), lv) != list.end();
        };
        // A level waiting already is not queued twice.
        if (!known(hasShowedLv) && !known(lvUpcmd)) lvUpcmd.push_back(lv);
    }
}

void UIPanelNotice::refreshPanel() {
    // refreshPanel never raises this flag itself; until the owner lowers it through
    // setExecuteCmdState, calls return with the queue untouched.
    if (isExecuteCmd) return;
    // Ranges may arrive out of order: with 7 waiting and 5 to 6 added later, 5 still goes first.
    std::sort(lvUpcmd.begin(), lvUpcmd.end());
    if (lvUpcmd.empty()) {
        runCallbackWith(E::close_cmd, Value::array());
        return;
    }
    const std::int32_t lv = lvUpcmd.front();
    lvUpcmd.erase(lvUpcmd.begin());
    hasShowedLv.push_back(lv);
    App::log().debug(this, "lvUP " + std::to_string(lv));
    runCallbackWith(E::lvUP_cmd, Value::array({Value(lv)}));
}

}  // namespace me::view::panel::message
