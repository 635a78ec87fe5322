#include "fw/utils/JSFunction.h"

#include "fw/utils/ExternalUtil.h"
#include "me/model/vo/StoryShareVo.h"

namespace fw::utils {

using platform::data::Value;

void JSFunction::showSharePanel(const me::model::vo::StoryShareVo& share) {
    if (!ExternalUtil::available()) return;
    ExternalUtil::call("showShare", {Value(share.msg), Value(share.summary), Value(share.title),
                                     Value(share.img), Value("share"), Value(share.button)});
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
