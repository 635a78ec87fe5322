#pragma once
// The ranking drawer of the card flip and the barrel game: its background slides in from the right
// edge of the content, widening to it, and only then shows the content and asks for the ranking;
// closing hides the content at once and slides the background back. A touch during a slide turns
// it round from where it stands. Hiding the window mid-opening leaves it closed, with no ranking
// asked for.

#include <functional>
#include <memory>

namespace osvan::core::components {
class Box;
class Image;
class Label;
}  // namespace osvan::core::components
namespace platform::tween {
class Tween;
}

namespace me::view::panel::huodong {

class RankDrawer {
  public:
    enum class State { Closed, Opening, Open, Closing };
    static constexpr double kOpenSec = 0.3, kCloseSec = 0.25;
    static constexpr const char* kOpenCaption = "点击缩进排名显示";
    static constexpr const char* kClosedCaption = "向左展开当前积分";

    struct Parts {
        std::shared_ptr<osvan::core::components::Image> showImage;
        std::shared_ptr<osvan::core::components::Box> showSprite;
        std::shared_ptr<osvan::core::components::Image> rankGrayImage;
        std::shared_ptr<osvan::core::components::Label> stateLabel;
    };

    RankDrawer() = default;
    RankDrawer(const RankDrawer&) = delete;
    RankDrawer& operator=(const RankDrawer&) = delete;
    ~RankDrawer();

    // `opened` runs at the end of each opening slide.
    void bind(Parts parts, std::function<void()> opened);
    void open();
    // By its slide when open or opening; at once otherwise.
    void close();
    void toggle();
    // The window hides: an opening slide is dropped and the drawer left closed; an open drawer
    // stays so, to slide closed at the next show.
    void interrupt();
    State state() const { return state_; }
    bool isOpen() const { return state_ == State::Open || state_ == State::Opening; }

  private:
    void slide(double seconds, bool in);
    void settleOpen();
    void settleClosed();
    void killSlide();

    Parts parts_;
    std::function<void()> opened_;
    std::shared_ptr<platform::tween::Tween> tween_;
    State state_ = State::Closed;
    double restX_ = 0;
};

}  // namespace me::view::panel::huodong
