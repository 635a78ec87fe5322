/*
 * Turns the JSON document into SkeletonData and refuses malformed or inconsistent input with a
 * SkeletalError that names the place. Regions are read before armatures, and within an armature
 * bones come first, then slots, then animations. References by name become indexes into lists that
 * are already filled, so this order has to stay. The small helpers check presence, type and range
 * of single values, and the larger methods combine them.
 */
#include "platform/skeletal/SkeletonReader.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/skeletal/SkeletalError.h"

namespace platform::skeletal {

namespace {

using data::Value;
using Data = SkeletonData;

// Serves a single document: keys_ is never reset, so a second run would start with the count of
// the first.
class Reader {
  public:
    Reader(int w, int h) : w_(w), h_(h) {}

    std::shared_ptr<Data> run(const Value& doc) {
        where_ = "document";
        object(doc);
        // A format that is missing or not a text takes the true branch and fails too, so asString
        // is called only on a text.
        if (doc["format"].isString() ? doc["format"].asString() != "skanim" : true)
            fail("not a skeletal animation document");
        // A missing version comes back as the fallback 0, which is not 1 and is refused as well.
        if (number(doc, "version", 0, 1, 1e9) != 1) fail("unsupported version");
        auto out = std::make_shared<Data>();
        out->atlasWidth = w_;
        out->atlasHeight = h_;
        const Value& regions = array(doc, "regions", SkeletonReader::kMaxRegions);
        for (std::size_t i = 0; i < regions.size(); ++i) {
            where_ = "region " + std::to_string(i);
            // The data passed along holds just the regions read so far, which is what the
            // duplicate check compares against.
            out->regions.push_back(region(regions[i], *out));
        }
        const Value& armatures = array(doc, "armatures", SkeletonReader::kMaxArmatures);
        for (std::size_t i = 0; i < armatures.size(); ++i) {
            where_ = "armature " + std::to_string(i);
            out->armatures.push_back(armature(armatures[i], *out));
        }
        return out;
    }

  private:
    // Puts the current place in front, as in: region 3: "x" is out of range. where_ must therefore
    // be set before a part is read.
    [[noreturn]] void fail(const std::string& what) const { throw SkeletalError(where_ + ": " + what); }

    void object(const Value& v) const {
        if (!v.isObject()) fail("expected an object");
    }

    const Value& array(const Value& obj, const char* key, std::size_t max, bool optional = false) const {
        // The method returns a reference, so the empty list for an absent optional key has to
        // outlive the call.
        static const Value empty = Value::array();
        const Value& v = obj[key];
        if (v.isUndefined() && optional) return empty;
        if (!v.isArray()) fail(std::string("\"") + key + "\" must be a list");
        if (v.size() > max) fail(std::string("too many entries in \"") + key + "\"");
        return v;
    }

    // The range applies only to a value that is present; the fallback is returned unchecked.
    // Callers use this to pass a fallback outside the range and recognise a missing key by it.
    double number(const Value& obj, const char* key, double fallback, double lo, double hi,
                  bool required = false) const {
        const Value& v = obj[key];
        if (v.isUndefined()) {
            if (required) fail(std::string("\"") + key + "\" is missing");
            return fallback;
        }
        if (!v.isNumber()) fail(std::string("\"") + key + "\" must be a number");
        const double d = v.asNumber();
        // NaN compares false with both limits, so it needs the separate finite test.
        if (!std::isfinite(d) || d < lo || d > hi) fail(std::string("\"") + key + "\" is out of range");
        return d;
    }

    int integer(const Value& obj, const char* key, int fallback, int lo, int hi) const {
        // number has already applied the int limits, so the cast below cannot overflow. 2.0 passes
        // as 2, while 2.5 is refused.
        const double d = number(obj, key, fallback, lo, hi);
        if (d != std::floor(d)) fail(std::string("\"") + key + "\" must be a whole number");
        return static_cast<int>(d);
    }

    std::string name(const Value& obj, const char* key = "name") const {
        const Value& v = obj[key];
        if (!v.isString()) fail(std::string("\"") + key + "\" must be a text");
        const std::string& s = v.asString();
        // The length is counted in bytes, so a name with non-ASCII characters reaches the limit
        // sooner.
        if (s.empty() || s.size() > SkeletonReader::kMaxName) fail(std::string("bad \"") + key + "\"");
        return s;
    }

    tween::EaseFunction ease(const Value& obj) const {
        const Value& v = obj["ease"];
        if (v.isUndefined()) return &tween::Ease::linear;
        if (!v.isString()) fail("\"ease\" must be a text");
        tween::EaseFunction f = tween::Ease::byName(v.asString());
        if (!f) fail("unknown ease \"" + v.asString() + "\"");
        return f;
    }

    // Bone keys, slot keys and events share this one count over the whole document. The limit in
    // array holds for a single list only, and many lists together could far exceed it.
    void countKey() {
        if (++keys_ > SkeletonReader::kMaxKeys) fail("too many keys in the file");
    }

    Data::Region region(const Value& v, const Data& d) const {
        object(v);
        Data::Region r;
        r.name = name(v);
        if (d.findRegion(r.name) >= 0) fail("duplicate region \"" + r.name + "\"");
        r.x = integer(v, "x", 0, 0, w_);
        r.y = integer(v, "y", 0, 0, h_);
        // The limit shrinks by the offset so that the region stays inside the atlas: at x 100 in a
        // width of 256, the width may be 1 to 156. At x 256 the range is empty and any given width
        // fails.
        r.width = integer(v, "width", 0, 1, w_ - r.x);
        r.height = integer(v, "height", 0, 1, h_ - r.y);
        // A missing size got through above as the fallback 0, below the range, and is caught here.
        if (!v.has("width") || !v.has("height")) fail("region needs a width and a height");
        // Defaults to the centre, 2.5 for a width of 5. A given pivot may lie outside the region.
        r.pivotX = number(v, "pivotX", r.width / 2.0, -SkeletonReader::kMaxCoordinate,
                          SkeletonReader::kMaxCoordinate);
        r.pivotY = number(v, "pivotY", r.height / 2.0, -SkeletonReader::kMaxCoordinate,
                          SkeletonReader::kMaxCoordinate);
        return r;
    }

    // Channels absent from v are taken from base: the defaults for a bone's setup, the bone's
    // setup for a key. Rotation is kept as given, so 720 is not reduced to 0, and scales may be
    // zero or negative.
    Data::Transform transform(const Value& v, const Data::Transform& base) const {
        constexpr double c = SkeletonReader::kMaxCoordinate;
        Data::Transform t;
        t.x = number(v, "x", base.x, -c, c);
        t.y = number(v, "y", base.y, -c, c);
        t.rotation = number(v, "rotation", base.rotation, -c, c);
        t.scaleX = number(v, "scaleX", base.scaleX, -1e4, 1e4);
        t.scaleY = number(v, "scaleY", base.scaleY, -1e4, 1e4);
        return t;
    }

    Data::Colour colour(const Value& v, const Data::Colour& base) const {
        const Value& c = v["color"];
        if (c.isUndefined()) return base;
        if (!c.isArray() || c.size() != 4) fail("\"color\" must be four numbers");
        double parts[4];
        for (std::size_t i = 0; i < 4; ++i) {
            if (!c[i].isNumber()) fail("\"color\" must be four numbers");
            parts[i] = c[i].asNumber();
            // Written as a negated test so that NaN, which fails both comparisons, is refused too.
            if (!(parts[i] >= 0 && parts[i] <= 1)) fail("\"color\" parts run from 0 to 1");
        }
        return {parts[0], parts[1], parts[2], parts[3]};
    }

    Data::Armature armature(const Value& v, const Data& d) {
        object(v);
        Data::Armature a;
        a.name = name(v);
        if (d.findArmature(a.name)) fail("duplicate armature \"" + a.name + "\"");
        where_ += " '" + a.name + "'";
        // where_ is rewritten for each bone, slot and animation, so the armature's own prefix is
        // kept here to build on.
        const std::string base = where_;

        const Value& bones = array(v, "bones", SkeletonReader::kMaxBones);
        if (bones.size() == 0) fail("an armature needs a bone");
        for (std::size_t i = 0; i < bones.size(); ++i) {
            where_ = base + ": bone " + std::to_string(i);
            const Value& b = bones[i];
            object(b);
            Data::Bone bone;
            bone.name = name(b);
            if (a.findBone(bone.name) >= 0) fail("duplicate bone \"" + bone.name + "\"");
            if (!b["parent"].isNil()) {
                // The bone itself is not in the list yet, so naming itself as its parent fails
                // like a later bone does. A bone without a parent keeps -1, and several such roots
                // may exist.
                bone.parent = a.findBone(name(b, "parent"));
                // Parents come first, so there can be no cycle.
                if (bone.parent < 0) fail("parent must be an earlier bone");
            }
            bone.setup = transform(b, {});
            a.bones.push_back(std::move(bone));
        }

        const Value& slots = array(v, "slots", SkeletonReader::kMaxSlots);
        for (std::size_t i = 0; i < slots.size(); ++i) {
            where_ = base + ": slot " + std::to_string(i);
            const Value& s = slots[i];
            object(s);
            Data::Slot slot;
            slot.name = name(s);
            if (a.findSlot(slot.name) >= 0) fail("duplicate slot \"" + slot.name + "\"");
            slot.bone = a.findBone(name(s, "bone"));
            if (slot.bone < 0) fail("unknown bone");
            const Value& displays = array(s, "displays", 256, true);
            for (std::size_t k = 0; k < displays.size(); ++k) {
                if (!displays[k].isString()) fail("displays are region names");
                const int r = d.findRegion(displays[k].asString());
                if (r < 0) fail("unknown region \"" + displays[k].asString() + "\"");
                slot.displays.push_back(r);
            }
            // Must follow the loop above, because displayIndex takes its range from the filled
            // displays.
            slot.display = displayIndex(s, 0, slot);
            slot.colour = colour(s, {});
            a.slots.push_back(std::move(slot));
        }

        const Value& anims = array(v, "animations", SkeletonReader::kMaxAnimations);
        for (std::size_t i = 0; i < anims.size(); ++i) {
            where_ = base + ": animation " + std::to_string(i);
            a.animations.push_back(animation(anims[i], a));
            // The animation is already in the list, so the search finds itself unless an earlier
            // one has the name. A second "walk" at index 2 finds the first at 0, and 0 differs
            // from 2.
            if (a.findAnimation(a.animations.back().name) != static_cast<int>(i))
                fail("duplicate animation \"" + a.animations.back().name + "\"");
        }
        // animation leaves where_ at its events, and an error in the default animation would be
        // reported there.
        where_ = base;
        if (!v["defaultAnimation"].isNil()) {
            a.defaultAnimation = a.findAnimation(name(v, "defaultAnimation"));
            if (a.defaultAnimation < 0) fail("unknown default animation");
        } else if (!a.animations.empty()) {
            // Without a named default the first animation is taken; an armature with no animations
            // keeps -1.
            a.defaultAnimation = 0;
        }
        return a;
    }

    // With 3 displays the accepted range is -1 to 2. With none it is -1 to -1, but an absent key
    // still returns the fallback 0 unchecked, so the last line turns it into -1. The result is
    // thus -1 or a valid index into displays.
    int displayIndex(const Value& v, int fallback, const Data::Slot& slot) const {
        const int n = static_cast<int>(slot.displays.size());
        const int display = integer(v, "display", fallback, -1, std::max(n - 1, -1));
        return n == 0 ? -1 : display;
    }

    template <class Key>
    void checkTime(const std::vector<Key>& keys, double t) const {
        // Compares with the last stored key, so it has to run before the new one is pushed. Equal
        // times pass and keep their order in the document.
        if (!keys.empty() && t < keys.back().time) fail("keys must be in time order");
    }

    Data::Animation animation(const Value& v, const Data::Armature& a) {
        object(v);
        Data::Animation anim;
        anim.name = name(v);
        // Required, so the fallback 0 is never used, and the lower limit means that a stored
        // duration is never zero.
        anim.duration = number(v, "duration", 0, 1e-3, SkeletonReader::kMaxDuration, true);
        anim.playTimes = integer(v, "playTimes", 0, 0, 1'000'000);
        const std::string base = where_ + " '" + anim.name + "'";

        const Value& bones = array(v, "bones", SkeletonReader::kMaxBones, true);
        for (std::size_t i = 0; i < bones.size(); ++i) {
            where_ = base + ": bone timeline " + std::to_string(i);
            const Value& tl = bones[i];
            object(tl);
            Data::BoneTimeline timeline;
            timeline.bone = a.findBone(name(tl, "bone"));
            if (timeline.bone < 0) fail("unknown bone");
            // Supplies the channels a key leaves out: a key with only a rotation keeps the bone's
            // setup position and scale.
            const Data::Transform& setup = a.bones[static_cast<std::size_t>(timeline.bone)].setup;
            // The list must be present but may be empty, so code that plays a timeline cannot
            // count on a first key.
            const Value& keys = array(tl, "keys", SkeletonReader::kMaxKeys);
            for (std::size_t k = 0; k < keys.size(); ++k) {
                countKey();
                const Value& key = keys[k];
                object(key);
                Data::BoneKey bk;
                bk.time = number(key, "time", 0, 0, anim.duration, true);
                checkTime(timeline.keys, bk.time);
                bk.value = transform(key, setup);
                bk.ease = ease(key);
                timeline.keys.push_back(bk);
            }
            anim.bones.push_back(std::move(timeline));
        }

        const Value& slots = array(v, "slots", SkeletonReader::kMaxSlots, true);
        for (std::size_t i = 0; i < slots.size(); ++i) {
            where_ = base + ": slot timeline " + std::to_string(i);
            const Value& tl = slots[i];
            object(tl);
            Data::SlotTimeline timeline;
            timeline.slot = a.findSlot(name(tl, "slot"));
            if (timeline.slot < 0) fail("unknown slot");
            const Data::Slot& slot = a.slots[static_cast<std::size_t>(timeline.slot)];
            const Value& keys = array(tl, "keys", SkeletonReader::kMaxKeys);
            for (std::size_t k = 0; k < keys.size(); ++k) {
                countKey();
                const Value& key = keys[k];
                object(key);
                Data::SlotKey sk;
                sk.time = number(key, "time", 0, 0, anim.duration, true);
                checkTime(timeline.keys, sk.time);
                sk.colour = colour(key, slot.colour);
                // A key without a display returns to the slot's own one, not to that of the key
                // before. With slot display 0 and keys giving 2 and then nothing, the second key
                // holds 0.
                sk.display = displayIndex(key, slot.display, slot);
                // Casts before negating, since the minus of an unsigned constant would wrap to a
                // huge value.
                sk.z = integer(key, "z", 0, -static_cast<int>(SkeletonReader::kMaxSlots),
                               static_cast<int>(SkeletonReader::kMaxSlots));
                sk.ease = ease(key);
                timeline.keys.push_back(sk);
            }
            anim.slots.push_back(std::move(timeline));
        }

        where_ = base + ": events";
        const Value& events = array(v, "events", SkeletonReader::kMaxKeys, true);
        for (std::size_t i = 0; i < events.size(); ++i) {
            countKey();
            const Value& e = events[i];
            object(e);
            Data::Event ev;
            ev.time = number(e, "time", 0, 0, anim.duration, true);
            ev.name = name(e);
            // An absent kind means a frame event; a kind that is present must be one of the three
            // texts below.
            const std::string kind = e["kind"].isUndefined() ? "frame" : name(e, "kind");
            if (kind == "frame")
                ev.kind = Data::EventKind::Frame;
            else if (kind == "bone")
                ev.kind = Data::EventKind::Bone;
            else if (kind == "movement")
                ev.kind = Data::EventKind::Movement;
            else
                fail("unknown event kind \"" + kind + "\"");
            // Optional for each kind, "bone" included, so ev.bone can be -1 on a bone event.
            if (!e["bone"].isNil()) {
                ev.bone = a.findBone(name(e, "bone"));
                if (ev.bone < 0) fail("unknown bone");
            }
            anim.events.push_back(std::move(ev));
        }
        // Events may come in any order, unlike keys. The stable sort keeps document order at equal
        // times: a at 0.5, b at 0.2, c at 0.5 become b, a, c.
        std::stable_sort(anim.events.begin(), anim.events.end(),
                         [](const Data::Event& l, const Data::Event& r) { return l.time < r.time; });
        return anim;
    }

    // Atlas size in pixels, the outer limit for each region.
    int w_, h_;
    std::string where_;
    std::size_t keys_ = 0;
};

}  // namespace

std::shared_ptr<SkeletonData> SkeletonReader::read(const data::Value& doc, int atlasWidth, int atlasHeight) {
    // SkeletonFile passes sizes from 1 to 16384; this covers other callers, as the region ranges
    // need a positive size.
    if (atlasWidth <= 0 || atlasHeight <= 0) throw SkeletalError("the atlas has no size");
    return Reader(atlasWidth, atlasHeight).run(doc);
}

}  // namespace platform::skeletal
