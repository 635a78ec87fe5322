/*
 * Shows one of two pages, chosen by index: 0 is the picture, 1 the text. initialize asks for the
 * picture once, fillPanel picks the first page and loads the text, and nextPage moves on until it
 * asks to close.
 */
#include "me/view/panel/message/UIGameAnnouncement.h"

#include "App.h"
#include "URI.h"
#include "fw/data/GameConfig.h"
#include "me/events/message/EventGameAnnouncement.h"
#include "me/model/proxy/GameProxy.h"
#include "me/view/panel/fight/arenas/PictureStore.h"

namespace me::view::panel::message {

using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIGameAnnouncement> UIGameAnnouncement::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIGameAnnouncement>();
    return instance;
}

// Defined here because the unique_ptr needs the complete PictureStore type to delete it, and the
// header only declares that class.
UIGameAnnouncement::~UIGameAnnouncement() = default;

void UIGameAnnouncement::initialize() {
    gonggaoUI::initialize();
    pictures_ = std::make_unique<me::view::panel::fight::arenas::PictureStore>(
        fw::data::GameConfig::sharedStorage(), &App::net());
    // The callback holds the image weakly, so a picture that arrives after the image is gone is
    // dropped; a null picture leaves the image unchanged.
    std::weak_ptr<osvan::core::components::Image> image = gonggaoImage;
    pictures_->get(kPicture, URI::announcementPicUrl() + kPicture, [image](auto picture) {
        if (auto img = image.lock(); img && picture) img->setBitmapData(picture);
    });
}

void UIGameAnnouncement::fillPanel() {
    const auto& params = me::model::proxy::GameProxy::getInstance().GlobalParam();
    // Missing parameters count as a closed switch, so the window then starts on the text page.
    index = params && params->GameAnnouncement_Img_IsOpen == 1 ? 0 : 1;
    if (panel) panel->scrollTo(0, 0);
    if (myText) {
        myText->setIsHtml(true);
        myText->setText(params ? params->GameAnnouncement_HtmlContent : std::string());
    }
    if (panel) panel->refresh();
    showPage();
}

void UIGameAnnouncement::showPage() {
    if (gonggaoImage) gonggaoImage->setVisible(index == 0);
    if (panel) panel->setVisible(index != 0);
}

void UIGameAnnouncement::nextPage() {
    // From index 0 the step to 1 shows the text; from 1 the step to 2 raises the close callback
    // and leaves the text visible until the window is hidden.
    if (++index >= 2) {
        runCallbackWith(me::events::message::EventGameAnnouncement::close_btn, Value::array());
        return;
    }
    showPage();
}

void UIGameAnnouncement::hide() {
    gonggaoUI::hide();
    index = 0;
}

void UIGameAnnouncement::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIGameAnnouncement::onTap);
}

void UIGameAnnouncement::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIGameAnnouncement::onTap);
}

void UIGameAnnouncement::onTap(MouseEvent& e) {
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent())
        if (d->name() == "okBtn") {
            nextPage();
            return;
        }
}

}  // namespace me::view::panel::message
