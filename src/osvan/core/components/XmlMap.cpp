/*
 * Holds layout texts by path and turns each into a document when its root is first asked for.
 * Installing swaps in a new set of texts; parsing logs a malformed text yet still returns its
 * document.
 */
#include "osvan/core/components/XmlMap.h"

#include "App.h"

namespace osvan::core::components {

std::shared_ptr<pugi::xml_document> XmlMap::parse(const std::string& path, const std::string& text) {
    auto doc = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result r = doc->load_buffer(text.data(), text.size(), pugi::parse_default);
    if (!r) {
        App::log().error("osvan.core.components::View", "bad layout:", path, r.description(), "at offset",
                         static_cast<long long>(r.offset));
    }
    return doc;
}

void XmlMap::install(const platform::data::Value& database) {
    // An xml_node is only a pointer into its document, so old documents must outlive the map
    // entries that held them.
    for (auto& [path, layout] : layouts_)
        if (layout.doc) retired_.push_back(std::move(layout.doc));
    layouts_.clear();
    if (!database.isObject()) {
        if (!database.isNil())
            App::log().error("osvan.core.components::View", "layout database is not a map");
        return;
    }
    for (const auto& [path, xml] : database.asObject().members()) {
        if (!xml.isString()) {
            App::log().error("osvan.core.components::View", "bad layout:", path, "is not XML text");
            continue;
        }
        layouts_[path] = Layout{xml, nullptr};
    }
}

pugi::xml_node XmlMap::root(const std::string& path) const {
    auto it = layouts_.find(path);
    if (it == layouts_.end()) return {};
    Layout& layout = it->second;
    // A held document marks the layout as parsed, even after a failed parse, so the error is
    // logged once and the text can be let go.
    if (!layout.doc) {
        layout.doc = parse(path, layout.text.asString());
        layout.text = {};
    }
    return layout.doc->document_element();
}

}  // namespace osvan::core::components
