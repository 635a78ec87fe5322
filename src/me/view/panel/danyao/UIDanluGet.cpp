/*
 * Fills, shows and closes the result of a refine. GetShow stores the alchemist level from before
 * the refine, fills or hides the two reward cells, starts the win or the lose effects and shows
 * the panel. A tap leads to hide, which stops the looping effects and compares the stored level
 * with the user's current one to decide on the level-up panel. One instance serves all results, so
 * GetShow also hides what the previous one left visible.
 */
#include "me/view/panel/danyao/UIDanluGet.h"

#include "URI.h"
#include "fw/utils/Sutil.h"
#include "me/model/proxy/StoneProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/DanyaoFangInfo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/StoneVo.h"
#include "me/view/panel/danyao/ResultBoxes.h"
#include "me/view/panel/danyao/UIDanyaoLeveup.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/SkelvanePlugin.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::panel::danyao {

using osvan::core::components::Box;
using osvan::core::components::Image;
using osvan::core::components::Label;
using platform::events::MouseEvent;

namespace {

// Visibility and continued playing are switched together, so stopping a loop also hides it.
void play(const std::shared_ptr<osvan::core::components::SkelvanePlugin>& fx, bool on) {
    if (!fx) return;
    fx->setVisible(on);
    fx->setIsAttemptContinuePlay(on);
}

// The result layout is shared with the breeding and plantation results; only the furnace's
// views take the furnace's flare and smoke.
void useFurnaceEffect(const std::shared_ptr<osvan::core::components::SkelvanePlugin>& fx,
                      const char* armature) {
    if (!fx) return;
    fx->setArmatureName(armature);
    fx->setActionName("play");
    fx->setSkin(URI::skelvaneUrl() + "danluEffect.png");
}

}  // namespace

std::shared_ptr<UIDanluGet> UIDanluGet::getInstance() {
    // The effects get their art once, when the panel is first asked for; later calls return the
    // same object.
    static const auto instance = [] {
        auto p = osvan::core::components::Component::create<UIDanluGet>();
        useFurnaceEffect(p->winEffect, "danluWin");
        useFurnaceEffect(p->loseEffect, "danluLose");
        useFurnaceEffect(p->winEffect1, "danluWinLoop");
        useFurnaceEffect(p->loseEffect1, "danluLoseLoop");
        return p;
    }();
    return instance;
}

UIDanluGet::NameText UIDanluGet::elixirText(const std::string& name, std::int32_t successes) {
    const auto chars = fw::utils::Sutil::splitCharacters(name);
    const std::string tail = "*" + std::to_string(successes);
    // The tail does not count towards the limit: six characters with 12 successes stay on one line
    // at size 14, while seven characters with 3 successes become four, a line break, then three
    // and "*3" at size 13.
    if (chars.size() <= 6) return {name + tail, 14};
    std::string text;
    for (std::size_t i = 0; i < chars.size(); ++i)
        text += (i == 4 ? "\n" : "") + chars[i];
    return {text + tail, 13};
}

void UIDanluGet::GetShow(const std::shared_ptr<me::model::vo::DanyaoFangInfo>& formula, std::int32_t exp,
                         std::int32_t successes, std::int32_t levelBefore) {
    if (getBox) getBox->setVisible(true);
    if (xianlingguo) xianlingguo->setVisible(false);
    if (wingText) wingText->setVisible(false);
    levelBefore_ = levelBefore;
    // A win needs both a positive success count and a formula; if one is missing, the elixir cell
    // is hidden and the lose effects run.
    const bool won = successes > 0 && formula;
    if (won) {
        const auto item = me::model::proxy::StoneProxy::getInstance().getStoneById(formula->id);
        const NameText t = elixirText(item ? item->name : formula->name, successes);
        ResultBoxes::fill(getBox1, item ? item->itemImageUrl() : std::string(), t.text, t.size);
    } else if (getBox1) {
        getBox1->setVisible(false);
    }
    if (winEffect) winEffect->setVisible(false);
    if (loseEffect) loseEffect->setVisible(false);
    const auto& once = won ? winEffect : loseEffect;
    if (once) {
        once->setVisible(true);
        once->setIsAttemptGotoAndPlay("");
    }
    play(winEffect1, won);
    play(loseEffect1, !won);
    // Independent of the win, so a failed refine that still earned experience shows this cell
    // alone.
    if (exp != 0)
        ResultBoxes::fill(getBox2, URI::gameitemUrl() + "80034_bag_4.png",
                          "炼丹师\n经验*" + std::to_string(exp), 13);
    else if (getBox2)
        getBox2->setVisible(false);
    ResultBoxes::place(*this);
    show(osvan::core::structure::UIPanelStruct::instance().get(), true);
}

void UIDanluGet::hide() {
    // Read before the base class hides the panel, so that a hide on a panel that was not showing
    // cannot open the level-up panel.
    const bool wasShown = isShown();
    MyDialog::hide();
    play(winEffect1, false);
    play(loseEffect1, false);
    if (!wasShown) return;
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    // Any difference counts: with 3 stored and 4 now, the level-up panel is opened with 3. Without
    // a user nothing opens.
    if (user && levelBefore_ != user->liandanshiLevel) UIDanyaoLeveup::getInstance()->ShowPanl(levelBefore_);
}

void UIDanluGet::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIDanluGet::onTap);
}

void UIDanluGet::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIDanluGet::onTap);
}

void UIDanluGet::onTap(MouseEvent&) {
    hide();
}

}  // namespace me::view::panel::danyao
