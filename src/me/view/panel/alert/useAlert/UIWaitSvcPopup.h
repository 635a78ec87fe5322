#pragma once
// The wait cover, one instance: while shown it takes every touch; its backdrop is half dark when
// the visible flag is set and fully transparent otherwise.

namespace me::view::panel::alert::useAlert {

class UIWaitSvcPopup {
  public:
    static UIWaitSvcPopup& getInstance();

    void show();
    void hide() { shown_ = false; }
    // Used by the next show.
    void setVisible(bool visible) { visible_ = visible; }

    bool isShown() const { return shown_; }
    double backdropAlpha() const { return alpha_; }
    int showCount() const { return showCount_; }

  private:
    bool shown_ = false;
    bool visible_ = false;
    double alpha_ = 0;
    int showCount_ = 0;
};

}  // namespace me::view::panel::alert::useAlert
