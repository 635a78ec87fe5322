/*
 * Shows what one pet's step to the next phase takes and gives, and carries the step out. fillPanel
 * stores the pet, paints both phases and keeps the outcome of conditionsOf in conditions_; soar
 * relies on that stored outcome, so the panel has to be filled before a press can do anything.
 * Taps come in through onTap and end in press, which can also be called by name. After a reply,
 * mirrorSoar changes the local pet and holdings first, and only then are the other views told to
 * redraw. One shared instance serves all of this, and the reply callbacks find it again through
 * getInstance.
 */
#include "me/view/panel/xiulian/UIPanelPetSoaring.h"

#include <cmath>

#include "App.h"
#include "URI.h"
#include "me/constant/ZumbraAttributeConst.h"
#include "me/controller/command/constant/ConstCmdPetSoar.h"
#include "me/events/xiulian/EventPetSoaring.h"
#include "me/model/proxy/StoneProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/proxy/ZumbraProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/Model_PetSoarInfo.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/StoneVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/view/panel/map/CentredPicture.h"
#include "me/view/panel/pack/TappedButton.h"
#include "me/view/panel/userface/UIPlayerInfoFace.h"
#include "me/view/panel/xiulian/CultivateBody.h"
#include "me/view/panel/xiulian/CultivateRows.h"
#include "me/view/panel/xiulian/UIPanelPetCultivate.h"
#include "me/view/panel/xiulian/UIPanelPetScene.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/SkelvanePlugin.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"
#include "platform/mvc/Facade.h"

namespace me::view::panel::xiulian {

using me::constant::ZumbraAttributeConst;
using me::model::proxy::UserProxy;
using me::model::proxy::ZumbraProxy;
using me::model::vo::ConfigText;
using me::model::vo::PetVo;
using osvan::core::components::Box;
using osvan::core::components::Label;
using osvan::core::components::SkelvanePlugin;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {

// Applied to the 150 in fillPanel, it makes 60 the size handed over for the elixir picture.
constexpr double kPictureScale = 0.4;

// The result can be null and callers test for it: fillPanel also asks for the phase after the
// pet's own, which need not have a row.
std::shared_ptr<me::model::vo::Model_PetSoarInfo> soarRow(std::int32_t phase) {
    return ZumbraProxy::getInstance().getPetSoarById(std::to_string(phase));
}

// Armature, action and skin are set only when the name differs, so refilling the panel for the
// same phase does not set the skin again. Scale, visibility and the play request are set on each
// call, which brings back an effect that stopGlow has hidden.
void runGlow(const std::shared_ptr<SkelvanePlugin>& e, const UIPanelPetSoaring::Glow& g) {
    if (!e) return;
    if (e->armatureName() != g.name) {
        e->setArmatureName(g.name);
        e->setActionName(g.name);
        e->setSkin(URI::skelvaneUrl() + g.name + ".png");
    }
    e->setScaleX(g.scale);
    e->setScaleY(g.scale);
    e->setVisible(true);
    e->setIsAttemptGotoAndPlay(g.name);
}

void stopGlow(const std::shared_ptr<SkelvanePlugin>& e) {
    if (!e) return;
    e->setVisible(false);
    e->setIsAttemptContinuePlay(false);
}

}  // namespace

// Built on first use and kept until the program ends, so a reply that arrives after the panel was
// hidden still finds its object.
std::shared_ptr<UIPanelPetSoaring> UIPanelPetSoaring::getInstance() {
    // Named, so that a path of names reaches its controls (scripts).
    static const auto instance = [] {
        auto p = osvan::core::components::Component::create<UIPanelPetSoaring>();
        p->setName("petSoaring");
        return p;
    }();
    return instance;
}

// The bands are tested from the lowest up, so each test needs only its upper bound: 4 gives
// guangmang_lv at 0.35, 5 gives guangmang_hong at 0.9, and 9 or more falls through to
// guangmang_huang.
UIPanelPetSoaring::Glow UIPanelPetSoaring::glowOf(std::int32_t phases) {
    if (phases <= 1) return {"guangmang_lan", 0.35};
    if (phases <= 4) return {"guangmang_lv", 0.35};
    if (phases <= 6) return {"guangmang_hong", 0.9};
    if (phases <= 8) return {"guangmang_zi", 0.9};
    return {"guangmang_huang", 0.35};
}

std::string UIPanelPetSoaring::rateText(const std::string& probability) {
    // The divisor is a double so that the fraction survives; in whole numbers 2550 would come out
    // as 25.
    return Value(ConfigText::toInt(probability) / 100.0).toString() + "%";
}

// Reads rows and holdings without changing them. A phase without a row returns the defaults, whose
// three flags are false, so canSoar is false as well. The display and mirrorSoar both use this
// method, which keeps the price shown and the price taken in step.
UIPanelPetSoaring::Conditions UIPanelPetSoaring::conditionsOf(const PetVo& pet) {
    Conditions c;
    const auto row = soarRow(pet.phases);
    if (!row) return c;
    const auto [elixir, need] = CultivateRows::firstEntry(row->getfeiValue());
    c.elixirId = elixir;
    c.need = static_cast<std::int32_t>(platform::data::Value(need).toInt());
    const auto& map = UserProxy::getInstance().map;
    // Without a player map or an elixir id no lookup is made, and the null entry then counts as
    // none held.
    const auto entry = map && !elixir.empty() ? map->getStoreStoneMapItemById(elixir) : nullptr;
    c.held = entry ? entry->count : 0;
    // The entry itself is part of the test, so an elixir absent from the store fails even where
    // need is 0.
    c.elixirOk = entry && c.held >= c.need;
    // The first number is capped at the need: 7 held of 5 reads "5/5", 3 held reads "3/5".
    c.numText = std::to_string(c.elixirOk ? c.need : c.held) + "/" + std::to_string(c.need);
    c.level = ConfigText::toInt(row->level);
    c.levelOk = pet.petLvl() >= c.level;
    const auto [letter, price] =
        CultivateRows::firstEntry(ConfigText::object(row->costgold, "flydanInfo.costgold"));
    c.letter = letter;
    c.price = price;
    // A letter other than g or c, the empty one included, leaves this false and so keeps the soar
    // button disabled.
    c.moneyOk = (letter == "g" || letter == "c") && CultivateRows::moneyOf(letter) >= price;
    return c;
}

void UIPanelPetSoaring::mirrorSoar(PetVo& pet, const std::string& reply) {
    // Must be read before the phase moves on, because the row is looked up by pet.phases;
    // afterwards the next phase's price and elixirs would be taken.
    const Conditions c = conditionsOf(pet);
    auto& user = UserProxy::getInstance();
    if (!c.letter.empty()) user.changeUserInfo(c.letter, -c.price);
    if (user.map && c.need > 0)
        if (const auto entry = user.map->getStoreStoneMapItemById(c.elixirId))
            user.map->removeFromStore(me::model::vo::map::DragMap::StoreStone, *entry, c.need);
    // The pet is changed in place, so whoever shares this object sees the new phase at once.
    if (reply == "succeed") ++pet.phases;
}

// A null pet replaces the stored one and ends the fill there, after which soar has nothing to act
// on.
void UIPanelPetSoaring::fillPanel(const Pet& pet) {
    pet_ = pet;
    if (!pet_) return;
    const std::int32_t p = pet_->phases;
    me::view::panel::map::putCentredPicture(iconBox1, PetVo::getPhasesPicUrl(p), 96);
    me::view::panel::map::putCentredPicture(iconBox2, PetVo::getPhasesPicUrl(p + 1), 96);
    const auto row = soarRow(p), next = soarRow(p + 1);
    CultivateRows::setText(gailvTxt, row ? rateText(row->probability) : std::string());
    CultivateRows::setText(textQi1, row ? CultivateRows::firstChars(row->name, 2) + "阶段" : std::string());
    CultivateRows::setText(textQi2, next ? CultivateRows::firstChars(next->name, 2) + "阶段" : std::string());
    // Blanked first because the loop below skips a stat without a number, which would otherwise
    // keep the figure of the pet shown before.
    for (const auto& l : {addNumtext1, addNumtext1_1, addNumtext2, addNumtext2_1, addNumtext3, addNumtext3_1})
        CultivateRows::setText(l, std::string());
    if (row) {
        const Value property = row->getProperty();
        const auto sofar = ZumbraProxy::getInstance().getCultivateAddition(*pet_);
        const struct {
            const char* key;
            double now;
            std::shared_ptr<Label> a, b;
        } stats[] = {
            {ZumbraAttributeConst::Zumbra_Attack, static_cast<double>(sofar.atk), addNumtext1, addNumtext1_1},
            {ZumbraAttributeConst::Zumbra_Defense, static_cast<double>(sofar.def), addNumtext2,
             addNumtext2_1},
            {ZumbraAttributeConst::Zumbra_Hp, static_cast<double>(sofar.HP), addNumtext3, addNumtext3_1}};
        for (const auto& s : stats) {
            // NaN means the row gives no number for this stat, and its two labels stay blank. With
            // 12 so far and 3 in the row they read "+12%" and "+15%".
            const double add = ConfigText::numberOf(property, s.key);
            if (std::isnan(add)) continue;
            CultivateRows::setText(s.a, "+" + Value(s.now).toString() + "%");
            CultivateRows::setText(s.b, "+" + Value(s.now + add).toString() + "%");
        }
    }
    // A snapshot: later changes to the store or the money show only after another fill.
    conditions_ = conditionsOf(*pet_);
    const Conditions& c = conditions_;
    CultivateRows::setText(lvTxt, std::to_string(c.level), c.levelOk ? kNormal : kRed);
    CultivateRows::setText(needcointext, Value(c.price).toString(), c.moneyOk ? kNormal : kRed);
    if (costClip && (c.letter == "g" || c.letter == "c")) costClip->setFrame(c.letter == "g" ? 2 : 0);
    const auto stone = me::model::proxy::StoneProxy::getInstance().getStoneById(c.elixirId);
    me::view::panel::map::putCentredPicture(
        needitem1box ? std::dynamic_pointer_cast<Box>(needitem1box->getChildByName("holder")) : nullptr,
        stone ? stone->picUrl() : std::string(), 150 * kPictureScale);
    CultivateRows::setText(
        needitem1box ? std::dynamic_pointer_cast<Label>(needitem1box->getChildByName("numTxt")) : nullptr,
        c.numText, c.elixirOk ? kNormal : kRed);
    // More than looks: soar checks this flag instead of working out the conditions again.
    if (soarBtn) soarBtn->setDisabled(!c.canSoar());
    if (c.canSoar())
        runGlow(btnEffect, {"xiulian_feisheng", 1});
    else
        stopGlow(btnEffect);
    runGlow(phasesEffect1, glowOf(p));
    runGlow(phasesEffect2, glowOf(p + 1));
}

void UIPanelPetSoaring::soar() {
    if (!pet_ || !soarBtn || soarBtn->disabled()) return;
    if (busy_) return;
    // Set before the call, so that a callback run within it is not overwritten. Either callback
    // clears it, and until then further presses send nothing.
    busy_ = true;
    ZumbraProxy::getInstance().zumbraSoaring(
        pet_->index, conditions_.elixirId,
        [](const Value& reply) {
            getInstance()->busy_ = false;
            // A reply that is not text is passed on as an empty string, which counts as not
            // succeeded.
            getInstance()->afterReply(reply.isString() ? reply.asString() : std::string());
        },
        [](const Value&) { getInstance()->busy_ = false; });
}

void UIPanelPetSoaring::afterReply(const std::string& reply) {
    // A pointer of its own keeps the pet for the steps below, even if hiding or refreshing the
    // panels changes pet_.
    const Pet pet = pet_;
    if (!pet) return;
    mirrorSoar(*pet, reply);
    if (auto* f = platform::mvc::Facade::current()) {
        using C = me::controller::command::constant::ConstCmdPetSoar;
        f->sendNotification(C::NAME, Value(), C::ConstCmdPetSoar_hide);
    }
    UIPanelPetCultivate::getInstance()->refreshPanel(pet, reply, "feisheng");
    UIPanelPetScene::getInstance()->updateSkyByPet(pet);
    // A failed soaring leaves the phase, and so the score's band, as it was.
    if (reply == "succeed" && changeHomePoint) changeHomePoint(*pet);
    if (const auto& face = me::view::panel::userface::UIPlayerInfoFace::getInstance())
        face->resetPlayerPower();
}

void UIPanelPetSoaring::press(const std::string& name) {
    if (name == "soarBtn") {
        soar();
    } else if (name == "materialControl") {
        auto body = std::make_shared<CultivateBody>();
        body->itemId = conditions_.elixirId;
        // Looks the instance up when it runs instead of holding this panel in the body.
        body->closeCallback = [] {
            const auto& self = getInstance();
            if (self->onCallback) self->onCallback(me::events::xiulian::EventPetSoaring::callback, nullptr);
        };
        if (onCallback) onCallback(me::events::xiulian::EventPetSoaring::huoqudanyao, body);
    } else if (name == "closeBtn") {
        if (onCallback) onCallback(me::events::xiulian::EventPetSoaring::close_btn, nullptr);
    }
}

// The effects start again only in fillPanel, so showing the panel anew needs a fill.
void UIPanelPetSoaring::afterHide() {
    stopGlow(btnEffect);
    stopGlow(phasesEffect1);
    stopGlow(phasesEffect2);
}

void UIPanelPetSoaring::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelPetSoaring::onTap);
}

void UIPanelPetSoaring::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelPetSoaring::onTap);
}

void UIPanelPetSoaring::onTap(MouseEvent& e) {
    const std::string name =
        me::view::panel::pack::tappedButton(e, this, {"soarBtn", "materialControl", "closeBtn"});
    if (!name.empty()) press(name);
}

}  // namespace me::view::panel::xiulian
