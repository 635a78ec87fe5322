/*
 * Builds one gate marker from one of two layouts and sets its look once, from the race record
 * handed to getInstance. That call makes a new view each time and stores the gate number before
 * build runs, because build picks the layout, the label and the state from it. After that, show
 * puts the layout into the marker and the marker into its holder, and hide stops the effects and
 * takes the layout out again. Nothing here refreshes the look, so a changed record needs a new
 * marker.
 */
#include "me/view/panel/fight/arenas/UIArenasGateView.h"

#include <algorithm>

#include "me/view/ui/arenas/BossguanUI.h"
#include "me/view/ui/arenas/putongguanUI.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/NumberClip.h"
#include "osvan/core/components/StarBar.h"

namespace me::view::panel::fight::arenas {

using me::model::vo::DragRace;
using osvan::core::components::Component;

// With the frontier at 5, gate 4 is cleared, gate 5 is the frontier and gate 6 is locked.
UIArenasGateView::State UIArenasGateView::stateOf(std::int32_t gate, std::int32_t frontier) {
    if (gate == frontier) return State::frontier;
    return gate < frontier ? State::cleared : State::locked;
}

std::shared_ptr<UIArenasGateView> UIArenasGateView::getInstance(std::int32_t gate, const DragRace& race) {
    auto v = std::make_shared<UIArenasGateView>();
    v->gate_ = gate;
    v->build(race);
    return v;
}

void UIArenasGateView::build(const DragRace& race) {
    // The test for a positive gate is needed because 0 modulo any interval is 0, which would make
    // gate 0 a boss gate.
    kind_ = gate_ > 0 && gate_ % DragRace::bossgate == 0 ? 2 : 1;
    std::shared_ptr<osvan::core::components::NumberClip> level;
    if (kind_ == 2) {
        auto ui = Component::create<me::view::ui::arenas::BossguanUI>();
        stateClip_ = ui->stateClip, diEffect_ = ui->diEffect, effectClip1_ = ui->effectClip1;
        stars_ = ui->stars, level = ui->txtLevel, bosshui_ = ui->bosshui, boss_ = ui->boss;
        view_ = ui;
    } else {
        auto ui = Component::create<me::view::ui::arenas::putongguanUI>();
        stateClip_ = ui->stateClip, diEffect_ = ui->diEffect, effectClip1_ = ui->effectClip1;
        stars_ = ui->stars, level = ui->txtLevel;
        view_ = ui;
    }
    if (level) level->setLabels(std::to_string(gate_));
    // From here the marker gets its locked look, so the locked case below has nothing left to do.
    if (effectClip1_) effectClip1_->setVisible(false);
    if (diEffect_) diEffect_->setVisible(false);
    if (stars_) stars_->setVisible(false);
    if (stateClip_) {
        stateClip_->setVisible(true);
        stateClip_->setFrame(0);
    }
    if (bosshui_) bosshui_->setVisible(true);
    if (boss_) boss_->setVisible(false);
    switch (stateOf(gate_, race.raceLevel)) {
        case State::frontier:
            if (diEffect_) {
                diEffect_->setVisible(true);
                diEffect_->play();
            }
            break;
        case State::cleared: {
            const auto it = race.arenasGrade.find(std::to_string(gate_));
            // A cleared gate without a record counts as grade 0, and a grade of 5 is cut to 3. The
            // result sets both the star bar and the frame of the state clip.
            const int b = it == race.arenasGrade.end() ? 0 : std::max(0, std::min(3, it->second));
            if (stars_) {
                stars_->setVisible(true);
                stars_->setValue(b);
            }
            if (effectClip1_) {
                effectClip1_->setVisible(true);
                effectClip1_->play();
            }
            if (stateClip_) stateClip_->setFrame(b);
            if (bosshui_) bosshui_->setVisible(false);
            if (boss_) boss_->setVisible(true);
            break;
        }
        case State::locked:
            break;
    }
}

void UIArenasGateView::show(osvan::core::components::Box& holder) {
    shown_ = true;
    // With the mouse off here, a tap lands on the holder, whose "gate_" name the map reads.
    setMouseEnabled(false);
    setMouseChildren(false);
    if (view_) addChild(view_);
    holder.addChild(std::static_pointer_cast<platform::display::DisplayObject>(sharedFromThis()));
}

void UIArenasGateView::hide() {
    // The marker itself stays in its holder; the caller removes it.
    if (diEffect_) diEffect_->stop();
    if (effectClip1_) effectClip1_->stop();
    if (view_ && view_->parent() == this) removeChild(view_.get());
    shown_ = false;
}

int UIArenasGateView::stateFrame() const {
    return stateClip_ ? stateClip_->frame() : -1;
}
bool UIArenasGateView::glowing() const {
    return diEffect_ && diEffect_->visible();
}
bool UIArenasGateView::clearedEffect() const {
    return effectClip1_ && effectClip1_->visible();
}
int UIArenasGateView::starsShown() const {
    // A cleared gate without a grade gives 0 here, not -1, because its star bar is visible.
    return stars_ && stars_->visible() ? static_cast<int>(stars_->value()) : -1;
}
bool UIArenasGateView::bossGrey() const {
    return bosshui_ && bosshui_->visible();
}

}  // namespace me::view::panel::fight::arenas
