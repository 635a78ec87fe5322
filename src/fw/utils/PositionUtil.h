#pragma once
// Stands a pet figure, or any child, at the centre or the bottom centre of its holder.

namespace platform::display {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace platform::display

namespace fw::utils {

class PositionUtil {
  public:
    // A figure's drawing fills its frame (the parent's size) to kFigureFill of its width or height,
    // centred, standing on the bottom margin; one not drawn yet stands at the bottom centre. The
    // parent defaults to the figure's own; with neither, "parent should not be null!" is raised.
    static constexpr double kFigureFill = 0.8;
    static void putDragonMoveCenter(platform::display::DisplayObject& figure,
                                    platform::display::DisplayObjectContainer* parent = nullptr);
    // A UI component gets layout anchors; another object is placed.
    static void center(platform::display::DisplayObject& child,
                       platform::display::DisplayObjectContainer* parent = nullptr);
    static void downCenter(platform::display::DisplayObject& child,
                           platform::display::DisplayObjectContainer* parent = nullptr);
};

}  // namespace fw::utils
