/*
 * Runs the login screen from the channel's buttons to entering a zone. fillPanel decides at each
 * showing between setPanelDefaultState, which offers login buttons, and initZonePanel, which shows
 * the zone chooser while a login is reported automatically. updateZoneList later fills the chooser
 * and makes a first choice through chooseZone, the one place that sets the chosen zone. Taps
 * arrive in a single click handler, which checks consent before it reports a login or an entry.
 * Pictures load separately, and the layout works without them.
 */
#include "me/view/panel/login/UIGameLogin.h"

#include <algorithm>

#include "App.h"
#include "AppConfig.h"
#include "URI.h"
#include "ZumbraClientMobile.h"
#include "fw/data/GameConfig.h"
#include "fw/utils/morv/AudioPlayer.h"
#include "me/model/proxy/MessageProxy.h"
#include "me/model/proxy/RemainderIdConst.h"
#include "me/natx/NATX_Any.h"
#include "me/natxManager/NATXManager.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/fight/arenas/PictureStore.h"
#include "me/view/panel/login/UIAgeTipsAlert.h"
#include "me/view/panel/login/UIGamePolicyViewAlert.h"
#include "me/view/panel/login/UIYinsizhengceAlert.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/utils/Context.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::login {

using osvan::core::components::Box;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;

namespace {

// Channels that offer two login buttons, kixBtn and pluvBtn, in place of the single loginBtn.
bool multiLoginChannel(const std::string& pf) {
    return pf == "ondrel" || pf == "tbx";
}

// A nil value becomes an empty string, which lets callers treat a missing field and an empty one
// alike.
std::string text(const Value& v) {
    return v.isNil() ? std::string() : v.toString();
}

// A field of a zone record; nothing for a record that is not an object.
std::string zoneField(const Value& record, const char* key) {
    return record.isObject() ? text(record[key]) : std::string();
}

// A cell without a label of that name is left alone.
void setLabel(Box& cell, const char* name, const std::string& value) {
    if (auto l = std::dynamic_pointer_cast<Label>(cell.getChildByName(name))) l->setText(value);
}

}  // namespace

std::shared_ptr<UIGameLogin> UIGameLogin::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIGameLogin>();
    return instance;
}

// Empty when the message table has no entry for the id.
std::string UIGameLogin::noZoneListText() {
    using me::model::proxy::RemainderIdConst;
    const auto msg =
        me::model::proxy::MessageProxy::getInstance().getMessageById(RemainderIdConst::NotFindZoneList);
    return msg ? msg->content : std::string();
}

std::string UIGameLogin::zoneNumText(const std::string& id) {
    return id + "区";
}

UIGameLogin::~UIGameLogin() = default;

void UIGameLogin::initialize() {
    dengluUI::initialize();
    // The two pictures come from the content host once and are kept in storage; a stored copy
    // that no longer decodes is fetched again, and only a download that decodes is stored.
    using osvan::core::components::Image;
    pictures_ = std::make_unique<me::view::panel::fight::arenas::PictureStore>(
        fw::data::GameConfig::sharedStorage(), &App::net());
    background_ = osvan::core::components::Component::create<Image>();
    // Under every child of the layout: its first child is the title image, which must stay above.
    addChildAt(background_, 0);
    // Sized before any picture has arrived, using the design size in place of the picture's own.
    fitBackground();
    std::weak_ptr<Image> bg = background_;
    pictures_->get(kBackgroundPicture, URI::loginPicUrl() + kBackgroundPicture, [this, bg](auto picture) {
        auto img = bg.lock();
        if (!img || !picture) return;
        img->setBitmapData(picture);
        // The fit depends on the bitmap's own size, so it has to be repeated once the real picture
        // is set.
        fitBackground();
    });
    // The title picture takes the place of the layout's title image, above it, which it then hides.
    if (titleImg) {
        title_ = osvan::core::components::Component::create<Image>();
        title_->setX(titleImg->x());
        title_->setY(titleImg->y());
        title_->setWidth(titleImg->width());
        title_->setHeight(titleImg->height());
        // One index above the title image, so the downloaded picture covers it as soon as it
        // arrives.
        addChildAt(title_, getChildIndex(titleImg.get()) + 1);
        // The layout's image is hidden only after a picture has been set; if none comes, it stays
        // visible as the title.
        std::weak_ptr<Image> title = title_, placeholder = titleImg;
        pictures_->get(kTitlePicture, URI::loginPicUrl() + kTitlePicture, [title, placeholder](auto picture) {
            auto img = title.lock();
            if (!img || !picture) return;
            img->setBitmapData(picture);
            if (auto old = placeholder.lock()) old->setVisible(false);
        });
    }
    if (list) {
        list->renderHandler = Handler::make([this](const HandlerArgs& a) {
            const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
            const int index = Handler::arg<int>(a, 1);
            // Cells can be rendered for an index beyond the data, and such a cell keeps its
            // contents.
            if (!cell || index < 0 || static_cast<std::size_t>(index) >= list->array().size()) return;
            const Value& zone = list->array()[static_cast<std::size_t>(index)];
            setLabel(*cell, "zoneName", zoneField(zone, "name"));
            setLabel(*cell, "zoneNum", zoneNumText(zoneField(zone, "id")));
            if (auto icon = cell->getChildByName("newIcon"))
                icon->setVisible(zone.isObject() && zone["isNew"].toInt() == 1);
        });
        list->selectHandler = Handler::make([this](const HandlerArgs& a) {
            const int index = Handler::arg<int>(a, 0);
            // Index -1 means no selection and is ignored, so clearing the selection below cannot
            // choose a zone even if it calls this handler again.
            if (index < 0 || static_cast<std::size_t>(index) >= list->array().size()) return;
            chooseZone(list->array()[static_cast<std::size_t>(index)]);
            list->setSelectedIndex(-1);
            if (listBox) listBox->setVisible(false);
        });
    }
    // Nothing of the zone chooser shows until fillPanel or its helpers pick a state.
    if (gameBtn) gameBtn->setVisible(false);
    if (zoneBox) zoneBox->setVisible(false);
    if (listBox) listBox->setVisible(false);
    if (verLabel) verLabel->setText(ZumbraClientMobile::VERSION_GAME);
}

// The scale and the screen size may differ from those at creation, so the fit is calculated again
// at each showing.
void UIGameLogin::afterShow() {
    dengluUI::afterShow();
    fitBackground();
}

void UIGameLogin::fitBackground() {
    if (!background_) return;
    // The whole screen, not only the design box the layout is scaled into: the picture keeps its
    // proportions, fills the screen's width and height and is centred, its overflow off the edges.
    const auto& ctx = osvan::core::utils::Context::getInstance();
    double screenW = ctx.stageWidth(), screenH = ctx.stageHeight();
    // The stage gives the full screen size and falls back on its ordinary size when that is not
    // positive; without a stage the context's values stay.
    if (const auto* st = App::stage()) {
        screenW = st->fullScreenWidth() > 0 ? st->fullScreenWidth() : st->stageWidth();
        screenH = st->fullScreenHeight() > 0 ? st->fullScreenHeight() : st->stageHeight();
    }
    // Screen pixels are divided by the panel's own scale, because the background is a child and
    // its size is in panel units. A scale that is not positive counts as 1, which avoids a
    // division by zero.
    const double scale = scaleX() > 0 ? scaleX() : 1;
    const auto& picture = background_->bitmapData();
    const double picW = picture && picture->width() > 0 ? picture->width() : kDesignWidth;
    const double picH = picture && picture->height() > 0 ? picture->height() : kDesignHeight;
    // The larger ratio wins, so both directions are covered. With a 1920 x 1080 screen, scale 2
    // and an 800 x 480 picture, the ratios are 960 / 800 = 1.2 and 540 / 480 = 1.125, so k is 1.2
    // and the picture becomes 960 x 576.
    const double k = std::max(screenW / scale / picW, screenH / scale / picH);
    background_->setWidth(picW * k);
    background_->setHeight(picH * k);
    // Centred on the design box, so an overflow gives negative positions: the 960 x 576 picture
    // lies at x = -80 and y = -48.
    background_->setX((kDesignWidth - picW * k) / 2);
    background_->setY((kDesignHeight - picH * k) / 2);
}

// These buttons start hidden because which of them apply depends on the channel, which
// setPanelDefaultState looks at.
void UIGameLogin::initComponent(const std::optional<std::string>& name) {
    dengluUI::initComponent(name);
    for (auto* b : {loginBtn.get(), kixBtn.get(), pluvBtn.get()})
        if (b) b->setVisible(false);
}

void UIGameLogin::registListeners() {
    addEventListener(platform::events::MouseEvent::CLICK, this, &UIGameLogin::onClick);
}

void UIGameLogin::distroyListeners() {
    removeEventListener(platform::events::MouseEvent::CLICK, this, &UIGameLogin::onClick);
}

// The consent box is cleared first, so a tick from an earlier showing does not count. Then the
// login buttons appear if the audio player's flag asks for them or the channel has its own
// buttons; otherwise the login is reported without a tap.
void UIGameLogin::fillPanel() {
    if (agreeCBX) agreeCBX->setSelected(false);
    // Asked at every showing; nothing of the answer is kept.
    UIYinsizhengceAlert::show({}, true);
    const auto& pf = me::natx::NATX_Any::sdkPfName;
    const auto& audio = fw::utils::morv::AudioPlayer::getInstance();
    if (audio.isShowLoginBtn || multiLoginChannel(pf) || pf == "kestrinoversea") {
        setPanelDefaultState();
        return;
    }
    initZonePanel();
    // Must follow initZonePanel, whose last step enables the button. It stays disabled while the
    // login is under way, until initZonePanel runs again.
    if (gameBtn) gameBtn->setDisabled(true);
    report("loginpf_btn", Value::array({Value("login")}));
}

// Exactly one group of buttons is visible: "ondrel" and "tbx" get kixBtn and pluvBtn,
// "kestrinoversea" gets btn_kvx, any other channel gets loginBtn. Only the list control is
// emptied; the zone records and the chosen zone remain.
void UIGameLogin::setPanelDefaultState() {
    const auto& pf = me::natx::NATX_Any::sdkPfName;
    if (loginBox) loginBox->setVisible(true);
    const bool multi = multiLoginChannel(pf), kvx = pf == "kestrinoversea";
    if (loginBtn) loginBtn->setVisible(!multi && !kvx);
    if (kixBtn) kixBtn->setVisible(multi);
    if (pluvBtn) pluvBtn->setVisible(multi);
    if (btn_kvx) btn_kvx->setVisible(kvx);
    if (gameBtn) gameBtn->setVisible(false);
    if (changeAccountBtn) changeAccountBtn->setVisible(false);
    if (list) list->setArray({});
    if (zoneBox) zoneBox->setVisible(false);
    if (listBox) listBox->setVisible(false);
}

// The opposite state to setPanelDefaultState. The list starts empty and closed, and updateZoneList
// fills it.
void UIGameLogin::initZonePanel() {
    if (loginBox) loginBox->setVisible(false);
    if (btn_kvx) btn_kvx->setVisible(false);
    if (gameBtn) gameBtn->setVisible(true);
    if (changeAccountBtn) changeAccountBtn->setVisible(true);
    if (list) list->setArray({});
    if (zoneBox) zoneBox->setVisible(true);
    if (listBox) listBox->setVisible(false);
    if (gameBtn) gameBtn->setDisabled(false);
}

// Takes over a new zone list and chooses the last played zone if it is still listed, otherwise the
// first. With zones 1, 2 and 3, a last id of 2 chooses zone 2; a last id of 9 matches nothing, so
// the last-zone box is hidden and zone 1 is chosen.
void UIGameLogin::updateZoneList(const Value& zones, const Value& played, const Value& last) {
    // Only records with an id can be listed and entered.
    zones_ = Value::array();
    if (zones.isArray())
        for (const auto& z : zones.asArray())
            if (!zoneField(z, "id").empty()) zones_.push(z);
    played_ = played.isArray() ? played : Value::array();
    last_ = last;
    lastRecord_ = Value();
    if (!zoneField(last, "id").empty())
        for (const auto& z : zones_.asArray())
            if (zoneField(z, "id") == zoneField(last, "id")) {
                // The record is taken from the new list and not from last, because last need only
                // carry an id while the labels also show a name.
                lastRecord_ = z;
                break;
            }
    if (listBox) listBox->setVisible(false);
    if (lastBox) lastBox->setVisible(!lastRecord_.isNil());
    if (!lastRecord_.isNil()) {
        if (zoneNameLast) zoneNameLast->setText(zoneField(lastRecord_, "name"));
        if (zoneNumLast) zoneNumLast->setText(zoneNumText(zoneField(lastRecord_, "id")));
    }
    // An empty list keeps the zone chosen before; a list with zones always makes a new choice.
    if (zones_.asArray().empty()) {
        me::view::panel::alert::useAlert::UIWarnMsgPopup::show(noZoneListText());
        return;
    }
    if (list) list->setArray(zones_.asArray());
    chooseZone(!lastRecord_.isNil() ? lastRecord_ : zones_.asArray().front());
}

// Id and name are set together so that they describe the same zone. gameBtn tests whether zoneId_
// has a value, so the first call here is what makes entering possible.
void UIGameLogin::chooseZone(const Value& zone) {
    zoneId_ = zoneField(zone, "id");
    zoneName_ = zoneField(zone, "name");
    if (zoneNumSel) zoneNumSel->setText(zoneNumText(*zoneId_));
    if (zoneNameSel) zoneNameSel->setText(*zoneName_);
}

// Tells the player what is needed when it returns false, so callers simply stop. A layout without
// the checkbox counts as not agreed.
bool UIGameLogin::consented() {
    if (agreeCBX && agreeCBX->selected()) return true;
    me::view::panel::alert::useAlert::UIWarnMsgPopup::show(kNeedConsent);
    return false;
}

void UIGameLogin::report(const std::string& callback, Value args) {
    runCallbackWith(callback, args);
}

void UIGameLogin::onClick(platform::events::Event& e) {
    // The tapped control: the target itself or the nearest of our named controls above it.
    auto* node = dynamic_cast<platform::display::DisplayObject*>(e.target());
    // Climbs from the target to just below this panel, so a tap on a label or picture inside a
    // button counts as the button. A target that is no display object matches nothing.
    const auto is = [&](const auto& control) {
        for (auto* n = node; n && n != this; n = n->parent())
            if (control && n == control.get()) return true;
        return false;
    };
    if (is(kixBtn)) {
        if (consented()) report("kix_btn", Value::array({Value("kix")}));
    } else if (is(pluvBtn)) {
        if (consented()) report("pallo_btn", Value::array({Value("pallo")}));
    } else if (is(btn_kvx)) {
        if (consented()) report("kvx_btn", Value::array({Value("kestrinoversea")}));
    } else if (is(loginBtn)) {
        if (consented()) report("loginpf_btn", Value::array({Value("login")}));
    } else if (is(gameBtn)) {
        // Consent comes before the zone check, so a player who lacks both sees only the consent
        // message first.
        if (!consented()) return;
        if (zoneId_)
            report("gameBtn_click", Value::array({Value(*zoneId_), Value(zoneName_.value_or(""))}));
        else
            me::view::panel::alert::useAlert::UIWarnMsgPopup::show(kNeedZone);
    } else if (is(selectBtn)) {
        // The same button opens the list and closes it again.
        if (listBox) listBox->setVisible(!listBox->visible());
    } else if (is(lastBox)) {
        // Returns to the last played zone after another was picked, and closes the list in either
        // case.
        if (!lastRecord_.isNil()) chooseZone(lastRecord_);
        if (listBox) listBox->setVisible(false);
    } else if (is(changeAccountBtn)) {
        report("changeAccount_btn", Value::array());
    } else if (is(yinsiBtn)) {
        UIGamePolicyViewAlert::show(UIGamePolicyViewAlert::kPrivacy);
    } else if (is(yonghuxieyiBtn)) {
        UIGamePolicyViewAlert::show(UIGamePolicyViewAlert::kAgreement);
    } else if (is(btn_ageTips)) {
        UIAgeTipsAlert::show();
    } else if (is(beianhaoTXT)) {
        me::natxManager::NATXManager::getInstance().openWebpage(AppConfig::recordLookupPage);
    }
}

}  // namespace me::view::panel::login
