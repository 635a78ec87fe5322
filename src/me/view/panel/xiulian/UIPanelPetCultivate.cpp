/*
 * Draws one pet's cultivation map from its phase and node numbers and plays the outcome of a
 * breakthrough or a soaring on it. fillPanel stores the pet and redraws the map; the static
 * functions turn the two numbers into plain values, which the draw methods put on the controls.
 * refreshPanel leads on through playEffect and endEffect and, after a won soaring, through
 * fadeOut, which calls fillPanel again at its darkest point. Taps come in through onTap and press
 * and leave through onCallback. decorations_, effect_ and fading_ carry the state between these
 * steps, and afterHide stops whatever still runs.
 */
#include "me/view/panel/xiulian/UIPanelPetCultivate.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "App.h"
#include "URI.h"
#include "me/constant/ZumbraAttributeConst.h"
#include "me/events/xiulian/EventPetCultivate.h"
#include "me/model/proxy/ZumbraProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/Model_PetNodeInfo.h"
#include "me/model/vo/Model_PetSoarInfo.h"
#include "me/model/vo/PetVo.h"
#include "me/view/panel/danyao/UIDanyaoguize.h"
#include "me/view/panel/pack/TappedButton.h"
#include "me/view/panel/xiulian/CultivateBody.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/SkelvanePlugin.h"
#include "platform/events/MouseEvent.h"
#include "platform/tween/DisplayTween.h"
#include "platform/tween/Ease.h"

namespace me::view::panel::xiulian {

using me::constant::ZumbraAttributeConst;
using me::model::proxy::ZumbraProxy;
using me::model::vo::ConfigText;
using me::model::vo::PetVo;
using osvan::core::components::Box;
using osvan::core::components::Image;
using osvan::core::components::Label;
using osvan::core::components::SkelvanePlugin;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {

// refreshPanel compares with this exactly, so any other result text is played as a failure.
constexpr const char* kSucceed = "succeed";
constexpr const char* kNodeEffect = "xiulian_dian";
constexpr const char* kLitEffect = "xiulian_liang";
constexpr const char* kSoarEffect = "xiulian_feisheng";
constexpr const char* kSuccessEffect = "xiulian_chenggong";
constexpr const char* kFailureEffect = "xiulian_shibai";
// An animation that never reports its end (its file missing) still ends.
constexpr double kEffectMs = 1600;

// Indexed by phase - 1, so the ten entries must stay in phase order and match kLastPhase.
const char* const kPhaseWords[] = {"lianqiqi", "zhujiqi", "jiedanqi",  "yuanyingqi", "huashenqi",
                                   "lianxuqi", "hetiqi",  "dachengqi", "dujieqi",    "zhenxianqi"};

void setText(const std::shared_ptr<Label>& l, const std::string& t) {
    if (l) l->setText(t);
}

// Null when the box is missing or the control has another type, so callers need just one test.
template <class T>
std::shared_ptr<T> child(const std::shared_ptr<Box>& box, const char* name) {
    return box ? std::dynamic_pointer_cast<T>(box->getChildByName(name)) : nullptr;
}

// A second call with the same name changes nothing. The name serves three times: as the armature,
// as the action runEffect later plays, and as the file name of the skin.
void loadEffect(const std::shared_ptr<SkelvanePlugin>& e, const std::string& name) {
    if (!e || e->armatureName() == name) return;
    e->setArmatureName(name);
    e->setActionName(name);
    e->setSkin(URI::skelvaneUrl() + name + ".png");
}

// Starting goes by the stored action name, so loadEffect has to come first.
void runEffect(const std::shared_ptr<SkelvanePlugin>& e, bool on) {
    if (!e) return;
    e->setVisible(on);
    if (on)
        e->setIsAttemptGotoAndPlay(e->actionName().value_or(""));
    else
        e->setIsAttemptContinuePlay(false);
}

void setShown(const std::shared_ptr<platform::display::DisplayObject>& c, bool on) {
    if (c) c->setVisible(on);
}

// The stat a node row grants: its first of attack, defence and hp.
UIPanelPetCultivate::Bonus nodeGrant(const std::shared_ptr<me::model::vo::Model_PetNodeInfo>& row) {
    UIPanelPetCultivate::Bonus b;
    if (!row) return b;
    const Value p = ConfigText::object(row->propertyVal, "danyaoInfo.propertyVal");
    const double atk = ConfigText::numberOf(p, ZumbraAttributeConst::Zumbra_Attack);
    const double def = ConfigText::numberOf(p, ZumbraAttributeConst::Zumbra_Defense);
    const double hp = ConfigText::numberOf(p, ZumbraAttributeConst::Zumbra_Hp);
    // NaN marks a stat the row lacks, so a stat present with 0 still counts as the row's one stat.
    // A row with attack 5 and hp 3 grants 5 attack and no hp.
    if (!std::isnan(atk))
        b.atk = atk;
    else if (!std::isnan(def))
        b.def = def;
    else if (!std::isnan(hp))
        b.hp = hp;
    return b;
}

UIPanelPetCultivate::Bonus soarGrant(const std::shared_ptr<me::model::vo::Model_PetSoarInfo>& row) {
    UIPanelPetCultivate::Bonus b;
    if (!row) return b;
    const Value p = row->getProperty();
    // A missing stat becomes 0 here: a NaN would spread through the sums in currentBonus and reach
    // the labels.
    const auto num = [&](const char* key) {
        const double v = ConfigText::numberOf(p, key);
        return std::isnan(v) ? 0.0 : v;
    };
    b.atk = num(ZumbraAttributeConst::Zumbra_Attack);
    b.def = num(ZumbraAttributeConst::Zumbra_Defense);
    b.hp = num(ZumbraAttributeConst::Zumbra_Hp);
    return b;
}

// Turns a picture about its own centre, from the place the layout gave it.
void turnAbout(const std::shared_ptr<Image>& image, double degrees) {
    if (!image) return;
    const double w = image->width(), h = image->height();
    // x and y place the corner the picture turns about, so the centre is that corner plus half the
    // size, rotated by the present angle. It has to be worked out before setRotation changes that
    // angle.
    const double cx = image->x() + (std::cos(image->rotation() * std::numbers::pi / 180) * w -
                                    std::sin(image->rotation() * std::numbers::pi / 180) * h) /
                                       2;
    const double cy = image->y() + (std::sin(image->rotation() * std::numbers::pi / 180) * w +
                                    std::cos(image->rotation() * std::numbers::pi / 180) * h) /
                                       2;
    const double a = degrees * std::numbers::pi / 180;
    image->setRotation(degrees);
    // The corner moves so that the centre stays. A 100 by 100 picture at 0,0 has its centre at
    // 50,50; turned to 90 degrees, its corner goes to 100,0. Turning back to 0 gives the layout's
    // place again, so that place needs no storing.
    image->setX(cx - (std::cos(a) * w - std::sin(a) * h) / 2);
    image->setY(cy - (std::sin(a) * w + std::cos(a) * h) / 2);
}

}  // namespace

std::shared_ptr<UIPanelPetCultivate> UIPanelPetCultivate::getInstance() {
    // Named, so that a path of names reaches its controls (scripts).
    static const auto instance = [] {
        auto p = osvan::core::components::Component::create<UIPanelPetCultivate>();
        p->setName("petCultivate");
        return p;
    }();
    return instance;
}

UIPanelPetCultivate::~UIPanelPetCultivate() {
    // The turning loop and the animation's time limit are registered with the timer under this
    // pointer, so they must be gone before the object is.
    App::clearJobsOf(this);
}

// The letter's place in kOrder is the icon's frame: "c" gives 0 and "w" gives 2. An empty, longer
// or unknown text also gives 0 and so shows the same icon as "c".
int UIPanelPetCultivate::getElementIconIndex(const std::string& letter) {
    static const std::string kOrder = "cewpmfdlirh";
    if (letter.size() != 1) return 0;
    const auto at = kOrder.find(letter[0]);
    return at == std::string::npos ? 0 : static_cast<int>(at);
}

std::string UIPanelPetCultivate::phasePicture(std::int32_t phases) {
    // The range is checked before the table is indexed. Phase 3 gives
    // png.common2.img_wz_jiedanqi1.
    const std::int32_t p = phases >= 1 && phases <= kLastPhase ? phases : 1;
    return std::string("png.common2.img_wz_") + kPhaseWords[p - 1] + "1";
}

std::int32_t UIPanelPetCultivate::litCount(const PetVo& pet) {
    // Node numbers run on across phases, nine to a phase, and the pet's node is the one not yet
    // lit. In phase 2, node 10 gives 0 and node 12 gives 2; node 19 still in phase 2 gives 9, all
    // lit and waiting for the soaring. The product is taken in 64 bits so that a large phase
    // number does not overflow it.
    const std::int64_t lit = std::int64_t{pet.node} - (std::int64_t{PhasesLength} * (pet.phases - 1) + 1);
    if (lit < 0 || lit > PhasesLength) {
        App::log().warn("UIPanelPetCultivate", "node " + std::to_string(pet.node) + " outside phase " +
                                                   std::to_string(pet.phases) + ", drawn clamped");
        return lit < 0 ? 0 : PhasesLength;
    }
    return static_cast<std::int32_t>(lit);
}

// The tables pick each picture's variant by the lit count; the rest are thresholds. With 7 lit the
// wheel has variant 2, two heads are lit, the wheel and the inner chain turn and the outer ring
// stands still.
UIPanelPetCultivate::Decorations UIPanelPetCultivate::decorationsFor(std::int32_t lit, std::int32_t phases) {
    //                        L: 0  1  2  3  4  5  6  7  8  9
    static const int waiquan[] = {1, 2, 2, 1, 2, 2, 2, 2, 2, 2};
    static const int yuanpan[] = {1, 1, 1, 2, 2, 3, 4, 5, 6, 7};
    static const int bagua[] = {1, 1, 1, 1, 1, 1, 1, 2, 3, 5};
    static const int inner[] = {1, 1, 1, 1, 1, 2, 2, 2, 3, 3};
    static const int outer[] = {1, 2, 2, 3, 3, 3, 3, 3, 3, 3};
    // The tables have ten columns, so a caller's number is brought into 0 to 9 before it is used
    // as an index.
    const int L = std::clamp(lit, 0, PhasesLength);
    Decorations d;
    d.waiquan = waiquan[L];
    d.yuanpan = yuanpan[L];
    // A full map in the last phase, where no soaring follows, keeps the wheel at variant 3 and
    // turning. In earlier phases it gets variant 5, stands still and the soaring is offered.
    d.bagua = L == 9 && phases >= kLastPhase ? 3 : bagua[L];
    d.inner = inner[L];
    d.outer = outer[L];
    d.headsLit = L >= 6 ? L - 5 : 0;
    const bool last = phases >= kLastPhase;
    d.turnBagua = (L >= 3 && L <= 8) || (L == 9 && last);
    d.turnInner = L >= 6;
    d.turnOuter = L == 9;
    d.soar = L == 9 && !last;
    return d;
}

UIPanelPetCultivate::Bonus UIPanelPetCultivate::currentBonus(const PetVo& pet) {
    const auto& zumbra = ZumbraProxy::getInstance();
    Bonus sum;
    const auto add = [&](const Bonus& b) {
        sum.atk += b.atk;
        sum.def += b.def;
        sum.hp += b.hp;
    };
    // The pet's own node is not lit yet and its phase not yet left, so both loops stop short of
    // them: node 12 in phase 2 sums node rows 1 to 11 and soar row 1.
    for (std::int32_t n = 1; n < pet.node; ++n)
        add(nodeGrant(zumbra.getPetNodeById(std::to_string(n))));
    for (std::int32_t s = 1; s < pet.phases; ++s)
        add(soarGrant(zumbra.getPetSoarById(std::to_string(s))));
    return sum;
}

UIPanelPetCultivate::NextBonus UIPanelPetCultivate::nextBonus(const PetVo& pet) {
    NextBonus out;
    // In the last phase no next bonus is announced, even while some of its nodes are still open.
    if (pet.phases >= kLastPhase) return out;
    out.shown = true;
    const auto& zumbra = ZumbraProxy::getInstance();
    // Past the phase's ninth node the soaring comes next: in phase 1, node 10 reads soar row 1,
    // while node 9 still reads node row 9.
    if (pet.node > PhasesLength * pet.phases) {
        out.label = "下一阶段";
        out.values = soarGrant(zumbra.getPetSoarById(std::to_string(pet.phases)));
    } else {
        out.label = "下一节点";
        out.values = nodeGrant(zumbra.getPetNodeById(std::to_string(pet.node)));
    }
    return out;
}

// Phase 2 begins at node 10, so a pet at node 12 has k 1 and 2 lit, 3 current and 4 to 9 locked.
// Once a phase is complete no k is current, and press then lets no node through.
UIPanelPetCultivate::NodeState UIPanelPetCultivate::nodeState(const PetVo& pet, int k) {
    const std::int32_t n = PhasesLength * (pet.phases - 1) + k;
    if (n < pet.node) return NodeState::Lit;
    return n == pet.node ? NodeState::Current : NodeState::Locked;
}

std::string UIPanelPetCultivate::percent(double value) {
    return Value(value).toString() + "%";
}

void UIPanelPetCultivate::initComponent(const std::optional<std::string>& name) {
    xiulian1UI::initComponent(name);
    for (std::int32_t p = 1; p <= kLastPhase; ++p)
        phasePictures_[static_cast<std::size_t>(p - 1)] = phasePicture(p);
    // Each node has two clips, one for the current node and one for a lit node. They are loaded
    // here, which leaves drawNodes with just starting and stopping them.
    for (int k = 1; k <= PhasesLength; ++k) {
        const auto box = std::dynamic_pointer_cast<Box>(
            nodeBox ? nodeBox->getChildByName("node" + std::to_string(k)) : nullptr);
        loadEffect(child<SkelvanePlugin>(box, "effectClip"), kNodeEffect);
        loadEffect(child<SkelvanePlugin>(box, "effectClip1"), kLitEffect);
    }
    loadEffect(soarEffect, kSoarEffect);
    loadEffect(sucEffect, kSuccessEffect);
    loadEffect(failEffect, kFailureEffect);
}

void UIPanelPetCultivate::afterShow() {
    xiulian1UI::afterShow();
    // Set after the base class has run, so that 1 is the scale that stands.
    setScaleX(1);
    setScaleY(1);
}

void UIPanelPetCultivate::fillPanel(const Pet& pet) {
    // Stored before the test: a null pet empties pet_, leaves the drawing as it was and makes
    // press do nothing. The draw methods read pet_ without a test of their own, so they must not
    // be called without a pet.
    pet_ = pet;
    if (!pet_) return;
    const auto& elements = pet_->elementArr();
    if (element1) {
        element1->setFrame(getElementIconIndex(elements.empty() ? std::string() : elements[0]));
        // The first icon moves 12 to the left when a second one is shown.
        element1->setX(elements.size() > 1 ? 638 : 650);
    }
    if (element2) {
        element2->setVisible(elements.size() > 1);
        if (elements.size() > 1) element2->setFrame(getElementIconIndex(elements[1]));
    }
    if (phasesImage) phasesImage->setSkin(phasePicture(pet_->phases));
    drawBonus();
    setText(petName, pet_->name);
    // Rounded up: a total of 101 shows as 11.
    setText(ftpTxt, std::to_string(static_cast<std::int64_t>(
                        std::ceil((pet_->getAtk() + pet_->getHP() + pet_->getDef()) / 10.0))));
    drawDecorations();
    drawNodes();
}

void UIPanelPetCultivate::drawBonus() {
    const Bonus now = currentBonus(*pet_);
    setText(atkTxt, percent(now.atk));
    setText(defTxt, percent(now.def));
    setText(HpTxt, percent(now.hp));
    if (addBox) addBox->setX(pet_->phases >= kLastPhase ? 620 : 589);
    const NextBonus next = nextBonus(*pet_);
    setShown(nextAddBox, next.shown);
    // The hidden box keeps its old texts; a later call that shows it writes them anew.
    if (!next.shown) return;
    setText(addTypeTxt, next.label);
    setText(nextAtkTxt, "+" + percent(next.values.atk));
    setText(nextDefTxt, "+" + percent(next.values.def));
    setText(nextHpTxt, "+" + percent(next.values.hp));
}

void UIPanelPetCultivate::stopTurning() {
    // The loop ends before the angles are cleared, and angle 0 puts each picture back on its
    // layout place.
    App::timer().clearTimer(this, &UIPanelPetCultivate::turn);
    angles_ = {};
    turnAbout(baguaImage, 0);
    turnAbout(tielianneiquan, 0);
    turnAbout(waiquanImage, 0);
}

void UIPanelPetCultivate::drawDecorations() {
    // Has to come first: turnAbout finds the centre from the present size, so a skin of another
    // size set on a turned picture would shift it. It also ends the old loop before a new one may
    // start below.
    stopTurning();
    const std::int32_t L = litCount(*pet_);
    decorations_ = decorationsFor(L, pet_->phases);
    const Decorations& d = decorations_;
    const auto skin = [](const std::shared_ptr<Image>& i, const std::string& base, int n) {
        if (i) i->setSkin("png.common2." + base + std::to_string(n));
    };
    skin(waiquanImage, "img_waiquan", d.waiquan);
    skin(yuanpanImage, "img_yuanpan", d.yuanpan);
    skin(baguaImage, "img_bagua", d.bagua);
    skin(tielianneiquan, "img_tielianliquan", d.inner);
    skin(tielianwaiquan, "img_tielianwaiquan", d.outer);
    // The heads light up in this order: with two lit, shoutou6 and shoutou7 get variant 2 and the
    // others variant 1.
    const std::array<std::shared_ptr<Image>, 4> heads = {shoutou6, shoutou7, shoutou8, shoutou9};
    for (int i = 0; i < 4; ++i)
        skin(heads[static_cast<std::size_t>(i)], "img_shoutou", i < d.headsLit ? 2 : 1);
    setShown(soarBtn, d.soar);
    runEffect(soarEffect, d.soar);
    // Phase 10 has no soar button, and no picture for one.
    if (soarImage && d.soar) soarImage->setSkin("png.btn.btn_soar" + std::to_string(pet_->phases));
    const auto place = [](const std::shared_ptr<Box>& b, bool x, double value) {
        if (!b) return;
        if (x)
            b->setX(value);
        else
            b->setY(value);
    };
    // While the soar button shows, these four nodes stand 10 to 12 off their usual places. Both
    // values are written, since the same boxes serve the next phase and must move back.
    place(node6, false, d.soar ? 286 : 276);
    place(node7, true, d.soar ? 79 : 90);
    place(node8, true, d.soar ? 281 : 270);
    place(node9, false, d.soar ? 83 : 95);
    // With fewer than three nodes lit nothing turns and no frame job is started.
    if (d.turnBagua || d.turnInner || d.turnOuter)
        App::timer().doFrameLoop(1, this, &UIPanelPetCultivate::turn);
}

void UIPanelPetCultivate::turn() {
    const Decorations& d = decorations_;
    // One degree a frame makes a full turn in 360 frames, the inner chain going the other way.
    // fmod keeps the angles from growing without end.
    if (d.turnBagua) turnAbout(baguaImage, angles_[0] = std::fmod(angles_[0] + 1, 360));
    if (d.turnInner) turnAbout(tielianneiquan, angles_[1] = std::fmod(angles_[1] - 1, 360));
    if (d.turnOuter) turnAbout(waiquanImage, angles_[2] = std::fmod(angles_[2] + 1, 360));
}

void UIPanelPetCultivate::drawNodes() {
    const std::string lit = "png.common2.img_zhuzi" + std::to_string(pet_->phases);
    for (int k = 1; k <= PhasesLength; ++k) {
        const auto box = std::dynamic_pointer_cast<Box>(
            nodeBox ? nodeBox->getChildByName("node" + std::to_string(k)) : nullptr);
        if (!box) continue;
        if (auto icon = child<Image>(box, "gaoliangIcon")) icon->setSkin(lit);
        const NodeState s = nodeState(*pet_, k);
        const bool isLit = s == NodeState::Lit;
        // The current node keeps the same still pictures as a locked one; the running effectClip
        // tells them apart.
        setShown(box->getChildByName("huiseIcondi"), !isLit);
        setShown(box->getChildByName("huiseIcon"), !isLit);
        setShown(box->getChildByName("gaoliangIcondi"), isLit);
        setShown(box->getChildByName("gaoliangIcon"), isLit);
        runEffect(child<SkelvanePlugin>(box, "effectClip"), s == NodeState::Current);
        runEffect(child<SkelvanePlugin>(box, "effectClip1"), isLit);
    }
}

void UIPanelPetCultivate::stopEffects() {
    for (int k = 1; k <= PhasesLength; ++k) {
        const auto box = std::dynamic_pointer_cast<Box>(
            nodeBox ? nodeBox->getChildByName("node" + std::to_string(k)) : nullptr);
        runEffect(child<SkelvanePlugin>(box, "effectClip"), false);
        runEffect(child<SkelvanePlugin>(box, "effectClip1"), false);
    }
    runEffect(soarEffect, false);
    runEffect(sucEffect, false);
    runEffect(failEffect, false);
    // Either animation may be the running one, so the listener is taken off both.
    for (const auto& e : {sucEffect, failEffect})
        if (e) e->removeEventListener("complete", this, &UIPanelPetCultivate::onEffectComplete);
    App::timer().clearTimer(this, &UIPanelPetCultivate::endEffect);
    // With 0 here a late endEffect returns at once, so a hidden map does not start a fade.
    effect_ = 0;
}

void UIPanelPetCultivate::refreshPanel(const Pet& pet, const std::string& result, const std::string& type) {
    pet_ = pet;
    type_ = type;
    if (!pet_) return;
    const bool won = result == kSucceed;
    // A won breakthrough is drawn at once, under the animation. A won soaring keeps the old map
    // until fadeOut has made it invisible, and a failure redraws nothing.
    if (won && type_ == "tupo") fillPanel(pet_);
    playEffect(won);
}

void UIPanelPetCultivate::playEffect(bool success) {
    const auto& e = success ? sucEffect : failEffect;
    const auto& other = success ? failEffect : sucEffect;
    // A new result may come while the opposite animation still runs; that one is cut off first, so
    // that its end is not taken for this one's.
    if (other) other->removeEventListener("complete", this, &UIPanelPetCultivate::onEffectComplete);
    runEffect(other, false);
    // Set before the animation starts, because endEffect ignores an end that comes while this is
    // 0.
    effect_ = success ? 1 : -1;
    if (e) {
        e->addEventListener("complete", this, &UIPanelPetCultivate::onEffectComplete);
        runEffect(e, true);
    }
    // Restarting the limit gives the new result its full 1600 ms. It is set even without an
    // animation control, so a won soaring still goes on to its fade.
    App::timer().clearTimer(this, &UIPanelPetCultivate::endEffect);
    App::timer().doOnce(kEffectMs, this, &UIPanelPetCultivate::endEffect);
}

void UIPanelPetCultivate::onEffectComplete(platform::events::Event&) {
    endEffect();
}

void UIPanelPetCultivate::endEffect() {
    // The animation's event, the time limit and an outside call can all arrive here. The first
    // does the work and sets effect_ to 0; the others stop at this test.
    if (effect_ == 0) return;
    const bool success = effect_ > 0;
    const auto& e = success ? sucEffect : failEffect;
    if (e) e->removeEventListener("complete", this, &UIPanelPetCultivate::onEffectComplete);
    runEffect(e, false);
    App::timer().clearTimer(this, &UIPanelPetCultivate::endEffect);
    effect_ = 0;
    if (success && type_ == "feisheng") fadeOut();
}

void UIPanelPetCultivate::fadeOut() {
    fading_ = true;
    auto& tweens = App::tween().tweens();
    platform::tween::TweenVars out;
    out.ease = &platform::tween::Ease::linear;
    out.onComplete = [this] {
        // afterHide clears fading_, so a fade out that completes after hiding neither redraws the
        // map nor starts the way back.
        if (!fading_) return;
        // At alpha 0 the change to the new phase is not seen. The whole passage takes 4 seconds, 2
        // out and 2 in.
        fillPanel(pet_);
        platform::tween::TweenVars in;
        in.ease = &platform::tween::Ease::linear;
        in.onComplete = [this] { fading_ = false; };
        platform::tween::DisplayTween::to(App::tween().tweens(), sharedFromThis(), kFadeSeconds,
                                          {{"alpha", 1.0}}, std::move(in));
    };
    platform::tween::DisplayTween::to(tweens, sharedFromThis(), kFadeSeconds, {{"alpha", 0.0}},
                                      std::move(out));
}

void UIPanelPetCultivate::afterHide() {
    stopTurning();
    stopEffects();
    // The fade is killed before alpha is restored, as a running one would overwrite the 1.
    App::tween().tweens().killTweensOf(this);
    fading_ = false;
    setAlpha(1);
}

void UIPanelPetCultivate::press(const std::string& name) {
    if (!pet_) return;
    if (name == "soarBtn") {
        // Goes by the computed state rather than the button, since press can be called without a
        // tap.
        if (!decorations_.soar) return;
        auto body = std::make_shared<CultivateBody>();
        body->pet = pet_;
        if (onCallback) onCallback(me::events::xiulian::EventPetCultivate::soaring_btn, body);
    } else if (name == "helpBtn") {
        danyao::UIDanyaoguize::getInstance()->showTextInfo(2);
    } else if (name.rfind("node", 0) == 0 && name.size() == 5) {
        // A fifth character that is not a digit gives a number outside 1 to 9, so it is refused
        // below just as "node0" is.
        const int k = name[4] - '0';
        if (k < 1 || k > PhasesLength || nodeState(*pet_, k) != NodeState::Current) return;
        auto body = std::make_shared<CultivateBody>();
        body->pet = pet_;
        if (onCallback) onCallback(me::events::xiulian::EventPetCultivate::node_click, body);
    }
}

void UIPanelPetCultivate::registListeners() {
    // One listener on the panel serves all its controls; distroyListeners has to name the same
    // event and method to take it off.
    addEventListener(MouseEvent::CLICK, this, &UIPanelPetCultivate::onTap);
}

void UIPanelPetCultivate::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelPetCultivate::onTap);
}

void UIPanelPetCultivate::onTap(MouseEvent& e) {
    // A control answers to taps when its name stands both in this list and in press.
    const std::string name =
        me::view::panel::pack::tappedButton(e, this,
                                            {"soarBtn", "helpBtn", "node1", "node2", "node3", "node4",
                                             "node5", "node6", "node7", "node8", "node9"});
    if (!name.empty()) press(name);
}

}  // namespace me::view::panel::xiulian
