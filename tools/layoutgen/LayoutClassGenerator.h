#pragma once
// Writes the layout class of one layout: a class named after the file with a "UI" ending, in the
// namespace of its folders under me::view::ui, that loads the layout in its child-creation step
// and declares one typed field per element with a `var` attribute.

#include <string>
#include <vector>

namespace layoutgen {

struct GeneratedClass {
    std::string relativeHeader;  // me/view/ui/gonghui/gonghuiliebiaoUI.h
    std::string relativeSource;  // me/view/ui/gonghui/gonghuiliebiaoUI.cpp
    std::string header;
    std::string source;
};

class LayoutClassGenerator {
  public:
    // Throws std::runtime_error when the layout does not parse or names a field that is no identifier.
    static GeneratedClass generate(const std::string& layoutPath, const std::string& xml);
    // The files a layout path gives, for the build to know them in advance.
    static std::string headerFor(const std::string& layoutPath);
    static std::string sourceFor(const std::string& layoutPath);
};

}  // namespace layoutgen
