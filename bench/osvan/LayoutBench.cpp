// Building a 200-element layout into components, and loading "ui.sth": inflating it, decoding
// its AMF3 object and parsing every layout into the map.

#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "App.h"
#include "LayoutPacker.h"
#include "osvan/core/components/View.h"
#include "platform/amf/AmfFile.h"

using osvan::core::components::Component;
using osvan::core::components::View;

namespace {

// A screen of 200 elements: 20 rows of a box holding 9 components with the usual attributes.
std::string screen() {
    std::string xml = "<View width=\"800\" height=\"480\">";
    for (int r = 0; r < 20; ++r) {
        xml += "<Box name=\"row" + std::to_string(r) + "\" x=\"10\" y=\"" + std::to_string(r * 22) +
               "\" centerDivX=\"0\">";
        for (int c = 0; c < 9; ++c)
            xml += "<Component name=\"c" + std::to_string(c) + "\" x=\"" + std::to_string(c * 80) +
                   "\" width=\"70\" height=\"20\" alpha=\"0.9\" toolTip=\"tip\" visible=\"true\"/>";
        xml += "</Box>";
    }
    xml += "</View>";
    return xml;
}

void BM_BuildLayout200(benchmark::State& state) {
    App::log().setDebugOutput(false);
    pugi::xml_document doc;
    const std::string xml = screen();
    doc.load_buffer(xml.data(), xml.size());
    for (auto _ : state) {
        auto view = View::createComp(doc.document_element());
        App::render().renderAll();
        benchmark::DoNotOptimize(view);
    }
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_BuildLayout200)->Unit(benchmark::kMicrosecond);

// A database of the game's size: 338 layouts of the screen above.
void BM_LoadLayoutDatabase(benchmark::State& state) {
    App::log().setDebugOutput(false);
    std::map<std::string, std::string> layouts;
    const std::string xml = screen();
    for (int i = 0; i < state.range(0); ++i)
        layouts["folder" + std::to_string(i % 30) + "/ui" + std::to_string(i) + ".xml"] = xml;
    const auto bytes = layoutpack::LayoutPacker::pack(layouts);
    for (auto _ : state) {
        osvan::core::components::XmlMap map;
        map.install(platform::amf::AmfFile::decode(bytes));
        benchmark::DoNotOptimize(map.size());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_LoadLayoutDatabase)->Arg(338)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
