#include "LayoutClassGenerator.h"

#include <map>
#include <set>
#include <stdexcept>

#include <pugixml.hpp>

namespace layoutgen {

namespace {

struct TagClass {
    const char* cls;
    const char* header;
};

// Tags whose classes exist; any other tag is built as a plain box, so its field is a Box.
const std::map<std::string, TagClass>& tagClasses() {
    static const std::map<std::string, TagClass> t = {
        {"Component", {"osvan::core::components::Component", "osvan/core/components/Component.h"}},
        {"Box", {"osvan::core::components::Box", "osvan/core/components/Box.h"}},
        {"Container", {"osvan::core::components::Box", "osvan/core/components/Box.h"}},
        {"View", {"osvan::core::components::View", "osvan/core/components/View.h"}},
        {"AdaptView", {"osvan::core::components::AdaptView", "osvan/core/components/AdaptView.h"}},
        {"AdaptBox", {"osvan::core::components::AdaptBox", "osvan/core/components/AdaptBox.h"}},
        {"TweenContainer",
         {"osvan::core::components::TweenContainer", "osvan/core/components/TweenContainer.h"}},
        {"Label", {"osvan::core::components::Label", "osvan/core/components/Label.h"}},
        {"Image", {"osvan::core::components::Image", "osvan/core/components/Image.h"}},
        {"Button", {"osvan::core::components::Button", "osvan/core/components/Button.h"}},
        {"CheckBox", {"osvan::core::components::CheckBox", "osvan/core/components/CheckBox.h"}},
        {"RadioButton", {"osvan::core::components::RadioButton", "osvan/core/components/RadioButton.h"}},
        {"LinkButton", {"osvan::core::components::LinkButton", "osvan/core/components/LinkButton.h"}},
        {"Clip", {"osvan::core::components::Clip", "osvan/core/components/Clip.h"}},
        {"FrameClip", {"osvan::core::components::FrameClip", "osvan/core/components/FrameClip.h"}},
        {"NumberClip", {"osvan::core::components::NumberClip", "osvan/core/components/NumberClip.h"}},
        {"ButtonBox", {"osvan::core::components::ButtonBox", "osvan/core/components/ButtonBox.h"}},
        {"Tab", {"osvan::core::components::Tab", "osvan/core/components/Tab.h"}},
        {"RadioGroup", {"osvan::core::components::RadioGroup", "osvan/core/components/RadioGroup.h"}},
        {"TabClip", {"osvan::core::components::TabClip", "osvan/core/components/TabClip.h"}},
        {"TweenTab", {"osvan::core::components::TweenTab", "osvan/core/components/TweenTab.h"}},
        {"SoundRadioButton",
         {"osvan::core::components::SoundRadioButton", "osvan/core/components/SoundRadioButton.h"}},
        {"SkelvanePlugin",
         {"osvan::core::components::SkelvanePlugin", "osvan/core/components/SkelvanePlugin.h"}},
        {"Slider", {"osvan::core::components::Slider", "osvan/core/components/Slider.h"}},
        {"HSlider", {"osvan::core::components::HSlider", "osvan/core/components/HSlider.h"}},
        {"VSlider", {"osvan::core::components::VSlider", "osvan/core/components/VSlider.h"}},
        {"ScrollBar", {"osvan::core::components::ScrollBar", "osvan/core/components/ScrollBar.h"}},
        {"HScrollBar", {"osvan::core::components::HScrollBar", "osvan/core/components/HScrollBar.h"}},
        {"VScrollBar", {"osvan::core::components::VScrollBar", "osvan/core/components/VScrollBar.h"}},
        {"List", {"osvan::core::components::List", "osvan/core/components/List.h"}},
        {"HBox", {"osvan::core::components::HBox", "osvan/core/components/HBox.h"}},
        {"VBox", {"osvan::core::components::VBox", "osvan/core/components/VBox.h"}},
        {"ViewStack", {"osvan::core::components::ViewStack", "osvan/core/components/ViewStack.h"}},
        {"Panel", {"osvan::core::components::Panel", "osvan/core/components/Panel.h"}},
        {"ProgressBar", {"osvan::core::components::ProgressBar", "osvan/core/components/ProgressBar.h"}},
        {"StarBar", {"osvan::core::components::StarBar", "osvan/core/components/StarBar.h"}},
        {"LevelStarBar", {"osvan::core::components::LevelStarBar", "osvan/core/components/LevelStarBar.h"}},
        {"TextInput", {"osvan::core::components::TextInput", "osvan/core/components/TextInput.h"}},
        {"TextArea", {"osvan::core::components::TextArea", "osvan/core/components/TextArea.h"}},
        {"NumericStepper",
         {"osvan::core::components::NumericStepper", "osvan/core/components/NumericStepper.h"}},
        {"ComboBox", {"osvan::core::components::ComboBox", "osvan/core/components/ComboBox.h"}},
        {"Tree", {"osvan::core::components::Tree", "osvan/core/components/Tree.h"}},
        {"MyDialog", {"osvan::core::components::MyDialog", "osvan/core/components/MyDialog.h"}},
    };
    return t;
}
const TagClass kBox = {"osvan::core::components::Box", "osvan/core/components/Box.h"};
// An element made by a runtime key is of a class only the game knows.
const TagClass kComponent = {"osvan::core::components::Component", "osvan/core/components/Component.h"};

// Root tags that name the base of the layout class.
const std::set<std::string>& baseTags() {
    static const std::set<std::string> b = {"View", "AdaptView", "TweenContainer", "MyDialog"};
    return b;
}

bool isIdentifier(const std::string& s) {
    if (s.empty() || (s[0] >= '0' && s[0] <= '9')) return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    static const std::set<std::string> reserved = {
        "alignas", "alignof", "and",      "asm",      "auto",     "bool",      "break",  "case",
        "catch",   "char",    "class",    "const",    "continue", "default",   "delete", "do",
        "double",  "else",    "enum",     "explicit", "export",   "extern",    "false",  "float",
        "for",     "friend",  "goto",     "if",       "inline",   "int",       "long",   "namespace",
        "new",     "not",     "operator", "or",       "private",  "protected", "public", "register",
        "return",  "short",   "signed",   "sizeof",   "static",   "struct",    "switch", "template",
        "this",    "throw",   "true",     "try",      "typedef",  "typename",  "union",  "unsigned",
        "using",   "virtual", "void",     "volatile", "while",    "xor"};
    return !reserved.count(s);
}

struct Split {
    std::vector<std::string> folders;
    std::string name;  // file name without ".xml"
};

Split split(const std::string& layoutPath) {
    Split s;
    std::string rest = layoutPath;
    if (rest.size() < 5 || rest.substr(rest.size() - 4) != ".xml")
        throw std::runtime_error(layoutPath + ": a layout path ends in .xml");
    rest.resize(rest.size() - 4);
    std::size_t start = 0;
    for (std::size_t slash; (slash = rest.find('/', start)) != std::string::npos; start = slash + 1)
        s.folders.push_back(rest.substr(start, slash - start));
    s.name = rest.substr(start);
    for (const auto& f : s.folders)
        if (!isIdentifier(f)) throw std::runtime_error(layoutPath + ": folder " + f + " is no C++ name");
    if (!isIdentifier(s.name + "UI"))
        throw std::runtime_error(layoutPath + ": " + s.name + " is no C++ name");
    return s;
}

std::string dir(const Split& s) {
    std::string d = "me/view/ui/";
    for (const auto& f : s.folders)
        d += f + "/";
    return d;
}

struct Field {
    std::string name;
    TagClass type;
};

void collectFields(const pugi::xml_node& node, std::vector<Field>& fields, std::set<std::string>& seen,
                   const std::string& layoutPath) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        // An item template is built later without a view: its names bind nothing here.
        if (std::string(child.attribute("name").value()) == "render") continue;
        if (auto var = child.attribute("var")) {
            const std::string name = var.value();
            if (!isIdentifier(name))
                throw std::runtime_error(layoutPath + ": var \"" + name + "\" is no C++ name");
            if (seen.insert(name).second) {
                TagClass type = kBox;
                if (std::string(child.attribute("runtime").value()).size()) {
                    type = kComponent;
                } else if (auto it = tagClasses().find(child.name()); it != tagClasses().end()) {
                    type = it->second;
                }
                fields.push_back({name, type});
            }
        }
        collectFields(child, fields, seen, layoutPath);
    }
}

}  // namespace

std::string LayoutClassGenerator::headerFor(const std::string& layoutPath) {
    Split s = split(layoutPath);
    return dir(s) + s.name + "UI.h";
}

std::string LayoutClassGenerator::sourceFor(const std::string& layoutPath) {
    Split s = split(layoutPath);
    return dir(s) + s.name + "UI.cpp";
}

GeneratedClass LayoutClassGenerator::generate(const std::string& layoutPath, const std::string& xml) {
    const Split s = split(layoutPath);
    pugi::xml_document doc;
    if (auto r = doc.load_buffer(xml.data(), xml.size()); !r)
        throw std::runtime_error(layoutPath + ": " + r.description());
    const pugi::xml_node root = doc.document_element();
    if (!root) throw std::runtime_error(layoutPath + ": no root element");

    TagClass base = tagClasses().at("View");
    if (baseTags().count(root.name())) base = tagClasses().at(root.name());
    std::vector<Field> fields;
    std::set<std::string> seen;
    collectFields(root, fields, seen, layoutPath);

    std::string ns = "me::view::ui";
    for (const auto& f : s.folders)
        ns += "::" + f;
    const std::string cls = s.name + "UI";

    std::set<std::string> headers = {base.header};
    for (const auto& f : fields)
        headers.insert(f.type.header);

    GeneratedClass g;
    g.relativeHeader = headerFor(layoutPath);
    g.relativeSource = sourceFor(layoutPath);
    std::string& h = g.header;
    h += "#pragma once\n// Generated by layoutgen from \"" + layoutPath + "\"; do not edit.\n\n";
    h += "#include <memory>\n#include <string>\n\n";
    for (const auto& inc : headers)
        h += "#include \"" + inc + "\"\n";
    h += "\nnamespace " + ns + " {\n\n";
    h += "class " + cls + " : public " + base.cls + " {\n  public:\n";
    h += "    static constexpr const char* kLayoutPath = \"" + layoutPath + "\";\n\n";
    for (const auto& f : fields)
        h += "    std::shared_ptr<" + std::string(f.type.cls) + "> " + f.name + ";\n";
    h += "\n  protected:\n    void createChildren() override;\n";
    h += "    bool bindVar(const std::string& name,\n"
         "                 const std::shared_ptr<osvan::core::components::Component>& comp) override;\n";
    h += "};\n\n}  // namespace " + ns + "\n";

    std::string& c = g.source;
    c += "// Generated by layoutgen from \"" + layoutPath + "\"; do not edit.\n";
    c += "#include \"" + g.relativeHeader + "\"\n\n";
    c += "namespace " + ns + " {\n\n";
    c += "void " + cls + "::createChildren() {\n    " + base.cls + "::createChildren();\n";
    // The path made once: each view of the layout would build the string anew.
    c += "    static const std::string path(kLayoutPath);\n    loadUI(path);\n}\n\n";
    c += "bool " + cls + "::bindVar(const std::string& name,\n";
    c += "                         const std::shared_ptr<osvan::core::components::Component>& comp) {\n";
    for (const auto& f : fields) {
        c += "    if (name == \"" + f.name + "\") {\n";
        c += "        " + f.name + " = std::dynamic_pointer_cast<" + f.type.cls + ">(comp);\n";
        c += "        return " + f.name + " != nullptr;\n    }\n";
    }
    c += "    return " + std::string(base.cls) + "::bindVar(name, comp);\n}\n\n";
    c += "}  // namespace " + ns + "\n";
    return g;
}

}  // namespace layoutgen
