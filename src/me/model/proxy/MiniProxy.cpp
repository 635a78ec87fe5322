/*
 * Sends the barrel game's calls through resultCall and keeps two lists, the level rows and the
 * last ranking. The calls store nothing themselves: the reply to getLastRankData goes to its
 * callback, and lastRankArr_ changes only through getLastRankArr.
 */
#include "me/model/proxy/MiniProxy.h"

#include "me/model/proxy/ResultCall.h"
#include "me/rpc/Mod_Mini.h"

namespace me::model::proxy {

using platform::data::Value;

MiniProxy& MiniProxy::getInstance() {
    static MiniProxy p;
    return p;
}

void MiniProxy::initGoldEggLevel(const Value& table) {
    goldEggLevelArr_.load(table);
}

std::shared_ptr<const vo::GoldEggLevelVo> MiniProxy::getGoldEggLevelByLv(const std::string& id) const {
    return goldEggLevelArr_.byId(id, NAME);
}

void MiniProxy::smashGoldEgg(Callback cb, Callback onFail) {
    resultCall(rpc::Mod_Mini::mini_smashgoldegg, Value::array({Value(true)}), std::move(cb),
               std::move(onFail));
}

void MiniProxy::mainGoldEgg(Callback cb, Callback onFail) {
    resultCall(rpc::Mod_Mini::mini_maingoldegg, Value::array(), std::move(cb), std::move(onFail));
}

void MiniProxy::getGoldEggReward(std::int32_t lv, Callback cb, Callback onFail) {
    resultCall(rpc::Mod_Mini::mini_getgoldeggreward, Value::array({Value(lv)}), std::move(cb),
               std::move(onFail));
}

void MiniProxy::getLastRankData(Callback cb, Callback onFail) {
    resultCall(rpc::Mod_Mini::mini_getlastrank, Value::array(), std::move(cb), std::move(onFail));
}

// A setter despite its name: it converts the list and replaces the stored ranking as a whole.
void MiniProxy::getLastRankArr(const Value& list) {
    lastRankArr_ = vo::minigame::MiniGameRankUser::listOf(list);
}

// No count is changed here; type and count travel, in that order, as a two-element array in the
// notification's body.
void MiniProxy::changeMiniGameUserInfo(const std::string& type, std::int32_t count) {
    sendNotification("ZamutongCommand", Value::array({Value(type), Value(count)}),
                     "ZamutongCommand_afterBuyHammer");
}

}  // namespace me::model::proxy
