#include "SampleSkeletons.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/data/Json.h"
#include "platform/skeletal/SkeletonFile.h"

namespace skelgen {

namespace {

using platform::data::Value;

Value colour(double r, double g, double b, double a) {
    return Value::array({r, g, b, a});
}

Value bone(const char* name, const char* parent, double x, double y, double rotation = 0) {
    Value b = Value::object({{"name", name}, {"x", x}, {"y", y}});
    if (parent) b["parent"] = parent;
    if (rotation != 0) b["rotation"] = rotation;
    return b;
}

Value slot(const char* name, const char* boneName, std::initializer_list<Value> displays) {
    return Value::object({{"name", name}, {"bone", boneName}, {"displays", Value::array(displays)}});
}

Value key(double time, std::initializer_list<std::pair<std::string_view, Value>> channels) {
    Value k = Value::object(channels);
    k["time"] = time;
    return k;
}

Value timeline(const char* field, const char* name, std::initializer_list<Value> keys) {
    return Value::object({{field, name}, {"keys", Value::array(keys)}});
}

Value document(Value regions, Value armatures) {
    return Value::object(
        {{"format", "skanim"}, {"version", 1}, {"regions", regions}, {"armatures", armatures}});
}

const std::vector<SampleSkeletons::Box>& petBoxes() {
    static const std::vector<SampleSkeletons::Box> boxes = {
        {"body", 0, 0, 40, 24, 0xe8a33cff, true},        {"head", 40, 0, 24, 20, 0xf0b450ff, true},
        {"ear", 64, 0, 8, 10, 0xc07820ff, false},        {"tail", 72, 0, 20, 6, 0xc07820ff, false},
        {"leg", 92, 0, 6, 14, 0xa86418ff, false},        {"eye", 98, 0, 4, 4, 0x202020ff, true},
        {"eye_closed", 102, 0, 4, 2, 0x202020ff, false}, {"shadow", 0, 24, 44, 10, 0x00000060, true},
    };
    return boxes;
}

const std::vector<SampleSkeletons::Box>& effectBoxes() {
    static const std::vector<SampleSkeletons::Box> boxes = {
        {"ray", 0, 0, 32, 6, 0xffd040ff, false},
        {"core", 32, 0, 24, 24, 0xfff0a0ff, true},
        {"spark", 56, 0, 8, 8, 0xffffffff, true},
    };
    return boxes;
}

const std::vector<SampleSkeletons::Box>& chainBoxes() {
    static const std::vector<SampleSkeletons::Box> boxes = {{"bead", 0, 0, 12, 12, 0xfff6a0ff, true},
                                                            {"halo", 12, 0, 20, 20, 0xffd04080, true}};
    return boxes;
}

const std::vector<SampleSkeletons::Box>& waitBoxes() {
    static const std::vector<SampleSkeletons::Box> boxes = {{"dot", 0, 0, 10, 10, 0xffffffff, true}};
    return boxes;
}

const std::vector<SampleSkeletons::Box>& ambientBoxes() {
    static const std::vector<SampleSkeletons::Box> boxes = {
        {"cloud", 0, 0, 96, 40, 0xffffffd0, true},   {"puff", 96, 0, 56, 32, 0xf4f8ffd0, true},
        {"ray", 152, 0, 120, 10, 0xfff4b060, false}, {"bird", 272, 0, 14, 6, 0x303848ff, true},
        {"flake", 286, 0, 8, 8, 0xffffffe0, true},   {"wave", 0, 40, 90, 6, 0xe8f6ffa0, true},
        {"glint", 90, 40, 10, 10, 0xffffffd0, true}, {"band0", 0, 52, 84, 6, 0xff4040c0, false},
        {"band1", 0, 58, 84, 6, 0xffa030c0, false},  {"band2", 0, 64, 84, 6, 0xfff040c0, false},
        {"band3", 0, 70, 84, 6, 0x50d050c0, false},  {"band4", 0, 76, 84, 6, 0x4090f0c0, false},
        {"band5", 0, 82, 84, 6, 0x8050d0c0, false},
    };
    return boxes;
}

// Sprites of one region that each drift by (dx, dy) over the loop and come back, fading at the turn.
struct Drifter {
    const char* region;
    double x, y, dx, dy;
};

Value drifting(const std::string& name, double duration, int playTimes, const std::vector<Drifter>& parts) {
    Value bones = Value::array({bone("root", nullptr, 0, 0)});
    Value slots = Value::array();
    Value boneLines = Value::array();
    Value slotLines = Value::array();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Drifter& d = parts[i];
        const std::string b = name + std::to_string(i);
        bones.asArray().push_back(bone(b.c_str(), "root", d.x, d.y));
        slots.asArray().push_back(slot(b.c_str(), b.c_str(), {d.region}));
        boneLines.asArray().push_back(
            timeline("bone", b.c_str(),
                     {key(0, {{"x", d.x}, {"y", d.y}, {"ease", "sineInOut"}}),
                      key(duration / 2, {{"x", d.x + d.dx}, {"y", d.y + d.dy}, {"ease", "sineInOut"}}),
                      key(duration, {{"x", d.x}, {"y", d.y}})}));
        slotLines.asArray().push_back(timeline(
            "slot", b.c_str(),
            {key(0, {{"color", colour(1, 1, 1, 0.6)}}), key(duration / 2, {{"color", colour(1, 1, 1, 1)}}),
             key(duration, {{"color", colour(1, 1, 1, 0.6)}})}));
    }
    Value anim =
        Value::object({{"name", "play"}, {"duration", duration}, {"bones", boneLines}, {"slots", slotLines}});
    if (playTimes > 0) anim["playTimes"] = playTimes;
    return Value::object(
        {{"name", name}, {"bones", bones}, {"slots", slots}, {"animations", Value::array({anim})}});
}

}  // namespace

std::vector<std::uint8_t> SampleSkeletons::atlasPicture(int width, int height,
                                                        const std::vector<Box>& boxes) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) throw std::runtime_error(SDL_GetError());
    SDL_FillRect(s, nullptr, 0);
    auto* px = static_cast<std::uint8_t*>(s->pixels);
    for (const Box& b : boxes) {
        for (int y = 0; y < b.height; ++y) {
            for (int x = 0; x < b.width; ++x) {
                if (b.round) {
                    const double dx = (x + 0.5) / b.width * 2 - 1, dy = (y + 0.5) / b.height * 2 - 1;
                    if (dx * dx + dy * dy > 1) continue;
                }
                std::uint8_t* p = px + (b.y + y) * s->pitch + (b.x + x) * 4;
                p[0] = static_cast<std::uint8_t>(b.rgba >> 24);
                p[1] = static_cast<std::uint8_t>(b.rgba >> 16);
                p[2] = static_cast<std::uint8_t>(b.rgba >> 8);
                p[3] = static_cast<std::uint8_t>(b.rgba);
            }
        }
    }
    // SDL has no growing memory stream: a buffer larger than any PNG of these pixels.
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(width) * height * 4 + height * 2 + 65536);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    const int rc = IMG_SavePNG_RW(s, rw, 0);
    const Sint64 written = SDL_RWtell(rw);
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    if (rc != 0 || written <= 0) throw std::runtime_error("cannot write the atlas picture");
    buffer.resize(static_cast<std::size_t>(written));
    return buffer;
}

Value SampleSkeletons::regions(const std::vector<Box>& boxes) {
    Value out = Value::array();
    for (const Box& b : boxes)
        out.asArray().push_back(Value::object(
            {{"name", b.name}, {"x", b.x}, {"y", b.y}, {"width", b.width}, {"height", b.height}}));
    return out;
}

std::vector<std::uint8_t> SampleSkeletons::file(const Value& doc, int width, int height,
                                                const std::vector<Box>& boxes) {
    return platform::skeletal::SkeletonFile::write(atlasPicture(width, height, boxes),
                                                   platform::data::Json::stringify(doc));
}

Value SampleSkeletons::petDocument() {
    Value bones = Value::array({
        bone("root", nullptr, 0, 0),
        bone("body", "root", 0, -20),
        bone("head", "body", 18, -10),
        bone("earL", "head", -5, -10),
        bone("earR", "head", 5, -10),
        bone("eye", "head", 6, -2),
        bone("tail", "body", -20, -2),
        bone("tailTip", "tail", -16, 0),
        bone("legF", "body", 12, 10),
        bone("legB", "body", -12, 10),
    });
    Value slots = Value::array({
        slot("shadow", "root", {"shadow"}),
        slot("tailTip", "tailTip", {"tail"}),
        slot("tail", "tail", {"tail"}),
        slot("legB", "legB", {"leg"}),
        slot("body", "body", {"body"}),
        slot("legF", "legF", {"leg"}),
        slot("head", "head", {"head"}),
        slot("earL", "earL", {"ear"}),
        slot("earR", "earR", {"ear"}),
        slot("eye", "eye", {"eye", "eye_closed"}),
    });
    Value stand = Value::object({
        {"name", "stand"},
        {"duration", 1.0},
        {"bones",
         Value::array({
             timeline("bone", "body",
                      {key(0, {{"y", -20}, {"ease", "sineInOut"}}),
                       key(0.5, {{"y", -22}, {"ease", "sineInOut"}}), key(1, {{"y", -20}})}),
             timeline("bone", "tail",
                      {key(0, {{"rotation", 0}}), key(0.5, {{"rotation", 15}}), key(1, {{"rotation", 0}})}),
             timeline("bone", "earL",
                      {key(0, {{"rotation", 0}}), key(0.5, {{"rotation", -10}}), key(1, {{"rotation", 0}})}),
         })},
        {"slots",
         Value::array({timeline("slot", "eye", {key(0, {{"display", 0}}), key(0.9, {{"display", 1}})})})},
    });
    Value run = Value::object({
        {"name", "run"},
        {"duration", 0.5},
        {"bones", Value::array({
                      timeline("bone", "legF",
                               {key(0, {{"rotation", -30}}), key(0.25, {{"rotation", 30}}),
                                key(0.5, {{"rotation", -30}})}),
                      timeline("bone", "legB",
                               {key(0, {{"rotation", 30}}), key(0.25, {{"rotation", -30}}),
                                key(0.5, {{"rotation", 30}})}),
                      timeline("bone", "body",
                               {key(0, {{"y", -20}}), key(0.125, {{"y", -23}}), key(0.25, {{"y", -20}}),
                                key(0.375, {{"y", -23}}), key(0.5, {{"y", -20}})}),
                  })},
        {"events",
         Value::array(
             {Value::object({{"time", 0.0}, {"name", "step"}, {"kind", "bone"}, {"bone", "legF"}}),
              Value::object({{"time", 0.25}, {"name", "step"}, {"kind", "bone"}, {"bone", "legB"}})})},
    });
    Value attack = Value::object({
        {"name", "attack"},
        {"duration", 0.6},
        {"playTimes", 1},
        {"bones",
         Value::array({
             timeline(
                 "bone", "head",
                 {key(0, {{"x", 18}, {"ease", "backIn"}}), key(0.3, {{"x", 28}}), key(0.6, {{"x", 18}})}),
             timeline("bone", "body",
                      {key(0, {{"rotation", 0}}), key(0.3, {{"rotation", 10}}), key(0.6, {{"rotation", 0}})}),
         })},
        {"slots", Value::array({timeline("slot", "head",
                                         {key(0, {{"color", colour(1, 1, 1, 1)}}),
                                          key(0.3, {{"color", colour(1, 0.4, 0.4, 1)}, {"z", 4}}),
                                          key(0.6, {{"color", colour(1, 1, 1, 1)}})})})},
        {"events", Value::array({Value::object({{"time", 0.3}, {"name", "event_hurt"}})})},
    });
    Value armature = Value::object({{"name", "pet"},
                                    {"defaultAnimation", "stand"},
                                    {"bones", bones},
                                    {"slots", slots},
                                    {"animations", Value::array({stand, run, attack})}});
    return document(regions(petBoxes()), Value::array({armature}));
}

Value SampleSkeletons::effectDocument() {
    // A burst of eight rays around a glowing core, for skills; a looping glow for buildings.
    Value bones = Value::array({bone("root", nullptr, 0, 0), bone("core", "root", 0, 0)});
    Value slots = Value::array({slot("core", "core", {"core"})});
    Value rayBones = Value::array();
    for (int i = 0; i < 8; ++i) {
        const std::string n = "ray" + std::to_string(i);
        bones.asArray().push_back(bone(n.c_str(), "root", 0, 0, i * 45.0));
        slots.asArray().push_back(slot(n.c_str(), n.c_str(), {"ray"}));
        rayBones.asArray().push_back(Value::object(
            {{"bone", n},
             {"keys", Value::array({key(0, {{"rotation", i * 45.0}, {"scaleX", 0.2}, {"ease", "quadOut"}}),
                                    key(0.8, {{"rotation", i * 45.0 + 30}, {"scaleX", 2.0}})})}}));
    }
    Value raySlots = Value::array();
    for (int i = 0; i < 8; ++i)
        raySlots.asArray().push_back(
            timeline("slot", ("ray" + std::to_string(i)).c_str(),
                     {key(0, {{"color", colour(1, 1, 1, 1)}}), key(0.8, {{"color", colour(1, 0.5, 0, 0)}})}));
    rayBones.asArray().push_back(timeline(
        "bone", "core",
        {key(0, {{"scaleX", 0.5}, {"scaleY", 0.5}, {"ease", "backOut"}}),
         key(0.4, {{"scaleX", 1.5}, {"scaleY", 1.5}}), key(0.8, {{"scaleX", 0.1}, {"scaleY", 0.1}})}));
    Value skill = Value::object(
        {{"name", "skill_fire"},
         {"bones", bones},
         {"slots", slots},
         {"animations",
          Value::array({Value::object({
              {"name", "play"},
              {"duration", 0.8},
              {"playTimes", 1},
              {"bones", rayBones},
              {"slots", raySlots},
              {"events", Value::array({Value::object({{"time", 0.4}, {"name", "event_hurt"}})})},
          })})}});
    // Island effects name their action "|" followed by the armature's name.
    Value glow = Value::object(
        {{"name", "build_effect"},
         {"bones", Value::array({bone("root", nullptr, 0, 0), bone("spark", "root", 0, -20)})},
         {"slots", Value::array({slot("spark", "spark", {"spark"})})},
         {"animations",
          Value::array({Value::object(
              {{"name", "|build_effect"},
               {"duration", 1.0},
               {"bones", Value::array({timeline(
                             "bone", "spark",
                             {key(0, {{"y", -20}, {"ease", "sineInOut"}}),
                              key(0.5, {{"y", -30}, {"ease", "sineInOut"}}), key(1, {{"y", -20}})})})},
               {"slots", Value::array({timeline("slot", "spark",
                                                {key(0, {{"color", colour(1, 1, 1, 0.2)}}),
                                                 key(0.5, {{"color", colour(1, 1, 1, 1)}}),
                                                 key(1, {{"color", colour(1, 1, 1, 0.2)}})})})}})})}});
    return document(regions(effectBoxes()), Value::array({skill, glow}));
}

Value SampleSkeletons::chainEffectDocument(int n) {
    // Four beads of light run round a diamond as wide as a footprint of n cells, a quarter apart;
    // the effect stands at its building picture's top-left corner.
    const std::string name = "liuguang" + std::to_string(n);
    const double a = 32.0 * n;
    const double corners[4][2] = {{a, 0}, {2 * a, a / 2}, {a, a}, {0, a / 2}};
    Value bones = Value::array({bone("root", nullptr, 0, 0)});
    Value slots = Value::array();
    Value boneLines = Value::array();
    Value slotLines = Value::array();
    for (int i = 0; i < 4; ++i) {
        const std::string b = "bead" + std::to_string(i);
        bones.asArray().push_back(bone(b.c_str(), "root", corners[i][0], corners[i][1]));
        slots.asArray().push_back(slot(b.c_str(), b.c_str(), {"halo", "bead"}));
        Value keys = Value::array();
        for (int k = 0; k <= 4; ++k) {
            const double* c = corners[(i + k) % 4];
            keys.asArray().push_back(key(k * 0.3, {{"x", c[0]}, {"y", c[1]}}));
        }
        boneLines.asArray().push_back(Value::object({{"bone", b}, {"keys", keys}}));
        slotLines.asArray().push_back(
            timeline("slot", b.c_str(),
                     {key(0, {{"color", colour(1, 1, 1, 0.5)}}), key(0.6, {{"color", colour(1, 1, 1, 1)}}),
                      key(1.2, {{"color", colour(1, 1, 1, 0.5)}})}));
    }
    // Island effects name their action "|" followed by the armature's name.
    Value flow =
        Value::object({{"name", "|" + name}, {"duration", 1.2}, {"bones", boneLines}, {"slots", slotLines}});
    Value armature = Value::object(
        {{"name", name}, {"bones", bones}, {"slots", slots}, {"animations", Value::array({flow})}});
    return document(regions(chainBoxes()), Value::array({armature}));
}

Value SampleSkeletons::waitDocument() {
    // Eight dots on a ring that turns once a second; each dot fades in its own eighth.
    Value bones = Value::array({bone("root", nullptr, 0, 0)});
    Value slots = Value::array();
    Value slotLines = Value::array();
    for (int i = 0; i < 8; ++i) {
        const double a = i * std::numbers::pi / 4;
        const std::string n = "dot" + std::to_string(i);
        bones.asArray().push_back(bone(n.c_str(), "root", std::round(24 * std::cos(a) * 1000) / 1000,
                                       std::round(24 * std::sin(a) * 1000) / 1000));
        slots.asArray().push_back(slot(n.c_str(), n.c_str(), {"dot"}));
        const double t = i / 8.0;
        slotLines.asArray().push_back(
            timeline("slot", n.c_str(),
                     {key(0, {{"color", colour(1, 1, 1, t == 0 ? 1 : 0.3)}}),
                      key(t, {{"color", colour(1, 1, 1, 1)}}), key(1, {{"color", colour(1, 1, 1, 0.3)}})}));
    }
    Value spin = Value::object(
        {{"name", "loop"},
         {"duration", 1.0},
         {"bones",
          Value::array({timeline("bone", "root", {key(0, {{"rotation", 0}}), key(1, {{"rotation", 360}})})})},
         {"slots", slotLines}});
    Value armature = Value::object(
        {{"name", "wait"}, {"bones", bones}, {"slots", slots}, {"animations", Value::array({spin})}});
    return document(regions(waitBoxes()), Value::array({armature}));
}

Value SampleSkeletons::ambientDocument() {
    // The island's ambient effects, drawn for the 800 x 480 design screen: drifting clouds, sun
    // rays, a flock of birds, a rainbow that rises and fades once, falling sparkles; and on the sea,
    // swell lines and glints.
    Value arms = Value::array();
    arms.asArray().push_back(drifting("cloud", 20, 0,
                                      {{"cloud", 120, 70, 160, 10},
                                       {"puff", 420, 40, 120, -8},
                                       {"cloud", 640, 110, -140, 6},
                                       {"puff", 260, 150, 90, 4}}));
    std::vector<Drifter> rays;
    for (int i = 0; i < 5; ++i)
        rays.push_back({"ray", 60.0 + i * 40, 20.0 + i * 26, 30, 12});
    arms.asArray().push_back(drifting("sunray", 6, 0, rays));
    arms.asArray().push_back(drifting("birds", 8, 0,
                                      {{"bird", 500, 90, 120, -30},
                                       {"bird", 520, 100, 120, -28},
                                       {"bird", 540, 86, 118, -32},
                                       {"bird", 512, 78, 122, -30}}));
    std::vector<Drifter> flakes;
    for (int i = 0; i < 12; ++i)
        flakes.push_back({"flake", 40.0 + i * 64, 30.0 + (i * 37) % 90, 8, 120});
    arms.asArray().push_back(drifting("sparkle", 5, 0, flakes));
    arms.asArray().push_back(drifting("swell", 7, 0,
                                      {{"wave", 90, 380, 40, 6},
                                       {"wave", 300, 420, -40, 4},
                                       {"wave", 560, 360, 30, 8},
                                       {"wave", 700, 440, -30, 4},
                                       {"wave", 180, 300, 30, 6}}));
    std::vector<Drifter> glints;
    for (int i = 0; i < 8; ++i)
        glints.push_back({"glint", 60.0 + i * 95, 280.0 + (i * 53) % 170, 0, 0});
    arms.asArray().push_back(drifting("glint", 2, 0, glints));

    // The rainbow: six bands laid along an arc, growing in from the left, then fading (once).
    Value bones = Value::array({bone("root", nullptr, 0, 0), bone("bow", "root", 400, 330)});
    Value slots = Value::array();
    Value slotLines = Value::array();
    for (int seg = 0; seg < 11; ++seg) {
        const double a = std::numbers::pi * (1 - seg / 10.0);
        for (int band = 0; band < 6; ++band) {
            const double r = 250 - band * 6;
            const std::string n = "arc" + std::to_string(seg) + "_" + std::to_string(band);
            bones.asArray().push_back(bone(n.c_str(), "bow", std::round(r * std::cos(a) * 100) / 100,
                                           std::round(-r * std::sin(a) * 100) / 100, 90 - seg * 18.0));
            const std::string region = "band" + std::to_string(band);
            slots.asArray().push_back(slot(n.c_str(), n.c_str(), {region.c_str()}));
            const double t = 0.2 * seg;
            slotLines.asArray().push_back(timeline(
                "slot", n.c_str(),
                {key(0, {{"color", colour(1, 1, 1, 0)}}), key(t + 0.01, {{"color", colour(1, 1, 1, 0)}}),
                 key(t + 0.6, {{"color", colour(1, 1, 1, 1)}}), key(5, {{"color", colour(1, 1, 1, 1)}}),
                 key(6, {{"color", colour(1, 1, 1, 0)}})}));
        }
    }
    Value rise = Value::object({{"name", "play"}, {"duration", 6}, {"playTimes", 1}, {"slots", slotLines}});
    arms.asArray().push_back(Value::object(
        {{"name", "rainbow"}, {"bones", bones}, {"slots", slots}, {"animations", Value::array({rise})}}));
    return document(regions(ambientBoxes()), arms);
}

std::vector<std::uint8_t> SampleSkeletons::pet() {
    return file(petDocument(), 128, 64, petBoxes());
}
std::vector<std::uint8_t> SampleSkeletons::effect() {
    return file(effectDocument(), 64, 32, effectBoxes());
}
std::vector<std::uint8_t> SampleSkeletons::wait() {
    return file(waitDocument(), 16, 16, waitBoxes());
}

std::vector<std::uint8_t> SampleSkeletons::chainEffect(int n) {
    return file(chainEffectDocument(n), 32, 20, chainBoxes());
}

std::vector<std::uint8_t> SampleSkeletons::ambient() {
    return file(ambientDocument(), 296, 88, ambientBoxes());
}

std::vector<SampleSkeletons::Sample> SampleSkeletons::all() {
    std::vector<Sample> out = {
        {"pet.png", pet()}, {"effect.png", effect()}, {"wait.png", wait()}, {"sceneeffect.png", ambient()}};
    for (int n = 1; n <= kChainSizes; ++n)
        out.push_back({"liuguang" + std::to_string(n) + ".png", chainEffect(n)});
    return out;
}

}  // namespace skelgen
