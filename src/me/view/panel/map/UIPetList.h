#pragma once
// The list of all pets on the island, highest level first (equal levels by index), with the
// chosen pet's attributes or its skills and a button that feeds it in the pet scene. Every fill
// chooses the first pet again and returns to the attribute view.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "me/view/ui/suoyoushenshouUI.h"
#include "platform/events/MouseEvent.h"

namespace me::model::vo {
class PetVo;
}

namespace me::view::panel::map {

class UIPetList : public me::view::ui::suoyoushenshouUI {
  public:
    using Pet = std::shared_ptr<me::model::vo::PetVo>;
    static constexpr int VIEW_ATTRIBUTE = 1, VIEW_SKILL = 2;

    static std::shared_ptr<UIPetList> getInstance();
    // The island's pets of level 1 or more, by level descending, equal levels by index ascending.
    static std::vector<Pet> listedPets(std::vector<Pet> pets);

    void fillPanel();
    void selectPet(int index);
    void showView(int view);

    const std::vector<Pet>& pets() const { return pets_; }
    int selected() const { return selected_; }
    int view() const { return view_; }
    const std::vector<std::int32_t>& skills() const { return skills_; }

    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void showSelected();
    void clearViews();
    void applyView();

    std::vector<Pet> pets_;
    int selected_ = 0;
    int view_ = VIEW_ATTRIBUTE;
    std::vector<std::int32_t> skills_;
};

}  // namespace me::view::panel::map
