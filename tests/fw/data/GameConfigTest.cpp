// The four settings files: defaults for missing and damaged files, round trips, atomic writes
// and reported write failures.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "App.h"
#include "fw/data/GameConfig.h"
#include "platform/amf/AmfFile.h"
#include "platform/data/ByteArray.h"
#include "platform/data/Json.h"
#include "platform/fs/FileIo.h"

namespace {

using fw::data::GameConfig;
using platform::data::Json;
using platform::data::Value;

// Saves and reads settings through the static GameConfig, whose storage each test points at a new
// temporary folder. Results are compared as JSON text, while writeRaw() and direct reads with
// FileIo and AmfFile go past GameConfig to plant or inspect the bytes on disk. The storage is
// shared static state, so SetUp must set it before a test reads or saves, and TearDown takes it
// away again before the folder is deleted.
class GameConfigTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "gameconfig-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs a writable string, and root
        // can be taken from the pattern only afterwards.
        ASSERT_TRUE(mkdtemp(pattern.data()));
        root = pattern;
        GameConfig::setStorage(std::make_shared<platform::fs::ApplicationStorage>(root));
        App::log().setDebugOutput(false);
    }
    void TearDown() override {
        GameConfig::setStorage(nullptr);
        std::error_code ec;
        // The error_code overload reports a failed removal through ec instead of throwing out of
        // TearDown.
        std::filesystem::remove_all(root, ec);
    }
    // Opening the stream without append mode truncates the file, so each call replaces the former
    // content completely, even with an empty vector.
    void writeRaw(const char* name, const std::vector<std::uint8_t>& bytes) {
        std::ofstream(root / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    static std::string json(const Value& v) { return Json::stringify(v); }

    std::filesystem::path root;
};

TEST_F(GameConfigTest, MissingFilesReadAsTheirDefaults) {
    EXPECT_EQ(json(GameConfig::readConfig()), R"({"version":"0.1.0.0"})");
    EXPECT_EQ(json(GameConfig::readPrivateConfig()),
              R"({"music":100,"sound":true,"mapEffect":false,"playVideo":true,"habitPetNum":1})");
    EXPECT_EQ(json(GameConfig::readLoginInfo()), R"({"loginBtn":true})");
    EXPECT_EQ(json(GameConfig::readYinsiSetInfo()), R"({"yinsi":false})");
}

TEST_F(GameConfigTest, DamagedFilesReadAsTheirDefaults) {
    ASSERT_TRUE(GameConfig::saveConfig(Json::parse(R"({"version": "2.0", "message": {"1": {"id": "1"}}})")));
    // A valid file is saved and copied first, because its first half serves as the truncated case
    // and the loop below overwrites cg.bs.
    auto whole = *platform::fs::FileIo::read(root / "cg.bs");
    const std::vector<std::vector<std::uint8_t>> damaged = {
        std::vector<std::uint8_t>(whole.begin(),
                                  whole.begin() + static_cast<long>(whole.size() / 2)),  // truncated
        {'n', 'o', 't', ' ', 'z', 'l', 'i', 'b'},
        {},
        platform::amf::AmfFile::encode(Value::null()),  // holds null
        platform::amf::AmfFile::encode(Value(42)),      // holds no object
    };
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        writeRaw("cg.bs", damaged[i]);
        EXPECT_EQ(json(GameConfig::readConfig()), R"({"version":"0.1.0.0"})") << i;
    }
    // The same non-zlib bytes in another settings file must give that file's own default, 100 for
    // music.
    writeRaw("cgmusic.bs", damaged[1]);
    EXPECT_EQ(GameConfig::readPrivateConfig()["music"].toInt(), 100);
}

TEST_F(GameConfigTest, FilesRoundTripAsOneZlibStreamOfOneAmf3Object) {
    const Value cfg =
        Json::parse(R"({"version": "1.2.3", "map": {"1": {"gridArr": "[[0,1]]"}}, "list": [1, "a", true]})");
    ASSERT_TRUE(GameConfig::saveConfig(cfg));
    EXPECT_EQ(json(GameConfig::readConfig()), json(cfg));
    const auto bytes = *platform::fs::FileIo::read(root / "cg.bs");
    ASSERT_GE(bytes.size(), 2u);
    // 0x78 is the usual first byte of a zlib header: deflate with a 32 KB window. The size is
    // asserted before, since indexing an empty vector is undefined.
    EXPECT_EQ(bytes[0], 0x78) << "a zlib stream, no header of our own";
    // Decoding the raw bytes without GameConfig shows that the file itself holds the saved object,
    // not merely that reading undoes what saving did.
    EXPECT_EQ(json(platform::amf::AmfFile::decode(bytes)), json(cfg));

    Value login = GameConfig::readLoginInfo();
    login.set("loginBtn", false);
    ASSERT_TRUE(GameConfig::saveLoginInfo(login));
    EXPECT_EQ(json(GameConfig::readLoginInfo()), R"({"loginBtn":false})");
    // A successful save must leave no .partial file beside the finished one.
    EXPECT_FALSE(std::filesystem::exists(root / "loginInfo.bs.partial"));
}

// Three members are stored and five come back: playVideo and habitPetNum are filled in from the
// defaults, while a stored 0 or false counts as present and is kept. The file still decodes to
// three members until the completed object is saved.
TEST_F(GameConfigTest, StoredSettingsAreCompletedInTheReturnedObjectOnly) {
    ASSERT_TRUE(
        GameConfig::savePrivateConfig(Json::parse(R"({"music": 0, "sound": false, "mapEffect": true})")));
    EXPECT_EQ(json(GameConfig::readPrivateConfig()),
              R"({"music":0,"sound":false,"mapEffect":true,"playVideo":true,"habitPetNum":1})");
    EXPECT_EQ(json(platform::amf::AmfFile::decode(*platform::fs::FileIo::read(root / "cgmusic.bs"))),
              R"({"music":0,"sound":false,"mapEffect":true})");
    // Reading and saving unchanged still rewrites the file.
    const auto before = std::filesystem::last_write_time(root / "cgmusic.bs");
    // The file is dated back an hour, so that a rewrite shows even where the file system's time
    // steps are too coarse to tell two quick writes apart.
    std::filesystem::last_write_time(root / "cgmusic.bs", before - std::chrono::hours(1));
    ASSERT_TRUE(GameConfig::savePrivateConfig(GameConfig::readPrivateConfig()));
    EXPECT_GT(std::filesystem::last_write_time(root / "cgmusic.bs"), before - std::chrono::hours(1));
}

TEST_F(GameConfigTest, AFailedWriteIsReportedAndKeepsTheOldFile) {
    ASSERT_TRUE(GameConfig::saveLoginInfo(Json::parse(R"({"loginBtn": false})")));
    // A folder where the file should go makes the rename fail.
    std::filesystem::create_directories(root / "cg.bs" / "blocker");
    // cg.bs is now a folder that is not empty, which a rename cannot replace. Reading it then
    // gives the defaults, and the login file saved before is untouched.
    EXPECT_FALSE(GameConfig::saveConfig(Json::parse(R"({"version": "9"})")));
    EXPECT_EQ(json(GameConfig::readConfig()), R"({"version":"0.1.0.0"})");
    EXPECT_EQ(json(GameConfig::readLoginInfo()), R"({"loginBtn":false})");
    // What AMF3 cannot carry is reported as well.
    Value deep = Value::array();
    // This relies on copies of an array Value sharing their elements: at begins as deep and steps
    // into each array it has just pushed, so deep ends up with 1000 arrays nested inside it.
    Value at = deep;
    for (int i = 0; i < 1000; ++i) {
        Value next = Value::array();
        at.push(next);
        at = next;
    }
    EXPECT_FALSE(GameConfig::saveConfig(Value::object({{"deep", deep}})));
}

}  // namespace
