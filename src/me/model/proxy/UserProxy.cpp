#include "me/model/proxy/UserProxy.h"

#include "me/view/panel/novice/UINovice.h"

namespace me::model::proxy {

using me::view::panel::novice::UINovice;

UserProxy::UserProxy() : ProxyBase(NAME), user_(std::make_shared<vo::Player>()) {}

UserProxy& UserProxy::getInstance() {
    static UserProxy p;
    return p;
}

UserProxy::TutorialReport UserProxy::checkQueryServiceNeddSetTutorial() {
    const std::int32_t step = UINovice::num;
    switch (step) {
        case UINovice::buyFarm4:
        case UINovice::buyFarm5:
        case UINovice::buyPet4:
        case UINovice::speedHatch2:
        case UINovice::setPet3:
        case UINovice::buyFood4:
        case UINovice::plantFood3:
        case UINovice::speedFood2:
        case UINovice::collectFood1:
        case UINovice::feedPet4:
        case UINovice::buyNewPet4:
        case UINovice::speedHatchNew2:
        case UINovice::setNewPet3:
        case UINovice::breedPet7:
        case UINovice::speedBreed2:
        case UINovice::warfb7:
            return {true, step + 1};
        case UINovice::PetJinhua4:
        case UINovice::buyBreed4:
            return {true, step + 2};
        case UINovice::feedPet1:
            return {true, UINovice::feedPet1};
        case UINovice::getNewEgg1:
            return {true, UINovice::warfb1};
        case UINovice::warStar2:
            return {true, UINovice::leadTask1};
        default:
            return {false, 0};
    }
}

}  // namespace me::model::proxy
