// Cross-check of our AMF3 against an independent implementation (the npm package bytearray-node,
// installed by scripts/bootstrap into tests/peers/node_modules): it encodes a table of values that
// we decode, and decodes what we encode from the same table.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include <unistd.h>

#include "platform/amf/Amf3Reader.h"
#include "platform/amf/Amf3Writer.h"
#include "platform/amf/AmfTestUtil.h"
#include "platform/amf/ClassRegistry.h"

namespace fs = std::filesystem;
using amf_test::toHex;
using platform::amf::Amf3Reader;
using platform::amf::Amf3Writer;
using platform::amf::ClassRegistry;
using platform::data::RecordFields;
using platform::data::Value;

namespace {

struct Egg {
    std::int32_t id = 0;
    static const RecordFields<Egg>& fields() {
        static const auto t = RecordFields<Egg>().add("id", &Egg::id);
        return t;
    }
};

Value token(const std::string& text, std::uint32_t n) {
    Value v = Value::object({{"text", text}, {"n", n}});
    v.asObject().setClassName("x.Token");
    return v;
}

struct Case {
    Value value;
    bool forwardOnly = false;  // a form our writer does not produce (vectors, mixed arrays)
};

// The same table as in tests/peers/amf_peer.js, in our Values.
std::map<std::string, Case> cases(const ClassRegistry& registry) {
    Value shared = Value::object({{"x", 1}});
    Value bytes = Value::bytes({1, 2, 255});
    return {
        {"scalars", {Value::array({Value(), nullptr, false, true})}},
        {"int_limits",
         {Value::array({0, 1, -1, 127, 128, 16383, 16384, 2097151, 2097152, 268435455, -268435456})}},
        {"int_overflow", {Value::array({268435456.0, -268435457.0, 2147483648.0, 9007199254740992.0})}},
        {"doubles",
         {Value::array({0.5, -1.25, 1e300, std::numeric_limits<double>::infinity(),
                        -std::numeric_limits<double>::infinity()})}},
        {"strings", {Value::array({"", "a", "神兽", std::string(300, 'x'), "a", ""})}},
        {"string_refs_in_keys",
         {Value::array({Value::object({{"name", "x"}}), Value::object({{"x", "name"}})})}},
        {"object_refs", {Value::array({shared, shared, Value::object({{"x", 1}})})}},
        {"trait_refs",
         {Value::array({Value::object({{"a", 1}, {"b", 2}}), Value::object({{"a", 3}, {"b", 4}}),
                        Value::object({{"b", 5}})})}},
        {"reply",
         {Value::object(
             {{"code", 0},
              {"msgid", "12"},
              {"result",
               Value::object(
                   {{"user",
                     Value::object({{"uid", 1001}, {"name", "玩家"}, {"gold", 3.5e9}, {"vip", true}})},
                    {"list", Value::array({Value::object({{"id", 1}}), Value::object({{"id", 2}})})}})}})}},
        {"empty", {Value::array({Value::array(), Value::object()})}},
        {"unicode_keys", {Value::object({{"名字", "值"}})}},
        {"mixed_array", {Value::object({{"0", 1}, {"1", 2}, {"k", "v"}}), true}},
        {"dates", {Value::array({Value::date(1700000000000.0), Value::date(1700000000000.0)})}},
        {"byte_array", {Value::array({bytes, bytes})}},
        {"vector_int", {Value::array({1, 2147483647}), true}},
        {"vector_uint", {Value::array({0, 4294967295u}), true}},
        {"vector_double", {Value::array({1.5, -2.0}), true}},
        {"typed_record", {registry.toValue(Egg{5})}},
        {"externalizable", {Value::array({token("ab", 7), "after", token("", 2147483647)})}},
    };
}

class PeerCrossCheck : public ::testing::Test {
  protected:
    PeerCrossCheck() {
        registry.registerRecord("me.vo.Egg", Egg::fields());
        registry.registerExternalizable(
            "x.Token",
            [](Amf3Reader& r) {
                std::string text = r.readUTF();
                return token(text, r.readUnsignedInt());
            },
            [](Amf3Writer& w, const Value& v) {
                w.writeUTF(v["text"].asString());
                w.writeUnsignedInt(static_cast<std::uint32_t>(v["n"].asInt()));
            });
    }

    void SetUp() override {
        peers = fs::path(GAME_SOURCE_DIR) / "tests" / "peers";
        ASSERT_TRUE(fs::exists(peers / "node_modules" / "bytearray-node" / "package.json"))
            << "the peer package is missing: run scripts/bootstrap (npm ci in tests/peers)";
        ASSERT_EQ(std::system("node --version > /dev/null 2>&1"), 0)
            << "node is missing: run scripts/bootstrap";
        // ctest runs each case in its own process, maybe at the same time.
        dir = fs::temp_directory_path() / ("amf_peer_" + std::to_string(getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the peer script; returns its output, failing the test on a non-zero exit.
    std::string node(const std::string& args) {
        std::string cmd = "node '" + (peers / "amf_peer.js").string() + "' " + args + " 2>&1";
        std::string out;
        FILE* p = popen(cmd.c_str(), "r");
        if (!p) {
            ADD_FAILURE() << "cannot run " << cmd;
            return out;
        }
        char buf[4096];
        for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;)
            out.append(buf, n);
        int rc = pclose(p);
        EXPECT_EQ(rc, 0) << cmd << "\n" << out;
        return out;
    }

    static std::vector<std::uint8_t> readFile(const fs::path& f) {
        std::ifstream in(f, std::ios::binary);
        return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
    }

    ClassRegistry registry;
    fs::path peers;
    fs::path dir;
};

TEST_F(PeerCrossCheck, WeDecodeWhatThePeerEncodes) {
    node("write '" + dir.string() + "'");
    for (const auto& [name, c] : cases(registry)) {
        fs::path f = dir / (name + ".amf");
        ASSERT_TRUE(fs::exists(f)) << name;
        auto bytes = readFile(f);
        Value got = Amf3Reader::decode(bytes.data(), bytes.size(), {}, registry);
        EXPECT_TRUE(got.equals(c.value)) << name << ": " << toHex(bytes);
        // Re-encoding reproduces the peer's bytes wherever both write the same form.
        if (!c.forwardOnly && name != "dates") {
            EXPECT_EQ(toHex(Amf3Writer::encode(got, registry)), toHex(bytes)) << name;
        }
    }

    auto kinds = [&](const std::string& name) {
        auto b = readFile(dir / (name + ".amf"));
        return Amf3Reader::decode(b.data(), b.size(), {}, registry);
    };
    Value ints = kinds("int_limits");
    for (const Value& v : ints.asArray())
        EXPECT_TRUE(v.isInt()) << v.toString();
    Value wide = kinds("int_overflow");
    for (const Value& v : wide.asArray())
        EXPECT_TRUE(v.isDouble()) << v.toString();
    Value refs = kinds("object_refs");
    EXPECT_TRUE(refs[0].sameRef(refs[1]));
    EXPECT_FALSE(refs[0].sameRef(refs[2]));
    Value bytes = kinds("byte_array");
    EXPECT_TRUE(bytes[0].sameRef(bytes[1]));
    Value egg = kinds("typed_record");
    EXPECT_EQ(egg.asObject().className(), "me.vo.Egg");
    EXPECT_EQ(registry.fromValue<Egg>(egg).id, 5);
}

TEST_F(PeerCrossCheck, ThePeerDecodesWhatWeEncode) {
    std::size_t written = 0;
    for (const auto& [name, c] : cases(registry)) {
        if (c.forwardOnly) continue;
        auto bytes = Amf3Writer::encode(c.value, registry);
        std::ofstream(dir / (name + ".amf"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        ++written;
    }
    std::istringstream out(node("check '" + dir.string() + "'"));
    std::size_t ok = 0;
    for (std::string line; std::getline(out, line);) {
        if (line.rfind("ok ", 0) == 0) {
            ++ok;
        } else {
            ADD_FAILURE() << line;
        }
    }
    EXPECT_EQ(ok, written);
}

}  // namespace
