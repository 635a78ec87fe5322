#pragma once
// Calls into the hosting web page of a browser edition. On the phone every one returns at once
// without effect or message, since there is no page.

#include <string>

namespace fw::utils {

class JSFunction {
  public:
    // Takes the game's share record (msg, summary, title, img, button) by shape, so this layer
    // needs no game type.
    template <class Share>
    static void showSharePanel(const Share& share) {
        showShare(share.msg, share.summary, share.title, share.img, share.button);
    }
    static void openAmbrelVip();
    static void closeFloatingDIV();
    // Empty in every edition.
    static void showSendRequest(const std::string& message, const std::string& picture,
                                const std::string& description, int buildIndex,
                                const std::string& context = "request");

  private:
    static void showShare(const std::string& msg, const std::string& summary, const std::string& title,
                          const std::string& img, const std::string& button);
};

}  // namespace fw::utils
