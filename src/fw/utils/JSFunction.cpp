/*
 * Forwards share, popup and overlay requests to named page functions through ExternalUtil, each
 * behind a check that a page is there; while available() is constantly false, the methods end at
 * that check.
 */
#include "fw/utils/JSFunction.h"

#include "fw/utils/ExternalUtil.h"

namespace fw::utils {

using platform::data::Value;

void JSFunction::showShare(const std::string& msg, const std::string& summary, const std::string& title,
                           const std::string& img, const std::string& button) {
    if (!ExternalUtil::available()) return;
    // Arguments go by position: the fixed "share" sits fifth, so the button text moves to sixth
    // place.
    ExternalUtil::call("showShare",
                       {Value(msg), Value(summary), Value(title), Value(img), Value("share"), Value(button)});
}

void JSFunction::openAmbrelVip() {
    if (!ExternalUtil::available()) return;
    ExternalUtil::call("Zumbra.utils.popHtml", {Value("vip")});
}

void JSFunction::closeFloatingDIV() {
    if (!ExternalUtil::available()) return;
    ExternalUtil::call("Zumbra.utils.closeFloatLoadingDiv");
}

void JSFunction::showSendRequest(const std::string&, const std::string&, const std::string&, int,
                                 const std::string&) {}

}  // namespace fw::utils
