#pragma once
// What one flower platform can yield: its materials pool (build-reward rows 32, 34, 36) listed with
// the chosen entry's picture, name and description, and its pets pool (33, 35, 37) on the second
// tab, whose list stays hidden behind a placeholder. Every opening starts on the materials tab.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "me/view/ui/danyao/baihuaitairewardUI.h"
#include "platform/events/MouseEvent.h"

namespace me::model::vo::map {
class Model_Gameitem;
}

namespace me::view::panel::danyao {

class UIBaihuataiReward : public me::view::ui::danyao::baihuaitairewardUI {
  public:
    using Entries = std::vector<std::shared_ptr<me::model::vo::map::Model_Gameitem>>;
    // The materials and pets rows of platform 1 to 3.
    static std::pair<std::string, std::string> poolRowsOf(std::int32_t platform);
    // The catalog items of a pool row, in the order of its content; unknown ids left out.
    static Entries entriesOf(const std::string& rowId);
    static bool isPet(const me::model::vo::map::Model_Gameitem& entry);

    static std::shared_ptr<UIBaihuataiReward> getInstance();

    void setlisDate(std::int32_t platform);
    void selectTab(int tab);
    void selectEntry(int index);
    const Entries& shownEntries() const { return tab_ == 0 ? materials_ : pets_; }
    int tab() const { return tab_; }

    void initialize() override;
    void registListeners() override;
    void distroyListeners() override;
    void afterShow() override { setAlpha(1); }

  private:
    void onTap(platform::events::MouseEvent& e);
    void fillTab();
    void drawCell(osvan::core::components::Box& cell, int index);

    Entries materials_, pets_;
    int tab_ = 0;
};

}  // namespace me::view::panel::danyao
