/*
 * Supplies a Group with ButtonBox tabs whose parts are found again by the child names "bg" and
 * "clip". createItem makes a tab from nothing, while styleItem brings an existing one up to the
 * current skin and label position. Both hook the tab's change event to onItemChange, which sets
 * the frames to match the selection.
 */
#include "osvan/core/components/TabClip.h"

#include <regex>

#include "osvan/core/components/ButtonBox.h"
#include "osvan/core/components/Clip.h"

namespace osvan::core::components {

namespace {

// The tab's pictures at frame 1 while it is selected, else at frame 0.
void showSelection(ButtonBox& box) {
    const int frame = box.selected() ? 1 : 0;
    // A child that is missing or is no Clip is passed over, so a box with other content does no
    // harm here.
    for (const char* name : {"bg", "clip"})
        if (auto c = std::dynamic_pointer_cast<Clip>(box.getChildByName(name))) c->setFrame(frame);
}

}  // namespace

TabClip::TabClip(std::optional<std::string> labels, std::optional<std::string> skin)
    : Group(std::move(labels), std::move(skin)) {}

std::string TabClip::LabelPos() const {
    return std::to_string(labelX_) + "," + std::to_string(labelY_);
}

// The whole string has to match: " 12 , -3 " gives 12 and -3, while "12" or "1.5,2" gives 0 and 0.
void TabClip::setLabelPos(const std::string& v) {
    // Two integers or nothing: any other form puts the labels at 0,0.
    static const std::regex form(R"(\s*(-?\d+)\s*,\s*(-?\d+)\s*)");
    std::smatch m;
    if (std::regex_match(v, m, form)) {
        labelX_ = std::stoi(m[1]);
        labelY_ = std::stoi(m[2]);
    } else {
        labelX_ = labelY_ = 0;
    }
    callLater(&Group::changeItems);
}

const PropertyTable& TabClip::properties() const {
    static const PropertyTable t = [this] {
        // The qualified call goes past this override; a virtual call would enter this function
        // again while its static table is still being built.
        PropertyTable p(&Group::properties());
        p.add<TabClip>("LabelPos", utils::PropKind::Text,
                       [](TabClip& c, const platform::data::Value& v) { c.setLabelPos(v.asString()); });
        return p;
    }();
    return t;
}

std::shared_ptr<Component> TabClip::createItem(const std::optional<std::string>& skin,
                                               const std::string& label) {
    auto bg = Component::create<Clip>(skin, 2, 1);
    bg->setName("bg");
    // The label is used as the name of a picture, not as text to write.
    auto clip = Component::create<Clip>(label, 2, 1);
    clip->setName("clip");
    clip->setX(labelX_);
    clip->setY(labelY_);
    auto box = Component::create<ButtonBox>();
    box->setIsScale(false);
    box->addChild(bg);
    box->addChild(clip);
    box->addEventListener(platform::events::Event::CHANGE, this, &TabClip::onItemChange);
    return box;
}

void TabClip::onItemChange(platform::events::Event& e) {
    auto* box = dynamic_cast<ButtonBox*>(e.currentTarget());
    if (!box) return;
    showSelection(*box);
}

void TabClip::styleItem(Component& item) {
    auto* box = dynamic_cast<ButtonBox*>(&item);
    if (!box) return;
    // Without a skin of the group's own, a tab keeps the background it came with. A missing
    // background goes in at index 0, so that it lies beneath the label.
    if (skin_) {
        if (auto bg = std::dynamic_pointer_cast<Clip>(box->getChildByName("bg"))) {
            bg->setSkin(skin_);
        } else {
            auto fresh = Component::create<Clip>(skin_, 2, 1);
            fresh->setName("bg");
            box->addChildAt(fresh, 0);
        }
    }
    if (auto clip = box->getChildByName("clip")) {
        clip->setX(labelX_);
        clip->setY(labelY_);
    }
    // A tab declared in a layout shows its selection as the tabs made from the labels do.
    box->addEventListener(platform::events::Event::CHANGE, this, &TabClip::onItemChange);
    // Set here directly, since a background just made or skinned has had no change event to bring
    // it to the selected frame.
    showSelection(*box);
}

}  // namespace osvan::core::components
