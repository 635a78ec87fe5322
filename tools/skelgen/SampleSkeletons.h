#pragma once
// Sample skeletal animations made from plain shapes, since the game ships no art of its own:
// a pet (10 bones; stand, run, attack), skill and building effects, the chain effect of the
// building contest for each footprint ("liuguang1" to "liuguang8"), the wait spinner, the
// island's ambient effects, the opening of a won parcel ("yyjs"), the sneak raid's caught guard,
// the furnace result's flare and smoke, the flower platforms' and the guild tree's watering,
// star-up's effects, the breeding panel's pair and level-up effects.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/Value.h"

namespace skelgen {

class SampleSkeletons {
  public:
    struct Box {
        std::string name;
        int x, y, width, height;
        std::uint32_t rgba;
        bool round;  // an ellipse instead of a rectangle
    };
    struct Sample {
        std::string fileName;
        std::vector<std::uint8_t> bytes;
    };

    // A PNG atlas with the boxes painted in.
    static std::vector<std::uint8_t> atlasPicture(int width, int height, const std::vector<Box>& boxes);
    // The regions of the boxes, as the armature document lists them.
    static platform::data::Value regions(const std::vector<Box>& boxes);
    // A whole file from a document and its atlas.
    static std::vector<std::uint8_t> file(const platform::data::Value& doc, int width, int height,
                                          const std::vector<Box>& boxes);

    static platform::data::Value petDocument();
    static platform::data::Value effectDocument();
    static platform::data::Value waitDocument();
    // The island's ambient effects, one armature each, action "play": "cloud", "sunray", "birds",
    // "sparkle" (screen), "swell", "glint" (sea) loop; "rainbow" plays once.
    static platform::data::Value ambientDocument();
    static constexpr int kChainSizes = 8;
    // Armature "liuguang" + n with its island action "|liuguang" + n.
    static platform::data::Value chainEffectDocument(int n);

    // The island's and the battle's pets: a body plan each (its boxes, where its head, tail and
    // legs sit, how high it floats, its own part: wings, a shell, fins, a wisp), one colouring per
    // element (e earth, f fire, w water, p plant, m metal, d dark, l light, q orange), the second
    // element letter of a mixed pet tints its accents, the species number shapes the ears, tail
    // and build, and each figure 1..4 grows. Armature name = the pet's clip class name (picture
    // name + "_" + figure); states "stand", "stand0", "run", "attack"; the art faces left.
    enum class Plan { Beast, Bird, Serpent, Turtle, Fish, Insect, Biped, Spirit };
    struct PetLook {
        std::string imgName;  // e.g. "3000_zumbra_e"
        int figure = 1;
        Plan plan = Plan::Beast;
    };
    static platform::data::Value elementPetDocument(const PetLook& look);
    static std::vector<std::uint8_t> elementPet(const PetLook& look);
    // The pets that ship, with their file names under "pet/" (picture name + "_" + figure + ".ske.png").
    static std::vector<PetLook> shippedPets();
    static std::vector<Sample> pets();

    static std::vector<std::uint8_t> pet();
    static std::vector<std::uint8_t> effect();
    static std::vector<std::uint8_t> wait();
    static std::vector<std::uint8_t> ambient();
    static std::vector<std::uint8_t> chainEffect(int n);
    // The malls' tab highlight: armature "tabglow", action "play", looping.
    static platform::data::Value tabGlowDocument();
    static std::vector<std::uint8_t> tabGlow();
    // The elixir furnace's contest effect: armature "dwds", action "|dwds".
    static platform::data::Value furnaceDocument();
    static std::vector<std::uint8_t> furnace();
    // The opening of a won parcel: armature "yyjs", action "|yyjs", played once.
    static platform::data::Value openingDocument();
    static std::vector<std::uint8_t> opening();
    // The cultivation screens' effects: a glow, node and button effects, the success and failure
    // bursts. Each armature's action carries its own name.
    static platform::data::Value cultivationDocument(const std::string& name);
    static std::vector<Sample> cultivation();
    // The sneak raid's caught animation: armature "sneakCaught", action "play", played once.
    static platform::data::Value caughtDocument();
    static std::vector<std::uint8_t> caught();
    // The furnace result's effects, action "play": "danluWin" and "danluLose" play once,
    // "danluWinLoop" and "danluLoseLoop" loop.
    static platform::data::Value danluDocument();
    static std::vector<std::uint8_t> danlu();
    // A flower platform's watering: armature "water", action "play", looping.
    static platform::data::Value wateringDocument();
    static std::vector<std::uint8_t> watering();
    // The guild tree's watering: armature "guildTreeWater", action "play", played once.
    static platform::data::Value treeWateringDocument();
    static std::vector<std::uint8_t> treeWatering();
    // Star-up's effects, action "play", each played once: "chongxingWin", "chongxingLose",
    // "chongxingStar" (over the star just gained) and "chongxingRecover" (a star restore).
    static platform::data::Value chongxingDocument();
    static std::vector<std::uint8_t> chongxing();
    // The lotteries' effects, action "play", each played once: "zhuanpanStop" (the turntable's
    // stop), "choujiangOpen" and "choujiangShower" (the daily lottery's first and second), "xipai"
    // and "fanpai" (the card flip's shuffle and card turn), "zatong" (the barrel's smash).
    static platform::data::Value lotteryEffectDocument();
    static std::vector<std::uint8_t> lotteryEffect();
    // The breeding panel's effects, action "play", looping: "peiyuPair" (the pair of parents) and
    // "peiyuLevelUp" (the mark of a candidate above its parents' grade).
    static platform::data::Value peiyuDocument();
    static std::vector<std::uint8_t> peiyu();
    static std::vector<Sample> all();
};

}  // namespace skelgen
