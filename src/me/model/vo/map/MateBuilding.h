#pragma once
// The breeding ground and the breeding tree: two pets work there for a breeding countdown that
// ends with an egg (state 8 breeding, 9 egg ready). The countdown keeps its end in server time.

#include <cstdint>

#include "me/model/vo/map/DragonBuilding.h"

namespace me::model::vo::map {

class MateBuilding : public DragonBuilding {
  public:
    static constexpr std::int32_t Space = 2;

    using DragonBuilding::DragonBuilding;
    ~MateBuilding() override;

    std::int32_t remainMateTime = 0;
    // Shown while a breeding runs; none until the first.
    std::shared_ptr<platform::display::Sprite> breedMc;

    std::int32_t getRemainingTime() const override;
    void runBuild() override;
    void addMateDragon(const Pet& first, const Pet& second) override;
    void removeMateDragon() override;
    void addDragon(const Pet& pet) override;
    void accelerate() override;
    void dispose() override;
    void bildingLight() override {}
    void updateBreedTime(std::int32_t seconds);

  protected:
    void afterLoadBuilding() override;
    void addPetToBuild(const Pet& pet) override;

  private:
    void placeBreedHolder();
    void mateLoder();
    void mateTick();
    void showEgg();

    double mateEndsAt_ = 0;
};

}  // namespace me::model::vo::map
