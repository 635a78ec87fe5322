/*
 * Turns layout XML into a tree of components. loadUI works from a plan kept for each layout root,
 * so later builds reuse the factories, child lists and converted attribute values; the other entry
 * points read the XML for a single build. Both ways meet in buildPlanned, which makes or takes a
 * component, builds its children, applies its attributes and then initialises its items. The tag
 * and runtime tables are static and shared by all views.
 */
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
#include "osvan/core/components/LayoutPlan.h"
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
#include <typeinfo>
#include <unordered_set>

#include "App.h"
#include "osvan/editor/core/IItem.h"
#include "osvan/editor/core/IRender.h"

namespace osvan::core::components {

using platform::data::Value;
using utils::PropKind;
using utils::ValueConvert;

namespace {

constexpr const char* kReporter = "osvan.core.components::View";

// The table is created on first use, so a registration from another file's static initialiser
// finds it ready.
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

// Starts empty and is filled through registerViewRuntime.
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

// A runtime attribute wins over the tag. An unknown runtime name does not fall back to the tag's
// class but gives a plain Box, so the rest of the layout can still be built.
std::shared_ptr<Component> make(pugi::xml_node xml) {
    const std::string runtime = xml.attribute("runtime").value();
    if (!runtime.empty()) {
        if (auto it = runtimes().find(runtime); it != runtimes().end() && it->second) return it->second();
        App::log().error(kReporter, "unknown runtime class:", runtime);
        return Component::create<Box>();
    }
    const std::string tag = xml.name();
    // An entry holding an empty factory counts as missing, since calling it would throw.
    if (auto it = tags().find(tag); it != tags().end() && it->second) return it->second();
    if (knownTag(tag))
        App::log().warn(kReporter, "component class not available yet:", tag);
    else
        App::log().error(kReporter, "unknown component:", tag);
    return Component::create<Box>();
}

// The factory make() would call for the element, or none where make() would log.
const View::Factory* factoryOf(pugi::xml_node xml) {
    const std::string runtime = xml.attribute("runtime").value();
    auto& table = runtime.empty() ? tags() : runtimes();
    auto it = table.find(runtime.empty() ? std::string(xml.name()) : runtime);
    // The address may be kept in a plan: unordered_map does not move its elements when it grows,
    // and no entry is erased here.
    return it != table.end() && it->second ? &it->second : nullptr;
}

bool isNumericKind(PropKind kind) {
    return kind == PropKind::Real || kind == PropKind::Int || kind == PropKind::Uint;
}

// The names layouts give, one copy of each for every node named so (they are as many as the
// layout database's, whose documents are never freed either). Never freed: nodes held by static
// objects may bear one after any static here would go.
const std::string& lastingName(std::string name) {
    static auto* names = new std::unordered_set<std::string>();
    // Inserting a name already present returns the first copy, and references into the set survive
    // its growth.
    return *names->insert(std::move(name)).first;
}

// The base class's name property: set by a layout, it is the only one that names the node.
const PropertyTable::Property* nameProperty() {
    static const auto* p = Component::componentProperties().find("name");
    return p;
}

void warnNotANumber(pugi::xml_node xml, pugi::xml_attribute a) {
    App::log().warn(kReporter, "not a number:", std::string(a.name()) + "=\"" + a.value() + "\"", "on",
                    xml.name());
}

// Reads the element's steps for the class of comp, as buildPlanned applies them.
void readFor(LayoutPlan::Element& el, Component& comp) {
    // The class and table are noted so that buildPlanned can tell when the steps belong to another
    // class and have to be read again.
    el.readFor = &typeid(comp);
    el.table = &comp.properties();
    el.takesRenders = dynamic_cast<editor::core::IRender*>(&comp) != nullptr;
    el.hasItems = dynamic_cast<editor::core::IItem*>(&comp) != nullptr;
    el.steps.clear();
    for (pugi::xml_attribute a : el.xml.attributes()) {
        const std::string_view name = a.name();
        LayoutPlan::Step step;
        step.attr = a;
        // A property called "var" would win over the binding below. An attribute that is neither a
        // property nor "var" gives no step and is passed over without a log entry.
        if (const auto* prop = el.table->find(name)) {
            const Value v = ValueConvert::attributeValue(a.value());
            step.prop = prop;
            // Marks text that stayed a string and does not read as a number where the property
            // wants one. The converted value is still applied; the mark adds a warning at each
            // build.
            step.notANumber =
                isNumericKind(prop->kind) && v.isString() && std::isnan(ValueConvert::toReal(v));
            step.value = ValueConvert::convert(v, prop->kind);
            // Compared by address, so a class that defines its own "name" property keeps its own
            // setter.
            if (prop == nameProperty()) step.lastingName = &lastingName(step.value.asString());
        } else if (name == "var") {
            step.var = a.value();
        } else {
            continue;
        }
        el.steps.push_back(std::move(step));
    }
}

// The component's owner seen as the component: the owner is the node's own, so no cast through
// the classes is needed to find it.
std::shared_ptr<Component> sharedOf(Component* c) {
    // The result shares ownership with the node but points at the Component. It is null for an
    // object that no shared_ptr owns yet, such as one still in its constructor.
    auto owner = c->weak_from_this().lock();
    return owner ? std::shared_ptr<Component>(std::move(owner), c) : nullptr;
}

}  // namespace

XmlMap& View::xmlMap() {
    static XmlMap m;
    return m;
}

// A second registration under the same key replaces the first. Plans already made follow it,
// because they point at the table's entry and not at a copy of the factory.
void View::registerComponent(const std::string& key, Factory f) {
    tags()[key] = std::move(f);
}

void View::registerViewRuntime(const std::string& key, Factory f) {
    runtimes()[key] = std::move(f);
}

// With a null comp a new component is made for the element; otherwise the given one is filled. A
// null view leaves var attributes unbound.
std::shared_ptr<Component> View::createComp(pugi::xml_node xml, Component* comp, View* view) {
    return build(xml, comp, view, 0);
}

namespace {

// Builds the element as its plan says, reading what it has not read yet: the children first, then the
// attributes in document order, then the items.
std::shared_ptr<Component> buildPlanned(LayoutPlan::Element& el, Component* comp, View* view, int depth) {
    // An element built again from within its own build (a component that loads its own layout)
    // leaves the plan it is going through as it is.
    if (el.building) return View::createComp(el.xml, comp, view);
    el.building = true;
    // Clears the flag on return and on an exception alike. It is set up after the early return
    // above, so a nested build cannot clear the flag of the outer one.
    struct Done {
        bool& building;
        ~Done() { building = false; }
    } done{el.building};
    std::shared_ptr<Component> made;
    try {
        if (!comp) {
            if (!el.factoryFound) {
                el.factory = factoryOf(el.xml);
                el.factoryFound = true;
            }
            // With no factory in the plan, make() looks again at every build: it logs the problem
            // each time, and it finds a class registered since.
            made = el.factory ? (*el.factory)() : make(el.xml);
            comp = made.get();
        } else {
            // Holds a share of the given component during the build, where it has an owner.
            made = sharedOf(comp);
        }
        // Remembered so that reCreate can build the component again from the same element.
        comp->setComXml(el.xml);
        // Steps hold property pointers and values converted for one class. If the same layout is
        // loaded into two different View classes, the root's steps are read again whenever the
        // class changes.
        if (!el.readFor || *el.readFor != typeid(*comp) || el.table != &comp->properties())
            readFor(el, *comp);

        if (!el.childrenListed) {
            for (pugi::xml_node child : el.xml.children()) {
                // Text and comments between the elements are skipped.
                if (child.type() != pugi::node_element) continue;
                auto& c = el.children.emplace_back(child);
                c.namedRender = std::string_view(child.attribute("name").value()) == "render";
            }
            el.childrenListed = true;
        }
        // The list grows once for the element's children, not once per child.
        if (el.children.size() > 1) comp->reserveChildren(el.children.size());
        for (auto& child : el.children) {
            // For a component that takes renders, a child named "render" is a template: its XML is
            // handed over and it does not become a child. This happens before the component's own
            // attributes are applied.
            if (el.takesRenders && child.namedRender) {
                dynamic_cast<editor::core::IRender*>(comp)->setItemRender(child.xml);
                continue;
            }
            // The root has depth 0, so a limit of 3 would allow depths 0, 1 and 2. An element
            // beyond it is left out with its whole subtree, which bounds the recursion.
            if (depth + 1 >= View::kMaxDepth) {
                App::log().error(kReporter, "layout nested too deep at", child.xml.name());
                continue;
            }
            if (auto built = buildPlanned(child, nullptr, view, depth + 1)) comp->addChild(built);
        }

        // Attributes come after the children, so a setter that looks for child components finds
        // them in place.
        for (const auto& step : el.steps) {
            if (step.prop) {
                if (step.notANumber) warnNotANumber(el.xml, step.attr);
                if (step.lastingName)
                    comp->setLastingName(*step.lastingName);
                else
                    step.prop->set(*comp, step.value);
            } else if (view) {
                // bindVar takes a shared pointer, so a component without an owner is not bound.
                auto self = made ? made : sharedOf(comp);
                if (self) view->bindVar(step.var, self);
            }
        }

        // Comes last, when both the children and the attributes are in place.
        if (el.hasItems)
            if (auto* items = dynamic_cast<editor::core::IItem*>(comp)) items->initItems();
    } catch (const std::exception& e) {
        // Each element catches its own failure, so a broken child does not stop its siblings. What
        // was built before the exception is still returned; the result is null if the factory
        // itself threw.
        App::log().error(kReporter, "layout element not built:", el.xml.name(), e.what());
    }
    return made;
}

// The plans of the layouts loadUI built, by their root: the database's documents are never freed
// (an install keeps the earlier ones), so a root is never another layout's.
LayoutPlan& planOf(pugi::xml_node root) {
    static std::unordered_map<const void*, std::unique_ptr<LayoutPlan>> plans;
    auto& plan = plans[root.internal_object()];
    if (!plan) plan = std::make_unique<LayoutPlan>(root);
    return *plan;
}

}  // namespace

// A node no kept layout holds (a template, a component rebuilt) is read for this build alone.
std::shared_ptr<Component> View::build(pugi::xml_node xml, Component* comp, View* view, int depth) {
    // Lives for this call only, so the children and steps are read again next time.
    LayoutPlan::Element once(xml);
    return buildPlanned(once, comp, view, depth);
}

void View::loadUI(const std::string& path) {
    // A path without a layout leaves the view as it is.
    pugi::xml_node root = xmlMap().root(path);
    // The view itself stands for the root element, so the root's tag does not choose a class; its
    // attributes are applied to this view.
    if (root) buildPlanned(planOf(root).root, this, this, 0);
}

void View::createView(pugi::xml_node xml) {
    build(xml, this, this, 0);
}

// A null comp means this view. The component object stays the same, so references to it remain
// good, while those to its former children do not.
void View::reCreate(Component* comp) {
    if (!comp) comp = this;
    // Kept aside because the build makes new children and applies the layout's attributes again;
    // setting it afterwards gives the data to the new children.
    const Value kept = comp->dataSource();
    // Without this the build would add a second set of children beside the first.
    if (auto* box = dynamic_cast<Box*>(comp)) box->removeAllChild();
    build(comp->comXml(), comp, this, 0);
    comp->setDataSource(kept);
}

// Binds nothing and says so with false; buildPlanned ignores the result, so an unmatched var name
// does not stop a build.
bool View::bindVar(const std::string&, const std::shared_ptr<Component>&) {
    return false;
}

}  // namespace osvan::core::components
