/*
 * Runs the bag: its window, and what its cards do with an item, such as hatching, placing,
 * selling, using up or exchanging it. Window requests are handled first and the card requests
 * after them, as these need a PackBody. Most card actions ask the server through a proxy and
 * change the player's record and store only in the reply, then refresh the bag. Those callbacks
 * hold the item by shared pointer and reach the facade afresh, so they do not depend on the
 * command.
 */
#include "me/controller/command/pack/CmdPackMap.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "App.h"
#include "fw/utils/Sutil.h"
#include "me/controller/command/constant/ConstCmdPackMap.h"
#include "me/controller/command/scene/ConstCmdScene.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/MessageProxy.h"
#include "me/model/proxy/StoreProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/proxy/ZumbraProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/SegmentVo.h"
#include "me/model/vo/StoneVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/view/mediator/pack/MdiPackMap.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/map/UIBreedshiLeveup.h"
#include "me/view/panel/pack/PackBody.h"
#include "me/view/panel/pack/UIPackMapNew.h"
#include "me/view/panel/plantation/UIZhongzhishiLeveup.h"
#include "me/view/panel/xiulian/CultivateBody.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/SceneBody.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::pack {

using C = constant::ConstCmdPackMap;
using me::model::proxy::BuildProxy;
using me::model::proxy::StoreProxy;
using me::model::proxy::UserProxy;
using me::model::vo::ConfigText;
using me::model::vo::PetVo;
using me::model::vo::map::DragMap;
using me::view::panel::alert::useAlert::UIWarnMsgPopup;
using me::view::panel::pack::PackBody;
using platform::data::Value;

namespace {
// Usable from callbacks that have no command at hand; without a current facade the request is
// dropped.
void send(const char* type, Value body = Value::array()) {
    if (auto* f = platform::mvc::Facade::current())
        f->sendNotification(C::ConstCmdPack, std::move(body), type);
}

// Comes back through execute and on to the mediator. Call it after the store has changed, so that
// the bag is redrawn from the new content.
void refreshBag() {
    send(C::ConstCmdPack_pack_back, Value());
}

// Drops the fraction and prints a whole number, so 99.9 becomes "99" and not "99.900000".
std::string text(double n) {
    return std::to_string(Value(std::trunc(n)).toInt());
}

// A row's field as text, whether the table sent it as a number or a text.
std::string fieldText(const Value& row, std::string_view key) {
    // A missing field, or one of another kind, gives an empty text, which exchange takes as no
    // pet.
    if (!row.isObject() || !row.has(key)) return {};
    const Value& v = row[key];
    return v.isString() ? v.asString() : v.isNumber() ? text(v.asNumber()) : std::string();
}
}  // namespace

// Reads the amount out of the card's description: what stands between the first 8 characters and
// the last 3. In a text of 14 characters these are characters 8 to 10 counted from 0, so "120"
// there gives 120. Gives -1 when no positive amount can be read.
std::int32_t CmdPackMap::staminaOfDescription(const std::string& description) {
    const auto chars = fw::utils::Sutil::splitCharacters(description);
    // Twelve characters are the least that leave one digit between the two fixed parts.
    if (chars.size() <= 11) return -1;
    std::string digits;
    for (std::size_t i = 8; i + 3 < chars.size(); ++i)
        digits += chars[i];
    // Nine digits make at most 999999999, which fits 32 bits, so stoi below cannot throw for its
    // range.
    if (digits.empty() || digits.size() > 9) return -1;
    for (const char c : digits)
        if (c < '0' || c > '9') return -1;
    const std::int32_t n = std::stoi(digits);
    // Zero is reported as unreadable too, so a caller only has to test for a negative result.
    return n > 0 ? n : -1;
}

void CmdPackMap::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    auto* f = facade();
    if (type == C::ConstCmdPack_show) {
        if (f && !f->hasMediator(me::view::mediator::pack::MdiPackMap::NAME))
            f->registerMediator(std::make_shared<me::view::mediator::pack::MdiPackMap>(
                me::view::panel::pack::UIPackMapNew::getInstance()));
        sendNotification(note.withName(C::ConstCmdPack_show));
        return;
    }
    if (type == C::ConstCmdPack_hide) {
        // Sent on while the mediator is still registered, as it could not hear the hide after its
        // removal.
        sendNotification(note.withName(C::ConstCmdPack_hide));
        if (f) f->removeMediator(me::view::mediator::pack::MdiPackMap::NAME);
        return;
    }
    if (type == C::ConstCmdPack_close_btn) {
        send(C::ConstCmdPack_hide);
        return;
    }
    if (type == C::ConstCmdPack_pack_back) {
        sendNotification(note.withName(C::ConstCmdPack_pack_back));
        return;
    }
    // The requests from here on act on a card and end without effect when the body is not a
    // PackBody.
    const auto body = note.bodyAs<PackBody>();
    if (!body) return;
    if (type == C::ConstCmdPack_card_HatchingPetEgg) {
        hatch(*body);
    } else if (type == C::ConstCmdPack_card_PlaceAdultPets) {
        place(*body);
    } else if (type == C::ConstCmdPack_card_sell) {
        sell(*body);
    } else if (type == C::ConstCmdPack_card_PowerRecover) {
        recoverPower(*body);
    } else if (type == C::ConstCmdPack_card_DanJing || type == C::ConstCmdPack_card_Peiyu ||
               type == C::ConstCmdPack_card_Zhongzhi) {
        experience(type, *body);
    } else if (type == C::ConstCmdPack_card_ExchangePreciousPet) {
        exchange(*body);
    } else if (type == C::ConstCmdPack_card_Iteminfo) {
        // Following a source hides the bag.
        if (body->item && f) {
            auto getAway = std::make_shared<me::view::panel::xiulian::CultivateBody>();
            getAway->itemId = body->item->id;
            // Captures nothing and looks the facade up when called, since this command may be gone
            // by then.
            getAway->closeCallback = [] {
                if (auto* facade = platform::mvc::Facade::current())
                    facade->sendNotification(C::ConstCmdPack, Value(), C::ConstCmdPack_hide);
            };
            f->sendNotification("CmdItemGetAway", getAway, "ConstCmdItemGetAway_show");
        }
    }
}

void CmdPackMap::hatch(const PackBody& body) {
    // The bag goes before the checks, so it is closed even when the egg cannot be hatched.
    send(C::ConstCmdPack_hide);
    const auto* pet = dynamic_cast<const PetVo*>(body.item.get());
    // The cast gives null for an item that is no pet, and for a missing item too.
    if (!pet) return;
    if (UserProxy::getInstance().map->isEggFull) {
        UIWarnMsgPopup::show(kEggFull);
        return;
    }
    // The egg goes into the hatchery at once and leaves it again when the server refuses.
    StoreProxy::getInstance().usePetInStore(pet->id);
}

void CmdPackMap::place(const PackBody& body) {
    send(C::ConstCmdPack_hide);
    const auto* pet = dynamic_cast<const PetVo*>(body.item.get());
    if (!pet) return;
    // The scene gets a catalog pet of its own, which takes over the level and stars; the pet in
    // the bag is not changed here.
    auto copy = BuildProxy::getInstance().getDragonById(pet->id);
    if (!copy) return;
    copy->level = pet->petLvl();
    copy->currStar = pet->currStar;
    copy->maxStar = pet->currStar;
    const auto& scene = me::view::scene::SceneBase::getInstance();
    // The scene's verdict: 0 places the pet, 1 means no habitat, 2 a crowded one. Without a scene
    // the -1 falls to the last branch, which shows message "8" with the pet's name.
    const std::int32_t state = scene ? scene->ifBuidingState(*copy) : -1;
    if (state == 0) {
        auto scenebody = std::make_shared<me::view::scene::SceneBody>();
        scenebody->pets.push_back(copy);
        if (auto* f = facade())
            f->sendNotification(scene::ConstCmdScene::NAME, scenebody,
                                scene::ConstCmdScene::SceneCommand_put_adultDragon);
    } else if (state == 1) {
        UIWarnMsgPopup::show(kNoHabitat);
    } else if (state == 2) {
        UIWarnMsgPopup::show(kCrowded);
    } else {
        const auto message = me::model::proxy::MessageProxy::getInstance().getMessageById("8");
        UIWarnMsgPopup::show(fw::utils::Sutil::repleaseTxt(
            message ? std::optional<std::string>(message->content) : std::nullopt, {Value(copy->name)}));
    }
}

void CmdPackMap::sell(const PackBody& body) {
    const auto item = body.item;
    // Nothing is sold without an item or with a count below one.
    if (!item || body.count <= 0) return;
    std::string saleType, key, price;
    std::int32_t kind = 0;
    if (const auto* pet = dynamic_cast<const PetVo*>(item.get())) {
        // A pet without a star is still an egg. Eggs are sold by their id and adults by
        // adultIndex, and kind names the matching shelf to take them from later.
        const bool egg = pet->currStar == 0;
        saleType = egg ? "1" : "5";
        key = egg ? pet->id : pet->adultIndex();
        price = pet->sell_price;
        kind = egg ? DragMap::StoreEgg : DragMap::StoreAdultPet;
    } else if (const auto* seg = dynamic_cast<const me::model::vo::SegmentVo*>(item.get())) {
        saleType = "3";
        key = seg->id;
        price = seg->sell_price;
        kind = DragMap::StoreSegment;
    } else {
        // Items other than pets and segments have no sale.
        return;
    }
    const std::int32_t count = body.count;
    // Multiplied as a double: a price of 50000 times 50000 pieces is 2500000000, more than 32 bits
    // hold.
    const double expected = static_cast<double>(ConfigText::toInt(price)) * count;
    BuildProxy::getInstance().sellThrowStore(
        saleType, key, count, [item, count, kind, expected](const Value& reply) {
            // The server's figure counts; a reply without one gets the catalog price.
            const double gain =
                reply.isObject() && reply.has("gold") ? ConfigText::numberOf(reply, "gold") : expected;
            // Gold and store change together in the reply, so a sale that gets none leaves both as
            // they were.
            UserProxy::getInstance().changeUserInfo("g", gain);
            UserProxy::getInstance().map->removeFromStore(kind, *item, count);
            UIWarnMsgPopup::show("您已出售" + std::to_string(count) + "个" + item->name + "，获得" +
                                 text(gain) + "金币");
            refreshBag();
        });
}

void CmdPackMap::recoverPower(const PackBody& body) {
    const auto item = body.item;
    if (!item) return;
    // The amount is read from the catalog entry, not from the item in the bag.
    const auto row = BuildProxy::getInstance().getGameitemById(item->id);
    const std::int32_t per = row ? staminaOfDescription(row->itemdescribe) : -1;
    if (per < 0) {
        // Reported as 0 points gained would use the cards up for nothing.
        App::log().error(this, "stamina card without a readable amount:", item->id);
        UIWarnMsgPopup::show(kBadStaminaCard);
        return;
    }
    const std::int32_t count = body.count;
    // The server is told the points per card and the number of cards; two cards of 60 are reported
    // to the player as 120 points.
    StoreProxy::getInstance().useRecoverPower(item->id, per, count, [item, per, count](const Value& reply) {
        auto& player = *UserProxy::getInstance().user();
        // A reply without the bought points has none left, as the arena's own upload reads it.
        player.beyondPoint =
            reply.isObject() && reply.has("beyondPoint") ? ConfigText::intOf(reply, "beyondPoint") : 0;
        // Unlike the bought points, the time stamp keeps its old value when the reply has none.
        if (reply.isObject() && reply.has("arenasTs"))
            me::model::proxy::FightProxy::getInstance().dragRace.arenasTs =
                Value(ConfigText::numberOf(reply, "arenasTs")).toInt();
        // The cards leave the store only now, and the arena and the bag are told after that.
        UserProxy::getInstance().map->removeFromStore(DragMap::StoreStone, *item, count);
        UIWarnMsgPopup::show("恭喜您已经恢复了" + std::to_string(per * count) + "点体力值");
        if (auto* f = platform::mvc::Facade::current())
            f->sendNotification("ArenasSceneCommand", Value::array(),
                                "ArenasSceneCommand_BuyStrength_callBack");
        refreshBag();
    });
}

// One way for three kinds of book: alchemist, breeder and, when neither flag is set, planter. The
// flags choose the fields, the top level, the popup and the server call, so a new kind must be
// added to each of these choices.
void CmdPackMap::experience(const std::string& type, const PackBody& body) {
    const auto item = body.item;
    if (!item) return;
    const std::int32_t count = body.count;
    const bool alchemist = type == C::ConstCmdPack_card_DanJing;
    const bool breeder = type == C::ConstCmdPack_card_Peiyu;
    const auto done = [item, count, alchemist, breeder](const Value& reply) {
        auto& p = *UserProxy::getInstance().user();
        const char* levelField = alchemist ? "liandanshiLevel"
                                 : breeder ? "nurturingDivisionLevel"
                                           : "plantingDivisionLevel";
        const char* expField = alchemist ? "liandanshiexp"
                               : breeder ? "nurturingDivisionExp"
                                         : "plantingDivisionExp";
        const std::int32_t top = alchemist ? 9 : 8;
        // A reference into the player's record: assigning to it further down stores the new level.
        std::int32_t& level = alchemist ? p.liandanshiLevel
                              : breeder ? p.nurturingDivisionLevel
                                        : p.plantingDivisionLevel;
        // Copied before level is overwritten, because the popup needs the level the player rose
        // from.
        const std::int32_t previous = level;
        // A reply without the level field leaves the level as it is.
        std::int32_t now =
            reply.isObject() && reply.has(levelField) ? ConfigText::intOf(reply, levelField) : level;
        double exp = ConfigText::numberOf(reply, expField);
        // Above the top level the record holds the top level with no experience.
        if (now > top) {
            // A breeder at 8 whose reply says 9 stays at 8 with experience 0; now then equals
            // previous, so no level-up popup follows.
            now = top;
            exp = 0;
        }
        // Stored now: a later reply or a closed warning must not lose the gain.
        level = now;
        // The alchemist's experience is converted to a whole number first; the other two take the
        // figure as it came.
        if (alchemist)
            p.liandanshiexp = ConfigText::toInt(Value(exp));
        else if (breeder)
            p.nurturingDivisionExp = exp;
        else
            p.plantingDivisionExp = exp;
        UserProxy::getInstance().map->removeFromStore(DragMap::StoreStone, *item, count);
        const std::string caption = alchemist ? "点炼丹师经验" : breeder ? "点培育师经验" : "点种植师经验";
        // The text shows the gain as the server counted it, in addexp, not one worked out from the
        // number of books.
        UIWarnMsgPopup::show(
            "恭喜您已经增加" + text(ConfigText::numberOf(reply, "addexp")) + caption,
            [previous, now, breeder, alchemist](const std::string&) {
                // Only the level-up popup waits for the OK.
                if (now == previous) return;
                // Breeder and planter have windows of their own; the alchemist's is reached
                // through a replaceable function, and without one the rise is only logged.
                if (breeder) {
                    me::view::panel::map::UIBreedshiLeveup::getInstance()->ShowPanl(previous);
                } else if (!alchemist) {
                    me::view::panel::plantation::UIZhongzhishiLeveup::getInstance()->ShowPanl(previous);
                } else if (showAlchemistLevelUp) {
                    showAlchemistLevelUp(previous);
                } else {
                    App::log().info("CmdPackMap",
                                    "no alchemist level-up popup is set: the alchemist rose from level",
                                    previous, "to", now);
                }
            });
        // The furnace gets the whole reply, and only for the alchemist's books.
        if (alchemist)
            if (auto* f = platform::mvc::Facade::current())
                f->sendNotification("ConstDanfurnace", reply, "ConstDanfurnace_LianzhiEnd");
        refreshBag();
    };
    // The three calls share one callback, so nothing in the record or the store moves before the
    // reply.
    auto& store = StoreProxy::getInstance();
    if (alchemist)
        store.useDanJing(item->id, count, done);
    else if (breeder)
        store.usePeiyushu(item->id, count, done);
    else
        store.useZhongzhishu(item->id, count, done);
}

void CmdPackMap::exchange(const PackBody& body) {
    const auto token = body.item;
    // The token's own count is tested here, not the count of the body.
    if (!token || token->count <= 0) return;
    const std::string petid = fieldText(body.row, "petid");
    const std::string name = fieldText(body.row, "name");
    // Without a pet id the question is not even asked; a missing name only leaves a gap in its
    // text.
    if (petid.empty()) return;
    me::view::panel::alert::useAlert::UIQuerryMsgPopup::show(
        "确定要使用珍兽令兑换一枚" + name + "兽蛋么？", [token, petid](const std::string& button) {
            // Any answer but OK leaves the token and the store alone.
            if (button != me::view::panel::alert::useAlert::UIQuerryMsgPopup::okBtn) return;
            me::model::proxy::ZumbraProxy::getInstance().ExchangePreciousPet(
                petid, token->id, [token, petid](const Value&) {
                    auto& map = *UserProxy::getInstance().map;
                    // One token is used up for each egg, and only once the server has agreed to
                    // the exchange.
                    map.removeFromStore(DragMap::StoreStone, *token, 1);
                    // The egg is a catalog pet looked up by the id the player confirmed; an
                    // unknown id puts nothing in.
                    if (auto egg = BuildProxy::getInstance().getDragonById(petid)) map.putInStore(egg);
                    refreshBag();
                });
        });
}

}  // namespace me::controller::command::pack
