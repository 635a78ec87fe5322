#include "osvan/core/components/View.h"

#include "osvan/core/components/Button.h"
#include "osvan/core/components/ButtonBox.h"
#include "osvan/core/components/CheckBox.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/ComboBox.h"
#include "osvan/core/components/FrameClip.h"
#include "osvan/core/components/HBox.h"
#include "osvan/core/components/HScrollBar.h"
#include "osvan/core/components/HSlider.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/LevelStarBar.h"
#include "osvan/core/components/LinkButton.h"
#include "osvan/core/components/List.h"
#include "osvan/core/components/NumberClip.h"
#include "osvan/core/components/NumericStepper.h"
#include "osvan/core/components/Panel.h"
#include "osvan/core/components/ProgressBar.h"
#include "osvan/core/components/RadioButton.h"
#include "osvan/core/components/RadioGroup.h"
#include "osvan/core/components/ScrollBar.h"
#include "osvan/core/components/SkelvanePlugin.h"
#include "osvan/core/components/Slider.h"
#include "osvan/core/components/SoundRadioButton.h"
#include "osvan/core/components/StarBar.h"
#include "osvan/core/components/Tab.h"
#include "osvan/core/components/TabClip.h"
#include "osvan/core/components/TextArea.h"
#include "osvan/core/components/TextInput.h"
#include "osvan/core/components/Tree.h"
#include "osvan/core/components/TweenTab.h"
#include "osvan/core/components/VBox.h"
#include "osvan/core/components/VScrollBar.h"
#include "osvan/core/components/VSlider.h"
#include "osvan/core/components/ViewStack.h"

#include <cmath>
#include <exception>
#include <set>

#include "App.h"
#include "osvan/editor/core/IItem.h"
#include "osvan/editor/core/IRender.h"

namespace osvan::core::components {

using platform::data::Value;
using utils::PropKind;
using utils::ValueConvert;

namespace {

constexpr const char* kReporter = "osvan.core.components::View";

std::unordered_map<std::string, View::Factory>& tags() {
    static std::unordered_map<std::string, View::Factory> t = {
        {"Component", [] { return Component::create<Component>(); }},
        {"Box", [] { return Component::create<Box>(); }},
        // No layout names a field of this class; it holds children like a box.
        {"Container", [] { return Component::create<Box>(); }},
        {"View", [] { return Component::create<View>(); }},
        // The controls.
        {"Label", [] { return Component::create<Label>(); }},
        {"Image", [] { return Component::create<Image>(); }},
        {"Button", [] { return Component::create<Button>(); }},
        {"CheckBox", [] { return Component::create<CheckBox>(); }},
        {"RadioButton", [] { return Component::create<RadioButton>(); }},
        {"LinkButton", [] { return Component::create<LinkButton>(); }},
        {"Clip", [] { return Component::create<Clip>(); }},
        {"FrameClip", [] { return Component::create<FrameClip>(); }},
        {"NumberClip", [] { return Component::create<NumberClip>(); }},
        {"ButtonBox", [] { return Component::create<ButtonBox>(); }},
        {"Tab", [] { return Component::create<Tab>(); }},
        {"RadioGroup", [] { return Component::create<RadioGroup>(); }},
        {"TabClip", [] { return Component::create<TabClip>(); }},
        {"TweenTab", [] { return Component::create<TweenTab>(); }},
        {"SoundRadioButton", [] { return Component::create<SoundRadioButton>(); }},
        {"SkelvanePlugin", [] { return Component::create<SkelvanePlugin>(); }},
        {"Slider", [] { return Component::create<Slider>(); }},
        {"HSlider", [] { return Component::create<HSlider>(); }},
        {"VSlider", [] { return Component::create<VSlider>(); }},
        {"ScrollBar", [] { return Component::create<ScrollBar>(); }},
        {"HScrollBar", [] { return Component::create<HScrollBar>(); }},
        {"VScrollBar", [] { return Component::create<VScrollBar>(); }},
        {"List", [] { return Component::create<List>(); }},
        {"Tree", [] { return Component::create<Tree>(); }},
        {"ComboBox", [] { return Component::create<ComboBox>(); }},
        {"NumericStepper", [] { return Component::create<NumericStepper>(); }},
        {"TextInput", [] { return Component::create<TextInput>(); }},
        {"TextArea", [] { return Component::create<TextArea>(); }},
        {"ProgressBar", [] { return Component::create<ProgressBar>(); }},
        {"StarBar", [] { return Component::create<StarBar>(); }},
        {"LevelStarBar", [] { return Component::create<LevelStarBar>(); }},
        {"HBox", [] { return Component::create<HBox>(); }},
        {"VBox", [] { return Component::create<VBox>(); }},
        {"ViewStack", [] { return Component::create<ViewStack>(); }},
        {"Panel", [] { return Component::create<Panel>(); }},
    };
    return t;
}

std::unordered_map<std::string, View::Factory>& runtimes() {
    static std::unordered_map<std::string, View::Factory> r;
    return r;
}

// The controls layouts may name; those not registered yet are built as plain boxes.
bool knownTag(const std::string& tag) {
    static const std::set<std::string> known = {"Button",      "CheckBox",       "Clip",
                                                "ComboBox",    "FrameClip",      "HScrollBar",
                                                "HSlider",     "Image",          "Label",
                                                "LinkButton",  "List",           "Panel",
                                                "ProgressBar", "RadioButton",    "RadioGroup",
                                                "ScrollBar",   "Slider",         "Tab",
                                                "TextArea",    "TextInput",      "ViewStack",
                                                "VScrollBar",  "VSlider",        "HBox",
                                                "VBox",        "Tree",           "StarBar",
                                                "NumberClip",  "ButtonBox",      "NumericStepper",
                                                "TweenTab",    "SkelvanePlugin", "SoundRadioButton",
                                                "TabClip",     "LevelStarBar",   "AdaptView",
                                                "AdaptBox",    "TweenContainer"};
    return known.count(tag) != 0;
}

std::shared_ptr<Component> make(pugi::xml_node xml) {
    const std::string runtime = xml.attribute("runtime").value();
    if (!runtime.empty()) {
        if (auto it = runtimes().find(runtime); it != runtimes().end() && it->second) return it->second();
        App::log().error(kReporter, "unknown runtime class:", runtime);
        return Component::create<Box>();
    }
    const std::string tag = xml.name();
    if (auto it = tags().find(tag); it != tags().end() && it->second) return it->second();
    if (knownTag(tag))
        App::log().warn(kReporter, "component class not available yet:", tag);
    else
        App::log().error(kReporter, "unknown component:", tag);
    return Component::create<Box>();
}

std::shared_ptr<Component> sharedOf(Component* c) {
    try {
        return std::dynamic_pointer_cast<Component>(c->shared_from_this());
    } catch (const std::bad_weak_ptr&) {
        return nullptr;
    }
}

}  // namespace

XmlMap& View::xmlMap() {
    static XmlMap m;
    return m;
}

void View::registerComponent(const std::string& key, Factory f) {
    tags()[key] = std::move(f);
}

void View::registerViewRuntime(const std::string& key, Factory f) {
    runtimes()[key] = std::move(f);
}

std::shared_ptr<Component> View::createComp(pugi::xml_node xml, Component* comp, View* view) {
    return build(xml, comp, view, 0);
}

std::shared_ptr<Component> View::build(pugi::xml_node xml, Component* comp, View* view, int depth) {
    std::shared_ptr<Component> made;
    try {
        if (!comp) {
            made = make(xml);
            comp = made.get();
        } else {
            made = sharedOf(comp);
        }
        comp->setComXml(xml);

        auto* render = dynamic_cast<editor::core::IRender*>(comp);
        for (pugi::xml_node child : xml.children()) {
            if (child.type() != pugi::node_element) continue;
            if (render && std::string_view(child.attribute("name").value()) == "render") {
                render->setItemRender(child);
                continue;
            }
            if (depth + 1 >= kMaxDepth) {
                App::log().error(kReporter, "layout nested too deep at", child.name());
                continue;
            }
            if (auto built = build(child, nullptr, view, depth + 1)) comp->addChild(built);
        }

        for (pugi::xml_attribute a : xml.attributes()) {
            const std::string_view name = a.name();
            if (const auto* prop = comp->properties().find(name)) {
                const Value v = ValueConvert::attributeValue(a.value());
                const bool numeric = prop->kind == PropKind::Real || prop->kind == PropKind::Int ||
                                     prop->kind == PropKind::Uint;
                if (numeric && v.isString() && std::isnan(ValueConvert::toReal(v)))
                    App::log().warn(kReporter, "not a number:", std::string(name) + "=\"" + a.value() + "\"",
                                    "on", xml.name());
                prop->set(*comp, ValueConvert::convert(v, prop->kind));
            } else if (name == "var" && view) {
                auto self = made ? made : sharedOf(comp);
                if (self) view->bindVar(a.value(), self);
            }
        }

        if (auto* items = dynamic_cast<editor::core::IItem*>(comp)) items->initItems();
    } catch (const std::exception& e) {
        App::log().error(kReporter, "layout element not built:", xml.name(), e.what());
    }
    return made;
}

void View::loadUI(const std::string& path) {
    pugi::xml_node root = xmlMap().root(path);
    if (root) createView(root);
}

void View::createView(pugi::xml_node xml) {
    build(xml, this, this, 0);
}

void View::reCreate(Component* comp) {
    if (!comp) comp = this;
    const Value kept = comp->dataSource();
    if (auto* box = dynamic_cast<Box*>(comp)) box->removeAllChild();
    build(comp->comXml(), comp, this, 0);
    comp->setDataSource(kept);
}

bool View::bindVar(const std::string&, const std::shared_ptr<Component>&) {
    return false;
}

}  // namespace osvan::core::components
