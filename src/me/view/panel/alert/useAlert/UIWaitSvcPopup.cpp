#include "me/view/panel/alert/useAlert/UIWaitSvcPopup.h"

namespace me::view::panel::alert::useAlert {

UIWaitSvcPopup& UIWaitSvcPopup::getInstance() {
    static UIWaitSvcPopup p;
    return p;
}

void UIWaitSvcPopup::show() {
    alpha_ = visible_ ? 0.5 : 0.0;
    shown_ = true;
    ++showCount_;
}

}  // namespace me::view::panel::alert::useAlert
