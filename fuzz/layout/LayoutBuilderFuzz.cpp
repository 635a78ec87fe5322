// Layout XML in, component tree out: whatever the text, building never crashes or hangs, every
// built component can be measured and laid out, and the tree draws within bounded memory. A
// small strip "png.fuzz.strip" is in the library, so clips, images and numbers can cut it.

#include <cstdint>
#include <string>
#include <vector>

#include "App.h"
#include "SampleSkeletons.h"
#include "osvan/core/components/AdaptBox.h"
#include "osvan/core/components/AdaptView.h"
#include "osvan/core/components/View.h"
#include "osvan/core/components/XmlMap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayLog.h"
#include "platform/display/RenderContext.h"
#include "platform/display/ResourcePackageWriter.h"

using osvan::core::components::Component;
using osvan::core::components::View;
using osvan::core::components::XmlMap;

namespace {

void measure(platform::display::DisplayObjectContainer& node, int depth) {
    if (auto* c = dynamic_cast<Component*>(&node)) {
        (void)c->x();
        (void)c->width();
        (void)c->height();
        c->setSize(1600, 900);
    }
    if (depth > View::kMaxDepth) __builtin_trap();
    for (const auto& k : node.children())
        if (auto* kc = dynamic_cast<platform::display::DisplayObjectContainer*>(k.get()))
            measure(*kc, depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool once = [] {
        App::log().setDebugOutput(false);
        View::registerComponent<osvan::core::components::AdaptView>("AdaptView");
        View::registerComponent<osvan::core::components::AdaptBox>("AdaptBox");
        platform::display::DisplayLog::setSink(
            [](platform::display::DisplayLog::Level, const std::string&) {});
        platform::display::ResourcePackageWriter w;
        // A 48 x 24 strip of two colours.
        w.addBitmap(
            "png.fuzz.strip",
            skelgen::SampleSkeletons::atlasPicture(
                48, 24, {{"a", 0, 0, 24, 24, 0xc04020ff, false}, {"b", 24, 0, 24, 24, 0x2040c0ff, false}}));
        App::asset().loadPackage(w.bytes(), "fuzz strip");
        return true;
    }();
    (void)once;
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto doc = XmlMap::parse("fuzz.xml", text);
    if (auto root = doc->document_element()) {
        auto built = View::createComp(root);
        if (built) measure(*built, 0);
        App::render().renderAll();
        if (built) {
            platform::display::BitmapData screen(320, 200, false, 0);
            platform::display::RenderContext::drawToBitmap(screen, *built, {}, {}, std::nullopt, true);
        }
    }
    App::render().renderAll();
    App::asset().destroyClips("png.fuzz.strip");  // each input cuts the strip its own way
    App::log().clearContents();
    return 0;
}
