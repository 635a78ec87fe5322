#pragma once
// The layout database in memory: layout path ("gonghui/gonghuiliebiao.xml") to its layout.
// Each layout is parsed once, the first time it is asked for: the database's text is held (shared
// with the decoded database), and most layouts are never shown in a session.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <pugixml.hpp>

#include "platform/data/Value.h"

namespace osvan::core::components {

class XmlMap {
  public:
    // Replaces the whole map with the layouts of a decoded "ui.sth" (an object of path to XML
    // text). Anything else leaves the map empty, with an error line. A layout that is not
    // well-formed is logged when first asked for and kept as far as it parsed.
    void install(const platform::data::Value& database);

    // The root element of the layout, or an empty node when the path is not held.
    pugi::xml_node root(const std::string& path) const;
    bool has(const std::string& path) const { return layouts_.count(path) != 0; }
    std::size_t size() const { return layouts_.size(); }

    // Parses one layout text; errors go to the log under `path`. Never null.
    static std::shared_ptr<pugi::xml_document> parse(const std::string& path, const std::string& text);

  private:
    struct Layout {
        platform::data::Value text;               // until parsed
        std::shared_ptr<pugi::xml_document> doc;  // once asked for
    };
    mutable std::unordered_map<std::string, Layout> layouts_;
    // Layouts of an earlier install: components built from them keep pointing into them.
    std::vector<std::shared_ptr<pugi::xml_document>> retired_;
};

}  // namespace osvan::core::components
