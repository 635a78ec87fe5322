#pragma once
// The cultivation map of one pet, shown in the pet scene's holder: the nine nodes of its phase
// round the outer ring, chains, disc, wheel and beast heads, whose pictures and turning follow the
// lit count L of the phase; the element icons, the phase's name, name and fight power; the bonus
// cultivation gives now and the next one. The current node opens qi injection (node_click); once
// the nine are lit the soar button opens soaring (soaring_btn). refreshPanel shows the outcome of a
// breakthrough ("tupo") or a soaring ("feisheng"): the success or failure animation, and after a
// won soaring a fade out, the new phase drawn, and a fade in.
//
// A node outside its phase's range is drawn with L clamped to 0..9 (and logged); a node or soar
// row the configuration lacks grants nothing. Hiding the map stops the turning, the node effects,
// the animation listeners and any fade, and the next show starts at alpha 1.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "me/view/ui/xiulian/xiulian1UI.h"

namespace me::model::vo {
class PetVo;
}
namespace me::view::panel::xiulian {
struct CultivateBody;
}
namespace platform::events {
class Event;
class MouseEvent;
}  // namespace platform::events

namespace me::view::panel::xiulian {

class UIPanelPetCultivate : public me::view::ui::xiulian::xiulian1UI {
  public:
    using Pet = std::shared_ptr<me::model::vo::PetVo>;
    static constexpr std::int32_t PhasesLength = 9;
    static constexpr std::int32_t kLastPhase = 10;
    static constexpr double kFadeSeconds = 2;

    static std::shared_ptr<UIPanelPetCultivate> getInstance();

    static int getElementIconIndex(const std::string& letter);
    // The phase's name picture; phase 1's for a phase outside 1..10.
    static std::string phasePicture(std::int32_t phases);
    // The nodes of the current phase already lit, clamped to 0..9.
    static std::int32_t litCount(const me::model::vo::PetVo& pet);

    struct Decorations {
        int waiquan = 1, yuanpan = 1, bagua = 1, inner = 1, outer = 1, headsLit = 0;
        bool turnBagua = false, turnInner = false, turnOuter = false, soar = false;
    };
    static Decorations decorationsFor(std::int32_t lit, std::int32_t phases);

    struct Bonus {
        double atk = 0, def = 0, hp = 0;
    };
    // The sums of node rows 1..node-1 (one stat each, attack before defence before hp) and soar
    // rows 1..phases-1 (every stat they hold).
    static Bonus currentBonus(const me::model::vo::PetVo& pet);
    struct NextBonus {
        bool shown = false;
        std::string label;
        Bonus values;
    };
    static NextBonus nextBonus(const me::model::vo::PetVo& pet);
    enum class NodeState { Lit, Current, Locked };
    // The k-th node (1..9) of the pet's phase.
    static NodeState nodeState(const me::model::vo::PetVo& pet, int k);
    // A percentage in its shortest decimal form followed by "%".
    static std::string percent(double value);

    void fillPanel(const Pet& pet);
    void refreshPanel(const Pet& pet, const std::string& result, const std::string& type);
    // The tap handler's work for a named control (scripts and tests): "soarBtn", "helpBtn", "nodeK".
    void press(const std::string& name);
    // One display frame of the turning pictures.
    void turn();
    // Ends the running success or failure animation as its end event would.
    void endEffect();

    const Pet& pet() const { return pet_; }
    const std::string& lastType() const { return type_; }
    const Decorations& decorations() const { return decorations_; }
    bool fading() const { return fading_; }

    std::function<void(const std::string&, std::shared_ptr<CultivateBody>)> onCallback;

    void afterShow() override;
    void initComponent(const std::optional<std::string>& name = std::nullopt) override;
    void afterHide() override;
    void registListeners() override;
    void distroyListeners() override;
    ~UIPanelPetCultivate() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void onEffectComplete(platform::events::Event& e);
    void drawDecorations();
    void drawNodes();
    void drawBonus();
    void stopTurning();
    void stopEffects();
    void playEffect(bool success);
    void fadeOut();

    Pet pet_;
    std::string type_;
    Decorations decorations_;
    bool fading_ = false;
    int effect_ = 0;  // 1 success, -1 failure running
    std::array<std::string, 10> phasePictures_;
    std::array<double, 3> angles_{};  // wheel, inner chain, outer ring
};

}  // namespace me::view::panel::xiulian
