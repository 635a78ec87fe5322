/*
 * Fills the settings window from the player record, the audio player and the build settings, and
 * turns each tap into a callback or another window. fillPanel does the filling: channelOf works
 * out the id, login line and about button, while fillGuild asks the guild proxy and writes the
 * guild name when the replies come. onTap is the one click handler and finds the button by its
 * name. The switches change only their own look here; the new state is handed on through the
 * callback.
 */
#include "me/view/panel/map/UIPanelGameSetting.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "AppConfig.h"
#include "URI.h"
#include "ZumbraClientMobile.h"
#include "fw/utils/morv/AudioPlayer.h"
#include "me/constant/KingFightConst.h"
#include "me/events/map/EventGameSetting.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/GuildProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/guild/GuildModel.h"
#include "me/model/vo/guild/UserGuildModel.h"
#include "me/natx/NATX_Any.h"
#include "me/natxManager/NATXManager.h"
#include "me/view/panel/login/UIGamePolicyViewAlert.h"
#include "me/view/panel/map/UIGameSettingTipAlert.h"
#include "me/view/panel/map/UIGenggaiXiangkuang.h"
#include "me/view/panel/map/UIPanelSetHabitPetNumAlert.h"
#include "me/view/panel/map/UIZhuxiaozhanghaoAlert.h"
#include "me/view/panel/plantRank/PopupTap.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "platform/runtime/Clipboard.h"

namespace me::view::panel::map {

using E = me::events::map::EventGameSetting;
using osvan::core::components::Component;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {

// Shown both to a player below the guild level and to one whose member record names no guild.
constexpr const char* kNoGuild = "未加入公会";

// One channel: the id suffix, the name put in the login line, and whether the about button may
// show.
struct ChannelRow {
    std::string_view suffix, name;
    bool about;
};

// Suffixes are compared with lower-cased text, so a row written with capitals would never match.
// The search in channelOf does not stop at a hit, so with two rows of the same suffix the later
// one would win.
constexpr ChannelRow kChannels[] = {
    {"any", "母包", true},        {"official", "官网", true},  {"brev", "brev", false},
    {"pellow", "佩洛", false},    {"melvo", "索瑞", true},     {"ambrik", "布莫", true},
    {"vkt", "维可", true},        {"zephyx", "泽菲", true},    {"fenwick", "芬维", false},
    {"tallu", "tallu", true},     {"lomba", "隆巴游戏", true}, {"tarrow", "塔禾", true},
    {"lomba77", "隆巴91", true},  {"tbx", "翊澜", false},      {"ondrel", "翊澜", false},
    {"zr8822", "泽睿", true},     {"hollo", "霍洛", true},     {"quarn", "佩拉", false},
    {"kestrin", "凯斯林", false}, {"corvane", "塔辛", true},   {"ios", "IOS", true},
    {"merro", "MERRO", true},
};

// The parameter is unsigned char because tolower is undefined for negative values, which a plain
// char can hold for bytes outside ASCII.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Null while there is no player, so every caller tests it before use.
const me::model::vo::Player* player() {
    return me::model::proxy::UserProxy::getInstance().user().get();
}

}  // namespace

std::shared_ptr<UIPanelGameSetting> UIPanelGameSetting::getInstance() {
    static const auto instance = Component::create<UIPanelGameSetting>();
    return instance;
}

// The id is split at its last dash, so earlier dashes stay in it. "ab-12-Official" gives the
// suffix "official", its login line and the id unchanged. With no dash the line stays empty and
// the about button stays visible unless the SDK channel hides it.
UIPanelGameSetting::Channel UIPanelGameSetting::channelOf(const std::string& openid,
                                                          const std::string& sdkPf) {
    Channel c;
    c.shownId = openid;
    const auto dash = openid.rfind('-');
    if (dash != std::string::npos) {
        const std::string suffix = lower(openid.substr(dash + 1));
        // A suffix missing from the table, or an empty one after a trailing dash, keeps this name
        // and leaves the about button visible.
        std::string_view name = "unknown";
        for (const auto& row : kChannels)
            if (row.suffix == suffix) {
                name = row.name;
                c.aboutVisible = row.about;
            }
        c.line = std::string(name) + " 平台已登录";
        // This channel hides its login line and shortens the shown id: "ab-12-tallu" becomes
        // "ab-12-tal". Only the shown text changes; the copy button takes the id from the player
        // record.
        if (suffix == "tallu") {
            c.lineVisible = false;
            c.shownId = openid.substr(0, dash) + "-tal";
        }
    }
    // This runs after the table and can only hide the button, so it overrides a row that allows
    // it: "ab-official" with the SDK name "TBX" ends up hidden.
    const std::string pf = lower(sdkPf);
    if (pf == "merro" || pf == "fenwick" || pf == "tbx") c.aboutVisible = false;
    return c;
}

// Any flag other than the two online ones counts as a test build, so a newly added flag would show
// the field until it is listed here.
bool UIPanelGameSetting::showsAddExp(int svrFlag) {
    return svrFlag != AppConfig::SvrOnline && svrFlag != AppConfig::SvrOnlineTest;
}

// The notice label is built in code beside the login line, borrowing its format, y and height.
// Without a login label there is none, and recordNotice returns null.
void UIPanelGameSetting::initialize() {
    xitongshezhiUI::initialize();
    const bool test = showsAddExp(AppConfig::SvrFlag);
    if (addexp) addexp->setVisible(test);
    if (idInput) idInput->setVisible(test);
    if (dengluTXT) {
        beianhao_ = Component::create<osvan::core::components::Label>();
        // onTap looks for this same name, so the two must change together.
        beianhao_->setName("beianhaoTXT");
        beianhao_->setFormat(dengluTXT->format());
        beianhao_->setUnderline(true);
        beianhao_->setText(std::string(kRecordNotice));
        beianhao_->setX(dengluTXT->x() + 360);
        beianhao_->setY(dengluTXT->y());
        beianhao_->setWidth(340);
        beianhao_->setHeight(dengluTXT->height());
        // The label works as a link, so it has to take mouse input.
        beianhao_->setMouseEnabled(true);
        addChild(beianhao_);
    }
}

// Without a player nothing is touched and the window keeps what it showed before.
void UIPanelGameSetting::fillPanel() {
    const auto* p = player();
    if (!p) return;
    if (videoBtn) videoBtn->setVisible(AppConfig::PlayWelcomeVideo);
    fillGuild();
    const std::string oid = p->openid.toString();
    if (kingNameTXT) kingNameTXT->setText(me::constant::KingFightConst::getInstance().getKingName(oid));
    if (nameTXT) nameTXT->setText(p->name);
    if (levelTXT) levelTXT->setText(std::to_string(p->level));
    resetHeadIcon();
    if (versionTXT) versionTXT->setText(std::string(ZumbraClientMobile::VERSION_GAME));
    // The switches are read from the audio state at each filling. Music counts as on at any volume
    // but 0, and the effect switch is the reverse of the silence flag.
    const auto& audio = fw::utils::morv::AudioPlayer::getInstance();
    if (bgMusicBtn) bgMusicBtn->setISON(audio.Volume() != 0);
    if (effectMapBtn) effectMapBtn->setISON(audio.ismapEffectPlay);
    if (effectMusicBtn) effectMusicBtn->setISON(!audio.SilenceES);
    const Channel c = channelOf(oid, me::natx::NATX_Any::sdkPfName);
    if (oidTXT) oidTXT->setText(c.shownId);
    if (dengluTXT) {
        dengluTXT->setText(c.line);
        dengluTXT->setVisible(c.lineVisible);
    }
    if (guanyuBtn) guanyuBtn->setVisible(c.aboutVisible);
}

// The guild name takes two requests, first the membership and then the guild it points to. A
// player below the joining level, or one whose parameters are not there yet, gets the no-guild
// text without a request; a level equal to the limit does ask.
void UIPanelGameSetting::fillGuild() {
    const auto* p = player();
    const auto& params = me::model::proxy::GameProxy::getInstance().GlobalParam();
    if (!p || !params || p->level < params->Guild_Join_LeastLevel) {
        if (guildNameTXT) guildNameTXT->setText(std::string(kNoGuild));
        return;
    }
    auto& guilds = me::model::proxy::GuildProxy::getInstance();
    guilds.getUserGuildInfo(p->openkey, p->pf, [](me::model::proxy::GuildProxy::Member member) {
        // The callbacks fetch the shared instance instead of capturing this, and test the label
        // again because they run apart from the code that made the request.
        auto self = getInstance();
        if (!member || !member->haveGuild()) {
            if (self->guildNameTXT) self->guildNameTXT->setText(std::string(kNoGuild));
            return;
        }
        me::model::proxy::GuildProxy::getInstance().GetGuildInfo(
            member->guildId, [](me::model::proxy::GuildProxy::Guild guild) {
                auto panel = getInstance();
                // If the guild does not come back, the label keeps its earlier text.
                if (guild && panel->guildNameTXT) panel->guildNameTXT->setText(guild->name);
            });
    });
}

// The old picture is removed first, so repeated calls do not stack images. The new one is
// stretched to the size of the holder.
void UIPanelGameSetting::resetHeadIcon() {
    const auto* p = player();
    if (!holder || !p) return;
    holder->removeAllChild();
    auto head = Component::create<osvan::core::components::Image>();
    head->setUrl(URI::getOtherHeadUrl(p->profile_img));
    head->setWidth(holder->width());
    head->setHeight(holder->height());
    holder->addChild(head);
}

void UIPanelGameSetting::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelGameSetting::onTap);
}

void UIPanelGameSetting::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelGameSetting::onTap);
}

// The button is turned over before the report, so the callback gets the new state: a switch that
// was off sends true.
void UIPanelGameSetting::flip(osvan::core::components::SoundRadioButton& button, const char* callback) {
    button.setISON(!button.ISON());
    runCallbackWith(callback, Value::array({Value(button.ISON())}));
}

// The names are tried in order and the first match ends the search, so one tap starts one action.
// The three switches are also tested for null because flip takes a reference.
void UIPanelGameSetting::onTap(MouseEvent& e) {
    using me::view::panel::plantRank::PopupTap;
    auto* alerts = osvan::core::structure::UIAlertStruct::instance().get();
    const auto tapped = [&](std::string_view name) { return PopupTap::on(*this, e, name); };
    if (bgMusicBtn && tapped("bgMusicBtn")) {
        flip(*bgMusicBtn, E::backmusic);
    } else if (effectMusicBtn && tapped("effectMusicBtn")) {
        flip(*effectMusicBtn, E::sound);
    } else if (effectMapBtn && tapped("effectMapBtn")) {
        flip(*effectMapBtn, E::mapEffect);
    } else if (tapped("btnClose")) {
        runCallbackWith(E::close_btn, Value::array());
        // The window is shared between openings, so the copied mark has to be hidden here or it
        // would still be there next time.
        if (copiedLable) copiedLable->setVisible(false);
    } else if (tapped("copyBtn")) {
        // The whole id is copied, including a suffix that the label shows shortened.
        if (const auto* p = player()) platform::runtime::Clipboard::setText(p->openid.toString());
        if (copiedLable) copiedLable->setVisible(true);
    } else if (tapped("changeNameBtn")) {
        runCallbackWith(E::changeUserName, Value::array());
    } else if (tapped("touxiangBtn")) {
        runCallbackWith(E::changeHeadIcon, Value::array());
    } else if (tapped("txkuangBtn")) {
        // The picture frame window needs a callback, and nothing here has to follow it, so an
        // empty one is passed.
        UIGenggaiXiangkuang::show([] {});
    } else if (tapped("deletAccountBtn")) {
        UIZhuxiaozhanghaoAlert::show(false);
    } else if (tapped("exitGameBtn")) {
        runCallbackWith(E::exitGameBtn, Value::array());
    } else if (tapped("guanyuBtn")) {
        UIGameSettingTipAlert::getInstance()->show(alerts, false);
    } else if (tapped("settingHelpBtn")) {
        runCallbackWith(E::Help_Btn, Value::array());
    } else if (tapped("achieveBtn")) {
        runCallbackWith(E::achieve, Value::array());
    } else if (tapped("videoBtn")) {
        runCallbackWith(E::playVideo, Value::array());
    } else if (tapped("petBtn")) {
        UIPanelSetHabitPetNumAlert::getInstance()->show(alerts, true);
    } else if (tapped("yonghuxieyiBtn")) {
        me::view::panel::login::UIGamePolicyViewAlert::show(
            me::view::panel::login::UIGamePolicyViewAlert::kAgreement);
    } else if (tapped("yinsiBtn")) {
        me::view::panel::login::UIGamePolicyViewAlert::show(
            me::view::panel::login::UIGamePolicyViewAlert::kPrivacy);
    } else if (tapped("beianhaoTXT")) {
        me::natxManager::NATXManager::getInstance().openWebpage(AppConfig::recordLookupPage);
    } else if (tapped("addexp")) {
        // The typed text goes through Value to become a whole number, and the callback receives
        // that number and not the text.
        const std::string text = guildNameInput ? guildNameInput->text() : std::string();
        runCallbackWith(E::addExp, Value::array({Value(Value(text).toInt())}));
    }
}

}  // namespace me::view::panel::map
