#pragma once
// Calls into the hosting web page of a browser edition. On the phone every one returns at once
// without effect or message, since there is no page.

#include <string>

namespace me::model::vo {
struct StoryShareVo;
}

namespace fw::utils {

class JSFunction {
  public:
    static void showSharePanel(const me::model::vo::StoryShareVo& share);
    static void openAmbrelVip();
    static void closeFloatingDIV();
    // Empty in every edition.
    static void showSendRequest(const std::string& message, const std::string& picture,
                                const std::string& description, int buildIndex,
                                const std::string& context = "request");
};

}  // namespace fw::utils
