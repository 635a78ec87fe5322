/*
 * Generates sample skeleton animations entirely in code: flat boxes and ellipses painted into an
 * atlas picture, plus a JSON document of bones, slots and keyed animations that refers to those
 * shapes by region name. Each sample has a box table, a document builder and a small function that
 * hands both to file(), which paints the atlas and joins it with the JSON text. The same table
 * must feed the picture and the document's regions, or the rectangles no longer match the pixels.
 * Small helpers build the JSON, while drifting(), moving() and keyed() turn part lists into whole
 * armatures. all() gathers the results under their file names.
 */
#include "SampleSkeletons.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/data/Json.h"
#include "platform/skeletal/SkeletonFile.h"

namespace skelgen {

namespace {

using platform::data::Value;

// The order is red, green, blue, alpha. Callers pass values from 0 to 1, so (1, 1, 1, 1) is plain
// white at full opacity, unlike the packed 0xRRGGBBAA numbers of the boxes.
Value colour(double r, double g, double b, double a) {
    return Value::array({r, g, b, a});
}

// A null parent leaves the field out, which is how the root bones are made, and a rotation of 0 is
// left out as well. Position and rotation are relative to the parent; the callers list a parent
// before its children.
Value bone(const char* name, const char* parent, double x, double y, double rotation = 0) {
    Value b = Value::object({{"name", name}, {"x", x}, {"y", y}});
    if (parent) b["parent"] = parent;
    if (rotation != 0) b["rotation"] = rotation;
    return b;
}

// The order of displays matters: a "display" key picks one by its index. With {"eye",
// "eye_closed"}, 0 is the open eye and 1 the closed one.
Value slot(const char* name, const char* boneName, std::initializer_list<Value> displays) {
    return Value::object({{"name", name}, {"bone", boneName}, {"displays", Value::array(displays)}});
}

// Takes the channels first and adds the time afterwards, so one helper serves position, rotation,
// scale, colour and display keys alike. Channels that are not given do not appear in the key at
// all.
Value key(double time, std::initializer_list<std::pair<std::string_view, Value>> channels) {
    Value k = Value::object(channels);
    k["time"] = time;
    return k;
}

// The field is "bone" or "slot" and doubles as the JSON member that holds the target's name, so
// the name must match a bone or slot of the same armature.
Value timeline(const char* field, const char* name, std::initializer_list<Value> keys) {
    return Value::object({{field, name}, {"keys", Value::array(keys)}});
}

// A standing pet breathing and wagging its tail by `tailSwing` degrees, a second a breath, and more
// timelines.
Value standingBones(double tailSwing, std::initializer_list<Value> more) {
    // Keys hold the bone's whole position, not an offset from rest: -20 is the y given to the body
    // bone in petDocument and elementPetDocument, and -22 lifts it by 2. First and last keys are
    // equal, so the loop closes without a jump. A pet that moves its body bone's rest position has
    // to change these numbers too.
    Value lines = Value::array({
        timeline("bone", "body",
                 {key(0, {{"y", -20}, {"ease", "sineInOut"}}), key(0.5, {{"y", -22}, {"ease", "sineInOut"}}),
                  key(1, {{"y", -20}})}),
        timeline("bone", "tail",
                 {key(0, {{"rotation", 0}}), key(0.5, {{"rotation", tailSwing}}), key(1, {{"rotation", 0}})}),
    });
    // The caller's extra timelines are copied in behind the shared ones.
    for (const Value& v : more)
        lines.asArray().push_back(v);
    return lines;
}

// The legs of a pet swinging and its body bouncing, half a second a stride, and more timelines.
Value runningBones(std::initializer_list<Value> more) {
    // The legs swing in opposite phase, one at -30 degrees while the other is at 30. The body
    // peaks at 0.125 and 0.375 s, once in each half of the stride, as the legs pass each other. It
    // needs bones named legF, legB and body, with the body resting at y -20.
    Value lines = Value::array({
        timeline("bone", "legF",
                 {key(0, {{"rotation", -30}}), key(0.25, {{"rotation", 30}}), key(0.5, {{"rotation", -30}})}),
        timeline("bone", "legB",
                 {key(0, {{"rotation", 30}}), key(0.25, {{"rotation", -30}}), key(0.5, {{"rotation", 30}})}),
        timeline("bone", "body",
                 {key(0, {{"y", -20}}), key(0.125, {{"y", -23}}), key(0.25, {{"y", -20}}),
                  key(0.375, {{"y", -23}}), key(0.5, {{"y", -20}})}),
    });
    for (const Value& v : more)
        lines.asArray().push_back(v);
    return lines;
}

// Common envelope of the documents built here. The regions must come from the same boxes that
// file() later paints.
Value document(Value regions, Value armatures) {
    return Value::object(
        {{"format", "skanim"}, {"version", 1}, {"regions", regions}, {"armatures", armatures}});
}

// Each row is region name, x, y, width, height, colour as 0xRRGGBBAA, and whether the shape is an
// ellipse. The rectangles must stay inside the 128 by 64 picture that pet() asks for; the furthest
// right edge is 102 + 4 = 106 and the lowest is 24 + 10 = 34.
const std::vector<SampleSkeletons::Box>& petBoxes() {
    static const std::vector<SampleSkeletons::Box> boxes = {
        {"body", 0, 0, 40, 24, 0xe8a33cff, true},        {"head", 40, 0, 24, 20, 0xf0b450ff, true},
        {"ear", 64, 0, 8, 10, 0xc07820ff, false},        {"tail", 72, 0, 20, 6, 0xc07820ff, false},
        {"leg", 92, 0, 6, 14, 0xa86418ff, false},        {"eye", 98, 0, 4, 4, 0x202020ff, true},
        {"eye_closed", 102, 0, 4, 2, 0x202020ff, false}, {"shadow", 0, 24, 44, 10, 0x00000060, true},
    };
    return boxes;
}

// Fills the 64 by 32 picture of effect() to its right edge: the spark ends at 56 + 8 = 64. Making
// a box wider means raising that width as well.
const std::vector<SampleSkeletons::Box>& effectBoxes() {
    static const std::vector<SampleSkeletons::Box> boxes = {
        {"ray", 0, 0, 32, 6, 0xffd040ff, false},
        {"core", 32, 0, 24, 24, 0xfff0a0ff, true},
        {"spark", 56, 0, 8, 8, 0xffffffff, true},
    };
    return boxes;
}

// The flame takes the full height of the 24 pixel picture that furnace() requests.
const std::vector<SampleSkeletons::Box>& furnaceBoxes() {
    static const std::vector<SampleSkeletons::Box> boxes = {{"flame", 0, 0, 16, 24, 0xff9020d0, true},
                                                            {"spark", 16, 0, 8, 8, 0xfff080ff, true}};
    return boxes;
}

// The two boxes use the 80 by 32 picture of opening() exactly across, 56 + 24 = 80, and the puff
// uses its full height.
const std::vector<SampleSkeletons::Box>& openingBoxes() {
    static const std::vector<SampleSkeletons::Box> boxes = {{"puff", 0, 0, 56, 32, 0xf4f8ffe0, true},
                                                            {"glow", 56, 0, 24, 24, 0xfff4b0c0, true}};
    return boxes;
}

// Bead and halo fill the 32 by 20 picture of chainEffect() exactly: 12 + 20 = 32 across, 20 down.
const std::vector<SampleSkeletons::Box>& chainBoxes() {
    static const std::vector<SampleSkeletons::Box> boxes = {{"bead", 0, 0, 12, 12, 0xfff6a0ff, true},
                                                            {"halo", 12, 0, 20, 20, 0xffd04080, true}};
    return boxes;
}

// The bar and the twinkle beside it end at 120 + 10 = 130, the width that tabGlow() passes, and
// the twinkle sets the height of 10.
const std::vector<SampleSkeletons::Box>& tabGlowBoxes() {
    static const std::vector<SampleSkeletons::Box> boxes = {{"bar", 0, 0, 120, 8, 0xfff0a0d0, true},
                                                            {"twinkle", 120, 0, 10, 10, 0xffffffff, true}};
    return boxes;
}

// One white dot is enough, since the fading of the ring comes from the colour keys of the eight
// slots that share it.
const std::vector<SampleSkeletons::Box>& waitBoxes() {
    static const std::vector<SampleSkeletons::Box> boxes = {{"dot", 0, 0, 10, 10, 0xffffffff, true}};
    return boxes;
}

// The names "band0" to "band5" are put together from a number in ambientDocument, so they have to
// stay consecutive. The last band ends at 82 + 6 = 88, the height that ambient() passes, and the
// flake ends at 294 of its 296 pixels of width.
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
    // A region name from the document's box table. The pointer is not owned; the callers pass
    // string literals.
    const char* region;
    double x, y, dx, dy;
};

// Gives each part its own bone under the root and its own slot, both called name plus index, such
// as "cloud0". The first cloud, at (120, 70) with a drift of (160, 10) over 20 s, is at (280, 80)
// after 10 s and back at 20 s. Alpha goes from 0.6 at both ends to 1 at the turn. The one
// animation is called "play"; callers that need another name change it in the result.
Value drifting(const std::string& name, double duration, int playTimes, const std::vector<Drifter>& parts) {
    Value bones = Value::array({bone("root", nullptr, 0, 0)});
    Value slots = Value::array();
    Value boneLines = Value::array();
    Value slotLines = Value::array();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Drifter& d = parts[i];
        const std::string b = name + std::to_string(i);
        // The rest position equals the first and last keys, so the part stands in the same place
        // whether or not the animation runs.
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
    // Leaving the field out makes the animation loop, so 0 from a caller means endless and is not
    // written.
    if (playTimes > 0) anim["playTimes"] = playTimes;
    return Value::object(
        {{"name", name}, {"bones", bones}, {"slots", slots}, {"animations", Value::array({anim})}});
}

}  // namespace

// Paints the boxes in table order into a transparent picture and returns it as PNG bytes. Where
// boxes overlap, the later one replaces the pixels without blending. Pixel positions are not
// clipped, so each box has to lie inside width by height. SDL and encoding failures throw
// std::runtime_error.
std::vector<std::uint8_t> SampleSkeletons::atlasPicture(int width, int height,
                                                        const std::vector<Box>& boxes) {
    // RGBA32 names a byte order, not a packed number: red comes first in memory on little and big
    // endian machines alike, which the byte writes below rely on.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) throw std::runtime_error(SDL_GetError());
    // Zero is fully transparent, so what the boxes leave uncovered, including the corners of
    // ellipses, stays invisible.
    SDL_FillRect(s, nullptr, 0);
    auto* px = static_cast<std::uint8_t*>(s->pixels);
    for (const Box& b : boxes) {
        for (int y = 0; y < b.height; ++y) {
            for (int x = 0; x < b.width; ++x) {
                if (b.round) {
                    // Maps the pixel's centre to the range -1 to 1 on both axes and keeps what
                    // falls inside the unit circle, which gives an ellipse filling the box. In a 4
                    // by 4 eye, pixel (0, 0) maps to (-0.75, -0.75), whose squares add up to
                    // 1.125, and is skipped; pixel (1, 0) gives 0.625 and is painted. So just the
                    // four corners go.
                    const double dx = (x + 0.5) / b.width * 2 - 1, dy = (y + 0.5) / b.height * 2 - 1;
                    if (dx * dx + dy * dy > 1) continue;
                }
                // Rows are stepped by pitch, which counts bytes and may be larger than width * 4.
                std::uint8_t* p = px + (b.y + y) * s->pitch + (b.x + x) * 4;
                // Shifting takes the colour apart the same way on any machine: 0xe8a33cff becomes
                // the bytes e8, a3, 3c, ff.
                p[0] = static_cast<std::uint8_t>(b.rgba >> 24);
                p[1] = static_cast<std::uint8_t>(b.rgba >> 16);
                p[2] = static_cast<std::uint8_t>(b.rgba >> 8);
                p[3] = static_cast<std::uint8_t>(b.rgba);
            }
        }
    }
    // SDL has no growing memory stream: a buffer larger than any PNG of these pixels.
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(width) * height * 4 + height * 2 + 65536);
    // This stream writes into the fixed buffer and cannot enlarge it. For the 128 by 64 pet atlas
    // the buffer has 32768 + 128 + 65536 = 98432 bytes. It must not be resized before the stream
    // is closed.
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    // The 0 keeps the stream open after saving, because its position is still needed to learn the
    // PNG's length.
    const int rc = IMG_SavePNG_RW(s, rw, 0);
    const Sint64 written = SDL_RWtell(rw);
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    // Checked after the stream and the surface have been released, so the throw leaks neither.
    if (rc != 0 || written <= 0) throw std::runtime_error("cannot write the atlas picture");
    // Cuts the oversized buffer down to the bytes that were really written.
    buffer.resize(static_cast<std::size_t>(written));
    return buffer;
}

// Lists just names and rectangles. Colour and roundness are already painted into the picture, so
// the document does not need them.
Value SampleSkeletons::regions(const std::vector<Box>& boxes) {
    Value out = Value::array();
    for (const Box& b : boxes)
        out.asArray().push_back(Value::object(
            {{"name", b.name}, {"x", b.x}, {"y", b.y}, {"width", b.width}, {"height", b.height}}));
    return out;
}

// Nothing here compares doc with the boxes: the caller must pass the table from which the
// document's regions were made, and a size that holds it.
std::vector<std::uint8_t> SampleSkeletons::file(const Value& doc, int width, int height,
                                                const std::vector<Box>& boxes) {
    return platform::skeletal::SkeletonFile::write(atlasPicture(width, height, boxes),
                                                   platform::data::Json::stringify(doc));
}

// A pet that faces right: its head is at positive x and its tail at negative x. Positions add up
// along the parents, so the head at (18, -10) on a body at (0, -20) rests at (18, -30) from the
// root. Negative y is up.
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
    // Slots are listed from back to front: the shadow lies under everything, the back leg is
    // behind the body and the front leg before it. Two slots may share a region, as the ears, the
    // legs and the two tail pieces do.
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
    // Loops, since no playTimes is given. The eye switches to its second display at 0.9 s, so it
    // blinks for the last tenth of each second.
    Value stand = Value::object({
        {"name", "stand"},
        {"duration", 1.0},
        {"bones", standingBones(15, {timeline("bone", "earL",
                                              {key(0, {{"rotation", 0}}), key(0.5, {{"rotation", -10}}),
                                               key(1, {{"rotation", 0}})})})},
        {"slots",
         Value::array({timeline("slot", "eye", {key(0, {{"display", 0}}), key(0.9, {{"display", 1}})})})},
    });
    // The step events come when the leg they name is at -30 degrees in runningBones: legF at 0 and
    // legB at 0.25 s. Changing the stride there means moving these times too.
    Value run = Value::object({
        {"name", "run"},
        {"duration", 0.5},
        {"bones", runningBones({})},
        {"events",
         Value::array(
             {Value::object({{"time", 0.0}, {"name", "step"}, {"kind", "bone"}, {"bone", "legF"}}),
              Value::object({{"time", 0.25}, {"name", "step"}, {"kind", "bone"}, {"bone", "legB"}})})},
    });
    // Played once. The head lunges from its rest at x 18 to 28 and back, and event_hurt is sent at
    // 0.3 s, when the lunge and the red tint are at their peak; the three times belong together.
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
    // Bones, slots and animations refer to each other by name only, so renaming a bone means
    // changing the slots, timelines and events that mention it.
    Value armature = Value::object({{"name", "pet"},
                                    {"defaultAnimation", "stand"},
                                    {"bones", bones},
                                    {"slots", slots},
                                    {"animations", Value::array({stand, run, attack})}});
    return document(regions(petBoxes()), Value::array({armature}));
}

// Both armatures draw from the one atlas: the skill uses the ray and core regions, the building
// glow uses the spark.
Value SampleSkeletons::effectDocument() {
    // A burst of eight rays around a glowing core, for skills; a looping glow for buildings.
    Value bones = Value::array({bone("root", nullptr, 0, 0), bone("core", "root", 0, 0)});
    Value slots = Value::array({slot("core", "core", {"core"})});
    Value rayBones = Value::array();
    // The rays start 45 degrees apart, which closes the circle at 8 * 45 = 360, and turn by 30
    // degrees while they stretch. A ray 32 pixels long grows from 6.4 to 64; ray 7 turns from 315
    // to 345 degrees. The bone's rest angle repeats the first key.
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
    // The rays shift towards orange and red while they fade to nothing at 0.8 s, the end of the
    // animation. The slot names must be built in the same way as in the loop above.
    for (int i = 0; i < 8; ++i)
        raySlots.asArray().push_back(
            timeline("slot", ("ray" + std::to_string(i)).c_str(),
                     {key(0, {{"color", colour(1, 1, 1, 1)}}), key(0.8, {{"color", colour(1, 0.5, 0, 0)}})}));
    // The core's line joins those of the rays in one list. It swells to 1.5 at 0.4 s, the moment
    // event_hurt is sent, and then shrinks to a tenth.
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

// The name carries the size, so n = 2 gives the armature "liuguang2" with the action "|liuguang2".
Value SampleSkeletons::chainEffectDocument(int n) {
    // Four beads of light run round a diamond as wide as a footprint of n cells, a quarter apart;
    // the effect stands at its building picture's top-left corner.
    const std::string name = "liuguang" + std::to_string(n);
    const double a = 32.0 * n;
    // Top, right, bottom and left of a diamond twice as wide as it is high. For n = 1 they are
    // (32, 0), (64, 16), (32, 32) and (0, 16), so the drawing reaches right and down from the
    // origin.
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
        // Five keys for four sides: the fifth brings the bead back to its own corner, so the loop
        // has no jump. For n = 1, bead 3 passes x = 0, 32, 64, 32 and 0 at 0.3 s steps, which ends
        // at 1.2 s, the duration below. The wrap by % 4 keeps each bead one corner ahead of the
        // bead numbered before it.
        for (int k = 0; k <= 4; ++k) {
            const double* c = corners[(i + k) % 4];
            keys.asArray().push_back(key(k * 0.3, {{"x", c[0]}, {"y", c[1]}}));
        }
        boneLines.asArray().push_back(Value::object({{"bone", b}, {"keys", keys}}));
        // The beads share one rhythm: they are brightest halfway round, at 0.6 s, and at half
        // opacity where the loop starts again.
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

// The ring's turning comes from the root bone alone; the dots hang from it at fixed places and
// change nothing but their opacity.
Value SampleSkeletons::waitDocument() {
    // Eight dots on a ring that turns once a second; each dot fades in its own eighth.
    Value bones = Value::array({bone("root", nullptr, 0, 0)});
    Value slots = Value::array();
    Value slotLines = Value::array();
    for (int i = 0; i < 8; ++i) {
        const double a = i * std::numbers::pi / 4;
        const std::string n = "dot" + std::to_string(i);
        // Rounded to three decimals, so the text holds 16.971 for the dot at 45 degrees and a
        // plain 0 where the cosine of a right angle leaves a tiny remainder.
        bones.asArray().push_back(bone(n.c_str(), "root", std::round(24 * std::cos(a) * 1000) / 1000,
                                       std::round(24 * std::sin(a) * 1000) / 1000));
        slots.asArray().push_back(slot(n.c_str(), n.c_str(), {"dot"}));
        const double t = i / 8.0;
        // Dot i reaches full opacity at i / 8 s and sinks to 0.3 by the end: dot 2 peaks at 0.25
        // s. For dot 0 the first two keys both fall on time 0, so the first key takes 1 instead of
        // 0.3 to agree with the second.
        slotLines.asArray().push_back(
            timeline("slot", n.c_str(),
                     {key(0, {{"color", colour(1, 1, 1, t == 0 ? 1 : 0.3)}}),
                      key(t, {{"color", colour(1, 1, 1, 1)}}), key(1, {{"color", colour(1, 1, 1, 0.3)}})}));
    }
    // 0 and 360 degrees look the same, which hides the restart; keying the end as 0 would leave
    // the ring still.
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

// Puts seven armatures into one document over one atlas. Six come from drifting() with a play
// count of 0 and loop; the rainbow is built by hand because its parts appear one after another and
// it plays once.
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
    // Five rays step down to the right, 40 across and 26 down apiece, from (60, 20) to (220, 124),
    // and sway together.
    std::vector<Drifter> rays;
    for (int i = 0; i < 5; ++i)
        rays.push_back({"ray", 60.0 + i * 40, 20.0 + i * 26, 30, 12});
    arms.asArray().push_back(drifting("sunray", 6, 0, rays));
    arms.asArray().push_back(drifting("birds", 8, 0,
                                      {{"bird", 500, 90, 120, -30},
                                       {"bird", 520, 100, 120, -28},
                                       {"bird", 540, 86, 118, -32},
                                       {"bird", 512, 78, 122, -30}}));
    // The remainder scatters the heights without random numbers, so the output is the same on each
    // run: flake 3 gets 30 + 111 % 90 = 51 and flake 11 gets 30 + 407 % 90 = 47 + 30 = 77. Across,
    // the flakes stand 64 apart, from 40 to 744.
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
    // With a drift of 0 the glints stay in place and just brighten and dim. Glint 7 sits at (725,
    // 311), as 371 % 170 is 31.
    std::vector<Drifter> glints;
    for (int i = 0; i < 8; ++i)
        glints.push_back({"glint", 60.0 + i * 95, 280.0 + (i * 53) % 170, 0, 0});
    arms.asArray().push_back(drifting("glint", 2, 0, glints));

    // The rainbow: six bands laid along an arc, growing in from the left, then fading (once).
    Value bones = Value::array({bone("root", nullptr, 0, 0), bone("bow", "root", 400, 330)});
    Value slots = Value::array();
    Value slotLines = Value::array();
    for (int seg = 0; seg < 11; ++seg) {
        // The angle runs from pi at segment 0, the left foot, to 0 at segment 10, the right foot,
        // with segment 5 at the top. That order makes the bow grow from left to right.
        const double a = std::numbers::pi * (1 - seg / 10.0);
        for (int band = 0; band < 6; ++band) {
            // Band 0 is the outermost with radius 250, band 5 the innermost with 220. The step of
            // 6 equals the height of a band region, so neighbouring bands touch without a gap.
            const double r = 250 - band * 6;
            const std::string n = "arc" + std::to_string(seg) + "_" + std::to_string(band);
            // The sine is negated because y grows downward. Each piece is turned along the arc: 90
            // degrees at the left foot, 0 at the top, -90 at the right foot. On the outer band the
            // pieces are about 78.5 apart and 84 long, so they overlap slightly.
            bones.asArray().push_back(bone(n.c_str(), "bow", std::round(r * std::cos(a) * 100) / 100,
                                           std::round(-r * std::sin(a) * 100) / 100, 90 - seg * 18.0));
            const std::string region = "band" + std::to_string(band);
            slots.asArray().push_back(slot(n.c_str(), n.c_str(), {region.c_str()}));
            // Each segment begins 0.2 s after the one before it. Segment 10 waits until 2.01 s and
            // is solid at 2.6 s, well before the common fade from 5 to 6 s. The extra 0.01 keeps
            // the first two keys of segment 0 at different times.
            const double t = 0.2 * seg;
            slotLines.asArray().push_back(timeline(
                "slot", n.c_str(),
                {key(0, {{"color", colour(1, 1, 1, 0)}}), key(t + 0.01, {{"color", colour(1, 1, 1, 0)}}),
                 key(t + 0.6, {{"color", colour(1, 1, 1, 1)}}), key(5, {{"color", colour(1, 1, 1, 1)}}),
                 key(6, {{"color", colour(1, 1, 1, 0)}})}));
        }
    }
    // There are no bone timelines: the pieces keep their rest positions and the whole effect lies
    // in the slot colours.
    Value rise = Value::object({{"name", "play"}, {"duration", 6}, {"playTimes", 1}, {"slots", slotLines}});
    arms.asArray().push_back(Value::object(
        {{"name", "rainbow"}, {"bones", bones}, {"slots", slots}, {"animations", Value::array({rise})}}));
    return document(regions(ambientBoxes()), arms);
}

namespace {

// One element's look: body, head and accent colours, the eye colour, and the regions of the
// feature on the back and on the head ("" for none).
struct ElementLook {
    // The letter by which lookOf finds the row; each row has its own.
    char element;
    std::uint32_t body, head, accent, eye;
    // The rectangles are laid out for the atlas of elementPetBoxes: backs start at x 0 and crests
    // at x 30, both at y 40. A back may not be wider than 30, or it runs into the crest; the
    // widest one is 24.
    SampleSkeletons::Box back, crest;
    // Gives the tail tip a fixed flame colour in place of the accent.
    bool flameTail;
};

// The first row doubles as the fallback of lookOf, so reordering the rows changes what an unknown
// letter looks like. The table is static, and the references that lookOf returns stay valid for
// the whole run.
const std::vector<ElementLook>& elementLooks() {
    using B = SampleSkeletons::Box;
    static const std::vector<ElementLook> looks = {
        {'e', 0x9c6b3aff, 0xb8864eff, 0x6d4c2aff, 0x202020ff, B{"back", 0, 40, 16, 12, 0x8a8580ff, false},
         B{"", 0, 0, 0, 0, 0, false}, false},
        {'f', 0xe0502aff, 0xf07a48ff, 0xffb020ff, 0x202020ff, B{"", 0, 0, 0, 0, 0, false},
         B{"crest", 30, 40, 10, 16, 0xffd040ff, true}, true},
        {'w', 0x3a8ee0ff, 0x62acf2ff, 0xa8e4ffff, 0x102040ff, B{"back", 0, 40, 18, 10, 0xa8e4ffff, true},
         B{"", 0, 0, 0, 0, 0, false}, false},
        {'p', 0x4caf50ff, 0x74c878ff, 0x2e7d32ff, 0x202020ff, B{"back", 0, 40, 10, 18, 0x2e7d32ff, true},
         B{"crest", 30, 40, 8, 14, 0x8bd34aff, true}, false},
        {'m', 0xa8b0b8ff, 0xc8d0d8ff, 0xe0b030ff, 0x202020ff, B{"", 0, 0, 0, 0, 0, false},
         B{"crest", 30, 40, 4, 14, 0xe0b030ff, false}, false},
        {'d', 0x5a3a80ff, 0x74509cff, 0x2a1840ff, 0xff3030ff, B{"back", 0, 40, 24, 12, 0x2a1840ff, true},
         B{"", 0, 0, 0, 0, 0, false}, false},
        {'l', 0xf4ecc0ff, 0xfff8dcff, 0xffd040ff, 0x6a4a10ff, B{"back", 0, 40, 22, 12, 0xffffffff, true},
         B{"crest", 30, 40, 18, 6, 0xffd040ff, true}, false},
        {'q', 0xf08c3cff, 0xf8a860ff, 0x7a3a10ff, 0x202020ff, B{"back", 0, 40, 14, 10, 0x7a3a10ff, false},
         B{"crest", 30, 40, 6, 16, 0xffe0a0ff, false}, false},
    };
    return looks;
}

// Searches the rows in order and returns the first one for an unknown letter, so callers get a
// usable look without a check.
const ElementLook& lookOf(char element) {
    for (const auto& l : elementLooks())
        if (l.element == element) return l;
    return elementLooks().front();
}

// The element letters of a picture name such as "3011_zumbra_ef".
std::string elementsOf(const std::string& imgName) {
    const auto cut = imgName.rfind('_');
    return cut == std::string::npos ? std::string("e") : imgName.substr(cut + 1);
}

// The species number that leads a picture name ("3011" of "3011_zumbra_ef"), 0 when there is none.
int speciesNumber(const std::string& imgName) {
    // Reads digits up to the first other character, so "3011_zumbra_ef" gives 3011 and a name that
    // starts with a letter gives 0.
    int n = 0;
    for (char c : imgName) {
        if (c < '0' || c > '9') break;
        n = n * 10 + (c - '0');
    }
    return n;
}

using Plan = SampleSkeletons::Plan;

// A body plan's parts: the sizes of its boxes, where its bones sit on the body, how high it floats
// and its own part ("plan": a wing, a shell, a fin, a wisp), drawn over the body.
struct PlanShape {
    // The tables in shapeOf fill these members by position, so adding or reordering one means
    // changing each plan's row.
    int bodyW, bodyH, headW, headH, legW, legH, tailW, tailH;
    // Both legs share legY. The lift becomes the root bone's y, so a negative value raises the
    // pet: -12 lifts it by 12.
    double headX, headY, tailX, tailY, legFX, legBX, legY, lift;
    // A partW of 0 means the plan has no part of its own; then neither the box nor the slot is
    // made.
    int partW, partH;
    double partX, partY;
    bool partRound;
};

// Returns a reference to a static table. Rows are read by position: body, head, leg and tail
// sizes, then the joints, the lift and the part. Some rows hold values that play no role for their
// plan, such as the leg size of the spirit, whose legs get no slot.
const PlanShape& shapeOf(Plan plan) {
    // Facing left: negative x is ahead of the body.
    static const PlanShape beast{40, 24,  24, 20, 6, 14, 20, 6, -18, -10,  20,
                                 -2, -12, 12, 10, 0, 0,  0,  0, 0,   false};
    static const PlanShape bird{24, 30, 18, 16, 3, 14, 18, 10, -6, -18, 12,
                                2,  -3, 3,  14, 0, 22, 12, 4,  -2, true};
    static const PlanShape serpent{44, 14,  22, 16, 4, 6,  26, 8, -24, -8,   22,
                                   2,  -10, 10, 6,  0, 30, 6,  2, -7,  false};
    static const PlanShape turtle{40, 20,  16, 14, 8, 8,  10, 5, -22, -2,  20,
                                  4,  -12, 12, 8,  0, 44, 30, 0, -8,  true};
    static const PlanShape fish{38, 24, 16, 16, 10,  6,  14, 20, -16, -2,   22,
                                0,  -4, 6,  8,  -10, 16, 12, 2,  -14, false};
    static const PlanShape insect{30, 16, 16, 14, 2, 14, 12, 6, -20, -4,  16,
                                  0,  -8, 6,  6,  0, 30, 26, 6, -14, true};
    static const PlanShape biped{22, 32, 22, 20, 6, 12, 12, 5, 0, -24,  10,
                                 8,  -5, 5,  14, 0, 0,  0,  0, 0, false};
    static const PlanShape spirit{30, 30, 20, 18, 2,   2,  20, 14, 0,  -12, 6,
                                  14, 0,  0,  0,  -12, 36, 36, 0,  -2, true};
    // Beast, and a value that matches no case, leave the switch and get the beast's shape.
    switch (plan) {
        case Plan::Bird:
            return bird;
        case Plan::Serpent:
            return serpent;
        case Plan::Turtle:
            return turtle;
        case Plan::Fish:
            return fish;
        case Plan::Insect:
            return insect;
        case Plan::Biped:
            return biped;
        case Plan::Spirit:
            return spirit;
        case Plan::Beast:
            break;
    }
    return beast;
}

// Replaces the lowest byte and keeps the colour: 0x2e7d32ff with 0xa0 becomes 0x2e7d32a0. The
// alpha must not exceed 0xff, or its higher bits would spill into blue.
std::uint32_t withAlpha(std::uint32_t rgba, std::uint32_t alpha) {
    return (rgba & 0xffffff00u) | alpha;
}

// Builds the atlas of one pet from three sources: the first element letter gives the colours and
// features, the plan gives the sizes, and the species number varies ears, tail and build. The
// result depends on the look alone, so elementPetDocument and elementPet can call it separately
// and get equal tables.
std::vector<SampleSkeletons::Box> elementPetBoxes(const SampleSkeletons::PetLook& pet) {
    const std::string el = elementsOf(pet.imgName);
    const ElementLook& a = lookOf(el.empty() ? 'e' : el[0]);
    // A second letter lends just its accent: "ep" keeps the body of 'e' and takes the dark green
    // 0x2e7d32ff for ears, tail and back.
    const std::uint32_t accent = el.size() > 1 ? lookOf(el[1]).accent : a.accent;
    const PlanShape& sh = shapeOf(pet.plan);
    // Species of one plan differ by their id: the ears, the tail and the build.
    const int n = speciesNumber(pet.imgName);
    static constexpr int ears[3][2] = {{8, 10}, {10, 6}, {6, 14}};
    static constexpr double tails[3] = {1.0, 0.7, 1.3};
    static constexpr double builds[3] = {1.0, 1.1, 0.9};
    // The number is read as three base 3 digits, so neighbouring species differ in the ears first.
    // For 3011 the remainder by 3 is 2, ears 6 by 14; 1003 % 3 is 1, tail factor 0.7; 334 % 3 is
    // 1, build 1.1. The pattern repeats after 27 species.
    const auto& ear = ears[n % 3];
    const double tail = tails[(n / 3) % 3];
    const double build = builds[(n / 9) % 3];
    // Capped because the head's rectangle starts at x 44: a serpent of build 1.1 would come to 48.
    const int bodyW = std::min(44, static_cast<int>(sh.bodyW * build));
    // The tail starts at x 78 and the leg at 104, which leaves 26 pixels. A serpent's 26 times 1.3
    // would be 33.
    const int tailW = std::min(26, static_cast<int>(sh.tailW * tail));
    std::vector<SampleSkeletons::Box> boxes = {
        {"body", 0, 0, bodyW, sh.bodyH, a.body, true},
        {"head", 44, 0, sh.headW, sh.headH, a.head, true},
        {"ear", 68, 0, ear[0], ear[1], accent, (n % 3) == 1},
        {"tail", 78, 0, tailW, sh.tailH, accent, pet.plan == Plan::Fish || pet.plan == Plan::Spirit},
        {"leg", 104, 0, sh.legW, sh.legH, pet.plan == Plan::Bird ? 0xe0a030ffu : a.body,
         pet.plan == Plan::Fish || pet.plan == Plan::Turtle},
        {"eye", 110, 0, 4, 4, a.eye, true},
        {"eye_closed", 114, 0, 4, 2, a.eye, false},
        {"belly", 56, 26, 18, 10, a.head, true},
        {"shadow", 0, 26, 44, 10, 0x00000060, true},
        {"tip", 44, 26, 10, 14, a.flameTail ? 0xffd040ff : accent, true},
    };
    // The part starts at (56, 40). The largest ones reach x 100 for the turtle and y 76 for the
    // spirit, inside the 128 by 80 picture of elementPet.
    if (sh.partW > 0) {
        // A turtle's shell and a fish's fin take the second element; wings and wisps are see-through.
        const bool solid = pet.plan == Plan::Turtle || pet.plan == Plan::Fish || pet.plan == Plan::Serpent;
        boxes.push_back({"part", 56, 40, sh.partW, sh.partH,
                         solid ? accent : withAlpha(pet.plan == Plan::Spirit ? a.head : accent, 0xa0),
                         sh.partRound});
    }
    if (!a.back.name.empty()) {
        // A copy, because the look lives in the shared static table and recolouring it there would
        // change the pets drawn after this one.
        auto b = a.back;
        if (el.size() > 1) b.rgba = accent;
        boxes.push_back(b);
    }
    if (!a.crest.name.empty()) boxes.push_back(a.crest);
    return boxes;
}

}  // namespace

// Repeats the choices of elementPetBoxes from the same look and shape, so that a slot for the
// back, crest or part exists exactly when its region does. If one of the two functions changes its
// condition, the other has to follow.
Value SampleSkeletons::elementPetDocument(const PetLook& pet) {
    const std::string el = elementsOf(pet.imgName);
    const ElementLook& look = lookOf(el.empty() ? 'e' : el[0]);
    const PlanShape& sh = shapeOf(pet.plan);
    // The figure sets the size: 1 or less gives 0.8, 2 gives 1.0, 3 gives 1.25 and anything above
    // 1.4.
    const double grow = pet.figure <= 1 ? 0.8 : pet.figure == 2 ? 1.0 : pet.figure == 3 ? 1.25 : 1.4;
    // Lift and scale sit on the root, so they carry over to the whole pet without touching the
    // offsets of the other bones.
    Value rootBone = bone("root", nullptr, 0, sh.lift);
    rootBone["scaleX"] = grow;
    rootBone["scaleY"] = grow;
    // The bones are the same for each plan and element, even where no slot uses them. The shared
    // timelines can then name back, legF or legB and find a target for any pet.
    Value bones = Value::array({
        rootBone,
        bone("body", "root", 0, -20),
        bone("head", "body", sh.headX, sh.headY),
        bone("ear", "head", 4, -10),
        bone("eye", "head", -6, -2),
        bone("crest", "head", 0, -14),
        bone("back", "body", 4, -12, look.element == 'p' ? 30 : 0),
        bone("part", "body", sh.partX, sh.partY, pet.plan == Plan::Bird ? -20 : 0),
        bone("tail", "body", sh.tailX, sh.tailY),
        bone("tailTip", "tail", 14, 0),
        bone("legF", "body", sh.legFX, sh.legY),
        bone("legB", "body", sh.legBX, sh.legY),
    });
    // A spirit has no legs to show: its leg bones stay, but neither leg gets a slot.
    const bool legs = pet.plan != Plan::Spirit;
    // The slots are appended from back to front, so the order of the statements below is the
    // drawing order. Moving one changes what covers what.
    Value slots = Value::array({slot("shadow", "root", {"shadow"}), slot("tailTip", "tailTip", {"tip"}),
                                slot("tail", "tail", {"tail"})});
    if (legs) slots.asArray().push_back(slot("legB", "legB", {"leg"}));
    if (!look.back.name.empty()) slots.asArray().push_back(slot("back", "back", {"back"}));
    // Wings and wisps behind the body, a shell and fins over it.
    const bool partBehind = pet.plan == Plan::Insect || pet.plan == Plan::Spirit;
    if (sh.partW > 0 && partBehind) slots.asArray().push_back(slot("part", "part", {"part"}));
    // The body goes in between the two tests for the part, which exclude each other: the part
    // lands on one side of the body and never on both.
    slots.asArray().push_back(slot("body", "body", {"body"}));
    if (sh.partW > 0 && !partBehind) slots.asArray().push_back(slot("part", "part", {"part"}));
    if (legs) slots.asArray().push_back(slot("legF", "legF", {"leg"}));
    for (Value s : {slot("head", "head", {"head"}), slot("ear", "ear", {"ear"}),
                    slot("eye", "eye", {"eye", "eye_closed"})})
        slots.asArray().push_back(s);
    if (!look.crest.name.empty()) slots.asArray().push_back(slot("crest", "crest", {"crest"}));
    // The swing is negative because these pets face left, with the tail on the other side from
    // petDocument's pet, which uses 15. The blink in the last tenth of the second is the same.
    Value stand = Value::object({
        {"name", "stand"},
        {"duration", 1.0},
        {"bones", standingBones(-15, {})},
        {"slots",
         Value::array({timeline("slot", "eye", {key(0, {{"display", 0}}), key(0.9, {{"display", 1}})})})},
    });
    // A second idle animation, in which the head nods by 20 degrees and the back feature flaps
    // once. For a look without a back feature the timeline moves a bone that carries no slot, so
    // nothing shows.
    Value special = Value::object({
        {"name", "stand0"},
        {"duration", 1.2},
        {"bones",
         Value::array({
             timeline("bone", "head",
                      {key(0, {{"rotation", 0}, {"ease", "sineInOut"}}),
                       key(0.6, {{"rotation", 20}, {"ease", "sineInOut"}}), key(1.2, {{"rotation", 0}})}),
             timeline("bone", "root",
                      {key(0, {{"y", 0}, {"ease", "quadOut"}}), key(0.3, {{"y", -8}, {"ease", "quadIn"}}),
                       key(0.6, {{"y", 0}}), key(1.2, {{"y", 0}})}),
             timeline(
                 "bone", "back",
                 {key(0, {{"rotation", 0}}), key(0.3, {{"rotation", -25}}), key(0.6, {{"rotation", 0}})}),
         })},
    });
    // Adds a back that sways in step with the stride: it is at -20 degrees at 0.25 s, halfway, and
    // returns to 0 with the legs at 0.5 s.
    Value run = Value::object({
        {"name", "run"},
        {"duration", 0.5},
        {"bones", runningBones({timeline("bone", "back",
                                         {key(0, {{"rotation", 0}}), key(0.25, {{"rotation", -20}}),
                                          key(0.5, {{"rotation", 0}})})})},
    });
    Value attack = Value::object({
        {"name", "attack"},
        {"duration", 0.6},
        {"bones", Value::array({
                      timeline("bone", "head",
                               {key(0, {{"x", -18}, {"ease", "backIn"}}), key(0.3, {{"x", -28}}),
                                key(0.6, {{"x", -18}})}),
                      timeline("bone", "body",
                               {key(0, {{"rotation", 0}}), key(0.3, {{"rotation", -10}}),
                                key(0.6, {{"rotation", 0}})}),
                  })},
        {"slots", Value::array({timeline(
                      "slot", "head",
                      {key(0, {{"color", colour(1, 1, 1, 1)}}), key(0.3, {{"color", colour(1, 0.5, 0.5, 1)}}),
                       key(0.6, {{"color", colour(1, 1, 1, 1)}})})})},
    });
    // The figure is part of the name, so the third figure of "3011_zumbra_ef" is
    // "3011_zumbra_ef_3".
    Value armature = Value::object({{"name", pet.imgName + "_" + std::to_string(pet.figure)},
                                    {"defaultAnimation", "stand"},
                                    {"bones", bones},
                                    {"slots", slots},
                                    {"animations", Value::array({stand, special, run, attack})}});
    return document(regions(elementPetBoxes(pet)), Value::array({armature}));
}

// The box table is computed once for the document's regions and once for the pixels. Both calls
// get the same look, which keeps them in agreement.
std::vector<std::uint8_t> SampleSkeletons::elementPet(const PetLook& look) {
    return file(elementPetDocument(look), 128, 80, elementPetBoxes(look));
}

// Yields four entries for each species, figures 1 to 4 in a row, so the 54 species give 216 pets.
// The element letters at the end of a name choose the colours, and the plan beside it chooses the
// shape.
std::vector<SampleSkeletons::PetLook> SampleSkeletons::shippedPets() {
    // Every species of the sample catalog and of the development accounts, so that every pet on
    // the island and in battle is its own.
    // The plan of each species follows what its name says it is (tools/skingen/bodyplans.py draws
    // the same plans for the panels; its check compares this list with its own).
    struct Shipped {
        const char* name;
        Plan plan;
    };
    static const Shipped names[] = {{"3000_zumbra_e", Plan::Turtle},
                                    {"3001_zumbra_f", Plan::Beast},
                                    {"3002_zumbra_w", Plan::Fish},
                                    {"3003_zumbra_p", Plan::Biped},
                                    {"3004_zumbra_m", Plan::Insect},
                                    {"3005_zumbra_ep", Plan::Beast},
                                    {"3006_zumbra_ew", Plan::Fish},
                                    {"3007_zumbra_em", Plan::Beast},
                                    {"3008_zumbra_fw", Plan::Turtle},
                                    {"3009_zumbra_wp", Plan::Fish},
                                    {"3010_zumbra_pm", Plan::Biped},
                                    {"3011_zumbra_ef", Plan::Turtle},
                                    {"3012_zumbra_fm", Plan::Beast},
                                    {"3013_zumbra_wm", Plan::Beast},
                                    {"3014_zumbra_ed", Plan::Insect},
                                    {"3015_zumbra_pd", Plan::Biped},
                                    {"3016_zumbra_d", Plan::Spirit},
                                    {"3017_zumbra_l", Plan::Spirit},
                                    {"3018_zumbra_el", Plan::Bird},
                                    {"3019_zumbra_fd", Plan::Beast},
                                    {"3020_zumbra_md", Plan::Serpent},
                                    {"3021_zumbra_fl", Plan::Bird},
                                    {"3022_zumbra_wl", Plan::Fish},
                                    {"3023_zumbra_wd", Plan::Beast},
                                    {"3024_zumbra_ed", Plan::Beast},
                                    {"3025_zumbra_pl", Plan::Biped},
                                    {"3026_zumbra_ml", Plan::Beast},
                                    {"3027_zumbra_fp", Plan::Beast},
                                    {"3028_zumbra_ml", Plan::Beast},
                                    {"3029_zumbra_ef", Plan::Beast},
                                    {"3030_zumbra_wp", Plan::Turtle},
                                    {"3031_zumbra_pl", Plan::Serpent},
                                    {"3032_zumbra_le", Plan::Beast},
                                    {"3033_zumbra_le", Plan::Biped},
                                    {"3034_zumbra_pf", Plan::Beast},
                                    {"3035_zumbra_fw", Plan::Beast},
                                    {"3036_zumbra_em", Plan::Turtle},
                                    {"3037_zumbra_dl", Plan::Insect},
                                    {"3038_zumbra_wd", Plan::Serpent},
                                    {"3039_zumbra_pd", Plan::Biped},
                                    {"3040_zumbra_q", Plan::Bird},
                                    {"3041_zumbra_el", Plan::Turtle},
                                    {"3042_zumbra_md", Plan::Serpent},
                                    {"3043_zumbra_q", Plan::Serpent},
                                    {"3044_zumbra_fle", Plan::Spirit},
                                    {"3045_zumbra_fd", Plan::Beast},
                                    {"3046_zumbra_dq", Plan::Spirit},
                                    {"3047_zumbra_lew", Plan::Fish},
                                    {"3048_zumbra_wq", Plan::Beast},
                                    {"3049_zumbra_lem", Plan::Serpent},
                                    {"3050_zumbra_lep", Plan::Serpent},
                                    // The awakened species of the development account "awakener".
                                    {"3900_zumbra_e", Plan::Turtle},
                                    {"3901_zumbra_f", Plan::Beast},
                                    {"3902_zumbra_w", Plan::Fish}};
    std::vector<PetLook> out;
    for (const Shipped& n : names)
        for (int figure = 1; figure <= 4; ++figure)
            out.push_back({n.name, figure, n.plan});
    return out;
}

// Paints and encodes an atlas for each entry, so this is the bulk of the work behind all(). The
// names carry a folder, as in "pet/3000_zumbra_e_1.ske.png".
std::vector<SampleSkeletons::Sample> SampleSkeletons::pets() {
    std::vector<Sample> out;
    for (const auto& p : shippedPets())
        out.push_back({"pet/" + p.imgName + "_" + std::to_string(p.figure) + ".ske.png", elementPet(p)});
    return out;
}

// The flames rise by 10 to 14 and the sparks by 30 to 34 at 0.6 s, then sink back to where they
// started.
Value SampleSkeletons::furnaceDocument() {
    // Flames and sparks rising over the elixir furnace while a contest runs.
    Value arm = drifting("dwds", 1.2, 0,
                         {{"flame", 0, 0, 0, -14},
                          {"flame", -14, 6, -4, -10},
                          {"flame", 14, 6, 4, -10},
                          {"spark", -6, -20, -6, -30},
                          {"spark", 8, -24, 6, -34}});
    // Island effects name their action "|" followed by the armature's name.
    arm["animations"][0]["name"] = "|dwds";
    return document(regions(furnaceBoxes()), Value::array({arm}));
}

std::vector<std::uint8_t> SampleSkeletons::furnace() {
    return file(furnaceDocument(), 40, 24, furnaceBoxes());
}

// Seven parts start on the same spot. Parts 0 to 5 are puffs that fly to the offsets in the table;
// part 6 is the glow, which rises by 30. The glow's slot comes last, so it is drawn over the
// puffs.
Value SampleSkeletons::openingDocument() {
    // A won parcel's cloud parts: puffs blow outward and fade while a glow rises, played once.
    constexpr double kDuration = 1.2;
    const double puffs[6][2] = {{-60, -10}, {60, -10}, {-36, 24}, {36, 24}, {0, -34}, {0, 34}};
    Value bones = Value::array({bone("root", nullptr, 0, 0)});
    Value slots = Value::array();
    Value boneLines = Value::array();
    Value slotLines = Value::array();
    for (int i = 0; i < 7; ++i) {
        const std::string b = "yyjs" + std::to_string(i);
        const bool glow = i == 6;
        // The table has six rows, so the test for the glow must come before the lookup: index 6
        // would read past the end.
        const double dx = glow ? 0 : puffs[i][0], dy = glow ? -30 : puffs[i][1];
        bones.asArray().push_back(bone(b.c_str(), "root", 0, 0));
        slots.asArray().push_back(slot(b.c_str(), b.c_str(), {glow ? "glow" : "puff"}));
        boneLines.asArray().push_back(timeline(
            "bone", b.c_str(),
            {key(0, {{"x", 0}, {"y", 0}, {"ease", "sineOut"}}), key(kDuration, {{"x", dx}, {"y", dy}})}));
        // The parts fade over the whole run and reach alpha 0 with their last position, so nothing
        // is left on screen when the single play ends.
        slotLines.asArray().push_back(timeline(
            "slot", b.c_str(),
            {key(0, {{"color", colour(1, 1, 1, 1)}}), key(kDuration, {{"color", colour(1, 1, 1, 0)}})}));
    }
    // Island effects name their action "|" followed by the armature's name.
    Value anim = Value::object({{"name", "|yyjs"},
                                {"duration", kDuration},
                                {"playTimes", 1},
                                {"bones", boneLines},
                                {"slots", slotLines}});
    Value arm = Value::object(
        {{"name", "yyjs"}, {"bones", bones}, {"slots", slots}, {"animations", Value::array({anim})}});
    return document(regions(openingBoxes()), Value::array({arm}));
}

// The size must hold openingBoxes; the same pairing of size and table applies to the short
// functions below.
std::vector<std::uint8_t> SampleSkeletons::opening() {
    return file(openingDocument(), 80, 32, openingBoxes());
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

// The atlas is the same for any n. Just the positions in the document grow with the footprint.
std::vector<std::uint8_t> SampleSkeletons::chainEffect(int n) {
    return file(chainEffectDocument(n), 32, 20, chainBoxes());
}

std::vector<std::uint8_t> SampleSkeletons::ambient() {
    return file(ambientDocument(), 296, 88, ambientBoxes());
}

// The bar has no drift, so its breathing is the change of alpha that drifting() gives to each
// part. The twinkles start at -50 and 50, swap sides by 0.8 s and return by 1.6 s.
Value SampleSkeletons::tabGlowDocument() {
    // The selected tab of the malls: a warm bar under the caption that breathes, with two twinkles
    // running along it.
    Value arm = drifting("tabglow", 1.6, 0,
                         {{"bar", 0, 16, 0, 0}, {"twinkle", -50, 12, 100, 0}, {"twinkle", 50, 12, -100, 0}});
    return document(regions(tabGlowBoxes()), Value::array({arm}));
}

std::vector<std::uint8_t> SampleSkeletons::tabGlow() {
    return file(tabGlowDocument(), 130, 10, tabGlowBoxes());
}

namespace {

struct CultivationLook {
    const char* name;
    std::uint32_t rgba;
    // The radius is where the sparks are at their furthest: they start at 0.6 of it and travel the
    // remaining 0.4.
    double radius, duration;
    int parts, playTimes;  // 0: loops
};

// The name serves as the armature, the animation and the file name, and the first row is the look
// used for unknown names. The numbers after the colour are radius, duration, count of sparks and
// play count.
const CultivationLook kCultivationLooks[] = {
    {"guangmang_lan", 0x60a0ffc0, 90, 1.6, 8, 0},    {"guangmang_lv", 0x60e070c0, 90, 1.6, 8, 0},
    {"guangmang_hong", 0xff5040c0, 40, 1.6, 8, 0},   {"guangmang_zi", 0xc060ffc0, 40, 1.6, 8, 0},
    {"guangmang_huang", 0xffd040c0, 90, 1.6, 8, 0},  {"xiulian_dian", 0xfff080e0, 20, 1.0, 4, 0},
    {"xiulian_liang", 0xffd860c0, 16, 1.4, 3, 0},    {"xiulian_feisheng", 0xffe0a0d0, 52, 1.2, 6, 0},
    {"xiulian_biaoqian", 0xfff0b0c0, 36, 1.2, 4, 0}, {"xiulian_chenggong", 0xfff060ff, 130, 1.2, 12, 1},
    {"xiulian_shibai", 0x8080a0ff, 100, 1.2, 8, 1},
};

// The halo takes the colour of the spark with its alpha set to 0x60. The two fill the 48 by 32
// picture that cultivation() asks for.
std::vector<SampleSkeletons::Box> cultivationBoxes(std::uint32_t rgba) {
    return {{"spark", 0, 0, 16, 16, rgba, true}, {"halo", 16, 0, 32, 32, (rgba & 0xffffff00) | 0x60, true}};
}

// An overload beside the lookOf for element letters; the argument type picks the table. An unknown
// name gets the first row.
const CultivationLook& lookOf(const std::string& name) {
    for (const auto& l : kCultivationLooks)
        if (name == l.name) return l;
    return kCultivationLooks[0];
}

}  // namespace

// An unknown name still names the armature and its animation; just the colours and numbers come
// from the first row.
Value SampleSkeletons::cultivationDocument(const std::string& name) {
    // Sparks on a circle that breathe outward and back (loops), or burst outward once.
    const CultivationLook& look = lookOf(name);
    std::vector<Drifter> parts;
    // Added first, so the halo lies behind the sparks. It has no drift and stays at the centre.
    parts.push_back({"halo", 0, 0, 0, 0});
    // Spreads the sparks evenly round the circle. With a radius of 90, spark 0 starts at x 54 and
    // moves out by 36 to reach 90. Rounding to a tenth keeps the numbers in the JSON short.
    for (int i = 0; i < look.parts; ++i) {
        const double a = 2 * std::numbers::pi * i / look.parts;
        const double x = std::round(look.radius * 0.6 * std::cos(a) * 10) / 10,
                     y = std::round(look.radius * 0.6 * std::sin(a) * 10) / 10;
        const double dx = std::round(look.radius * 0.4 * std::cos(a) * 10) / 10,
                     dy = std::round(look.radius * 0.4 * std::sin(a) * 10) / 10;
        parts.push_back({"spark", x, y, dx, dy});
    }
    // The play count of the table goes straight through: 0 loops, and 1 is used for
    // "xiulian_chenggong" and "xiulian_shibai".
    Value arm = drifting(name, look.duration, look.playTimes, parts);
    // drifting() calls its animation "play"; here it has to bear the look's own name.
    arm["animations"][0]["name"] = name;
    return document(regions(cultivationBoxes(look.rgba)), Value::array({arm}));
}

std::vector<SampleSkeletons::Sample> SampleSkeletons::cultivation() {
    std::vector<Sample> out;
    for (const auto& l : kCultivationLooks)
        out.push_back({std::string(l.name) + ".png",
                       file(cultivationDocument(l.name), 48, 32, cultivationBoxes(l.rgba))});
    return out;
}

namespace {

// A sprite that waits hidden until `from`, shows at (x, y), moves by (dx, dy) and grows from
// `scale0` to `scale1` until `to`, fading out over its last third.
struct Mover {
    const char* region;
    // Times are seconds from the start of the animation. The keys come out in order only when from
    // is less than to and to is not past the duration, which holds for the lists built here.
    // Leaving out the scales keeps the size at 1.
    double x, y, dx, dy, from, to, scale0 = 1, scale1 = 1;
    // A tint multiplied into the region's colour; white, the default, leaves it as painted.
    double r = 1, g = 1, b = 1;
};

// The counterpart of drifting() for parts that come and go once within the duration. The name is
// the prefix of the bones and slots and the action names the animation. A play count of 0 again
// means a loop, which then has no seam, as the parts are hidden at both ends.
Value moving(const std::string& name, const std::string& action, double duration, int playTimes,
             const std::vector<Mover>& parts) {
    Value bones = Value::array({bone("root", nullptr, 0, 0)});
    Value slots = Value::array();
    Value boneLines = Value::array();
    Value slotLines = Value::array();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Mover& m = parts[i];
        const std::string b = name + std::to_string(i);
        // The start of the last third: a part shown from 0.3 to 1.2 s begins to fade at 0.9 s.
        const double fade = m.to - (m.to - m.from) / 3;
        bones.asArray().push_back(bone(b.c_str(), "root", m.x, m.y));
        slots.asArray().push_back(slot(b.c_str(), b.c_str(), {m.region}));
        // Four keys: wait at the start, leave at from, arrive at to, then hold until the end.
        // Without the second key the part would already creep along while hidden and show up away
        // from its place. When from is 0 the first two keys share time 0 with equal values.
        boneLines.asArray().push_back(timeline(
            "bone", b.c_str(),
            {key(0, {{"x", m.x}, {"y", m.y}, {"scaleX", m.scale0}, {"scaleY", m.scale0}}),
             key(m.from,
                 {{"x", m.x}, {"y", m.y}, {"scaleX", m.scale0}, {"scaleY", m.scale0}, {"ease", "quadOut"}}),
             key(m.to, {{"x", m.x + m.dx}, {"y", m.y + m.dy}, {"scaleX", m.scale1}, {"scaleY", m.scale1}}),
             key(duration,
                 {{"x", m.x + m.dx}, {"y", m.y + m.dy}, {"scaleX", m.scale1}, {"scaleY", m.scale1}})}));
        // The step from alpha 0 to 1 takes 0.01 s, so a part pops up at from rather than
        // brightening slowly since time 0. It stays solid until fade and is gone at to; the last
        // key keeps it hidden to the end.
        slotLines.asArray().push_back(timeline("slot", b.c_str(),
                                               {key(0, {{"color", colour(m.r, m.g, m.b, 0)}}),
                                                key(m.from, {{"color", colour(m.r, m.g, m.b, 0)}}),
                                                key(m.from + 0.01, {{"color", colour(m.r, m.g, m.b, 1)}}),
                                                key(fade, {{"color", colour(m.r, m.g, m.b, 1)}}),
                                                key(m.to, {{"color", colour(m.r, m.g, m.b, 0)}}),
                                                key(duration, {{"color", colour(m.r, m.g, m.b, 0)}})}));
    }
    Value anim =
        Value::object({{"name", action}, {"duration", duration}, {"bones", boneLines}, {"slots", slotLines}});
    if (playTimes > 0) anim["playTimes"] = playTimes;
    return Value::object(
        {{"name", name}, {"bones", bones}, {"slots", slots}, {"animations", Value::array({anim})}});
}

// Needs the 124 by 72 picture of caught(): the ring ends at 94 + 30 = 124 and the burst at 28 + 44
// = 72.
const std::vector<SampleSkeletons::Box>& caughtBoxes() {
    static const std::vector<SampleSkeletons::Box> boxes = {
        {"body", 0, 0, 44, 28, 0x5a6e8cff, true},    {"head", 44, 0, 28, 24, 0x7088a8ff, true},
        {"ear", 72, 0, 10, 14, 0x3e4e66ff, false},   {"eye", 82, 0, 6, 6, 0xffffffff, true},
        {"pupil", 88, 0, 3, 3, 0x101010ff, true},    {"leg", 92, 0, 8, 14, 0x3e4e66ff, false},
        {"shadow", 0, 28, 50, 12, 0x00000060, true}, {"mark", 100, 0, 8, 26, 0xe02020ff, false},
        {"dot", 108, 0, 9, 9, 0xe02020ff, true},     {"burst", 50, 28, 44, 44, 0xfff040c0, true},
        {"ring", 94, 28, 30, 30, 0xffffffa0, true},
    };
    return boxes;
}

// The glow decides the size used by danlu(): it ends at 58 + 60 = 118 across and 60 down. Smoke
// and soot lie under the flames, from y 30.
const std::vector<SampleSkeletons::Box>& danluBoxes() {
    static const std::vector<SampleSkeletons::Box> boxes = {
        {"flame", 0, 0, 20, 30, 0xff8a1ce0, true},  {"core", 20, 0, 30, 30, 0xfff090e0, true},
        {"spark", 50, 0, 8, 8, 0xfff8b0ff, true},   {"glow", 58, 0, 60, 60, 0xffd04060, true},
        {"smoke", 0, 30, 36, 26, 0x686868c0, true}, {"soot", 36, 30, 10, 10, 0x303030e0, true},
    };
    return boxes;
}

// Shared by both watering effects, which pass the same 76 by 18: the spout ends at 60 + 16 and the
// can is 18 high.
const std::vector<SampleSkeletons::Box>& waterBoxes() {
    static const std::vector<SampleSkeletons::Box> boxes = {
        {"drop", 0, 0, 6, 12, 0x4aa8f0ff, true},
        {"splash", 6, 0, 24, 8, 0x9ad4ffc0, true},
        {"can", 30, 0, 30, 18, 0x3c7fc0ff, false},
        {"spout", 60, 0, 16, 5, 0x3c7fc0ff, false},
    };
    return boxes;
}

// The cloud ends at 64 + 40 = 104 and the ring at 64 + 48 = 112, the size that chongxing() passes.
const std::vector<SampleSkeletons::Box>& chongxingBoxes() {
    static const std::vector<SampleSkeletons::Box> boxes = {
        {"halo", 0, 0, 64, 64, 0xffe06070, true},    {"ray", 64, 0, 8, 40, 0xfff4a0d0, false},
        {"star", 72, 0, 14, 14, 0xffd830ff, true},   {"shard", 86, 0, 10, 16, 0x8c8c9ce0, false},
        {"cloud", 64, 40, 40, 24, 0x50505ab0, true}, {"ring", 0, 64, 48, 48, 0xc080ffa0, true},
        {"gem", 48, 64, 16, 20, 0xa050e0ff, false},
    };
    return boxes;
}

}  // namespace

Value SampleSkeletons::chongxingDocument() {
    // Over the star-up pet: a win opens a golden halo with rays and stars flying up and out; a
    // loss drops grey shards under a dark cloud; the star effect bursts a small ring of stars
    // over the star just gained; a restore rings the pet in violet with gems rising. Each plays once.
    Value arms = Value::array();
    // The halo leads the list and so lies behind the rays and stars. It grows from 0.3 to 2.6
    // times its 64 pixels, about 19 to 166.
    std::vector<Mover> win = {{"halo", 0, 0, 0, 0, 0, 0.9, 0.3, 2.6}};
    for (int i = 0; i < 8; ++i) {
        const double a = 2 * std::numbers::pi * i / 8;
        win.push_back({"ray", std::round(30 * std::cos(a)), std::round(30 * std::sin(a)),
                       std::round(40 * std::cos(a)), std::round(40 * std::sin(a)), 0.05, 0.8, 0.6, 1.6});
    }
    // The stars leave one point and spread over an ellipse whose centre is 40 above it: star 0
    // flies by (100, -40). They start at 0.2 s, after the halo and the rays.
    for (int i = 0; i < 10; ++i) {
        const double a = 2 * std::numbers::pi * i / 10;
        win.push_back({"star", 0, -10, std::round(100 * std::cos(a)), std::round(80 * std::sin(a) - 40), 0.2,
                       1.0, 0.6, 1.4});
    }
    arms.asArray().push_back(moving("chongxingWin", "play", 1.0, 1, win));
    std::vector<Mover> lose = {{"cloud", 0, -60, 0, -10, 0, 1.0, 1.4, 2.4}};
    // The shards stand 16 apart from -56 to 56 and fall one after another, drifting left and right
    // by turns. The last one starts at 0.35 s and is gone at 0.98 s, just inside the duration of 1
    // s; more shards would need a longer one.
    for (int i = 0; i < 8; ++i)
        lose.push_back({"shard", -56.0 + i * 16, -40.0 - (i % 3) * 10, (i % 2 ? 10.0 : -10.0),
                        90.0 + (i % 3) * 12, 0.05 * i, 0.7 + 0.04 * i, 1.2, 0.8});
    arms.asArray().push_back(moving("chongxingLose", "play", 1.0, 1, lose));
    // The screen puts the origin 11 left of and 8 above the star's corner.
    std::vector<Mover> star = {{"halo", 20, 17, 0, 0, 0, 0.6, 0.1, 0.8}};
    // The stars start from the same point (20, 17) as the halo and shrink to half size while they
    // fly 24 outward.
    for (int i = 0; i < 6; ++i) {
        const double a = 2 * std::numbers::pi * i / 6;
        star.push_back(
            {"star", 20, 17, std::round(24 * std::cos(a)), std::round(24 * std::sin(a)), 0.1, 0.6, 1, 0.5});
    }
    arms.asArray().push_back(moving("chongxingStar", "play", 0.6, 1, star));
    std::vector<Mover> recover = {{"ring", 0, 0, 0, 0, 0, 1.0, 0.4, 3.2}};
    // The gems rise in turn from x -50 to 50. The sixth runs from 0.4 to 0.95 s, so it too is gone
    // before the animation ends at 1 s.
    for (int i = 0; i < 6; ++i)
        recover.push_back(
            {"gem", -50.0 + i * 20, 40, 0, -100.0 - (i % 2) * 20, 0.08 * i, 0.7 + 0.05 * i, 1, 0.7});
    arms.asArray().push_back(moving("chongxingRecover", "play", 1.0, 1, recover));
    return document(regions(chongxingBoxes()), arms);
}

std::vector<std::uint8_t> SampleSkeletons::chongxing() {
    return file(chongxingDocument(), 104, 112, chongxingBoxes());
}

// Written out by hand because the parts depend on each other. Legs and head hang from the body and
// follow its jump and squash, the shadow hangs from the root and stays on the ground, and the bone
// alert has no slot of its own: scaling it scales the mark, the dot, the burst and the ring
// together.
Value SampleSkeletons::caughtDocument() {
    // A guard pet crouching low springs up, a red exclamation mark popping over it in a yellow
    // flash, lands and stares; played once, then the guards' battle begins.
    Value bones = Value::array({
        bone("root", nullptr, 0, 0),
        bone("shadow", "root", 0, 6),
        bone("body", "root", 0, 6),
        bone("legF", "body", 12, 10),
        bone("legB", "body", -12, 10),
        bone("head", "body", 16, -18),
        bone("earL", "head", -6, -12),
        bone("earR", "head", 6, -12),
        bone("eyeL", "head", -5, -2),
        bone("eyeR", "head", 6, -2),
        bone("pupilL", "eyeL", 0, 0),
        bone("pupilR", "eyeR", 0, 0),
        bone("alert", "root", 16, -70),
        bone("burst", "alert", 0, 4),
        bone("ring", "alert", 0, 4),
        bone("mark", "alert", 0, -4),
        bone("dot", "alert", 0, 18),
    });
    // Back to front: the ears are behind the head, the pupils over the eyes, and the burst and the
    // ring behind the mark and its dot, which would otherwise be covered.
    Value slots = Value::array({
        slot("shadow", "shadow", {"shadow"}),
        slot("legB", "legB", {"leg"}),
        slot("body", "body", {"body"}),
        slot("legF", "legF", {"leg"}),
        slot("earL", "earL", {"ear"}),
        slot("earR", "earR", {"ear"}),
        slot("head", "head", {"head"}),
        slot("eyeL", "eyeL", {"eye"}),
        slot("eyeR", "eyeR", {"eye"}),
        slot("pupilL", "pupilL", {"pupil"}),
        slot("pupilR", "pupilR", {"pupil"}),
        slot("burst", "burst", {"burst"}),
        slot("ring", "ring", {"ring"}),
        slot("mark", "mark", {"mark"}),
        slot("dot", "dot", {"dot"}),
    });
    // Shorthand for keys that switch a slot between invisible and solid without tinting it.
    auto hidden = [](double t) { return key(t, {{"color", colour(1, 1, 1, 0)}}); };
    auto shown = [](double t) { return key(t, {{"color", colour(1, 1, 1, 1)}}); };
    // The body stays squashed at 0.7 until 0.25 s, reaches its highest point of -26 at 0.5 s,
    // lands flattened at 0.75 s and has its normal height from 0.9 s on. The shadow is narrowest
    // at that same highest point, so the two lines must be retimed together. The lines end at 1.6
    // s, the duration of the animation.
    Value boneLines = Value::array({
        timeline(
            "bone", "body",
            {key(0, {{"y", 6}, {"scaleY", 0.7}}), key(0.25, {{"y", 6}, {"scaleY", 0.7}, {"ease", "quadOut"}}),
             key(0.5, {{"y", -26}, {"scaleY", 1.15}, {"ease", "quadIn"}}),
             key(0.75, {{"y", 0}, {"scaleY", 0.9}}), key(0.9, {{"y", 0}, {"scaleY", 1}}),
             key(1.6, {{"y", 0}, {"scaleY", 1}})}),
        timeline("bone", "shadow",
                 {key(0, {{"scaleX", 1}}), key(0.5, {{"scaleX", 0.6}}), key(0.75, {{"scaleX", 1}}),
                  key(1.6, {{"scaleX", 1}})}),
        timeline("bone", "earL",
                 {key(0, {{"rotation", -40}}), key(0.5, {{"rotation", 0}}), key(1.6, {{"rotation", 0}})}),
        timeline("bone", "earR",
                 {key(0, {{"rotation", 40}}), key(0.5, {{"rotation", 0}}), key(1.6, {{"rotation", 0}})}),
        timeline("bone", "eyeL",
                 {key(0, {{"scaleY", 0.3}}), key(0.45, {{"scaleY", 1.3}}), key(1.6, {{"scaleY", 1.3}})}),
        timeline("bone", "eyeR",
                 {key(0, {{"scaleY", 0.3}}), key(0.45, {{"scaleY", 1.3}}), key(1.6, {{"scaleY", 1.3}})}),
        timeline("bone", "alert",
                 {key(0, {{"scaleX", 0.2}, {"scaleY", 0.2}}),
                  key(0.45, {{"scaleX", 0.2}, {"scaleY", 0.2}, {"ease", "backOut"}}),
                  key(0.7, {{"scaleX", 1.3}, {"scaleY", 1.3}}), key(0.85, {{"scaleX", 1}, {"scaleY", 1}}),
                  key(1.1, {{"scaleX", 1.1}, {"scaleY", 1.1}}), key(1.3, {{"scaleX", 1}, {"scaleY", 1}}),
                  key(1.6, {{"scaleX", 1}, {"scaleY", 1}})}),
        timeline(
            "bone", "ring",
            {key(0, {{"scaleX", 0.5}, {"scaleY", 0.5}}), key(0.45, {{"scaleX", 0.5}, {"scaleY", 0.5}}),
             key(0.9, {{"scaleX", 2.4}, {"scaleY", 2.4}}), key(1.6, {{"scaleX", 2.4}, {"scaleY", 2.4}})}),
    });
    // The pair of keys at 0.45 and 0.46 s makes the alert appear at once, at the time its bone
    // starts to grow from 0.2. Mark, dot and burst then stay, while the ring fades out by 0.9 s as
    // it widens to 2.4.
    Value slotLines = Value::array({
        timeline("slot", "mark", {hidden(0), hidden(0.45), shown(0.46), shown(1.6)}),
        timeline("slot", "dot", {hidden(0), hidden(0.45), shown(0.46), shown(1.6)}),
        timeline("slot", "burst", {hidden(0), hidden(0.45), shown(0.46), shown(1.6)}),
        timeline("slot", "ring", {hidden(0), hidden(0.45), shown(0.46), hidden(0.9), hidden(1.6)}),
    });
    Value anim = Value::object(
        {{"name", "play"}, {"duration", 1.6}, {"playTimes", 1}, {"bones", boneLines}, {"slots", slotLines}});
    Value arm = Value::object(
        {{"name", "sneakCaught"}, {"bones", bones}, {"slots", slots}, {"animations", Value::array({anim})}});
    return document(regions(caughtBoxes()), Value::array({arm}));
}

std::vector<std::uint8_t> SampleSkeletons::caught() {
    return file(caughtDocument(), 124, 72, caughtBoxes());
}

Value SampleSkeletons::danluDocument() {
    // Over the furnace's mouth: a win flares up in flames with a golden flash and sparks, a loss
    // puffs grey smoke and soot; the "Loop" ones keep glowing or smoking while the popup stays.
    Value arms = Value::array();
    // Glow and core come first, so the flames and sparks added below are drawn over them.
    std::vector<Mover> win = {{"glow", 0, 0, 0, 0, 0, 1.2, 0.3, 2.2},
                              {"core", 0, 0, 0, -10, 0, 0.8, 0.4, 1.8}};
    // Seven flames stand 12 apart from -36 to 36 and flare up from left to right, 0.05 s apart.
    // The last lasts from 0.3 to 1.0 s, and the remainder by 3 gives them three different heights.
    for (int i = 0; i < 7; ++i)
        win.push_back(
            {"flame", -36.0 + i * 12, 10, 0, -50.0 - (i % 3) * 14, 0.05 * i, 0.7 + 0.05 * i, 0.6, 1.6});
    // The sparks wait until 0.3 s and then fly out over an ellipse centred 30 above their start,
    // shrinking to half size.
    for (int i = 0; i < 10; ++i) {
        const double a = 2 * std::numbers::pi * i / 10;
        win.push_back({"spark", 0, -10, std::round(90 * std::cos(a)), std::round(70 * std::sin(a) - 30), 0.3,
                       1.2, 1, 0.5});
    }
    arms.asArray().push_back(moving("danluWin", "play", 1.3, 1, win));
    // The soot gives no scales and keeps its size. It shoots up at once, ahead of most of the
    // smoke.
    std::vector<Mover> lose = {{"soot", -20, 0, -30, -20, 0, 0.6},
                               {"soot", 20, 0, 30, -24, 0, 0.6},
                               {"soot", 0, 0, 6, -36, 0.05, 0.7}};
    // Puff 5 starts at 0.5 s and is gone at 0.9 + 0.4 = 1.3 s, within the 1.4 s of the animation.
    // The later a puff starts, the higher it rises: 70 for the first, 100 for the last.
    for (int i = 0; i < 6; ++i)
        lose.push_back({"smoke", -30.0 + i * 12, 0, -10.0 + (i % 3) * 10, -70.0 - i * 6, 0.1 * i,
                        0.9 + 0.08 * i, 0.5, 1.8});
    arms.asArray().push_back(moving("danluLose", "play", 1.4, 1, lose));
    // The looping versions use drifting(), whose parts stay visible and swing back, where moving()
    // would make them vanish at the end of each round. The glow stays in place and pulses.
    std::vector<Drifter> winLoop = {{"glow", 0, -10, 0, 0}};
    for (int i = 0; i < 6; ++i)
        winLoop.push_back({"spark", -50.0 + i * 20, -10.0 - (i % 2) * 16, (i % 2 ? 8.0 : -8.0), -30});
    for (int i = 0; i < 3; ++i)
        winLoop.push_back({"flame", -16.0 + i * 16, 6, 0, -8.0 - i * 2});
    arms.asArray().push_back(drifting("danluWinLoop", 1.6, 0, winLoop));
    std::vector<Drifter> loseLoop;
    // Four puffs 24 apart, swaying to opposite sides by turns so that they do not move as one
    // block.
    for (int i = 0; i < 4; ++i)
        loseLoop.push_back({"smoke", -36.0 + i * 24, -10.0 - (i % 2) * 14, (i % 2 ? 10.0 : -10.0), -26});
    arms.asArray().push_back(drifting("danluLoseLoop", 2.4, 0, loseLoop));
    return document(regions(danluBoxes()), arms);
}

std::vector<std::uint8_t> SampleSkeletons::danlu() {
    return file(danluDocument(), 118, 60, danluBoxes());
}

namespace {
// A watering can tilts over the ground and drops of water fall and splash on it: one pour of 1.2 s.
Value pour(const std::string& name, int playTimes) {
    std::vector<Mover> parts = {{"can", -40, -70, 0, 0, 0, 1.2}, {"spout", -20, -74, 0, 0, 0, 1.2}};
    // The drops fall in pairs: i and i + 6 start at the same time. The remainder scatters them, so
    // drop 1 falls at x = -24 + 37 = 13 and drop 2 at -24 + 18 = -6. They drop 70, from y -60 to
    // 10, in 0.45 s each; the last pair is down at 1.05 s of 1.2.
    for (int i = 0; i < 12; ++i) {
        const double x = -24.0 + (i * 37) % 56, from = (i % 6) * 0.12;
        parts.push_back({"drop", x, -60, 0, 70, from, from + 0.45, 1, 1, 0.8, 0.9, 1});
    }
    // The first splash opens at 0.4 s, just before the first drops arrive at 0.45 s, and lies at y
    // 14, a little below where they end. The fourth is over at 1.11 s.
    for (int i = 0; i < 4; ++i)
        parts.push_back({"splash", -20.0 + i * 14, 14, 0, 0, 0.4 + 0.12 * i, 0.75 + 0.12 * i, 0.4, 1.4});
    return moving(name, "play", 1.2, playTimes, parts);
}
}  // namespace

// The play count of 0 makes pour() loop; the tree's version passes 1 and shares the rest.
Value SampleSkeletons::wateringDocument() {
    // The flower platforms' pour loops while it shows.
    return document(regions(waterBoxes()), Value::array({pour("water", 0)}));
}

std::vector<std::uint8_t> SampleSkeletons::watering() {
    return file(wateringDocument(), 76, 18, waterBoxes());
}

Value SampleSkeletons::treeWateringDocument() {
    // The guild tree's pour plays once: the watering is sent at its end.
    return document(regions(waterBoxes()), Value::array({pour("guildTreeWater", 1)}));
}

std::vector<std::uint8_t> SampleSkeletons::treeWatering() {
    return file(treeWateringDocument(), 76, 18, waterBoxes());
}

namespace {
// Needs the 192 by 64 picture of lotteryEffect(): the face of the card ends at x 186, and the
// flash and the handle reach down to 64. At four times its size a card of 25 by 33 measures 100 by
// 132.
const std::vector<SampleSkeletons::Box>& lotteryBoxes() {
    static const std::vector<SampleSkeletons::Box> boxes = {
        {"flash", 0, 0, 64, 64, 0xffb030b0, true},
        {"ring", 64, 0, 48, 48, 0xff7a00d0, true},
        {"ray", 112, 0, 8, 40, 0xff9818e8, false},
        {"star", 120, 0, 16, 16, 0xe83020ff, true},
        {"coin", 120, 16, 14, 14, 0xf0a010ff, true},
        // The card flip's cards (drawn four times their size) and the barrel's hammer and staves.
        {"cardBack", 136, 0, 25, 33, 0xb8283cff, false},
        {"cardFace", 161, 0, 25, 33, 0xfff0c8ff, false},
        {"hammer", 136, 34, 30, 16, 0x8c8ca0ff, false},
        {"handle", 166, 34, 6, 30, 0x7a4a1eff, false},
        {"stave", 172, 34, 10, 22, 0xa86a32ff, false},
    };
    return boxes;
}

// A part of a keyed armature: a region on its own bone, with the bone's keys and the slot's colour keys.
struct Keyed {
    const char* region;
    // Keys with full positions, since keyed() puts the bones at the origin.
    std::vector<Value> bone;
    // May be empty: the part then gets no colour line and stays as painted throughout.
    std::vector<Value> slot;
};

// For parts whose keys do not fit the fixed patterns of drifting() and moving(). It makes one bone
// and one slot for each part, named by index, and a "play" animation that runs once. Parts are
// drawn in list order, and the keys are passed on as given, so they must already be sorted by
// time.
Value keyed(const std::string& name, double duration, const std::vector<Keyed>& parts) {
    Value bones = Value::array({bone("root", nullptr, 0, 0)});
    Value slots = Value::array();
    Value boneLines = Value::array();
    Value slotLines = Value::array();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Keyed& p = parts[i];
        const std::string b = name + std::to_string(i);
        bones.asArray().push_back(bone(b.c_str(), "root", 0, 0));
        slots.asArray().push_back(slot(b.c_str(), b.c_str(), {p.region}));
        Value keys = Value::array();
        for (const Value& k : p.bone)
            keys.asArray().push_back(k);
        boneLines.asArray().push_back(Value::object({{"bone", b}, {"keys", keys}}));
        // The skip comes after the bone line has been added, so a part without colour keys still
        // moves.
        if (p.slot.empty()) continue;
        Value colours = Value::array();
        for (const Value& k : p.slot)
            colours.asArray().push_back(k);
        slotLines.asArray().push_back(Value::object({{"slot", b}, {"keys", colours}}));
    }
    Value anim = Value::object({{"name", "play"},
                                {"duration", duration},
                                {"playTimes", 1},
                                {"bones", boneLines},
                                {"slots", slotLines}});
    return Value::object(
        {{"name", name}, {"bones", bones}, {"slots", slots}, {"animations", Value::array({anim})}});
}

Value shown(double t, double a) {
    return key(t, {{"color", colour(1, 1, 1, a)}});
}

// The card flip's card turn, drawn from the effect's place (6 left of and 5 above the card): the back
// narrows to an edge, the face widens from it, with a glint at the middle. 0.3 s.
Value cardTurn() {
    // The centre is 56 because a card drawn at scale 4 is 100 wide: its middle is 50 from its left
    // edge, which lies 6 to the right of the effect. Both halves of the turn last 0.15 s.
    constexpr double cx = 56, cy = 70, s = 4, half = 0.15, end = 0.3;
    // Back and face swap within 0.001 s at the middle, when both are 25 * 0.05 = 1.25 pixels wide,
    // so the exchange cannot be seen. The flash comes last in the list and covers it, brightest at
    // 0.1 s and gone at 0.3 s.
    std::vector<Keyed> parts = {
        {"cardBack",
         {key(0, {{"x", cx}, {"y", cy}, {"scaleX", s}, {"scaleY", s}, {"ease", "quadIn"}}),
          key(half, {{"x", cx}, {"y", cy}, {"scaleX", 0.05}, {"scaleY", s}})},
         {shown(0, 1), shown(half, 1), shown(half + 0.001, 0)}},
        {"cardFace",
         {key(0, {{"x", cx}, {"y", cy}, {"scaleX", 0.05}, {"scaleY", s}}),
          key(half, {{"x", cx}, {"y", cy}, {"scaleX", 0.05}, {"scaleY", s}, {"ease", "quadOut"}}),
          key(end, {{"x", cx}, {"y", cy}, {"scaleX", s}, {"scaleY", s}})},
         {shown(0, 0), shown(half, 0), shown(half + 0.001, 1)}},
        {"flash",
         {key(0, {{"x", cx}, {"y", cy}, {"scaleX", 0.2}, {"scaleY", 0.2}}),
          key(half - 0.05, {{"x", cx}, {"y", cy}, {"scaleX", 0.2}, {"scaleY", 0.2}}),
          key(end, {{"x", cx}, {"y", cy}, {"scaleX", 1.6}, {"scaleY", 1.6}})},
         {shown(0, 0), shown(half - 0.05, 0.9), shown(end, 0)}},
    };
    return keyed("fanpai", end, parts);
}

// The card flip's shuffle, drawn from the first card's place: the eight backs gather in a pile at the
// middle of the cards, the pile turns, and they go back to their places. 0.9 s.
Value shuffleCards() {
    // The pile lies at the centre of the grid laid out below: 212 is halfway between columns 50
    // and 374, and 135 halfway between rows 65 and 205.
    constexpr double s = 4, midX = 212, midY = 135;
    std::vector<Keyed> parts;
    for (int i = 0; i < 8; ++i) {
        // Four columns and two rows, with i / 4 as a whole-number division: card 5 lies at x = 50
        // + 108 = 158, y = 65 + 140 = 205.
        const double x = 50 + 108 * (i % 4), y = 65 + 140 * (i / 4);
        // In the pile the cards are fanned by 3 across and 2 up apiece, so their edges remain
        // visible. Even and odd cards turn to opposite sides by 8 degrees.
        const double px = midX + (i - 3.5) * 3, py = midY - i * 2, turn = i % 2 ? 8 : -8;
        parts.push_back(
            {"cardBack",
             {key(0, {{"x", x}, {"y", y}, {"scaleX", s}, {"scaleY", s}, {"ease", "quadInOut"}}),
              key(0.3, {{"x", px}, {"y", py}, {"scaleX", s}, {"scaleY", s}}),
              key(0.45, {{"x", px}, {"y", py}, {"rotation", turn}, {"scaleX", s}, {"scaleY", s}}),
              key(0.6, {{"x", px}, {"y", py}, {"scaleX", s}, {"scaleY", s}, {"ease", "quadInOut"}}),
              key(0.9, {{"x", x}, {"y", y}, {"scaleX", s}, {"scaleY", s}})},
             {}});
    }
    return keyed("xipai", 0.9, parts);
}

// The barrel's smash, drawn from the effect's place (60 right of and 65 above the barrel): the hammer
// swings down onto the barrel, which bursts in a flash, staves and stars. 0.7 s.
Value smashBarrel() {
    // The blow at 0.25 s sets the time for everything after it: the flash and the debris start at
    // hit, and the hammer fades between hit + 0.1 and hit + 0.2.
    constexpr double bx = -15, by = 120, hit = 0.25, end = 0.7;
    std::vector<Keyed> parts = {
        {"handle",
         {key(0, {{"x", 10}, {"y", 20}, {"rotation", -50}, {"ease", "quadIn"}}),
          key(hit, {{"x", bx + 8}, {"y", by - 40}, {"rotation", 30}})},
         {shown(0, 1), shown(hit + 0.1, 1), shown(hit + 0.2, 0)}},
        {"hammer",
         {key(0, {{"x", 0}, {"y", 2}, {"rotation", -50}, {"ease", "quadIn"}}),
          key(hit, {{"x", bx}, {"y", by - 56}, {"rotation", 30}})},
         {shown(0, 1), shown(hit + 0.1, 1), shown(hit + 0.2, 0)}},
        {"flash",
         {key(0, {{"x", bx}, {"y", by}, {"scaleX", 0.3}, {"scaleY", 0.3}}),
          key(hit, {{"x", bx}, {"y", by}, {"scaleX", 0.3}, {"scaleY", 0.3}, {"ease", "quadOut"}}),
          key(hit + 0.3, {{"x", bx}, {"y", by}, {"scaleX", 2.2}, {"scaleY", 2.2}})},
         {shown(0, 0), shown(hit, 0), shown(hit + 0.01, 0.9), shown(hit + 0.3, 0)}},
    };
    // The half step puts the pieces at 22.5 degrees, 67.5 and so on, so none flies straight up or
    // sideways. Piece 0 moves by (65, 23). Staves and stars alternate; the staves turn to 160, 80,
    // 0 and -80 degrees, the stars do not turn. The pieces stay hidden inside the barrel until the
    // blow.
    for (int i = 0; i < 8; ++i) {
        const double a = 2 * std::numbers::pi * (i + 0.5) / 8;
        const double dx = std::round(70 * std::cos(a)), dy = std::round(60 * std::sin(a));
        const char* region = i % 2 ? "star" : "stave";
        parts.push_back(
            {region,
             {key(0, {{"x", bx}, {"y", by}}), key(hit, {{"x", bx}, {"y", by}, {"ease", "quadOut"}}),
              key(end, {{"x", bx + dx}, {"y", by + dy}, {"rotation", i % 2 ? 0.0 : 160.0 - 40 * i}})},
             {shown(0, 0), shown(hit, 0), shown(hit + 0.01, 1), shown(end - 0.15, 1), shown(end, 0)}});
    }
    return keyed("zatong", end, parts);
}
}  // namespace

// Joins three effects made by moving() with the three keyed ones, all over one atlas. Each has its
// own armature name and an animation called "play".
Value SampleSkeletons::lotteryEffectDocument() {
    // The turntable's stop rings the prize cell in gold with a burst of stars; the daily lottery's
    // draw opens with a flash and rays, and a many-prize draw follows with a shower of stars and
    // coins. Each plays once.
    Value arms = Value::array();
    std::vector<Mover> stop = {{"ring", 0, 0, 0, 0, 0, 0.8, 0.4, 2.2}};
    // The stars set off from the middle 0.1 s after the ring and vanish with it at 0.8 s, the end
    // of the animation.
    for (int i = 0; i < 8; ++i) {
        const double a = 2 * std::numbers::pi * i / 8;
        stop.push_back(
            {"star", 0, 0, std::round(60 * std::cos(a)), std::round(60 * std::sin(a)), 0.1, 0.8, 0.6, 1.2});
    }
    arms.asArray().push_back(moving("zhuanpanStop", "play", 0.8, 1, stop));
    std::vector<Mover> open = {{"flash", 0, 0, 0, 0, 0, 0.8, 0.2, 3.0}};
    // The rays begin 20 from the centre and end 90 from it, 30 degrees apart. They are gone at 0.7
    // s, shortly before the flash behind them.
    for (int i = 0; i < 12; ++i) {
        const double a = 2 * std::numbers::pi * i / 12;
        open.push_back({"ray", std::round(20 * std::cos(a)), std::round(20 * std::sin(a)),
                        std::round(70 * std::cos(a)), std::round(70 * std::sin(a)), 0.05, 0.7, 0.6, 1.8});
    }
    arms.asArray().push_back(moving("choujiangOpen", "play", 0.8, 1, open));
    std::vector<Mover> shower;
    // Stars and coins alternate. The remainder scatters them over a width of 260: piece 1 starts
    // at x -89 and piece 13 at -117, as 533 % 260 is 13. The last one falls from 0.52 to 0.99 s,
    // just within the duration of 1 s.
    for (int i = 0; i < 14; ++i)
        shower.push_back({i % 2 ? "coin" : "star", -130.0 + (i * 41) % 260, -90.0 - (i % 3) * 14, 0,
                          150.0 + (i % 4) * 10, 0.04 * i, 0.6 + 0.03 * i, 1, 0.8});
    arms.asArray().push_back(moving("choujiangShower", "play", 1.0, 1, shower));
    arms.asArray().push_back(shuffleCards());
    arms.asArray().push_back(cardTurn());
    arms.asArray().push_back(smashBarrel());
    return document(regions(lotteryBoxes()), arms);
}

std::vector<std::uint8_t> SampleSkeletons::lotteryEffect() {
    return file(lotteryEffectDocument(), 192, 64, lotteryBoxes());
}

namespace {
// The glow ends at 34 + 26 = 60 across and 26 down, the size that peiyu() passes.
const std::vector<SampleSkeletons::Box>& peiyuBoxes() {
    static const std::vector<SampleSkeletons::Box> boxes = {
        {"heart", 0, 0, 16, 16, 0xff6090e8, true},
        {"spark", 16, 0, 8, 8, 0xfff0a0ff, true},
        {"arrow", 24, 0, 10, 18, 0x40c050ff, false},
        {"glow", 34, 0, 26, 26, 0xa0ff6090, true},
    };
    return boxes;
}
}  // namespace

Value SampleSkeletons::peiyuDocument() {
    // Between the two parents: pink hearts rise one after the other inside a ring of sparks that
    // widens; a candidate of a higher grade than its parents gets a green arrow climbing out of a
    // glow. Both loop.
    Value arms = Value::array();
    std::vector<Mover> pair;
    // Five hearts, 12 apart from -24 to 24, rise by 64 and lean to alternate sides. The last one
    // runs from 0.6 to 1.5 s, so it is hidden when the loop of 1.6 s starts over.
    for (int i = 0; i < 5; ++i)
        pair.push_back(
            {"heart", -24.0 + 12 * i, 24, (i % 2 ? 6.0 : -6.0), -64, 0.15 * i, 0.15 * i + 0.9, 0.6, 1.2});
    // The sparks travel from 36 to 66 from the centre. The delay depends on i % 4, so sparks i and
    // i + 4, which face each other across the ring, start together.
    for (int i = 0; i < 8; ++i) {
        const double a = 2 * std::numbers::pi * i / 8;
        pair.push_back({"spark", std::round(36 * std::cos(a)), std::round(36 * std::sin(a)),
                        std::round(30 * std::cos(a)), std::round(30 * std::sin(a)), 0.1 * (i % 4), 1.2, 1.0,
                        0.4});
    }
    arms.asArray().push_back(moving("peiyuPair", "play", 1.6, 0, pair));
    // The glow is listed first to lie behind the arrow. It outlasts the arrow by 0.2 s, and both
    // are gone before the loop restarts at 1.2 s.
    std::vector<Mover> up = {{"glow", 0, 0, 0, 0, 0, 1.1, 0.7, 1.2}, {"arrow", 0, 8, 0, -14, 0, 0.9, 1, 1}};
    arms.asArray().push_back(moving("peiyuLevelUp", "play", 1.2, 0, up));
    return document(regions(peiyuBoxes()), arms);
}

std::vector<std::uint8_t> SampleSkeletons::peiyu() {
    return file(peiyuDocument(), 60, 26, peiyuBoxes());
}

// Builds every sample in memory and returns it with its relative file name; nothing is written to
// disk here. The names are spelled out for the single effects and derived from the size, the pet
// or the look for the three series. A new sample has to be added here to be part of the set.
std::vector<SampleSkeletons::Sample> SampleSkeletons::all() {
    std::vector<Sample> out = {{"pet.png", pet()},
                               {"effect.png", effect()},
                               {"wait.png", wait()},
                               {"sceneeffect.png", ambient()},
                               {"dwds.png", furnace()},
                               {"yyjs.png", opening()},
                               {"tabglow.png", tabGlow()},
                               {"sneakCaught.png", caught()},
                               {"danluEffect.png", danlu()},
                               {"baihuataiWater.png", watering()},
                               {"guildTreeWater.png", treeWatering()},
                               {"chongxingEffect.png", chongxing()},
                               {"lotteryEffect.png", lotteryEffect()},
                               {"peiyuEffect.png", peiyu()}};
    // Sizes start at 1 and include kChainSizes itself, giving "liuguang1.png" and onward.
    for (int n = 1; n <= kChainSizes; ++n)
        out.push_back({"liuguang" + std::to_string(n) + ".png", chainEffect(n)});
    // The loop keeps the returned list alive while it runs, so its entries can be moved out
    // instead of copying each picture's bytes.
    for (auto& p : pets())
        out.push_back(std::move(p));
    for (auto& c : cultivation())
        out.push_back(std::move(c));
    return out;
}

}  // namespace skelgen
