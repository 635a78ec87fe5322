#pragma once
// The catalog loaded from the built-in configuration sample, with the record services reset.

#include <gtest/gtest.h>

#include "App.h"
#include "me/constant/game/ConstGameConfig.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GameConfigDispatch.h"
#include "me/model/proxy/SegmentProxy.h"
#include "me/model/proxy/StoneProxy.h"
#include "me/model/vo/VoServices.h"
#include "platform/data/Value.h"

namespace islandtest {

using platform::data::Value;

inline const Value& sampleTables() {
    return me::constant::game::ConstGameConfig::GameConfigObj()["result"];
}

// Every table loader, through the configuration's own dispatch.
inline void loadSample(const Value& t = sampleTables()) {
    me::model::proxy::GameConfigDispatch::standard().apply(t);
}

class CatalogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        me::model::vo::VoServices::reset();
        App::log().setDebugOutput(false);
        App::log().clearContents();
        loadSample();
    }
    void TearDown() override { me::model::vo::VoServices::reset(); }

    static me::model::proxy::BuildProxy& catalog() { return me::model::proxy::BuildProxy::getInstance(); }
    static std::string logText() { return App::log().outputAll(); }
};

}  // namespace islandtest
