/*
 * Stateless helpers in which missing things are tolerated: without a user the clock and zone fall
 * back to fixed values, and a child that is absent or of another class is skipped silently.
 */
#include "me/view/panel/kingFight/KingViewParts.h"

#include <cmath>

#include "me/constant/KingFightConst.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::kingFight {

std::int64_t KingViewParts::now() {
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    return user ? user->nowServerSeconds() : 0;
}

std::int32_t KingViewParts::serverDay() {
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    return user ? static_cast<std::int32_t>(user->nowServerDayNumber()) : 0;
}

std::string KingViewParts::zoneId() {
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    return user ? user->zoneid : std::string("1");
}

void KingViewParts::setText(const std::shared_ptr<osvan::core::components::Box>& box, const std::string& name,
                            const std::string& text) {
    if (auto l = child<osvan::core::components::Label>(box, name)) l->setText(text);
}

void KingViewParts::setVisible(const std::shared_ptr<osvan::core::components::Box>& box,
                               const std::string& name, bool visible) {
    if (auto c = child(box, name)) c->setVisible(visible);
}

void KingViewParts::putStatue(const std::shared_ptr<osvan::core::components::Box>& box,
                              const std::string& element, double width, double height) {
    auto img = child<osvan::core::components::Image>(box, "kingImg");
    if (!img) return;
    img->setSkin(me::constant::KingFightConst::statueSkin(element));
    img->setWidth(width);
    img->setHeight(height);
    // Centres by the width just set, not the picture's own size: a 180 wide statue in a 300 wide
    // box gets x 60, and one wider than its box gets a negative x.
    img->setX((box->width() - width) / 2);
}

std::string KingViewParts::tapped(platform::events::MouseEvent& e,
                                  const platform::display::DisplayObject* panel,
                                  std::initializer_list<const char*> names) {
    // Climbs from the tapped object through its parents and stops before the panel, so the panel's
    // own name is not tested. The match nearest to the target wins, whatever its place in names;
    // no match, or a target that is no display object, gives an empty string.
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != panel;
         d = d->parent())
        for (const char* n : names)
            if (d->name() == n) return n;
    return {};
}

}  // namespace me::view::panel::kingFight
