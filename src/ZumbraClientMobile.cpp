#include "ZumbraClientMobile.h"

namespace {

struct NewVersionState {
    bool shown = false;
    platform::data::Value reply;
};

NewVersionState& state() {
    static NewVersionState s;
    return s;
}

}  // namespace

void ZumbraClientMobile::findNewGameVersion(const platform::data::Value& reply) {
    if (state().shown) return;
    state().shown = true;
    state().reply = reply;
}

bool ZumbraClientMobile::newVersionShown() {
    return state().shown;
}

const platform::data::Value& ZumbraClientMobile::newVersionReply() {
    return state().reply;
}
