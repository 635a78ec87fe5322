#pragma once
// Tweens of display objects by property name: x, y, scaleX, scaleY, alpha, rotation, width,
// height and color (the colour transform's colour, blended per channel). The display object
// itself is the tween's target, so TweenManager::killTweensOf(object.get()) stops them.

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/tween/TweenManager.h"

namespace platform::tween {

class DisplayTween {
  public:
    using Values = std::vector<std::pair<std::string, double>>;
    // A name and a value written in the call: neither list nor names are copied to make the tween.
    using Named = std::pair<std::string_view, double>;

    // Holds the object weakly: a tween outliving it writes nothing. Throws std::invalid_argument
    // for a name display objects do not have.
    static TweenProperty property(const std::shared_ptr<display::DisplayObject>& target,
                                  std::string_view name, double value);

    // `options` gives ease, delay, repeats and callbacks; its properties are added to.
    static std::shared_ptr<Tween> to(TweenManager& tweens,
                                     const std::shared_ptr<display::DisplayObject>& target, double seconds,
                                     const Values& values, TweenVars options = {});
    static std::shared_ptr<Tween> to(TweenManager& tweens,
                                     const std::shared_ptr<display::DisplayObject>& target, double seconds,
                                     std::initializer_list<Named> values, TweenVars options = {});
    static std::shared_ptr<Tween> from(TweenManager& tweens,
                                       const std::shared_ptr<display::DisplayObject>& target, double seconds,
                                       const Values& values, TweenVars options = {});
    static std::shared_ptr<Tween> from(TweenManager& tweens,
                                       const std::shared_ptr<display::DisplayObject>& target, double seconds,
                                       std::initializer_list<Named> values, TweenVars options = {});
    static std::shared_ptr<Tween> throwProperty(TweenManager& tweens,
                                                const std::shared_ptr<display::DisplayObject>& target,
                                                std::string_view name, const InertiaThrow::Params& params,
                                                std::function<void()> onComplete = {});
    // One property back and forth (see TweenManager::loop); the object is held weakly. Throws
    // std::invalid_argument for an unknown name or the colour.
    static void loop(TweenManager& tweens, const std::shared_ptr<display::DisplayObject>& target,
                     std::string_view name, LoopVars vars);
};

}  // namespace platform::tween
