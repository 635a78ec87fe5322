/*
 * Opens the barrel game window on its show request, lets the request after a hammer purchase pass
 * without action and logs other types as unknown.
 */
#include "me/controller/command/minigame/CmdZamutong.h"

#include "App.h"
#include "me/view/panel/minigame/UIZaMuTong1Game.h"

namespace me::controller::command::minigame {

void CmdZamutong::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == "ZamutongCommand_show") {
        me::view::panel::minigame::UIZaMuTong1Game::show();
    } else if (type != "ZamutongCommand_afterBuyHammer") {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::minigame
