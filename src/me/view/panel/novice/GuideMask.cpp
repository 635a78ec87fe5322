/*
 * Draws the blocker as vector fills on one sprite and remembers the form and its shape. Each draw
 * clears the old graphics first, so one form exists at a time, and redraw repeats the remembered
 * one with the stage size of that moment.
 */
#include "me/view/panel/novice/GuideMask.h"

#include "osvan/core/utils/Context.h"
#include "platform/display/Sprite.h"
#include "platform/render/ControlMarks.h"

namespace me::view::panel::novice {

GuideMask::GuideMask() : spr_(std::make_shared<platform::display::Sprite>()) {
    platform::render::ControlMarks::markBlocker(*spr_, "the guide's: only the step's target takes a tap");
}

void GuideMask::stageRect() {
    const auto& ctx = osvan::core::utils::Context::getInstance();
    spr_->graphics().drawRect(0, 0, ctx.stageWidth(), ctx.stageHeight());
}

void GuideMask::drawReset() {
    form_ = Form::Waiting;
    auto& g = spr_->graphics();
    g.clear();
    g.beginFill(MaskBgColor, WaitAlpha);
    stageRect();
    g.endFill();
}

// With no fill left the sprite has no area to catch taps, so the game is reachable again.
void GuideMask::clearMask() {
    form_ = Form::None;
    spr_->graphics().clear();
}

void GuideMask::drawByRect(const platform::display::Rectangle& rect) {
    form_ = Form::Rect;
    rect_ = rect;
    auto& g = spr_->graphics();
    g.clear();
    g.beginFill(MaskBgColor, MaskBgAlpha);
    stageRect();
    const double corner = GuideGeometry::holeCorner(rect);
    // Drawn inside the same fill as the stage rectangle; a fill of its own would cover the target
    // instead of cutting a hole. A target 80 wide gets corners of 20.
    g.drawRoundRect(rect.x, rect.y, rect.width, rect.height, corner, corner);
    g.endFill();
}

void GuideMask::drawByDiamond(const GuideGeometry::Diamond& d) {
    form_ = Form::Diamond;
    diamond_ = d;
    auto& g = spr_->graphics();
    g.clear();
    g.beginFill(MaskBgColor, MaskBgAlpha);
    stageRect();
    // The vertices go round the outline in order, so the edges do not cross and the hole stays one
    // piece.
    g.moveTo(d.bottom.x, d.bottom.y);
    g.lineTo(d.left.x, d.left.y);
    g.lineTo(d.top.x, d.top.y);
    g.lineTo(d.right.x, d.right.y);
    g.lineTo(d.bottom.x, d.bottom.y);
    g.endFill();
}

// Only the stage rectangle follows the new size; the hole keeps its old coordinates, so a target
// that moved needs a fresh draw.
void GuideMask::redraw() {
    switch (form_) {
        case Form::None:
            clearMask();
            break;
        case Form::Waiting:
            drawReset();
            break;
        case Form::Rect:
            drawByRect(rect_);
            break;
        case Form::Diamond:
            drawByDiamond(diamond_);
            break;
    }
}

}  // namespace me::view::panel::novice
