#include "me/view/panel/novice/UITriggerGuide.h"

#include "me/constant/SubCategoryIdConst.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/view/scene/SceneBase.h"

namespace me::view::panel::novice {

namespace {
// A guide's first step and the subcategory of the building whose tap ends it.
struct FirstStep {
    std::int32_t step;
    const char* subcategoryId;
};
constexpr FirstStep kFirstSteps[] = {
    {UITriggerGuide::LotuspondStep1, me::constant::SubCategoryIdConst::lotuspond},
};

void prepare(std::int32_t step) {
    if (const auto& scene = me::view::scene::SceneBase::getInstance())
        UITriggerGuide::centreOnGuideBuilding(*scene, step);
}
}  // namespace

bool UITriggerGuide::centreOnGuideBuilding(me::view::scene::SceneBase& scene, std::int32_t step) {
    // The first step shows the island with the guide's building in the middle of the stage.
    if (step != LotuspondStep1 || !scene.lotuspondBuilding) return false;
    scene.centerMapVesByBuildLayerPoint({scene.lotuspondBuilding->x(), scene.lotuspondBuilding->y()});
    return true;
}

void UITriggerGuide::begin(std::int32_t step) {
    isOpenNovice = true;
    num = step;
    prepare(num);
}

void UITriggerGuide::continuePlay() {
    ++num;
    if (isOpenNovice) prepare(num);
}

bool UITriggerGuide::buildingTapped(const std::string& subcategoryId) {
    if (!isOpenNovice) return false;
    for (const auto& f : kFirstSteps)
        if (num == f.step && subcategoryId == f.subcategoryId) {
            continuePlay();
            return true;
        }
    return false;
}

}  // namespace me::view::panel::novice
