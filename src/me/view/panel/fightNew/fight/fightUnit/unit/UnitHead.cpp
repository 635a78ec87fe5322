/*
 * Fills a unit's head box through children looked up by name, and keeps the buff row in two
 * parallel lists, ids_ and icons_, where one index stands for one buff. Adding or removing a buff
 * changes both lists and then places the whole row again. The box and its children may be null,
 * and each use of them is guarded.
 */
#include "me/view/panel/fightNew/fight/fightUnit/unit/UnitHead.h"

#include <algorithm>
#include <string>

#include "me/module/fight/UnitData.h"
#include "me/module/fight/config/BuffConfig.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/Component.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/ProgressBar.h"

namespace me::view::panel::fightNew::fight::fightUnit::unit {

using namespace osvan::core::components;

namespace {
template <class T>
std::shared_ptr<T> child(const std::shared_ptr<Box>& box, const char* name) {
    // A child of another type gives null, just as a missing box does.
    return box ? std::dynamic_pointer_cast<T>(box->getChildByName(name)) : nullptr;
}
}  // namespace

// The lookups read the member box_, not the moved-from parameter. This relies on box_ being
// declared first in the class, because members are initialised in declaration order.
UnitHead::UnitHead(std::shared_ptr<Box> headBox)
    : box_(std::move(headBox)),
      buffholder_(child<Box>(box_, "buffholder")),
      bar_(child<ProgressBar>(box_, "bar")),
      lev_(child<Label>(box_, "levTXT")) {}

void UnitHead::init(const me::module::fight::UnitData& data) {
    if (lev_) {
        lev_->setText(std::to_string(data.lev));
        lev_->setVisible(true);
    }
    // The cast keeps the fraction: 30 of 120 gives 0.25. A maximum of zero or less shows an empty
    // bar instead of dividing.
    setProgressHp(data.hpMax > 0 ? double(data.hp()) / data.hpMax : 0);
}

void UnitHead::setProgressHp(double f) {
    if (bar_) bar_->setValue(std::clamp(f, 0.0, 1.0));
}

double UnitHead::progressHp() const {
    return bar_ ? bar_->value() : 0;
}

double UnitHead::x() const {
    return box_ ? box_->x() : 0;
}
double UnitHead::y() const {
    return box_ ? box_->y() : 0;
}
void UnitHead::setX(double v) {
    if (box_) box_->setX(v);
}
void UnitHead::setY(double v) {
    if (box_) box_->setY(v);
}

void UnitHead::addBuff(const me::module::fight::config::BuffConfig& buff) {
    if (buff.icon.empty() || !buffholder_) return;
    // One icon per buff id: a repeat changes nothing, so a single removeBuff takes the icon away.
    if (std::find(ids_.begin(), ids_.end(), buff.id) != ids_.end()) return;
    auto icon = Component::create<Image>();
    // A fixed size, so the row is laid out before the pictures arrive.
    icon->setWidth(kIconSize);
    icon->setHeight(kIconSize);
    icon->setUrl(buff.icon);
    buffholder_->addChild(icon);
    icons_.push_back(icon);
    ids_.push_back(buff.id);
    layout();
}

void UnitHead::removeBuff(const me::module::fight::config::BuffConfig& buff) {
    if (buff.icon.empty()) return;
    auto it = std::find(ids_.begin(), ids_.end(), buff.id);
    if (it == ids_.end()) return;
    // The index is taken before any erase because it must address the same buff in icons_.
    const auto i = static_cast<std::size_t>(it - ids_.begin());
    if (buffholder_) buffholder_->removeChild(icons_[i].get());
    icons_.erase(icons_.begin() + static_cast<std::ptrdiff_t>(i));
    ids_.erase(it);
    layout();
}

// One row on the holder's baseline: each icon right of the one before.
void UnitHead::layout() {
    // With icons 20 wide and high, the first sits at x 0 and the second at x 20, both at y -20.
    double x = 0;
    for (const auto& icon : icons_) {
        icon->setX(x);
        icon->setY(-icon->height());
        x += icon->width();
    }
}

void UnitHead::dispose() {
    if (buffholder_) buffholder_->removeChildren();
    icons_.clear();
    ids_.clear();
}

}  // namespace me::view::panel::fightNew::fight::fightUnit::unit
