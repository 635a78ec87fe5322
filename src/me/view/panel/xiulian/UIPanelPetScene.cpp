/*
 * Drives the scene that switches a pet's three tabs: feeding, cultivation and grading. A tap goes
 * from onTap to press, which checks the tab's gate, then lets select run the slide and raise hand
 * the pet and building to onCallback. The tab on show lives in tab_, and select reads it to know
 * which button and caption to move back, so it must match what is drawn. fillPanel must come
 * before taps, since raise sends the pet and building it stored. On hiding, afterHide stops the
 * slides and puts everything back to the feeding tab.
 */
#include "me/view/panel/xiulian/UIPanelPetScene.h"

#include <array>

#include "App.h"
#include "URI.h"
#include "me/events/xiulian/EventPetScene.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/novice/UINovice.h"
#include "me/view/panel/pack/TappedButton.h"
#include "me/view/panel/xiulian/CultivateBody.h"
#include "me/view/panel/xiulian/UIPanelPetCultivate.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/SkelvanePlugin.h"
#include "platform/events/MouseEvent.h"
#include "platform/tween/DisplayTween.h"

namespace me::view::panel::xiulian {

using me::events::xiulian::EventPetScene;
using osvan::core::components::Image;
using osvan::core::components::SkelvanePlugin;
using platform::events::MouseEvent;

namespace {

constexpr const char* kGlow = "xiulian_biaoqian";
// A caption rests at 3 and sits at 10 when its tab is selected; the difference is kCaption, 7.
// Change one of the three and the relative moves in select no longer land where restTabs puts the
// captions.
constexpr double kTabX = -5, kFeedCaptionX = 10, kCaptionX = 3, kSlide = 16, kCaption = 7;

auto& tweens() {
    return App::tween().tweens();
}

void markTab(const std::shared_ptr<osvan::core::components::ButtonBox>& tab, bool selected) {
    if (!tab) return;
    if (auto t = std::dynamic_pointer_cast<Image>(tab->getChildByName("tagImg")))
        t->setSkin(selected ? "png.common.img_biaoqian1" : "png.common.img_biaoqian2");
}

}  // namespace

std::shared_ptr<UIPanelPetScene> UIPanelPetScene::getInstance() {
    // Named, so that a path of names reaches its controls (scripts).
    static const auto instance = [] {
        auto p = osvan::core::components::Component::create<UIPanelPetScene>();
        p->setName("petScene");
        return p;
    }();
    return instance;
}

UIPanelPetScene::~UIPanelPetScene() {
    App::clearJobsOf(this);
}

// Gives the warning to show, or nullopt when the tab may open. Both comparisons are strict, so
// reaching the limit is enough: with a limit of 30, level 29 is refused and 30 passes. Feed has no
// gate.
std::optional<std::string> UIPanelPetScene::gateOf(Tab tab, std::int32_t playerLevel, std::int32_t limit,
                                                   std::int32_t petLevel) {
    if (tab == Cultivate && playerLevel < limit)
        return "神兽修炼系统将在" + std::to_string(limit) + "级开启,您尚未达到哦~";
    if (tab == Grade && petLevel < kGradeLevel) return std::string(kGradeLocked);
    return std::nullopt;
}

// Grows by a tenth per phase, so phases of 3 gives an alpha of 0.3.
double UIPanelPetScene::skyAlphaOf(const me::model::vo::PetVo& pet) {
    return 0.1 * pet.phases;
}

void UIPanelPetScene::initComponent(const std::optional<std::string>& name) {
    shenshoudituUI::initComponent(name);
    // The three effects share one armature and one skin; which of them is visible is what tells
    // the tabs apart.
    for (const auto& e : {feedEffect, xiulianEffect, pinjieEffect}) {
        if (!e) continue;
        e->setArmatureName(std::string(kGlow));
        e->setActionName(std::string(kGlow));
        e->setSkin(URI::skelvaneUrl() + kGlow + ".png");
    }
    // The same starting state that afterHide restores, so a first opening and a later one begin
    // alike.
    tab_ = Feed;
    viewType_ = "weiyang";
    if (skyBgImage) skyBgImage->setVisible(false);
}

void UIPanelPetScene::fillPanel(const Pet& pet, const Building& building) {
    dragonFeed_ = pet;
    item_ = building;
    // restTabs switches every glow off on hiding, so the current tab's is lit again here.
    glow(tab_);
}

void UIPanelPetScene::updateSkyByPet(const Pet& pet) {
    if (skyBgImage && pet) skyBgImage->setAlpha(skyAlphaOf(*pet));
}

// Leaves one glow playing at most. The tab's value is used as the index, so the array order has to
// follow the Tab values, as it must in select.
void UIPanelPetScene::glow(Tab tab) {
    const std::array<std::shared_ptr<SkelvanePlugin>, 3> glows = {feedEffect, xiulianEffect, pinjieEffect};
    for (int i = 0; i < 3; ++i) {
        const auto& g = glows[static_cast<std::size_t>(i)];
        if (!g) continue;
        g->setVisible(i == tab);
        if (i == tab)
            g->setIsAttemptGotoAndPlay(kGlow);
        else
            g->setIsAttemptContinuePlay(false);
    }
}

// Expects a tab other than the current one; press filters out repeats. With the same tab, one
// button would be given both the outgoing and the incoming slide.
void UIPanelPetScene::select(Tab tab) {
    const std::array<std::shared_ptr<osvan::core::components::ButtonBox>, 3> buttons = {feedBtn, xiulianBtn,
                                                                                        pinjieBtn};
    const std::array<std::shared_ptr<Image>, 3> captions = {feedTxt, xiulianTxt, pinjieTxt};
    const auto old = static_cast<std::size_t>(tab_), now = static_cast<std::size_t>(tab);
    // The old tab slides out and back, its caption to its rest place; the new one in.
    if (const auto& b = buttons[old]) {
        tweens().killTweensOf(b.get());
        platform::tween::TweenVars back;
        // The callback holds its own shared pointer, which keeps the button alive until the slide
        // ends.
        const auto button = b;
        back.onComplete = [button] {
            button->setX(kTabX);
            markTab(button, false);
        };
        // Slides from -5 to -21; on completion the button jumps back to -5 with the unselected
        // skin.
        platform::tween::DisplayTween::to(tweens(), b, kSlideSeconds, {{"x", kTabX - kSlide}},
                                          std::move(back));
    }
    if (const auto& c = captions[old])
        platform::tween::DisplayTween::to(tweens(), c, kSlideSeconds, {{"x", c->x() - kCaption}});
    if (const auto& b = buttons[now]) {
        markTab(b, true);
        tweens().killTweensOf(b.get());
        b->setX(kTabX - kSlide);
        platform::tween::TweenVars in;
        // The glow moves over once the new tab has arrived, so the old one stays lit during the
        // slide.
        in.onComplete = [this, tab] { glow(tab); };
        platform::tween::DisplayTween::to(tweens(), b, kSlideSeconds, {{"x", kTabX}}, std::move(in));
    }
    if (const auto& c = captions[now])
        platform::tween::DisplayTween::to(tweens(), c, kSlideSeconds, {{"x", c->x() + kCaption}});
    tab_ = tab;
}

void UIPanelPetScene::raise(const std::string& name, const std::string& showType) {
    auto body = std::make_shared<CultivateBody>();
    body->pet = dragonFeed_;
    body->building = item_;
    // values stays unset for an empty showType, as in the cultivation call.
    if (!showType.empty()) body->values = platform::data::Value::array({showType});
    if (onCallback) onCallback(name, body);
}

void UIPanelPetScene::press(const std::string& name) {
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    // Without a user or a pet the level counts as 0, so a positive limit keeps its tab shut.
    const std::int32_t level = user ? user->level : 0;
    const std::int32_t limit =
        me::model::proxy::GameProxy::getInstance().params().Dragon_Cultivation_LevelLimit;
    const std::int32_t petLevel = dragonFeed_ ? dragonFeed_->petLvl() : 0;
    // False both for a gated tab, after showing its warning, and for the tab already selected,
    // which then raises no event.
    const auto open = [&](Tab tab) {
        if (const auto warning = gateOf(tab, level, limit, petLevel)) {
            me::view::panel::alert::useAlert::UIWarnMsgPopup::show(*warning);
            return false;
        }
        return tab != tab_;
    };
    if (name == "feedBtn" || name == "pinjieBtn") {
        const Tab tab = name == "feedBtn" ? Feed : Grade;
        if (!open(tab)) return;
        select(tab);
        // Feeding and grading share one event and one viewType_; the value "feed" or "category" is
        // what separates them.
        raise(EventPetScene::weiyang_btn, tab == Feed ? "feed" : "category");
        viewType_ = "weiyang";
        if (skyBgImage) skyBgImage->setVisible(false);
    } else if (name == "xiulianBtn") {
        if (!open(Cultivate)) return;
        select(Cultivate);
        raise(EventPetScene::xiulian_btn, "");
        viewType_ = "xiulian";
        if (skyBgImage) skyBgImage->setVisible(true);
        updateSkyByPet(dragonFeed_);
    } else if (name == "closeBtn") {
        // The body carries just the last view type, without pet or building. Closing from the
        // grading tab therefore reports "weiyang".
        auto body = std::make_shared<CultivateBody>();
        body->values = platform::data::Value::array({viewType_});
        if (onCallback) onCallback(EventPetScene::close_btn, body);
        using me::view::panel::novice::UINovice;
        if (UINovice::num == UINovice::feedPet4) UINovice::continuePlay();
    }
}

// Sets absolute positions instead of undoing moves, so it works from any point of a slide. Tweens
// are killed before each x is set, or a running one would overwrite it.
void UIPanelPetScene::restTabs() {
    const std::array<std::shared_ptr<osvan::core::components::ButtonBox>, 3> buttons = {feedBtn, xiulianBtn,
                                                                                        pinjieBtn};
    for (std::size_t i = 0; i < 3; ++i) {
        if (!buttons[i]) continue;
        tweens().killTweensOf(buttons[i].get());
        buttons[i]->setX(kTabX);
        markTab(buttons[i], i == 0);
    }
    const std::array<std::shared_ptr<Image>, 3> captions = {feedTxt, xiulianTxt, pinjieTxt};
    for (std::size_t i = 0; i < 3; ++i) {
        if (!captions[i]) continue;
        tweens().killTweensOf(captions[i].get());
        captions[i]->setX(i == 0 ? kFeedCaptionX : kCaptionX);
    }
    for (const auto& g : {feedEffect, xiulianEffect, pinjieEffect})
        if (g) {
            g->setVisible(false);
            g->setIsAttemptContinuePlay(false);
        }
}

void UIPanelPetScene::afterHide() {
    restTabs();
    // Has to agree with restTabs, which has just drawn the first tab as selected; otherwise the
    // next select would slide the wrong tab out.
    tab_ = Feed;
    viewType_ = "weiyang";
    if (skyBgImage) skyBgImage->setVisible(false);
    // Whatever closed the scene (a logout closes every panel) closes the map inside it too.
    const auto& map = UIPanelPetCultivate::getInstance();
    if (map->isShown()) map->hide();
}

void UIPanelPetScene::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelPetScene::onTap);
}

void UIPanelPetScene::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelPetScene::onTap);
}

void UIPanelPetScene::onTap(MouseEvent& e) {
    // A caption lies over its tab and counts as the tab.
    std::string name = me::view::panel::pack::tappedButton(
        e, this, {"feedBtn", "xiulianBtn", "pinjieBtn", "closeBtn", "feedTxt", "xiulianTxt", "pinjieTxt"});
    // Turns "feedTxt" into "feedBtn", so press needs to know button names alone.
    if (name.size() > 3 && name.compare(name.size() - 3, 3, "Txt") == 0)
        name.replace(name.size() - 3, 3, "Btn");
    if (!name.empty()) press(name);
}

}  // namespace me::view::panel::xiulian
