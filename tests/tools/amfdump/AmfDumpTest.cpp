/*
 * Runs the amfdump program as a separate process and checks its exit status and the JSON it
 * prints. A test puts its input into its own temporary folder, passes the paths on the command
 * line and parses what comes back. Results are compared as parsed values, not as text, so the
 * tool's indentation does not matter.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "platform/amf/Amf3Writer.h"
#include "platform/amf/AmfFile.h"
#include "platform/amf/AmfPacket.h"
#include "platform/data/Json.h"
#include "support/RunTool.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using platform::amf::AmfFile;
using platform::amf::AmfPacket;
using platform::data::Json;
using platform::data::Value;

namespace {

class AmfDump : public ::testing::Test {
  protected:
    // Runs the tool; returns stdout and sets rc.
    std::string run(const std::string& args, int& rc) {
        // The arguments are joined on as they stand, with no quoting added here, so callers build
        // paths and flags with plain spaces between them.
        return runTool(std::string(AMFDUMP_PATH) + " " + args, rc);
    }
    fs::path write(const std::string& name, const std::vector<std::uint8_t>& b) {
        fs::path f = dir / name;
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the tool is started on it.
        std::ofstream(f, std::ios::binary)
            .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
        return f;
    }

    // Must stay above dir: members are initialised in the order they are declared, and dir takes
    // its value from temp.
    TempFolder temp;
    fs::path dir = temp.path();
};

const char* kConfig =
    R"({"version":"1.7.0","items":[{"id":1,"name":"灵蛋"},{"id":2,"rate":0.5}],"flag":true})";

TEST_F(AmfDump, EncodeThenDumpGivesTheSameJson) {
    fs::path json = dir / "in.json";
    std::ofstream(json) << kConfig;
    int rc = -1;
    run("--encode " + json.string() + " " + (dir / "cg.bs").string(), rc);
    ASSERT_EQ(rc, 0);
    auto file = [&] {
        std::ifstream in(dir / "cg.bs", std::ios::binary);
        return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
    }();
    EXPECT_TRUE(AmfFile::decode(file).equals(Json::parse(kConfig)));
    // The empty flag leaves the choice of decoder to the tool's own detection; "--zlib " names the
    // same decoder by hand. Both must print the same data.
    for (const char* flag : {"", "--zlib "}) {
        std::string out = run(std::string(flag) + (dir / "cg.bs").string(), rc);
        EXPECT_EQ(rc, 0) << flag;
        EXPECT_TRUE(Json::parse(out).equals(Json::parse(kConfig))) << flag << out;
    }
}

TEST_F(AmfDump, DetectsPlainAmf3AndRemotingMessages) {
    Value v = Json::parse(kConfig);
    int rc = -1;
    std::string out = run(write("raw.amf", platform::amf::Amf3Writer::encode(v)).string(), rc);
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(Json::parse(out).equals(v));

    AmfPacket p;
    p.messages.push_back({"/1/onResult", "null", v});
    out = run(write("reply.bin", p.encode()).string(), rc);
    EXPECT_EQ(rc, 0);
    Value dumped = Json::parse(out);
    // The packet above was given no version, yet the dump must show 3.
    EXPECT_EQ(dumped["version"].asInt(), 3);
    EXPECT_EQ(dumped["messages"][0]["targetUri"].asString(), "/1/onResult");
    EXPECT_TRUE(dumped["messages"][0]["body"].equals(v));
}

TEST_F(AmfDump, BadInputFailsWithAnExitCode) {
    int rc = -1;
    run((dir / "missing.bs").string(), rc);
    EXPECT_EQ(rc, 1);
    // The leading 0x78 sends this to the zlib decoder, which must fail on a stream that stops
    // after three bytes.
    run(write("bad.bs", {0x78, 0x9c, 0x01}).string(), rc);
    EXPECT_EQ(rc, 1);
    // Detection asks for at least six bytes before it picks the packet form, so this short input
    // is sent there with the flag.
    run("--packet " + write("bad.bin", {0x00, 0x03, 0x00, 0x05}).string(), rc);
    EXPECT_EQ(rc, 1);
    // An unknown flag is a usage error, status 2, and so is kept apart from unreadable or damaged
    // input, status 1.
    run("--bogus x", rc);
    EXPECT_EQ(rc, 2);
}

}  // namespace
