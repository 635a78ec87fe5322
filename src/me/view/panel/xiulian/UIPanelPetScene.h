#pragma once
// The pet scene: the full-screen frame in which the player looks after one pet, with the feed,
// cultivation and grade tabs. The feed and grade tabs keep the feed panel open above the scene
// (view type "weiyang"); the cultivation tab shows the cultivation map in holder over a sky
// whose alpha is 0.1 × the pet's phase (view type "xiulian"). The cultivation tab opens from
// Dragon_Cultivation_LevelLimit, the grade tab from pet level 15; below them a warning is all.
// Tabs slide when selected; the selected tab's glow loops. The close button moves the tutorial
// on at its step 31.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "me/view/ui/xiulian/shenshoudituUI.h"

namespace me::model::vo {
class PetVo;
}
namespace me::model::vo::map {
class GameMapItem;
}
namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::xiulian {

struct CultivateBody;

class UIPanelPetScene : public me::view::ui::xiulian::shenshoudituUI {
  public:
    using Pet = std::shared_ptr<me::model::vo::PetVo>;
    using Building = std::shared_ptr<me::model::vo::map::GameMapItem>;
    enum Tab { Feed = 0, Cultivate = 1, Grade = 2 };
    static constexpr std::int32_t kGradeLevel = 15;
    static constexpr const char* kGradeLocked = "神兽品阶系统将在15级开启,您尚未达到哦~";
    static constexpr double kSlideSeconds = 0.2;

    static std::shared_ptr<UIPanelPetScene> getInstance();

    // The warning that keeps a tab shut, none when it opens.
    static std::optional<std::string> gateOf(Tab tab, std::int32_t playerLevel, std::int32_t limit,
                                             std::int32_t petLevel);
    static double skyAlphaOf(const me::model::vo::PetVo& pet);

    void fillPanel(const Pet& pet, const Building& building);
    void updateSkyByPet(const Pet& pet);
    // "feedBtn", "xiulianBtn", "pinjieBtn", "closeBtn".
    void press(const std::string& name);

    Tab tab() const { return tab_; }
    const std::string& viewType() const { return viewType_; }
    const Pet& pet() const { return dragonFeed_; }
    const Building& building() const { return item_; }

    std::function<void(const std::string&, std::shared_ptr<CultivateBody>)> onCallback;

    void initComponent(const std::optional<std::string>& name = std::nullopt) override;
    void afterHide() override;
    void registListeners() override;
    void distroyListeners() override;
    ~UIPanelPetScene() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void select(Tab tab);
    void restTabs();
    void glow(Tab tab);
    void raise(const std::string& name, const std::string& showType);

    Pet dragonFeed_;
    Building item_;
    Tab tab_ = Feed;
    std::string viewType_ = "weiyang";
};

}  // namespace me::view::panel::xiulian
