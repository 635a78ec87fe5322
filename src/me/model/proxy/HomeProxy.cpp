#include "me/model/proxy/HomeProxy.h"

namespace me::model::proxy {

using platform::data::Value;

HomeProxy& HomeProxy::getInstance() {
    static HomeProxy p;
    return p;
}

void HomeProxy::initHomeLevel(const Value& table) {
    homeLevelArr_.load(table);
}

void HomeProxy::initHomePetPhases(const Value& table) {
    homePetPhasesArr_.load(table);
}

void HomeProxy::initHomePetStar(const Value& table) {
    homePetStarArr_.load(table);
}

void HomeProxy::initHomePetCategory(const Value& table) {
    homePetCategoryArr_.load(table);
}

}  // namespace me::model::proxy
