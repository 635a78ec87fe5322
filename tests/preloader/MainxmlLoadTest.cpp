/*
 * Checks how MainxmlLoad reads the version, hot update and mandatory settings from a version file,
 * and which input it refuses. The tests hand bytes straight to parse, so the NetService is there
 * only because the constructor asks for one.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/net/NetService.h"
#include "preloader/MainxmlLoad.h"

using preloader::MainxmlLoad;

namespace {
platform::data::Bytes bytes(const std::string& s) {
    return platform::data::Bytes(s.begin(), s.end());
}
}  // namespace

TEST(MainxmlLoad, ReadsTheThreeAttributesByTheirRules) {
    struct Case {
        const char* xml;
        const char* version;
        bool hotupdate, mandatory;
    };
    const Case cases[] = {
        {R"(<root><configuration versionNum="1.7.20" hotupdate="true" mandatory="false"/></root>)", "1.7.20",
         true, false},
        {R"(<any><configuration versionNum="3" hotupdate="false" mandatory="false"/></any>)", "3", false,
         false},
        // Missing attributes: hot update on and mandatory; no version is empty text.
        {R"(<root><configuration/></root>)", "", true, true},
        // Only exactly "false" turns a switch off.
        {R"(<root><configuration versionNum="1.0" hotupdate="FALSE" mandatory="0"/></root>)", "1.0", true,
         true},
    };
    platform::net::NetService net([] { return std::int64_t(0); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        // A new object for each text, so no value is carried over from the case before.
        MainxmlLoad x(net);
        ASSERT_TRUE(x.parse(bytes(c.xml)));
        EXPECT_EQ(x.versionNumber(), c.version);
        EXPECT_EQ(x.hotupdate(), c.hotupdate);
        EXPECT_EQ(x.mandatory(), c.mandatory);
        EXPECT_EQ(x.bytes(), bytes(c.xml));  // kept as sent, for the cached copy
    }
}

TEST(MainxmlLoad, RefusesWhatIsNoVersionFile) {
    platform::net::NetService net([] { return std::int64_t(0); });
    // In turn: no text at all, a document cut off inside a tag, well-formed XML without a
    // configuration element, and plain text. Each must make parse return false.
    for (const char* xml :
         {"", "<root><configuration versionNum=\"1\"", "<root><other/></root>", "not xml"}) {
        SCOPED_TRACE(xml);
        MainxmlLoad x(net);
        EXPECT_FALSE(x.parse(bytes(xml)));
    }
}
