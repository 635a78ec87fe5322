/*
 * Loads the help text into the shared popup at each show and then opens it.
 */
#include "me/view/panel/map/UIPeiyuHelpAlert.h"

#include "me/model/proxy/GameProxy.h"
#include "me/model/vo/GlobalParams.h"
#include "osvan/core/structure/UIAlertStruct.h"

namespace me::view::panel::map {

std::shared_ptr<UIPeiyuHelpAlert> UIPeiyuHelpAlert::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPeiyuHelpAlert>();
    return instance;
}

std::shared_ptr<UIPeiyuHelpAlert> UIPeiyuHelpAlert::show() {
    auto p = getInstance();
    // Comes before the first use of panel and myText.
    p->initComponent();
    if (p->panel) p->panel->scrollTo(0, 0);
    if (p->myText) {
        p->myText->setIsHtml(true);
        const auto& params = me::model::proxy::GameProxy::getInstance().GlobalParam();
        // Without global parameters the text is emptied, so no earlier text remains.
        p->myText->setText(params ? params->Breed_Help : std::string());
        // The new text may differ in length, so the scroll panel is refreshed after it is set.
        if (p->panel) p->panel->refresh();
    }
    p->MyDialog::show(osvan::core::structure::UIAlertStruct::instance().get(), true);
    return p;
}

}  // namespace me::view::panel::map
