/*
 * Reads a parcel's guardian row, cutting the restraint text into a list of codes.
 */
#include "me/module/fight/config/MapExpansionConfig.h"

#include "me/model/vo/ConfigText.h"

namespace me::module::fight::config {

void MapExpansionConfig::init() {
    islandId = getInt("islandId");
    serialNum = getInt("serialNum");
    petId = getInt("petId");
    petLevel = getInt("petLevel");
    unlockLevel = getInt("unlockLevel");
    bossDes = getStr("bossDes");
    const std::string r = getStr("restraint");
    // Empty or absent text bypasses split and gives one empty string, so element 0 exists in that
    // case too.
    restraint = r.empty() ? std::vector<std::string>{""} : model::vo::ConfigText::split(r);
    // The table calls this field unlockReward.
    rewardID = getStr("unlockReward");
}

}  // namespace me::module::fight::config
