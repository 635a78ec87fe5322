// Layout XML in, component tree out: whatever the text, building never crashes or hangs, and
// every built component can be measured and laid out.

#include <cstdint>
#include <string>

#include "App.h"
#include "osvan/core/components/AdaptBox.h"
#include "osvan/core/components/AdaptView.h"
#include "osvan/core/components/View.h"
#include "osvan/core/components/XmlMap.h"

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
        return true;
    }();
    (void)once;
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto doc = XmlMap::parse("fuzz.xml", text);
    if (auto root = doc->document_element()) {
        auto built = View::createComp(root);
        if (built) measure(*built, 0);
    }
    App::render().renderAll();
    App::log().clearContents();
    return 0;
}
