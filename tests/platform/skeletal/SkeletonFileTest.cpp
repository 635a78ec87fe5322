/*
 * Checks how a skeleton file is read back and how bad ones are refused. The file is a PNG with the
 * armature document in a chunk of its own, so faults are tried layer by layer: the container's
 * bytes, the compressed text, the JSON and then the meaning of the document. The refusal tests
 * mostly start from a good file, spoil one thing and look for a fragment of the error message,
 * which shows that the intended check fired and not some other one.
 */
#include "platform/skeletal/SkeletonFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SkeletalFixture.h"
#include "platform/data/ByteArray.h"
#include "platform/skeletal/SkeletalError.h"
#include "platform/skeletal/SkeletonReader.h"

using namespace platform::skeletal;
using platform::data::Json;
using platform::data::Value;
using skelgen::SampleSkeletons;

namespace {

// Turns a refusal into its message so that tests can search it. An exception of another type is
// not caught here and fails the test.
std::string errorOf(const std::vector<std::uint8_t>& bytes) {
    try {
        SkeletonFile::read(bytes);
    } catch (const SkeletalError& e) {
        return e.what();
    }
    // Matches none of the expected fragments, so a file that is wrongly accepted fails with a
    // readable message.
    return "(no error)";
}

// Offset of the armature document chunk's length field.
std::size_t docChunk(const std::vector<std::uint8_t>& f) {
    const std::string s(f.begin(), f.end());
    // A PNG chunk is a four-byte length, a four-byte type, the data and a four-byte checksum, so
    // the length starts 4 before the type and the data 8 after the length's start. The file must
    // hold a document, or the search result is meaningless.
    return s.find("skAr") - 4;
}

}  // namespace

TEST(SkeletonFile, SamplesReadBack) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        const char* armature;
        std::size_t bones;
        std::vector<std::string> animations;
    };
    const Case cases[] = {
        {SampleSkeletons::pet(), "pet", 10, {"stand", "run", "attack"}},
        {SampleSkeletons::effect(), "skill_fire", 10, {"play"}},
        {SampleSkeletons::effect(), "build_effect", 2, {"|build_effect"}},
        {SampleSkeletons::wait(), "wait", 9, {"loop"}},
        {SampleSkeletons::lotteryEffect(), "xipai", 9, {"play"}},
        {SampleSkeletons::lotteryEffect(), "fanpai", 4, {"play"}},
        {SampleSkeletons::lotteryEffect(), "zatong", 12, {"play"}},
        // Every key of the breeding effects lies within its animation (the reader refuses one past it).
        {SampleSkeletons::peiyu(), "peiyuPair", 14, {"play"}},
        {SampleSkeletons::peiyu(), "peiyuLevelUp", 3, {"play"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.armature);
        auto contents = SkeletonFile::read(c.bytes);
        const SkeletonData::Armature* a = contents.data->findArmature(c.armature);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->bones.size(), c.bones);
        std::vector<std::string> names;
        for (const auto& anim : a->animations)
            names.push_back(anim.name);
        // Compares whole lists, so the animations must also come back in the order given above.
        EXPECT_EQ(names, c.animations);
        EXPECT_GT(contents.atlasWidth, 0);
    }
}

TEST(SkeletonFile, WritingAgainReplacesTheDocument) {
    const auto first = skeletal_fixture::file();
    std::string other = skeletal_fixture::kDocument;
    // The first match is the armature's own name, as the regions before it are called "box" and
    // "dot". The bone named "arm" comes later and keeps its name.
    other.replace(other.find("\"arm\","), 6, "\"leg\",");
    const auto second = SkeletonFile::write(first, other);
    auto contents = SkeletonFile::read(second);
    // A second chunk beside the old one would have made the read above throw, because two
    // documents are refused.
    EXPECT_EQ(contents.data->armatures.size(), 1u);
    EXPECT_NE(contents.data->findArmature("leg"), nullptr);
}

TEST(SkeletonFile, DamagedContainersAreRefused) {
    const auto good = skeletal_fixture::file();
    const std::size_t doc = docChunk(good);
    struct Case {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        const char* message;
    };
    // Offsets count from the chunk's length field. Byte 12 is the fifth byte of data, so flipping
    // a bit there breaks the checksum but leaves the layout whole. Setting the top length byte to
    // 0x7f claims about two thousand million bytes, far more than the file has.
    const Case cases[] = {
        {"empty", [](auto& f) { f.clear(); }, "PNG signature"},
        {"text file",
         [](auto& f) {
             // Longer than the eight-byte PNG signature, so it is refused for its content and not
             // for being short.
             f.assign({'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'});
         },
         "PNG signature"},
        {"flipped document byte", [&](auto& f) { f[doc + 12] ^= 0x40; }, "checksum"},
        {"document length past the end", [&](auto& f) { f[doc] = 0x7f; }, "past the end"},
        {"no document", [](auto& f) { f = SampleSkeletons::atlasPicture(4, 4, {}); }, "no armature document"},
        {"two documents",
         [&](auto& f) {
             // PNG lengths are big-endian. The top byte is widened to unsigned first, since
             // shifting it by 24 as an int could overflow.
             const std::uint32_t len =
                 (std::uint32_t{f[doc]} << 24) | (f[doc + 1] << 16) | (f[doc + 2] << 8) | f[doc + 3];
             // The 12 covers length, type and checksum, so the copy is a complete chunk with a
             // valid checksum. It is copied out first because a vector cannot insert a range of
             // its own elements.
             std::vector<std::uint8_t> chunk(f.begin() + doc, f.begin() + doc + 12 + len);
             f.insert(f.begin() + doc, chunk.begin(), chunk.end());
         },
         "more than one"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case spoils its own copy, so damage does not add up.
        auto bytes = good;
        c.damage(bytes);
        EXPECT_NE(errorOf(bytes).find(c.message), std::string::npos) << errorOf(bytes);
    }
}

TEST(SkeletonFile, EveryTruncationIsAnError) {
    const auto good = SampleSkeletons::pet();
    // Runs from the empty file to the one that lacks just its last byte. The cut length is printed
    // on failure.
    for (std::size_t n = 0; n < good.size(); ++n) {
        std::vector<std::uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_THROW(SkeletonFile::read(cut), SkeletalError) << n;
    }
}

TEST(SkeletonFile, DocumentsThatAreNotJsonOrInflateTooFarAreRefused) {
    const auto png = SampleSkeletons::atlasPicture(4, 4, {});
    EXPECT_NE(errorOf(SkeletonFile::write(png, "{\"format\": ")).find("not JSON"), std::string::npos);
    // Spaces pack down to very little, yet unpack to one byte over the limit. Spaces alone are not
    // JSON either, so the "inflate" message shows that the size is checked before the text is
    // parsed.
    const std::string huge(SkeletonFile::kMaxDocumentBytes + 1, ' ');
    EXPECT_NE(errorOf(SkeletonFile::write(png, huge)).find("inflate"), std::string::npos);
}

TEST(SkeletonFile, InconsistentDocumentsNameTheirFault) {
    struct Case {
        const char* what;
        std::function<void(Value&)> edit;
        const char* message;
    };
    // The explicit reference return matters: a copy would take the edit and leave the document
    // unchanged.
    auto arm = [](Value& d) -> Value& { return d["armatures"][0]; };
    auto anim = [&](Value& d) -> Value& { return arm(d)["animations"][0]; };
    // Indices follow the fixture's order. The skeleton lists root, arm, hand, but the animation's
    // tracks list arm first and root second, so moving the root's third key to 0.25 puts it before
    // the one at 0.5. The first slot has one display, which makes index 1 too high.
    const Case cases[] = {
        {"wrong format", [](Value& d) { d["format"] = "other"; }, "not a skeletal"},
        {"future version", [](Value& d) { d["version"] = 2; }, "version"},
        {"region outside the atlas", [](Value& d) { d["regions"][0]["width"] = 100; }, "region 0: \"width\""},
        {"region without size", [](Value& d) { d["regions"][1].asObject().remove("height"); },
         "width and a height"},
        {"parent declared later", [&](Value& d) { arm(d)["bones"][0]["parent"] = "hand"; }, "earlier bone"},
        {"bone its own parent", [&](Value& d) { arm(d)["bones"][1]["parent"] = "arm"; }, "earlier bone"},
        {"duplicate bone", [&](Value& d) { arm(d)["bones"][2]["name"] = "arm"; }, "duplicate bone"},
        {"no bones", [&](Value& d) { arm(d)["bones"] = Value::array(); }, "needs a bone"},
        {"slot on unknown bone", [&](Value& d) { arm(d)["slots"][0]["bone"] = "tail"; },
         "slot 0: unknown bone"},
        {"unknown region", [&](Value& d) { arm(d)["slots"][0]["displays"][0] = "nope"; }, "unknown region"},
        {"display index too high", [&](Value& d) { arm(d)["slots"][0]["display"] = 1; }, "\"display\""},
        {"bad colour",
         [&](Value& d) {
             arm(d)["slots"][1]["color"] = Value::array({1, 1, 2, 1});
         },
         "color"},
        {"keys out of order", [&](Value& d) { anim(d)["bones"][1]["keys"][2]["time"] = 0.25; }, "time order"},
        {"key after the end", [&](Value& d) { anim(d)["bones"][0]["keys"][1]["time"] = 1.5; }, "\"time\""},
        {"unknown ease", [&](Value& d) { anim(d)["bones"][1]["keys"][0]["ease"] = "wobble"; },
         "unknown ease"},
        {"non-finite number", [&](Value& d) { anim(d)["bones"][0]["keys"][0]["rotation"] = 1e300 * 10; },
         "rotation"},
        {"text for a number", [&](Value& d) { arm(d)["bones"][0]["x"] = "100"; }, "must be a number"},
        {"zero duration", [&](Value& d) { anim(d)["duration"] = 0; }, "duration"},
        {"unknown event kind", [&](Value& d) { anim(d)["events"][0]["kind"] = "sound"; }, "event kind"},
        {"event on unknown bone", [&](Value& d) { anim(d)["events"][2]["bone"] = "tail"; }, "unknown bone"},
        {"duplicate animation", [&](Value& d) { arm(d)["animations"][1]["name"] = "swing"; },
         "duplicate animation"},
        {"unknown default", [&](Value& d) { arm(d)["defaultAnimation"] = "fly"; }, "default animation"},
        {"list where an object goes", [&](Value& d) { arm(d)["bones"][0] = Value::array(); },
         "expected an object"},
        {"empty name", [&](Value& d) { arm(d)["name"] = ""; }, "\"name\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Parsed afresh for each case, so the edit just below is the sole difference from a good
        // document.
        Value doc = Json::parse(skeletal_fixture::kDocument);
        c.edit(doc);
        const std::string err = errorOf(skeletal_fixture::file(Json::stringify(doc)));
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
    }
}

TEST(SkeletonFile, CountsAreBoundedBeforeTheyAreUsed) {
    Value doc = Json::parse(skeletal_fixture::kDocument);
    Value bones = Value::array();
    // The <= makes one bone more than the limit. Unique names keep the duplicate check from firing
    // instead.
    for (std::size_t i = 0; i <= SkeletonReader::kMaxBones; ++i)
        bones.asArray().push_back(Value::object({{"name", "b" + std::to_string(i)}}));
    doc["armatures"][0]["bones"] = bones;
    // The slots and tracks still name bones that are gone, so the count has to be refused before
    // those references are looked up.
    EXPECT_NE(errorOf(skeletal_fixture::file(Json::stringify(doc))).find("too many"), std::string::npos);
}
