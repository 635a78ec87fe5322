/*
 * Shows one level row, keeps the building that goes with the level, and reports taps. The close
 * callback carries only an empty array, so the receiver has to fetch the building from
 * openBuild(), which holds the result of the latest showInfo.
 */
#include "me/view/panel/userface/UIPlayerLvlUpFace.h"

#include "me/events/userface/EventLvlupPanel.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/vo/UserLevel.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/natxManager/NATXManager.h"
#include "osvan/core/components/ButtonBox.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/NumberClip.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::userface {

using E = me::events::userface::EventLvlupPanel;
using platform::data::Value;

const std::shared_ptr<UIPlayerLvlUpFace>& UIPlayerLvlUpFace::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPlayerLvlUpFace>();
    return instance;
}

void UIPlayerLvlUpFace::initialize() {
    wanjiashengjiUI::initialize();
    if (ambrelTip) ambrelTip->setVisible(false);
}

void UIPlayerLvlUpFace::showInfo(const me::model::vo::UserLevel& row) {
    if (lvTXT) lvTXT->setLabels(row.level);
    const auto opened = me::model::proxy::BuildProxy::getInstance().getItemBuildByLevel(row.level);
    // Only the first building of the level is kept if there are several. With none the pointer is
    // cleared, so the building of an earlier level-up is not handed on again.
    openBuild_ = opened.empty() ? nullptr : opened.front();
    if (txtCash) txtCash->setText(row.cash);
    if (txtGold) txtGold->setText(row.gold);
    if (txtFood) txtFood->setText(row.food);
    // This is sent at each showInfo, so calling that merely to refresh the texts submits once
    // more.
    me::natxManager::NATXManager::getInstance().submitExtendData("3");
}

void UIPlayerLvlUpFace::registListeners() {
    addEventListener(platform::events::MouseEvent::CLICK, this, &UIPlayerLvlUpFace::onClick);
}

void UIPlayerLvlUpFace::distroyListeners() {
    removeEventListener(platform::events::MouseEvent::CLICK, this, &UIPlayerLvlUpFace::onClick);
}

void UIPlayerLvlUpFace::onClick(platform::events::Event& e) {
    auto* node = dynamic_cast<platform::display::DisplayObject*>(e.target());
    // The return keeps a share tap from also sending the close callback below.
    if (shareBtn && shareBtn->contains(node)) return runCallbackWith(E::shareBtn, Value::array());
    // The building goes along by the popup's own record; the command opens its popup.
    runCallbackWith(E::Close_btn, Value::array());
}

}  // namespace me::view::panel::userface
