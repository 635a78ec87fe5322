/*
 * Takes a clicked catalog entry through the affordability test and then down one of three paths:
 * hand-over to the scene, honour exchange or currency purchase. The two server paths share one
 * pattern: request, then on success charge, store and show the contents. Every path of cardClick,
 * refusals and failed requests included, leads to ended(), without which the mall would go on
 * ignoring taps. PayProxy::nowPayType is set on the way and passed on to the scene, so it has to
 * be written before the scene bodies are built.
 */
#include "me/controller/command/mall/ShopPurchase.h"

#include "App.h"
#include "me/constant/ConstPayType.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/ConstCmdBuildShop.h"
#include "me/controller/command/constant/ConstCmdShop.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/PayProxy.h"
#include "me/model/proxy/ShopProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/module/map/effect/RewardCollect.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/mall/UIShopMall.h"
#include "me/view/scene/SceneBody.h"
#include "platform/data/Saturating.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::mall {

using me::constant::ConstPayType;
using me::model::proxy::PayProxy;
using me::model::proxy::UserProxy;
using me::model::vo::ConfigText;
using me::model::vo::map::Model_Gameitem;
using me::view::panel::alert::useAlert::UIInfoMsgAlert;
using me::view::panel::alert::useAlert::UIWarnMsgPopup;
using platform::data::Saturating;
using platform::data::Value;
using Item = std::shared_ptr<Model_Gameitem>;

namespace {
// Both malls run the same purchase, so the command name is chosen here and the helpers below pick
// the matching type.
const char* commandOf(ShopPurchase::Mall mall) {
    return mall == ShopPurchase::Mall::Shop ? constant::ConstCmdShop::ShopPanelCommand
                                            : constant::ConstCmdBuildShop::BuildShopPanelCommand;
}

// Static code has no command object to send from, so the current facade is looked up on each call;
// with none, the notification is dropped.
void send(const std::string& name, Value body, const std::string& type) {
    if (auto* f = platform::mvc::Facade::current()) f->sendNotification(name, std::move(body), type);
}

void sendBody(const std::string& name, std::shared_ptr<me::view::scene::SceneBody> body,
              const std::string& type) {
    if (auto* f = platform::mvc::Facade::current()) f->sendNotification(name, std::move(body), type);
}

// The mall takes taps again.
void ended(ShopPurchase::Mall mall) {
    send(commandOf(mall), Value::array(),
         mall == ShopPurchase::Mall::Shop ? constant::ConstCmdShop::ShopPanelCommand_buy_callBack
                                          : constant::ConstCmdBuildShop::BuildShopPanelCommand_buy_callBack);
}

void closeOwnWindow(ShopPurchase::Mall mall) {
    send(commandOf(mall), Value::array(),
         mall == ShopPurchase::Mall::Shop ? constant::ConstCmdShop::ShopPanelCommand_hide
                                          : constant::ConstCmdBuildShop::BuildShopPanelCommand_hide);
}

// Without a player record the level counts as 0, so any entry that asks for level 1 or more is
// refused.
std::int32_t levelOfPlayer() {
    const auto& user = UserProxy::getInstance().user();
    return user ? user->level : 0;
}

}  // namespace

// Changes the local record only; the server has already accepted when the callers in this class
// get here. The default branch returns before setUser, so a pay type without a balance does not
// write the record back.
void ShopPurchase::charge(ConstPayType pay, std::int32_t price) {
    auto& users = UserProxy::getInstance();
    const auto& user = users.user();
    if (!user) return;
    switch (pay) {
        case ConstPayType::Gem:
            user->setCash(Saturating::sub(user->cash(), price));
            break;
        case ConstPayType::Gold:
            user->setGold(Saturating::sub(user->gold(), price));
            break;
        case ConstPayType::Hornor:
            user->honour = Saturating::sub(user->honour, price);
            break;
        case ConstPayType::Kixc:
            user->yuanbao = Saturating::sub(user->yuanbao, price);
            break;
        default:
            return;
    }
    users.setUser();
}

namespace {

// The callbacks hold the item by shared pointer, which keeps it alive until the reply. The pay
// type is captured as well, so a later click that changes nowPayType cannot alter the currency
// charged.
void currencyPurchase(const Item& item, ShopPurchase::Mall mall) {
    const ConstPayType pay = item->payType();
    PayProxy::getInstance().mBuyItem(
        static_cast<std::int32_t>(pay), item->id,
        [item, pay, mall](const Value&) {
            // The charge and the storing are done before the animation starts, so the record is
            // right even while the contents are still flying in.
            ShopPurchase::charge(pay, item->costPrice());
            UserProxy::getInstance().putGameItemInStore(item);
            me::module::map::effect::RewardCollect::showItem(*item, [item, mall] {
                UIInfoMsgAlert::show(ShopPurchase::boughtText(*item));
                // Only the shop mall has its balance display refreshed here; a purchase in the
                // build mall stops after the message.
                if (mall != ShopPurchase::Mall::Shop) return;
                send(AppInitCommandConstant::NAME, Value::array(),
                     AppInitCommandConstant::AppInitCommand_user_change);
                me::view::panel::mall::UIShopMall::getInstance()->fillUserInfo();
            });
            // Called next to showItem and not inside its callback, so the release of the mall does
            // not hang on the animation's end.
            ended(mall);
        },
        [mall](const Value&) { ended(mall); });
}

// Differs from currencyPurchase in the request and in the price, which is getHornor() and not
// costPrice(). No user change is broadcast, and the message may be left out.
void honourExchange(const Item& item, ShopPurchase::Mall mall) {
    me::model::proxy::ShopProxy::getInstance().exchangeitem(
        item->id,
        [item, mall](const Value&) {
            ShopPurchase::charge(ConstPayType::Hornor, item->getHornor());
            UserProxy::getInstance().putGameItemInStore(item);
            me::module::map::effect::RewardCollect::showItem(*item, [item] {
                const std::string text = ShopPurchase::exchangedText(*item);
                if (!text.empty()) UIInfoMsgAlert::show(text);
            });
            ended(mall);
        },
        [mall](const Value&) { ended(mall); });
}
}  // namespace

// The combined case is tested first; otherwise an entry with both a pet and a building would be
// announced as a pet alone.
std::string ShopPurchase::boughtText(const Model_Gameitem& item) {
    const bool pet = item.hasPet(), build = item.hasBuild();
    if (pet && build) return "您购买的神兽和建筑已放入仓库";
    if (pet) return "您购买的神兽已放入仓库";
    if (build) return "您购买的建筑已放入仓库";
    return kBought;
}

// Looks at the first content only. An empty list or a null first entry fails both casts and gives
// the empty string, which honourExchange takes as "show nothing".
std::string ShopPurchase::exchangedText(const Model_Gameitem& item) {
    const auto items = item.getItems();
    const auto* first = items.empty() ? nullptr : items[0].get();
    if (dynamic_cast<const me::model::vo::PetVo*>(first) ||
        dynamic_cast<const me::model::vo::map::ItemBuild*>(first))
        return "您购买的[" + item.name + "]已放入仓库";
    return {};
}

void ShopPurchase::cardClick(const Item& item, Mall mall) {
    if (!item) {
        ended(mall);
        return;
    }
    auto& pay = PayProxy::getInstance();
    // Tests all prices of the entry before any path is chosen, so neither the server nor the scene
    // is asked for something the balances do not cover.
    if (!pay.checkUser(item->getGold(), item->getGem(), item->getHornor(), 0, item->getKixc())) {
        ended(mall);
        return;
    }
    const ConstPayType kind = item->payType();
    pay.nowPayType = static_cast<std::int32_t>(kind);
    // Only a single entry is exchanged; a multiple one priced in honour falls through to
    // currencyPurchase below.
    if (item->isSingle() && kind == ConstPayType::Hornor) {
        honourExchange(item, mall);
        return;
    }
    if (item->isSingle() &&
        (kind == ConstPayType::Gold || kind == ConstPayType::Gem || kind == ConstPayType::Kixc)) {
        const auto items = item->getItems();
        const auto* first = items.empty() ? nullptr : items[0].get();
        const auto& build = me::model::proxy::BuildProxy::getInstance();
        // The content in the entry supplies just the id; the pet sent to the scene is the
        // catalog's own record, and a missing record ends the purchase.
        if (dynamic_cast<const me::model::vo::PetVo*>(first)) {
            const auto pet = build.getDragonById(first->id);
            if (!pet) {
                ended(mall);
                return;
            }
            // The required level is text in the catalog, so it is converted for the test and used
            // as it stands in the message. With lvl "12" a player of level 11 is refused and one
            // of level 12 passes.
            if (ConfigText::toInt(pet->lvl) > levelOfPlayer()) {
                UIWarnMsgPopup::show("需要" + pet->lvl +
                                     (mall == Mall::Shop ? kPetLevelShop : kPetLevelBuild));
                ended(mall);
                return;
            }
            auto body = std::make_shared<me::view::scene::SceneBody>();
            body->pets.push_back(pet);
            // Nothing is charged here: the scene receives the pay type and the price along with
            // the pet.
            body->values = Value::array({Value(1), Value(pay.nowPayType), Value(item->costPrice())});
            sendBody("SceneCommand", body, "SceneCommand_buy_dragon_out");
            ended(mall);
            return;
        }
        if (dynamic_cast<const me::model::vo::map::ItemBuild*>(first)) {
            const auto building = build.getItemBuildById(first->id);
            if (!building) {
                ended(mall);
                return;
            }
            if (ConfigText::toInt(building->minLevel) > levelOfPlayer()) {
                UIWarnMsgPopup::show("需要" + building->minLevel + kBuildLevel);
                ended(mall);
                return;
            }
            // Unlike the pet path, the building path closes the mall before the scene is told, as
            // the building is to be placed on the island behind it.
            closeOwnWindow(mall);
            auto body = std::make_shared<me::view::scene::SceneBody>();
            body->records.push_back(building);
            body->values = Value::array({Value(1), Value(pay.nowPayType)});
            sendBody("SceneCommand", body, "SceneCommand_shop_click");
            ended(mall);
            return;
        }
        // Reached by a single entry whose first content is neither a pet nor a building, or which
        // has no contents.
        currencyPurchase(item, mall);
        return;
    }
    if (item->isMutil()) {
        currencyPurchase(item, mall);
        return;
    }
    // A single entry with another pay type, or an entry that is neither single nor multiple, buys
    // nothing but still frees the mall.
    ended(mall);
}

}  // namespace me::controller::command::mall
