#pragma once
// Qi injection of the pet's current node: the title (the phase's name and the tier), each
// element's qi against its need, and either the injection box (the element elixirs of the pet's
// elements, or the nine common ones; a tap injects one, the automatic run injects the strongest
// held ones one call after another) or, once every element holds its own need, the breakthrough
// box (the node's bonus, the elixirs, level and price it takes, the rate, the button).
//
// A tap on an elixir the warehouse does not hold opens the where-to-get dialog instead of a call.
// An automatic run ends when the panel hides: a late reply still mirrors its elixir and qi, and no
// next call follows.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "me/view/ui/xiulian/qiinjectionUI.h"

namespace me::model::vo {
class PetVo;
}
namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::xiulian {

struct CultivateBody;

class UIPanelPetInjection : public me::view::ui::xiulian::qiinjectionUI {
  public:
    using Pet = std::shared_ptr<me::model::vo::PetVo>;
    using Held = std::function<std::int32_t(const std::string&)>;
    static constexpr const char* kElementFull = "当前元素元气已注满,请注入其他元素元气~";
    static constexpr const char* kNoElixir = "\t\t\t  元气丹不足";
    static constexpr std::uint32_t kRed = 0xFF0000, kNormal = 0x673E1F;

    static std::shared_ptr<UIPanelPetInjection> getInstance();

    // The qi each element of the pet needs at its node, in element order.
    static std::vector<std::int32_t> needsOf(const me::model::vo::PetVo& pet);
    static std::int32_t qiOf(const me::model::vo::PetVo& pet, const std::string& letter);
    static void setQi(me::model::vo::PetVo& pet, const std::string& letter, std::int32_t qi);
    static std::string tierName(std::int32_t node);
    static std::string titleOf(const me::model::vo::PetVo& pet);
    // Every element holds its own need.
    static bool isFull(const me::model::vo::PetVo& pet, const std::vector<std::int32_t>& needs);
    static std::vector<std::string> elementIds(const me::model::vo::PetVo& pet);
    static std::vector<std::string> commonIds();
    static bool isCommon(const std::string& id);
    static std::string placeholderOf(int position);
    // The held count of an elixir in the own warehouse.
    static std::int32_t heldInStore(const std::string& id);

    struct Step {
        enum Kind { Inject, Warn, End } kind = End;
        std::string id, letter;
    };
    // The next call of an automatic run (common: the common lists are on show); injected: the run
    // has injected before.
    static Step autoStep(const me::model::vo::PetVo& pet, const std::vector<std::int32_t>& needs, bool common,
                         bool injected, const Held& held);
    // A successful injection mirrored: one elixir out of the warehouse, the qi from the reply when it
    // names it, else the elixir's qi added and capped at the element's need.
    static void mirrorInjection(me::model::vo::PetVo& pet, const std::string& id, const std::string& letter,
                                const std::vector<std::int32_t>& needs, const platform::data::Value& reply);

    struct BreakBox {
        std::string statLabel;
        bool hasValue = false;
        double now = 0, after = 0;
        std::string rate;
        std::string elixirId, elixirName, numText;
        std::int32_t need = 0, held = 0, level = 0;
        std::string letter;
        double price = 0;
        bool elixirOk = false, levelOk = false, moneyOk = false;
        bool canBreak() const { return elixirOk && levelOk && moneyOk; }
    };
    static BreakBox breakBoxOf(const me::model::vo::PetVo& pet);
    // A breakthrough's reply mirrored: the qi emptied, the elixirs and the price taken, the node on
    // for "succeed".
    static void mirrorBreak(me::model::vo::PetVo& pet, const std::string& elixirId, const std::string& reply);

    void fillPanel(const Pet& pet);
    // Taps: a cell of "zhuruList", "list1" or "list2" at a position, on its "+" or elsewhere.
    void tapCell(const std::string& list, int position, bool onAdd);
    // "rightBtn", "leftBtn", "yijianzhuruBtn", "breakBtn", "materialControl", "closeBtn".
    void press(const std::string& name);
    void startAutoInject();

    const Pet& pet() const { return pet_; }
    const std::vector<std::int32_t>& needSpiritArr() const { return needSpiritArr_; }
    int iType() const { return iType_; }
    bool breakShown() const;
    bool running() const { return running_; }
    const BreakBox& breakBox() const { return break_; }

    std::function<void(const std::string&, std::shared_ptr<CultivateBody>)> onCallback;

    void initComponent(const std::optional<std::string>& name = std::nullopt) override;
    void afterHide() override;
    void registListeners() override;
    void distroyListeners() override;
    ~UIPanelPetInjection() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void refreshProgress();
    void resetHandleType();
    void initInjectionBox();
    void initBreakBox();
    void showLists(bool common);
    void drawCell(const std::shared_ptr<osvan::core::components::Box>& cell, const std::string& id,
                  int position, const std::string& letter);
    void raiseUse(const std::string& id, const std::string& letter);
    void raiseGetAway(const std::string& id);
    void nextAutoStep();

    Pet pet_;
    std::vector<std::int32_t> needSpiritArr_;
    int iType_ = 0;
    bool isInjected_ = false;
    bool running_ = false;
    std::vector<std::string> elementIds_, commonIds_;
    BreakBox break_;
};

}  // namespace me::view::panel::xiulian
