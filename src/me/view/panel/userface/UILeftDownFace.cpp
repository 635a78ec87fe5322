/*
 * Switches between two buttons by the player's place and reports a tap on the shown one through
 * the component's callback. The setting made in initialize holds until setUserState is called
 * again, as nothing here follows later changes of place.
 */
#include "me/view/panel/userface/UILeftDownFace.h"

#include "me/events/userface/EventLeftDownFace.h"
#include "me/model/proxy/UserProxy.h"
#include "osvan/core/components/Button.h"
#include "osvan/core/components/ButtonBox.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::userface {

using E = me::events::userface::EventLeftDownFace;
using me::model::proxy::UserProxy;
using platform::data::Value;

const std::shared_ptr<UILeftDownFace>& UILeftDownFace::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UILeftDownFace>();
    return instance;
}

void UILeftDownFace::initialize() {
    dazhandouUI::initialize();
    setUserState();
}

void UILeftDownFace::setUserState(std::optional<std::int32_t> state) {
    // A state passed in wins over the current one of UserProxy. States other than IN_HOME all
    // count as away.
    const bool home = state.value_or(UserProxy::getUserState()) == UserProxy::IN_HOME;
    if (arenasBtn) arenasBtn->setVisible(home);
    if (homeBtn) homeBtn->setVisible(!home);
}

void UILeftDownFace::registListeners() {
    addEventListener(platform::events::MouseEvent::CLICK, this, &UILeftDownFace::onClick);
}

void UILeftDownFace::distroyListeners() {
    removeEventListener(platform::events::MouseEvent::CLICK, this, &UILeftDownFace::onClick);
}

void UILeftDownFace::onClick(platform::events::Event& e) {
    auto* node = dynamic_cast<platform::display::DisplayObject*>(e.target());
    // Both controls are checked for visibility as well as for the hit, so a hidden button reports
    // nothing. A tap elsewhere on the face is ignored.
    if (arenasBtn && arenasBtn->visible() && arenasBtn->contains(node))
        runCallbackWith(E::fightBtn, Value::array());
    else if (homeBtn && homeBtn->visible() && homeBtn->contains(node))
        runCallbackWith(E::homeBtn, Value::array());
}

}  // namespace me::view::panel::userface
