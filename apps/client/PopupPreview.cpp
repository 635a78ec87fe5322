/*
 * Sets up enough of the client to show one popup by itself: layouts and skins are read, a root
 * sprite and the shared context are prepared, the resources are installed, and kind then picks the
 * popup. The popup is opened last, so that it finds these shared singletons ready.
 */
#include "PopupPreview.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "App.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/alert/useAlert/UIInfoTipAlert.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"
#include "me/view/panel/alert/useAlert/UIWaitSvcPopup.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/start/UIGameCheckUpdateAlert.h"
#include "me/view/panel/start/UIPanelUpdateVersionAlert.h"
#include "me/view/panel/video/UIWelcomeVideoAlert.h"
#include "osvan/core/components/View.h"
#include "osvan/core/utils/Context.h"
#include "platform/amf/AmfFile.h"
#include "platform/data/Json.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Application.h"

namespace client {

namespace {

std::vector<std::uint8_t> readFile(const char* path) {
    // A file that cannot be opened yields an empty vector, just as an empty file does, so one
    // emptiness test covers both.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

bool PopupPreview::show(platform::runtime::Application& app, const std::string& kind) {
    using namespace me::view::panel::alert::useAlert;
    const auto layouts = readFile(CLIENT_LAYOUT_DB);
    const auto skins = readFile(CLIENT_SKIN_PACKAGE);
    // Checked before the stage is touched, so this failure leaves nothing behind.
    if (layouts.empty() || skins.empty()) {
        std::fprintf(stderr, "popup preview: layouts or skins missing\n");
        return false;
    }
    // Static, so that the sprite App is given by reference still exists after this function
    // returns; later calls put the same sprite on the stage again.
    static const auto main = std::make_shared<platform::display::Sprite>();
    app.stage().addChild(main);
    App::init(*main);
    osvan::core::utils::Context::getInstance().init(app.stage());
    try {
        osvan::core::components::View::xmlMap().install(platform::amf::AmfFile::decode(layouts));
    } catch (const std::exception& e) {
        // By this point the sprite is already on the stage and App and the context have been
        // initialised.
        std::fprintf(stderr, "popup preview: %s\n", e.what());
        return false;
    }
    App::asset().loadPackage(skins, "skins");
    if (kind == "warn") {
        // The doubled backslash passes a backslash and an n as two characters, not a line break.
        UIWarnMsgPopup::show("您的金币不足，\\n请前往商城购买。");
    } else if (kind == "query") {
        UIQuerryMsgPopup::show("网络不给力，是否重新连接？", [](const std::string&) {});
    } else if (kind == "toast") {
        UIInfoMsgAlert::show("收获成功！获得金币1.5万", {}, 60000);
    } else if (kind == "tip") {
        UIInfoTipAlert::show("栖息地：神兽居住的地方。\\n升级后可容纳更多神兽，并提高金币产量。");
    } else if (kind == "wait") {
        UIWaitSvcPopup::setVisible(true);
        UIWaitSvcPopup::show();
    } else if (kind == "version") {
        // The same panel serves "forced" below; the JSON sets them apart, with updateType 1 here
        // and 0 there.
        me::view::panel::start::UIPanelUpdateVersionAlert::show(platform::data::Json::parse(
            R"({"updateType":1,"updateInfo":"新版本1.7.21已发布：新增神兽进化玩法，修复了若干问题。","updateUrl":""})"));
    } else if (kind == "forced") {
        // A forced update whose address the build refuses: the update button alone, then the prompt.
        auto alert = me::view::panel::start::UIPanelUpdateVersionAlert::show(platform::data::Json::parse(
            R"({"updateType":0,"updateInfo":"此版本已停止服务，请更新到新版本1.7.21后继续游戏。","updateUrl":"https://elsewhere.invalid/get"})"));
        // Presses the button from code, so the prompt that follows appears without a tap.
        alert->pressUpdate();
    } else if (kind == "update") {
        using me::view::panel::start::UIGameCheckUpdateAlert;
        // Only this kind loads the common package, so it is not part of the check at the top.
        App::asset().loadPackage(readFile(CLIENT_COMMON_PACKAGE), "common");
        UIGameCheckUpdateAlert::show("开始更新:45%");
        UIGameCheckUpdateAlert::getInstance()->setProgress("45%");
    } else if (kind == "video") {
        me::view::panel::video::UIWelcomeVideoAlert::show({});
    } else {
        // An unknown kind is noticed only here, after the shared setup has run.
        std::fprintf(stderr, "popup preview: unknown popup %s\n", kind.c_str());
        return false;
    }
    return true;
}

}  // namespace client
