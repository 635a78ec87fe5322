/*
 * Drives the skill panel of one unit during manual play. setCurUData() names the unit,
 * setVisible(true) fills the list and selects the first cell, and a click on another cell ends in
 * refreshSkillInfo(), which writes the chosen skill into the unit and marks its targets. The list
 * calls back into renderCell() and clickCell() by index, and both look the skill up in curUData_,
 * so the unit's data must stay valid until clear().
 */
#include "me/view/panel/fightNew/fight/scene/SkillLogic.h"

#include <algorithm>
#include <string>

#include "me/module/fight/GameGlobal.h"
#include "me/module/fight/SkillTargetType.h"
#include "me/module/fight/Unit.h"
#include "me/module/fight/UnitData.h"
#include "me/module/fight/UnitType.h"
#include "me/module/fight/config/ConfigManager.h"
#include "me/view/panel/fightNew/fight/fightUnit/unit/FightUnitView.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Component.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/List.h"
#include "osvan/core/handlers/Handler.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::fightNew::fight::scene {

using me::module::fight::GameGlobal;
using me::module::fight::UnitType;
using me::module::fight::config::ConfigManager;
using osvan::core::components::Box;
using osvan::core::components::Clip;
using osvan::core::components::Image;
using osvan::core::components::Label;
using osvan::core::components::List;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;

// Parts are looked up by name and may be null when the layout lacks them, so the other methods
// test before use. cdClips_ gets one entry per column of the list, null where no counter exists,
// so that its index equals the cell's: with repeatX() 4 it stands for cdNum0 to cdNum3.
SkillLogic::SkillLogic(std::shared_ptr<Box> skillPanel) : panel_(std::move(skillPanel)) {
    if (!panel_) return;
    describe_ = std::dynamic_pointer_cast<Label>(panel_->getChildByName("describeTXT"));
    list_ = std::dynamic_pointer_cast<List>(panel_->getChildByName("skillList"));
    cdPanel_ = std::dynamic_pointer_cast<Box>(panel_->getChildByName("cdPanel"));
    const int cells = list_ ? std::max(list_->repeatX(), 1) : 0;
    for (int i = 0; i < cells; ++i)
        cdClips_.push_back(
            cdPanel_ ? std::dynamic_pointer_cast<Clip>(cdPanel_->getChildByName("cdNum" + std::to_string(i)))
                     : nullptr);
    if (list_)
        list_->renderHandler = Handler::make([this](const HandlerArgs& a) {
            renderCell(Handler::arg<std::shared_ptr<Box>>(a, 0), Handler::arg<int>(a, 1));
        });
    panel_->setVisible(false);
}

// Both list handlers capture a bare this, and the list is shared, so they are taken off before
// this object goes.
SkillLogic::~SkillLogic() {
    if (list_) list_->renderHandler = nullptr;
    distroyListeners();
}

bool SkillLogic::visible() const {
    return panel_ && panel_->visible();
}

std::shared_ptr<Clip> SkillLogic::cdClip(int index) const {
    if (index < 0 || index >= static_cast<int>(cdClips_.size())) return nullptr;
    return cdClips_[static_cast<std::size_t>(index)];
}

// Returns 0 for no skill: no unit, or an index outside its skills. Callers rely on that 0 instead
// of checking the range themselves.
std::int32_t SkillLogic::skillAt(int index) const {
    if (!curUData_ || index < 0 || index >= static_cast<int>(curUData_->skillArr.size())) return 0;
    return curUData_->skillArr[static_cast<std::size_t>(index)];
}

void SkillLogic::setVisible(bool v) {
    // Auto fight overrides a request to show; the panel is then hidden and nothing is filled.
    if (GameGlobal::AutoFight) v = false;
    if (v) {
        selected_ = 0;
        selFrame_.reset();
        selMark_.reset();
        for (const auto& clip : cdClips_) {
            if (!clip) continue;
            // The digits come with the battle's resource package, after the layout was built.
            if (clip->clips().empty()) clip->setSkin(std::string(kCdClip));
            // renderCell() only turns a counter on, so all of them are hidden before the list is
            // drawn.
            clip->setVisible(false);
        }
        if (list_) {
            platform::data::ValueArray ids;
            if (curUData_)
                for (std::int32_t id : curUData_->skillArr)
                    ids.emplace_back(id);
            // The cells don't read their id from this array: renderCell() takes it from curUData_
            // by index.
            list_->setArray(ids);
            list_->refresh();
        }
        // Comes after the list is filled, because the selection is shown on the cell that
        // getCell() returns.
        refreshSkillInfo();
    }
    if (panel_) panel_->setVisible(v);
}

void SkillLogic::renderCell(const std::shared_ptr<Box>& cell, int index) {
    if (!cell) return;
    const std::int32_t id = skillAt(index);
    auto cfg = id ? ConfigManager::skill.getSkillConfig(id) : nullptr;
    if (!cfg) return;
    if (auto icon = std::dynamic_pointer_cast<Box>(cell->getChildByName("skillIcon"))) {
        // A cell drawn again with its own skill keeps its picture: no blank while it loads again.
        auto shown =
            icon->numChildren() == 1 ? std::dynamic_pointer_cast<Image>(icon->children().front()) : nullptr;
        if (!shown || shown->url() != cfg->icon) {
            icon->removeChildren();
            auto img = osvan::core::components::Component::create<Image>();
            img->setUrl(cfg->icon);
            icon->addChild(img);
        }
    }
    auto frame = std::dynamic_pointer_cast<Image>(cell->getChildByName("skillkuang"));
    auto mark = cell->getChildByName("select");
    // Start from the unselected look, so a cell redrawn after losing the selection doesn't keep
    // its mark.
    if (frame) frame->setSkin(std::string(kFrame));
    if (auto img = std::dynamic_pointer_cast<Image>(mark)) img->setSkin(std::string(kSelectMark));
    if (mark) mark->setVisible(false);
    if (index == selected_) {
        if (frame) frame->setSkin(std::string(kSelectedFrame));
        if (mark) mark->setVisible(true);
        selFrame_ = frame;
        selMark_ = mark;
    }
    const auto* cooling = curUData_ ? curUData_->skillDic.get(id) : nullptr;
    cell->setDisabled(cooling != nullptr);
    if (cooling)
        if (auto clip = cdClip(index)) {
            // The counter's clip holds the digits 0 to 9.
            clip->setFrame(std::clamp(cooling->cd, 0, clip->totalFrame() > 0 ? clip->totalFrame() - 1 : 9));
            clip->setVisible(true);
        }
}

void SkillLogic::registListeners() {
    if (!list_) return;
    list_->mouseHandler = Handler::make([this](const HandlerArgs& a) {
        auto* e = Handler::arg<platform::events::MouseEvent*>(a, 0);
        if (e && e->type() == platform::events::MouseEvent::CLICK) clickCell(Handler::arg<int>(a, 1));
    });
}

void SkillLogic::distroyListeners() {
    if (list_) list_->mouseHandler = nullptr;
}

void SkillLogic::clickCell(int index) {
    if (index == selected_ || !skillAt(index)) return;
    if (curUData_ && curUData_->skillDic.has(skillAt(index))) return;  // cooling: the cell is disabled
    // Only the index changes here; selFrame_ and selMark_ still point at the old cell, which lets
    // refreshSkillInfo() reset that cell before it lights the new one.
    selected_ = index;
    refreshSkillInfo();
}

void SkillLogic::unselect() {
    if (selMark_) selMark_->setVisible(false);
    if (selFrame_) selFrame_->setSkin(std::string(kFrame));
}

void SkillLogic::select(const std::shared_ptr<Box>& cell) {
    if (!cell) return;
    selFrame_ = std::dynamic_pointer_cast<Image>(cell->getChildByName("skillkuang"));
    selMark_ = cell->getChildByName("select");
    if (selFrame_) selFrame_->setSkin(std::string(kSelectedFrame));
    if (selMark_) selMark_->setVisible(true);
}

void SkillLogic::refreshSkillInfo() {
    unselect();
    const std::int32_t id = skillAt(selected_);
    auto cfg = id ? ConfigManager::skill.getSkillConfig(id) : nullptr;
    if (!cfg) return;
    if (describe_) describe_->setText(cfg->describe);
    // curUData_ can't be null here: a config needs a nonzero id, and skillAt() gives one only with
    // a unit set.
    curUData_->useSkillID = id;
    refreshCanAttMark(cfg->targetType);
    if (list_) select(list_->getCell(selected_));
}

void SkillLogic::refreshCanAttMark(std::int32_t targetType) {
    // Marks are taken back by position through viewAt, so a position whose view is gone is passed
    // over.
    for (std::int32_t pos : marked_)
        if (auto* v = viewAt ? viewAt(pos) : nullptr) v->setCanAttMark(false);
    marked_.clear();
    const std::int32_t side =
        targetType == me::module::fight::SkillTargetType::Our ? UnitType::Hero : UnitType::Monster;
    for (std::int32_t pos = 1; pos <= 18; ++pos) {
        auto* v = viewAt ? viewAt(pos) : nullptr;
        // Empty positions, the other side and the dead get no mark. With living monsters at 10 and
        // 12 and a dead one at 11, marked_ becomes 10, 12.
        if (!v || v->unit().data().type != side || v->unit().data().isDead()) continue;
        v->setCanAttMark(true);
        marked_.push_back(pos);
    }
    // Called even when nothing was marked, so the listener can drop its old list.
    if (marksChanged) marksChanged(marked_);
}

void SkillLogic::clear() {
    if (list_) {
        for (const auto& cell : list_->cells())
            if (auto icon = std::dynamic_pointer_cast<Box>(cell->getChildByName("skillIcon")))
                icon->removeChildren();
    }
    marked_.clear();
    selFrame_.reset();
    selMark_.reset();
    curUData_ = nullptr;
    if (panel_) panel_->setVisible(false);
}

// clear() goes first, so the icons are emptied before the list loses its array.
void SkillLogic::dispose() {
    clear();
    if (list_) list_->setArray({});
}

}  // namespace me::view::panel::fightNew::fight::scene
