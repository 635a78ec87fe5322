#pragma once
// Soaring out of the pet's phase: the phase and the next with their pictures, glows and names, the
// attack, defence and hp bonus now and after, the level, soaring elixirs and price it takes, and
// the success rate. The soar button is live only when all are met; the panel makes the call and
// mirrors the reply (price and elixirs taken either way, the phase on for "succeed"), closes, and
// lets the map, the scene's sky, the homeland score (after a won soaring only) and the fight
// power follow.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "me/view/ui/xiulian/qisoaringUI.h"

namespace me::model::vo {
class PetVo;
}
namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::xiulian {

struct CultivateBody;

class UIPanelPetSoaring : public me::view::ui::xiulian::qisoaringUI {
  public:
    using Pet = std::shared_ptr<me::model::vo::PetVo>;
    static constexpr std::uint32_t kRed = 0xCC0033, kNormal = 0x673E1F;

    static std::shared_ptr<UIPanelPetSoaring> getInstance();

    struct Glow {
        std::string name;
        double scale = 0.35;
    };
    static Glow glowOf(std::int32_t phases);
    // "probability" in hundredths of a percent as a rate text: 2550 gives "25.5%".
    static std::string rateText(const std::string& probability);

    struct Conditions {
        std::string elixirId, numText;
        std::int32_t need = 0, held = 0, level = 0;
        std::string letter;
        double price = 0;
        bool elixirOk = false, levelOk = false, moneyOk = false;
        bool canSoar() const { return elixirOk && levelOk && moneyOk; }
    };
    static Conditions conditionsOf(const me::model::vo::PetVo& pet);
    // A soaring's reply mirrored: the price and elixirs taken, the phase on for "succeed".
    static void mirrorSoar(me::model::vo::PetVo& pet, const std::string& reply);

    // The homeland score's adjustment for a pet's new phase (the homeland's owner sets it).
    static inline std::function<void(const me::model::vo::PetVo&)> changeHomePoint;

    void fillPanel(const Pet& pet);
    // "soarBtn", "materialControl", "closeBtn".
    void press(const std::string& name);

    const Pet& pet() const { return pet_; }
    const Conditions& conditions() const { return conditions_; }

    std::function<void(const std::string&, std::shared_ptr<CultivateBody>)> onCallback;

    void afterHide() override;
    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void soar();
    void afterReply(const std::string& reply);

    Pet pet_;
    Conditions conditions_;
    bool busy_ = false;
};

}  // namespace me::view::panel::xiulian
