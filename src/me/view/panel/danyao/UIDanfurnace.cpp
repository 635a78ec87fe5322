/*
 * Runs the alchemy furnace: choosing a formula, refining once or ten times, repairing, and a
 * ranking list. openPanel resets everything to "no formula"; updateIcon sets the formula, and
 * setLianzhiNum the count. Both end in drawNeeds, which draws the costs and also stores price_,
 * materials_ and the two shortage flags that tapRefine checks. Refining and paid repairs are only
 * reported through callbacks; once the player's data has changed, fillPanel or updateNajiu draws
 * it again. Those redraws read the player, not a copy kept here.
 */
#include "me/view/panel/danyao/UIDanfurnace.h"

#include <algorithm>
#include <cmath>

#include "App.h"
#include "URI.h"
#include "me/events/danyao/EventDanfurnace.h"
#include "me/model/proxy/DanMedicineProxy.h"
#include "me/model/proxy/DanwangProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/StoneProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/DanyaoFangInfo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/StoneVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/view/panel/alert/useAlert/UIQuerenAlert.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/danyao/UIDanluGet.h"
#include "me/view/panel/danyao/UIDanyaoguize.h"
#include "me/view/scene/SceneBase.h"
#include "osvan/core/components/Button.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/List.h"
#include "osvan/core/components/ProgressBar.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/structure/UIPanelStruct.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::danyao {

using me::events::danyao::EventDanfurnace;
using me::model::vo::ConfigText;
using me::model::vo::DanyaoFangInfo;
using me::view::panel::alert::useAlert::UIWarnMsgPopup;
using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::components::Image;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {

// Number of "--" cells listed while no formula is chosen.
constexpr int kEmptyCells = 4;
// Width to height of a building picture of four tiles.
constexpr double kPictureAspect = 256.0 / 314.0;

// The user is dereferenced without a test, so one must be loaded before the panel is used.
me::model::vo::Player& player() {
    return *me::model::proxy::UserProxy::getInstance().user();
}

const me::model::vo::GlobalParams& params() {
    return me::model::proxy::GameProxy::getInstance().params();
}

std::string num(double v) {
    return platform::data::formatNumber(v);
}

// A furnace whose catalog row names no bonus adds none (its number reads as NaN).
double bonusOf(const me::model::vo::map::ItemBuild* build) {
    // Without this a NaN would spread through the sums in updateIcon and end up in the labels.
    const double b = build ? build->bonus() : 0;
    return std::isnan(b) ? 0 : b;
}

// Leaving the colour out keeps the one the label already has, so a label that changes colour must
// be given one at every write.
void write(const std::shared_ptr<Label>& label, const std::string& text,
           std::optional<std::uint32_t> colour = {}) {
    if (!label) return;
    label->setText(text);
    if (colour) label->setColor(*colour);
}

// No map yet and no stored stone of this id both count as a stock of 0.
std::int32_t stockOf(const std::string& id) {
    const auto& map = me::model::proxy::UserProxy::getInstance().map;
    if (!map) return 0;
    const auto stored = map->getStoreStoneMapItemById(id);
    return stored ? stored->count : 0;
}

}  // namespace

std::shared_ptr<UIDanfurnace> UIDanfurnace::getInstance() {
    static const auto instance = Component::create<UIDanfurnace>();
    return instance;
}

// Takes a percentage of an experience value in whole numbers, rounded up: 15 at 50 percent is 750
// / 100 = 7 with a remainder, so 8. The product is made in 64 bits, where two 32-bit factors
// cannot overflow, and is clamped before it is narrowed again.
std::int32_t UIDanfurnace::expPer(std::int32_t experience, std::int32_t percent) {
    const std::int64_t product = static_cast<std::int64_t>(experience) * percent;
    // Rounded up; products below zero round toward zero, which is up as well.
    const std::int64_t q = product / 100 + (product > 0 && product % 100 != 0 ? 1 : 0);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(q, INT32_MIN, INT32_MAX));
}

// Rounding happens per refine and the count is applied afterwards: 15 experience at 50 percent
// over ten refines gives 8 * 10 = 80, not 75. The two ends are sorted because the configuration
// may give more for a failure than for a success.
UIDanfurnace::ExpRange UIDanfurnace::expRange(const DanyaoFangInfo& f, std::int32_t count) {
    const std::int32_t exp = ConfigText::toInt(f.experience);
    const std::int32_t win = expPer(exp, params().LianDanSuccess_GetExp) * count;
    const std::int32_t lose = expPer(exp, params().LianDanFailure_GetExp) * count;
    return {std::min(win, lose), std::max(win, lose)};
}

// Uses the same rounding per refine as expRange, so the gain stays within the range shown
// beforehand. With 15 experience, 100 percent for success and 50 for failure, 7 successes out of
// 10 give 15 * 7 + 8 * 3 = 129. successes must not exceed count, or the second term turns
// negative.
std::int32_t UIDanfurnace::gainOf(const DanyaoFangInfo& f, std::int32_t successes, std::int32_t count) {
    const std::int32_t exp = ConfigText::toInt(f.experience);
    return expPer(exp, params().LianDanSuccess_GetExp) * successes +
           expPer(exp, params().LianDanFailure_GetExp) * (count - successes);
}

double UIDanfurnace::chanceOf(const DanyaoFangInfo& f) {
    // The configured rate is in hundredths of a percent: 2550 reads as 25.5, and anything above
    // 10000 is held at 100.
    return std::min(100.0, ConfigText::toInt(f.successrate) / 100.0);
}

// Gold is looked at first, so a formula that names both currencies is priced in gold alone. The
// state is the currency key, with "bz" in front when the player cannot pay: at 5 gold each, ten
// refines cost 50, and 49 gold gives "bzg" while 50 gives "g". A formula without either key costs
// nothing and has an empty state.
UIDanfurnace::Price UIDanfurnace::priceOf(const DanyaoFangInfo& f, std::int32_t count) {
    const Value cost = ConfigText::object(f.costgold, "danyaoformula costgold");
    const auto& u = player();
    if (cost.has("g")) {
        const std::int32_t total = ConfigText::toInt(cost["g"]) * count;
        return {total > u.gold() ? "bzg" : "g", total};
    }
    if (cost.has("c")) {
        const std::int32_t total = ConfigText::toInt(cost["c"]) * count;
        return {total > u.cash() ? "bzc" : "c", total};
    }
    return {"", 0};
}

std::vector<UIDanfurnace::Material> UIDanfurnace::materialsOf(const DanyaoFangInfo& f, std::int32_t count) {
    const Value need = ConfigText::object(f.material, "danyaoformula material");
    std::vector<Material> out;
    for (const std::string& id : need.asObject().keys()) {
        Material m;
        m.id = id;
        const auto item = me::model::proxy::StoneProxy::getInstance().getStoneById(id);
        // An id without a stone entry is shown as its own name, so the requirement stays visible
        // and still counts in the shortage test.
        m.name = item ? item->name : id;
        m.need = ConfigText::toInt(need[id]) * count;
        m.stock = stockOf(id);
        out.push_back(std::move(m));
    }
    return out;
}

// The price table is keyed by the number of the coming repair: after two repairs today, row "3" is
// read. A missing row, or one with none of the three known keys, gives no price.
std::optional<UIDanfurnace::RepairPrice> UIDanfurnace::nextRepairPrice() {
    const auto row = me::model::proxy::DanMedicineProxy::getInstance().getDanyaoRepair(
        std::to_string(player().danluRepairCount + 1));
    if (!row) return std::nullopt;
    const Value n = ConfigText::object(row->num, "danlurepair num");
    if (n.has("g")) return RepairPrice{"g", "金币", ConfigText::toInt(n["g"])};
    if (n.has("c")) return RepairPrice{"c", "钻石", ConfigText::toInt(n["c"])};
    // The configuration writes this currency as "h", but the price carries "y", which is the key
    // repairRefusal tests and the repair callback sends.
    if (n.has("h")) return RepairPrice{"y", "元宝", ConfigText::toInt(n["h"])};
    return std::nullopt;
}

// Null while there is no scene, no furnace building in it, or no building data; every caller has
// to allow for that.
std::shared_ptr<me::model::vo::map::ItemBuild> UIDanfurnace::furnace() {
    const auto& scene = me::view::scene::SceneBase::getInstance();
    if (!scene || !scene->blastfurnaceBuilding) return nullptr;
    return scene->blastfurnaceBuilding->itemBuild();
}

// The order decides which warning is seen: full durability first, then the day's limit, then the
// currency. A missing furnace cannot pass the first test and ends in the limit message. It reads
// the player at the moment of the call, so the answer can differ from when the repair dialog was
// opened.
std::string UIDanfurnace::repairRefusal(const RepairPrice& price) {
    const auto& u = player();
    const auto build = furnace();
    if (build && u.durabilitynow >= build->durability()) return "耐久度已满，无需修复！";
    if (!build || u.danluRepairCount >= build->XiuFuNum()) return "今日修复次数已达上限";
    if (price.key == "g" && u.gold() < price.amount) return "金币不足";
    if (price.key == "c" && u.cash() < price.amount) return "钻石不足";
    if (price.key == "y" && u.yuanbao < price.amount) return "元宝不足";
    return "";
}

bool UIDanfurnace::contestRunning() {
    const auto& u = player();
    const double now = std::floor(u.getNowServerTime());
    // Both ends are excluded: a contest from 100 to 200 counts as running from second 101 to 199.
    // Empty entries in the list are skipped.
    for (const auto& a : me::model::proxy::DanwangProxy::getInstance().activeArr())
        if (a && now > a->startTs && now < a->endTs) return true;
    return false;
}

void UIDanfurnace::initialize() {
    danfurnaceUI::initialize();
    // The handlers are stored in the panel's own lists, so they hold the panel weakly and do not
    // keep it alive.
    const std::weak_ptr<UIDanfurnace> weak = std::static_pointer_cast<UIDanfurnace>(shared_from_this());
    if (needList) {
        needList->renderHandler = Handler::make([weak](const HandlerArgs& a) {
            const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
            if (auto self = weak.lock(); self && cell) self->drawMaterial(*cell, Handler::arg<int>(a, 1));
        });
        needList->mouseHandler = Handler::make([weak](const HandlerArgs& a) {
            auto* e = Handler::arg<MouseEvent*>(a, 0);
            if (auto self = weak.lock(); self && e && e->type() == MouseEvent::CLICK)
                self->tapMaterial(Handler::arg<int>(a, 1));
        });
    }
    if (rankList) {
        // Unlike the material list, each ranking row carries its own data as the third argument,
        // so this handler needs no panel. A field missing from the entry empties its label, which
        // also wipes text left from an earlier row.
        rankList->renderHandler = Handler::make([](const HandlerArgs& a) {
            const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
            const Value entry = Handler::arg<Value>(a, 2);
            if (!cell) return;
            for (const auto& [child, key] :
                 {std::pair{"rankTxt", "rank"}, {"nameTxt", "name"}, {"pointTxt", "score"}})
                if (auto l = std::dynamic_pointer_cast<Label>(cell->getChildByName(child)))
                    l->setText(entry.isObject() && entry.has(key) ? entry[key].toString() : std::string());
        });
    }
}

// Puts the panel back to its starting state at every opening. The formula, price, materials and
// both shortage flags are cleared together, because tapRefine trusts them as one set.
void UIDanfurnace::openPanel() {
    if (rankBtn) rankBtn->setVisible(contestRunning());
    if (rankBtn1) rankBtn1->setVisible(false);
    if (rankBox) rankBox->setVisible(false);
    if (jiaText) jiaText->setVisible(false);
    // The count and check boxes are set directly rather than through setLianzhiNum, which would
    // call drawNeeds while the formula of the last opening is still set.
    lianzhiNum_ = 1;
    if (checkBtn1) checkBtn1->setSelected(true);
    if (checkBtn10) checkBtn10->setSelected(false);
    if (mcBox) {
        mcBox->removeAllChild();
        if (const auto build = furnace()) {
            auto pic = Component::create<Image>(build->picUrl());
            // Fitted to the box's height: the island picture's empty sky would rise above it at
            // three quarters.
            pic->setHeight(mcBox->height());
            // The width follows from the height: a box 314 high gets a picture 256 wide, and the
            // next line centres it.
            pic->setWidth(mcBox->height() * kPictureAspect);
            pic->setX((mcBox->width() - pic->width()) / 2);
            pic->setMouseEnabled(false);
            mcBox->addChild(pic);
        }
    }
    if (headBox) {
        headBox->removeAllChild();
        auto head = Component::create<Image>(URI::getOtherHeadUrl(player().profile_img));
        head->setWidth(70);
        head->setHeight(70);
        head->setMouseEnabled(false);
        headBox->addChild(head);
    }
    drawMasterLines();
    write(needNaijiuText, "消耗耐久度：--", kNeed);
    write(successText, "成功几率：--");
    write(getExpText, "成功后获得经验：--");
    write(needIconText, "--", kPlain);
    formula_ = nullptr;
    price_ = {};
    durabilityShort_ = false;
    if (selectBtn) {
        if (auto old = selectBtn->getChildByName("icon")) selectBtn->removeChild(old.get());
        if (auto bg = selectBtn->getChildByName("itembg")) bg->setVisible(false);
    }
    // The materials are emptied before the list is filled, since drawMaterial reads them and draws
    // "--" for each position beyond their end.
    materials_.clear();
    materialsShort_ = false;
    if (needList) {
        needList->setArray({});
        needList->setArray(platform::data::ValueArray(kEmptyCells, Value(0)));
    }
    if (!isShown()) show(osvan::core::structure::UIPanelStruct::instance().get(), true);
}

// Draws the alchemist's and the furnace's lines from the player and the catalog. It does not
// depend on the chosen formula, so it can run at any time; a missing level row or furnace is shown
// as empty names and zeros.
void UIDanfurnace::drawMasterLines() {
    const auto& u = player();
    const auto row =
        me::model::proxy::DanMedicineProxy::getInstance().getDanyaoInfo(std::to_string(u.liandanshiLevel));
    write(headName, row ? row->name : std::string());
    write(yaoshijiaText, "炼丹成功率：+" + (row ? row->successrate : std::string("0")) + "%");
    const std::int32_t need = row ? ConfigText::toInt(row->experience) : 0;
    write(expText, std::to_string(u.liandanshiexp) + "/" + std::to_string(need));
    // The bar takes a fraction, so 50 of 200 gives 0.25. The test avoids dividing by zero when the
    // level row is missing or names no experience.
    if (expMc) expMc->setValue(need > 0 ? static_cast<double>(u.liandanshiexp) / need : 0);
    const auto build = furnace();
    write(danluNameText, build ? build->name : std::string());
    write(danlujiaText, "炼丹成功率：+" + num(bonusOf(build.get())) + "%");
    write(naijiuText, "耐久度：" + std::to_string(u.durabilitynow) + "/" +
                          std::to_string(build ? build->durability() : 0));
}

// An empty formula is ignored and the present choice stays. Otherwise this stores the formula,
// swaps the picture on the select button and ends with drawNeeds, so the costs match the new
// choice.
void UIDanfurnace::updateIcon(const Formula& formula) {
    if (!formula) return;
    formula_ = formula;
    if (selectBtn) {
        // The earlier picture is found by name and removed even if the new formula has no stone
        // entry, so the button cannot show the wrong medicine.
        if (auto old = selectBtn->getChildByName("icon")) selectBtn->removeChild(old.get());
        if (auto bg = selectBtn->getChildByName("itembg")) bg->setVisible(true);
        if (const auto item = me::model::proxy::StoneProxy::getInstance().getStoneById(formula->id)) {
            auto icon = Component::create<Image>(item->itemImageUrl());
            icon->setName("icon");
            icon->setX(13);
            icon->setY(13);
            icon->setWidth(70);
            icon->setHeight(70);
            icon->setMouseEnabled(false);
            selectBtn->addChild(icon);
        }
    }
    const double chance = chanceOf(*formula);
    write(successText, "成功几率：" + num(chance) + "%");
    double bonus = bonusOf(furnace().get());
    const auto row = me::model::proxy::DanMedicineProxy::getInstance().getDanyaoInfo(
        std::to_string(player().liandanshiLevel));
    // The furnace bonus is added as it is, while the alchemist's is a share of the formula's
    // chance. With a chance of 40, a furnace bonus of 5 and an alchemist rate of 10, the text
    // shows 5 + 10 * 40 / 100 = 9 percent.
    bonus += (row ? ConfigText::toInt(row->successrate) : 0) * chance / 100;
    write(jiaText, "+" + num(bonus) + "%");
    if (jiaText) jiaText->setVisible(true);
    drawNeeds();
}

// Works out durability, experience, price and materials for the chosen formula times the count,
// and keeps the results for tapRefine. It has to run after any change to the formula, the count or
// the player's stock, or the refusals there go by old numbers. Without a formula it leaves the
// "--" texts alone.
void UIDanfurnace::drawNeeds() {
    if (!formula_) return;
    const auto& u = player();
    const std::int32_t need = ConfigText::toInt(formula_->costdurability) * lianzhiNum_;
    // Needing exactly the durability that is left is not a shortage.
    durabilityShort_ = need > u.durabilitynow;
    write(needNaijiuText, "消耗耐久度：" + std::to_string(need), durabilityShort_ ? kShort : kNeed);
    const ExpRange r = expRange(*formula_, lianzhiNum_);
    write(getExpText, "获得经验：" + std::to_string(r.low) + "~" + std::to_string(r.high));
    price_ = priceOf(*formula_, lianzhiNum_);
    if (!price_.state.empty()) {
        const bool gold = price_.state == "g" || price_.state == "bzg";
        // The rfind call with position 0 tests whether the state starts with "bz", the mark
        // priceOf sets when the player cannot pay; the amount is then written in the shortage
        // colour.
        write(needIconText, std::to_string(price_.total), price_.state.rfind("bz", 0) == 0 ? kShort : kPlain);
        if (costicon) costicon->setFrame(gold ? kGoldFrame : kCashFrame);
    } else {
        write(needIconText, "0", kPlain);
    }
    // Replaced before the list is refilled, because the list values are placeholders and
    // drawMaterial reads this vector by position.
    materials_ = materialsOf(*formula_, lianzhiNum_);
    materialsShort_ =
        std::any_of(materials_.begin(), materials_.end(), [](const Material& m) { return m.stock < m.need; });
    if (needList) {
        needList->setArray({});
        // A formula without materials still gets one cell, which drawMaterial fills with "--".
        needList->setArray(platform::data::ValueArray(std::max<std::size_t>(materials_.size(), 1), Value(0)));
        needList->scrollTo(0);
    }
}

void UIDanfurnace::drawMaterial(Box& cell, int position) {
    const bool filled = position >= 0 && static_cast<std::size_t>(position) < materials_.size();
    auto name = std::dynamic_pointer_cast<Label>(cell.getChildByName("name"));
    auto count = std::dynamic_pointer_cast<Label>(cell.getChildByName("cuntText"));
    auto icon = std::dynamic_pointer_cast<Box>(cell.getChildByName("icon"));
    // The old picture is removed for empty and filled cells alike, so a cell used again does not
    // keep the picture of another material.
    if (icon) icon->removeAllChild();
    if (!filled) {
        write(name, "--");
        write(count, "--/--", kPlain);
        return;
    }
    const Material& m = materials_[static_cast<std::size_t>(position)];
    write(name, m.name);
    write(count, std::to_string(m.stock) + "/" + std::to_string(m.need), m.stock < m.need ? kShort : kPlain);
    if (icon)
        if (const auto item = me::model::proxy::StoneProxy::getInstance().getStoneById(m.id)) {
            auto pic = Component::create<Image>(item->itemImageUrl());
            pic->setWidth(60);
            pic->setHeight(60);
            pic->setMouseEnabled(false);
            icon->addChild(pic);
        }
}

void UIDanfurnace::setLianzhiNum(std::int32_t n) {
    // Any number other than 10 is treated as 1, so the two check boxes always show exactly one
    // choice.
    lianzhiNum_ = n == 10 ? 10 : 1;
    if (checkBtn1) checkBtn1->setSelected(lianzhiNum_ == 1);
    if (checkBtn10) checkBtn10->setSelected(lianzhiNum_ == 10);
    drawNeeds();
}

void UIDanfurnace::fillPanel(const Value& reply) {
    // The bag's alchemist-experience items report here too; they carry no refine.
    if (!reply.isObject() || !reply.has("success")) {
        if (isShown()) drawMasterLines();
        return;
    }
    // Checked again with each refine reply, since a contest can start or end while the panel is
    // open.
    if (rankBtn) rankBtn->setVisible(contestRunning());
    const auto& formulas = me::model::proxy::DanMedicineProxy::getInstance().danyaoFormula();
    // An id that is not in the formula table skips the result popup, but the lines and costs below
    // are still redrawn.
    const auto it = formulas.find(reply["daninfo"].toString());
    std::int32_t successes = 0;
    for (const Value& s :
         reply["success"].isArray() ? reply["success"].asArray() : platform::data::ValueArray{})
        if (s.toInt() == 1) ++successes;
    // The count comes from the reply and not from lianzhiNum_, which the player may have switched
    // since the request.
    const std::int32_t count = ConfigText::toInt(reply["lianzhiNum"]);
    if (it != formulas.end()) {
        const std::int32_t gain = gainOf(*it->second, successes, count);
        UIDanluGet::getInstance()->GetShow(it->second, gain, successes, ConfigText::toInt(reply["starleve"]));
    }
    drawMasterLines();
    drawNeeds();
}

// The reply is not read. Both redraws take their values from the player, so the player must be
// updated before this is called.
void UIDanfurnace::updateNajiu(const Value&) {
    drawMasterLines();
    drawNeeds();
}

// Takes a ranking reply of any shape: without a proper rank array the list becomes empty, so old
// rows do not stay. The array is cloned, which leaves the panel with its own copy.
void UIDanfurnace::initRank(const Value& reply) {
    rankArr_ = reply.isObject() && reply["rankArr"].isArray() ? reply["rankArr"].clone() : Value::array();
    if (rankList) rankList->setArray(rankArr_.asArray());
    const std::int32_t order = reply.isObject() ? ConfigText::toInt(reply["userOrder"]) : 0;
    // A rank of 0, which a missing reply also gives, is written as "not on the list".
    write(myRankTxt, order == 0 ? std::string("未上榜") : std::to_string(order));
    write(myPointTxt, reply.isObject() ? reply["userScore"].toString() : std::string());
    write(myNameTxt, player().name);
}

// Reports a refine if nothing stands against it. Only the first reason found is shown, in the
// order formula, materials, price, durability. Apart from the formula, these are the results of
// the last drawNeeds and are not worked out again here.
void UIDanfurnace::tapRefine() {
    const char* refusal = nullptr;
    if (!formula_)
        refusal = "请先选择要炼制的丹药";
    else if (materialsShort_)
        refusal = "材料不足";
    else if (price_.state == "bzg")
        refusal = "金币不足";
    else if (price_.state == "bzc")
        refusal = "钻石不足";
    else if (durabilityShort_)
        refusal = "耐久度不足";
    if (refusal) {
        UIWarnMsgPopup::show(refusal);
        return;
    }
    const auto build = furnace();
    if (!build) return;
    // The receiver reads these by position: building index, formula id, currency, total price,
    // count. The "bz" states were refused above, so the currency is "g", "c" or empty for a
    // formula without a price.
    runCallbackWith(EventDanfurnace::lianzhiBtn,
                    Value::array({build->index, formula_->id, price_.state, price_.total, lianzhiNum_}));
}

// Asks for confirmation before a repair. The price is looked up once and travels with the dialog,
// so confirmRepair works with the amount the player has read.
void UIDanfurnace::tapRepair() {
    const auto build = furnace();
    if (!build) return;
    const auto price = nextRepairPrice();
    const auto& u = player();
    // Past the price table there is nothing to ask a price for; the day's limit is checked only
    // once the dialog is confirmed.
    if (!price) {
        UIWarnMsgPopup::show("今日修复次数已达上限");
        return;
    }
    const std::string message = "修复丹炉需要消耗" + std::to_string(price->amount) + price->currency +
                                "\n今日修复次数为" + std::to_string(u.danluRepairCount) + "/" +
                                std::to_string(build->XiuFuNum());
    const std::weak_ptr<UIDanfurnace> weak = std::static_pointer_cast<UIDanfurnace>(shared_from_this());
    // Copied into the callback by value, because the local price is gone by the time the dialog is
    // answered.
    const RepairPrice p = *price;
    alert::useAlert::UIQuerenAlert::show(message, [weak, p] {
        if (auto self = weak.lock()) self->confirmRepair(p);
    });
}

void UIDanfurnace::confirmRepair(const RepairPrice& shown) {
    // Tests are made at this point, after the dialog, since gold, durability or the repair count
    // may have changed while it was open.
    if (const std::string refusal = repairRefusal(shown); !refusal.empty())
        return void(UIWarnMsgPopup::show(refusal));
    runCallbackWith(EventDanfurnace::xiufuBtn, Value::array({shown.key, shown.amount}));
}

void UIDanfurnace::tapMaterial(int position) {
    // The "--" cells have positions beyond the end of materials_, so taps on them do nothing.
    if (position < 0 || static_cast<std::size_t>(position) >= materials_.size()) return;
    runCallbackWith(EventDanfurnace::listClick,
                    Value::array({materials_[static_cast<std::size_t>(position)].id}));
}

// Opens the ranking box, or closes it if it is open. The extra button rankBtn1 follows the box, so
// the two are visible together or not at all.
void UIDanfurnace::tapRank() {
    if (!rankBox) return;
    rankBox->setVisible(!rankBox->visible());
    if (rankBtn1) rankBtn1->setVisible(rankBox->visible());
    // Asked again at every press; a reply after the window hid is dropped.
    const std::weak_ptr<UIDanfurnace> weak = getInstance();
    me::model::proxy::DanwangProxy::getInstance().rankArr([weak](const Value& reply) {
        if (auto self = weak.lock(); self && self->isShown()) self->initRank(reply);
    });
}

void UIDanfurnace::tapRankClose() {
    if (rankBox) rankBox->setVisible(false);
    if (rankBtn1) rankBtn1->setVisible(false);
}

void UIDanfurnace::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIDanfurnace::onTap);
}

void UIDanfurnace::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIDanfurnace::onTap);
}

// Climbs from the tapped object towards the panel until a name is known. Unknown names go on to
// the parent through continue, so a tap on a label inside a button still works; a known name
// returns at once, so one tap starts one action.
void UIDanfurnace::onTap(MouseEvent& e) {
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent()) {
        const std::string& n = d->name();
        if (n == "closeBtn") {
            runCallbackWith(EventDanfurnace::Close_btn, Value::array());
        } else if (n == "selectBtn") {
            runCallbackWith(EventDanfurnace::Choose_btn, Value::array());
        } else if (n == "lianzhiBtn") {
            tapRefine();
        } else if (n == "xiufuBtn") {
            tapRepair();
        } else if (n == "helpBtn") {
            UIDanyaoguize::getInstance()->showTextInfo(0);
        } else if (n == "checkBtnBox1") {
            // The names belong to the boxes around the check marks, so a tap anywhere within the
            // box chooses that count.
            setLianzhiNum(1);
        } else if (n == "checkBtnBox10") {
            setLianzhiNum(10);
        } else if (n == "rankBtn") {
            tapRank();
        } else if (n == "rankBtn1") {
            tapRankClose();
        } else {
            continue;
        }
        return;
    }
}

}  // namespace me::view::panel::danyao
