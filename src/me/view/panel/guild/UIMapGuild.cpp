/*
 * Fills the guild map with counters and names, and turns a tap on one of its buttons into that
 * button's callback. The battle picture is requested once, in initialize, and is put in place
 * whenever it arrives, independent of fillPanel. Counters come from the player record, names from
 * the guild passed in.
 */
#include "me/view/panel/guild/UIMapGuild.h"

#include <string>

#include "App.h"
#include "URI.h"
#include "fw/data/GameConfig.h"
#include "fw/utils/Sutil.h"
#include "me/events/guild/EventMapGuild.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/fight/arenas/PictureStore.h"
#include "me/view/panel/plantRank/PopupTap.h"
#include "osvan/core/components/Image.h"

namespace me::view::panel::guild {

using E = me::events::guild::EventMapGuild;
using me::view::panel::plantRank::PopupTap;
using osvan::core::components::Image;
using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIMapGuild> UIMapGuild::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIMapGuild>();
    return instance;
}

// Defined here because the header only declares PictureStore, and deleting it through the
// unique_ptr needs the complete type.
UIMapGuild::~UIMapGuild() = default;

std::string UIMapGuild::remotePicUrl() {
    // The picture folder lies beside the login pictures' on the content server.
    std::string url = URI::loginPicUrl();
    const std::string login = "login/";
    // An address ending in "download/login/" becomes "download/swf/img/"; one without the login
    // ending is kept whole and extended. The length is tested first, as the subtraction would wrap
    // around on a shorter string.
    if (url.size() >= login.size() && url.compare(url.size() - login.size(), login.size(), login) == 0)
        url.erase(url.size() - login.size());
    return url + "swf/img/";
}

void UIMapGuild::initialize() {
    gonghuidituUI::initialize();
    if (fightBtn) {
        // Takes the first direct child with the battle skin; without a match battleImage_ stays
        // null.
        for (int i = 0; i < fightBtn->numChildren(); ++i) {
            auto img = std::dynamic_pointer_cast<Image>(fightBtn->getChildAt(i));
            if (img && img->skin() && *img->skin() == kBattleSkin) {
                battleImage_ = img;
                break;
            }
        }
    }
    pictures_ = std::make_unique<me::view::panel::fight::arenas::PictureStore>(
        fw::data::GameConfig::sharedStorage(), &App::net());
    // The callback holds the image weakly and doesn't capture the panel, so a late picture can't
    // keep the image alive. A null picture leaves the layout's own image.
    std::weak_ptr<Image> target = battleImage_;
    pictures_->get(kBattlePicture, remotePicUrl() + kBattlePicture, [target](auto picture) {
        if (auto img = target.lock(); img && picture) img->setBitmapData(picture);
    });
}

void UIMapGuild::fillPanel(const std::shared_ptr<me::model::vo::guild::GuildModel>& guild) {
    guild_ = guild;
    fillCounters();
    // All three labels are emptied before any name is written, so a null guild or one with fewer
    // than three entries shows no names from the previous fill. Plain text mode makes markup in a
    // name appear as typed.
    const std::shared_ptr<osvan::core::components::Label> names[] = {fristTXT, secondTXT, thridTXT};
    for (const auto& l : names)
        if (l) {
            l->setIsHtml(false);
            l->setText("");
        }
    const auto gods = guild ? guild->guildPowerArr() : std::vector<Value>();
    for (std::size_t i = 0; i < 3 && i < gods.size(); ++i)
        if (names[i]) names[i]->setText(gods[i]["name"].isNil() ? std::string() : gods[i]["name"].toString());
}

// Without a player record the counters keep their last texts.
void UIMapGuild::fillCounters() {
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    if (!user) return;
    using fw::utils::Sutil;
    if (goldTf) goldTf->setText(Sutil::getChineseNum(user->gold()));
    if (foodTf) foodTf->setText(Sutil::getChineseNum(user->food()));
    if (cashTf) cashTf->setText(Sutil::getChineseNum(user->cash()));
    if (yuanbaoTf) yuanbaoTf->setText(Sutil::getChineseNum(user->yuanbao));
}

void UIMapGuild::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIMapGuild::onTap);
}

void UIMapGuild::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIMapGuild::onTap);
}

void UIMapGuild::onTap(MouseEvent& e) {
    // Pairs each button with its callback; the first match ends the search, so a tap raises one
    // callback at most.
    static const std::pair<const char*, const char*> buttons[] = {
        {"closeBtn", E::close_click},       {"fightBtn", E::fight_click},   {"hallBtn", E::hall_click},
        {"activityBtn", E::activity_click}, {"donateBtn", E::donate_click}, {"noteBtn", E::note_click}};
    for (const auto& [name, callback] : buttons) {
        if (!PopupTap::on(*this, e, name)) continue;
        runCallbackWith(callback, Value::array());
        return;
    }
}

}  // namespace me::view::panel::guild
