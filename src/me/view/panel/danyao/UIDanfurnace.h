#pragma once
// The elixir furnace: the alchemist (title, bonus, experience) and the island's furnace (name,
// bonus, durability), the chosen formula with its chance, total bonus, experience range, durability
// need, price and materials against the warehouse for one or ten refines, the refine and repair
// buttons with their checks, and the elixir-contest ranking box. The furnace building is read from
// the island scene at each use; the panel keeps its choice and count between openings.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "me/view/ui/danyao/danfurnaceUI.h"
#include "platform/data/Value.h"

namespace me::model::vo {
struct DanyaoFangInfo;
namespace map {
class ItemBuild;
}
}  // namespace me::model::vo
namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::danyao {

class UIDanfurnace : public me::view::ui::danyao::danfurnaceUI {
  public:
    using Formula = std::shared_ptr<me::model::vo::DanyaoFangInfo>;
    static constexpr std::uint32_t kShort = 0xEE1100, kNeed = 0xCCAA66, kPlain = 0xFFFFCC;
    static constexpr int kGoldFrame = 2, kCashFrame = 5;

    // Experience of one refine: ceil(experience x percent / 100), in integers.
    static std::int32_t expPer(std::int32_t experience, std::int32_t percent);
    struct ExpRange {
        std::int32_t low, high;
        bool operator==(const ExpRange&) const = default;
    };
    static ExpRange expRange(const me::model::vo::DanyaoFangInfo& f, std::int32_t count);
    // What the refines earn: the success experience per success, the failure one per failure.
    static std::int32_t gainOf(const me::model::vo::DanyaoFangInfo& f, std::int32_t successes,
                               std::int32_t count);
    // Percent, at most 100.
    static double chanceOf(const me::model::vo::DanyaoFangInfo& f);
    struct Price {
        // "g" or "c", "bzg" or "bzc" when the player cannot pay, "" when free.
        std::string state;
        std::int32_t total = 0;
        bool operator==(const Price&) const = default;
    };
    static Price priceOf(const me::model::vo::DanyaoFangInfo& f, std::int32_t count);
    struct Material {
        std::string id, name;
        std::int32_t need = 0, stock = 0;
    };
    static std::vector<Material> materialsOf(const me::model::vo::DanyaoFangInfo& f, std::int32_t count);
    struct RepairPrice {
        // "g", "c" or "y"; the currency's name.
        std::string key, currency;
        std::int32_t amount = 0;
        bool operator==(const RepairPrice&) const = default;
    };
    // The price of today's next repair; none past the repair table.
    static std::optional<RepairPrice> nextRepairPrice();
    // The warning that stops a confirmed repair, or "".
    static std::string repairRefusal(const RepairPrice& price);
    // The island's furnace record, or none.
    static std::shared_ptr<me::model::vo::map::ItemBuild> furnace();

    static std::shared_ptr<UIDanfurnace> getInstance();

    // Every show: ranking button, count 1, the alchemist and furnace lines, no formula.
    void openPanel();
    void updateIcon(const Formula& formula);
    void fillPanel(const platform::data::Value& reply);
    void updateNajiu(const platform::data::Value& reply);
    void initRank(const platform::data::Value& reply);
    std::int32_t lianzhiNum() const { return lianzhiNum_; }
    void setLianzhiNum(std::int32_t n);

    void tapRefine();
    void tapRepair();
    // The confirmed repair: its checks again, in order, against the price the dialog showed.
    void confirmRepair(const RepairPrice& shown);
    void tapMaterial(int position);
    void tapRank();
    void tapRankClose();

    const Formula& chosen() const { return formula_; }
    const Price& price() const { return price_; }
    bool materialsShort() const { return materialsShort_; }
    bool durabilityShort() const { return durabilityShort_; }
    const std::vector<Material>& materials() const { return materials_; }
    // The contest period's test of the ranking button.
    static bool contestRunning();

    void initialize() override;
    void registListeners() override;
    void distroyListeners() override;
    void afterShow() override { setAlpha(1); }

  private:
    void onTap(platform::events::MouseEvent& e);
    void drawMasterLines();
    void drawNeeds();
    void drawMaterial(osvan::core::components::Box& cell, int position);

    Formula formula_;
    std::int32_t lianzhiNum_ = 1;
    bool materialsShort_ = false, durabilityShort_ = false;
    Price price_;
    std::vector<Material> materials_;
    platform::data::Value rankArr_ = platform::data::Value::array();
};

}  // namespace me::view::panel::danyao
