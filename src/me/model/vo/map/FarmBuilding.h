#pragma once
// A farm plot: a crop planted for gold grows for its time (state 4), is ripe (state 6, food icon)
// and is harvested for food and then experience. An idle farm on the own island shows the
// bobbing quick-plant icon; on a sneak raid a farm with a crop may show the steal icon.
//
// The growing countdown keeps its end in server time. An instant crop is ripe at once.

#include <cstdint>
#include <memory>
#include <string>

#include "me/model/vo/map/GameMapItem.h"

namespace me::model::vo::map {

class FarmBuilding : public GameMapItem {
  public:
    static constexpr int kCropCopies = 6;

    using GameMapItem::GameMapItem;
    ~FarmBuilding() override;

    std::int32_t remainPlantTime = 0;
    // The crop pictures, made with the first of them (plantLayer).
    std::shared_ptr<platform::display::Sprite> _plantLayer;
    std::shared_ptr<platform::display::Sprite> _plantIconLayer;
    std::shared_ptr<platform::display::Sprite> _plantIcon;

    void runBuild() override;
    void accelerate() override;
    void farmCrop(const std::shared_ptr<FarmPlant>& plant) override;
    std::int32_t getRemainingTime() const override;
    void chargeFood(std::int32_t amount = kCropYield) override;
    bool checkBuildCouldSneakFood() const override;
    void dispose() override;

    void clearFarmPlanting() override;
    void resetPlantIcon();
    void updatePlantResIcon(std::optional<double> scale = std::nullopt);

    const std::shared_ptr<FarmPlant>& plant() const { return _plant; }
    std::int32_t plantExp() const { return _plantExp; }
    // The crop picture shown or loading ("" for none).
    const std::string& nowPlantPicUrl() const { return _nowPlantPicUrl; }
    bool plantIconShown() const;

  protected:
    void afterLoadBuilding() override;

  private:
    void growTick();
    void ripe();
    void expTick();
    void loadPlantPicture();
    platform::display::Sprite& plantLayer();
    void layPlantPictures(const std::shared_ptr<platform::display::BitmapData>& data);
    void bobIcon();
    void onIconClick(platform::events::MouseEvent& e);

    std::shared_ptr<FarmPlant> _plant;
    std::int32_t _plantExp = 0;
    std::string _plantId;
    std::string _nowPlantPicUrl;
    double plantEndsAt_ = 0;
    int expTicks_ = 0;
    std::shared_ptr<int> pictureToken_;
};

}  // namespace me::model::vo::map
