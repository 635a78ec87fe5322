#pragma once
// The pet picker: the island's pets of level 4 or more that stand in no slot of the team, under
// twelve element tabs, highest level first (equal levels by index), the slot's own pet first with
// its remove button. A card's pick button puts its pet in the slot and hands the whole team back;
// a tap elsewhere on a card opens that pet's scene and the picker stays. Works on a copy of the
// team it was given, with the positions whose pet left the island emptied.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "me/view/ui/Fight/zhandoupeizhiliebiaoUI.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::fight::teamConfiguration {

class UIFightConfigPetList : public me::view::ui::Fight::zhandoupeizhiliebiaoUI {
  public:
    using Army = std::vector<std::int32_t>;
    static constexpr int kTabs = 12;
    static constexpr std::int32_t kMinLevel = 4;

    static std::shared_ptr<UIFightConfigPetList> getInstance();

    // Tab 0 "*" (all), then e w p m f d l i c r h; an unknown letter gives tab 0.
    static const char* tabLetter(int tab);
    static int tabOf(const std::string& letter);
    // The cards' pet indexes: the slot's pet first when it is on the island, then the candidates.
    static std::vector<std::int32_t> cardsFor(const Army& team, std::int32_t oldPetId,
                                              const std::string& letter);

    // opener: the team panel's notification that asked, which alone gets the pick back.
    void fillPanel(int posIndex, const Army& team, const std::string& mode, const std::string& letter = "*",
                   const std::string& opener = {});
    void InitPetListShow();
    void selectTab(int tab);

    // The pick on card n (its pick button, or the remove button of the first card), or a tap on
    // the rest of the card.
    void pick(int card);
    void removeCurrent();
    void openCard(int card);
    void press(const std::string& control);

    int posIndex() const { return posIndex_; }
    std::int32_t oldPetId() const { return oldPetId_; }
    const Army& workingTeam() const { return curTeamIndexArr; }
    const std::string& mode() const { return configType; }
    int selectedTab() const { return _curButtonIndex; }
    const std::vector<std::int32_t>& cards() const { return petIdArr; }

    void afterShow() override { setAlpha(1); }
    void registListeners() override;
    void distroyListeners() override;
    void beforeHide() override;

  private:
    void buildList();
    void highlightTabs();
    void giveBack(std::int32_t pet);
    void renderCard(const std::shared_ptr<osvan::core::components::Box>& cell, int index);
    void onCardMouse(platform::events::MouseEvent* e, int index);
    void onTap(platform::events::MouseEvent& e);
    std::array<std::shared_ptr<osvan::core::components::Box>, kTabs> tabs() const;

    int posIndex_ = 0;
    std::int32_t oldPetId_ = 0;
    Army curTeamIndexArr;
    std::string configType;
    std::string opener_;
    int _curButtonIndex = 0;
    std::vector<std::int32_t> petIdArr;
    std::int32_t newPetId = 0;
};

}  // namespace me::view::panel::fight::teamConfiguration
