#pragma once
// The pet-book building: a bobbing reward marker while some species of the book has a reward to
// take (state 13), and one light per element whose pet-book set bonus is on.

#include <array>
#include <memory>

#include "me/model/vo/map/GameMapItem.h"

namespace me::model::vo::map {

class PetBookBuild : public GameMapItem {
  public:
    // Element letter to the name of its light; "h" has none.
    static constexpr std::array<std::pair<const char*, const char*>, 10> kLights = {{{"m", "metalBox"},
                                                                                     {"p", "plantBox"},
                                                                                     {"w", "waterBox"},
                                                                                     {"f", "fireBox"},
                                                                                     {"e", "earthBox"},
                                                                                     {"l", "ligthBox"},
                                                                                     {"d", "darkBox"},
                                                                                     {"c", "starBox"},
                                                                                     {"i", "iceBox"},
                                                                                     {"r", "rayBox"}}};

    using GameMapItem::GameMapItem;
    ~PetBookBuild() override;

    std::shared_ptr<platform::display::Sprite> petBookLayer;
    std::shared_ptr<platform::display::Sprite> tujianMc;
    std::shared_ptr<platform::display::Sprite> petbookEffect;

    void resetPetCashIcon();
    void initAward();
    void hidetujianMc();
    void updatePetBookResIcon(std::optional<double> scale = std::nullopt);
    void ChangeBuildDisplay() override;
    void dispose() override;

    // Whether some species of the own book has a reward to take.
    static bool hasRewardToTake();
    bool markerShown() const;
    // The light of an element letter; none for "h" and unknown letters.
    std::shared_ptr<platform::display::Sprite> light(const std::string& element) const;

  protected:
    void afterLoadBuilding() override;

  private:
    void bob();
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace me::model::vo::map
