/*
 * Supplies the skeletal tests with one document, a file made from it and an armature built from
 * that file. The JSON goes into a small atlas picture, and the factory parses the result just as
 * it would a file from disk. Tests that need a faulty document edit the JSON and pass it to the
 * same function. Changing a number in the document shifts the expected values in several tests.
 */
#pragma once
// A small armature whose poses are easy to work out by hand.

#include <string>
#include <vector>

#include "SampleSkeletons.h"
#include "platform/data/Json.h"
#include "platform/skeletal/SkeletonFactory.h"
#include "platform/skeletal/SkeletonFile.h"

namespace skeletal_fixture {

// root at (100, 50); arm 10 to the right of it; hand 20 further along the arm.
inline const char* kDocument = R"({
  "format": "skanim", "version": 1,
  "regions": [{"name": "box", "x": 0, "y": 0, "width": 8, "height": 4, "pivotX": 0, "pivotY": 2},
              {"name": "dot", "x": 8, "y": 0, "width": 4, "height": 4}],
  "armatures": [{
    "name": "arm",
    "bones": [{"name": "root", "x": 100, "y": 50},
              {"name": "arm", "parent": "root", "x": 10},
              {"name": "hand", "parent": "arm", "x": 20}],
    "slots": [{"name": "upper", "bone": "arm", "displays": ["box"]},
              {"name": "lower", "bone": "hand", "displays": ["box", "dot"], "color": [1, 1, 1, 0.5]}],
    "animations": [
      {"name": "swing", "duration": 1, "playTimes": 2,
       "bones": [{"bone": "arm", "keys": [{"time": 0, "rotation": 0}, {"time": 1, "rotation": 90}]},
                 {"bone": "root", "keys": [{"time": 0, "x": 100, "ease": "quadIn"}, {"time": 0.5, "x": 200},
                                           {"time": 1, "x": 100}]}],
       "slots": [{"slot": "lower", "keys": [{"time": 0, "color": [1, 1, 1, 0]},
                                            {"time": 0.5, "color": [1, 0, 1, 1], "display": 1, "z": -2},
                                            {"time": 1, "color": [1, 1, 1, 0], "display": -1}]}],
       "events": [{"time": 0.75, "name": "late"}, {"time": 0, "name": "begin"},
                  {"time": 0.5, "name": "mid", "kind": "bone", "bone": "hand"},
                  {"time": 1, "name": "end", "kind": "movement"}]},
      {"name": "idle", "duration": 0.5}
    ]
  }]
})";

// The JSON is stored without being checked, so a broken document surfaces only when the file is
// read.
inline std::vector<std::uint8_t> file(const std::string& json = kDocument) {
    using skelgen::SampleSkeletons;
    // These rectangles match the document's regions and must fit the 16 by 8 picture, since the
    // reader refuses a region that leaves the atlas.
    const std::vector<SampleSkeletons::Box> boxes = {{"box", 0, 0, 8, 4, 0xff0000ff, false},
                                                     {"dot", 8, 0, 4, 4, 0x00ff00ff, true}};
    return platform::skeletal::SkeletonFile::write(SampleSkeletons::atlasPicture(16, 8, boxes), json);
}

// The factory dies on return, so the armature has to keep its skeleton data alive by itself. A
// name the file lacks gives a null pointer.
inline std::shared_ptr<platform::skeletal::Armature> build(const char* name = "arm") {
    platform::skeletal::SkeletonFactory factory;
    factory.parse(file());
    return factory.buildArmature(name);
}

}  // namespace skeletal_fixture
