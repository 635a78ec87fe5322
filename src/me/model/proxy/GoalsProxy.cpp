#include "me/model/proxy/GoalsProxy.h"

namespace me::model::proxy {

GoalsProxy& GoalsProxy::getInstance() {
    static GoalsProxy p;
    return p;
}

void GoalsProxy::goalChangeEvent(const platform::data::Value& state) {
    state_ = state;
}

}  // namespace me::model::proxy
