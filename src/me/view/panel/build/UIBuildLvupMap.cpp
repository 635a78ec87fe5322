/*
 * Fills a shared panel with the next level of a building and passes button taps on through
 * callbacks. fillPanel looks up the next record, checks the player's level and purse against it,
 * and hands over to refreshUpRes for the effect lines. The building and record it stores are what
 * onTap later gives to onLvup, so a tap acts on what was last filled in.
 */
#include "me/view/panel/build/UIBuildLvupMap.h"

#include <algorithm>
#include <string>

#include "fw/utils/Sutil.h"
#include "me/constant/BuildLimitTypeConst.h"
#include "me/constant/CategoryIdConst.h"
#include "me/constant/GetClipIndex.h"
#include "me/constant/SubCategoryIdConst.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/events/UIEvent.h"
#include "platform/data/Value.h"

namespace me::view::panel::build {

using me::constant::SubCategoryIdConst;
using me::model::proxy::UserProxy;
using me::model::vo::ConfigText;
using me::model::vo::map::ItemBuild;
using platform::events::MouseEvent;

namespace {
// Ties a building subcategory to the captions of its effect lines; the values come from the
// record's upgradeEffect and upgradeEffect2.
struct EffectLines {
    const char* kind;
    const char* caption1;
    const char* caption2;  // none: the second line is hidden
};
// Habitats have no row here because refreshUpRes handles them by category before it searches this
// table.
constexpr EffectLines kEffects[] = {
    {SubCategoryIdConst::Farm, "解锁作物：", nullptr},
    {SubCategoryIdConst::Breed, "解锁元素：", "培育神兽品阶："},
    {SubCategoryIdConst::cultivatetree, "解锁元素：", "培育神兽品阶："},
    {SubCategoryIdConst::plantation, "可种植田地：", "产量加成："},
    {SubCategoryIdConst::strengthen, "强化星级上限：", nullptr},
    {SubCategoryIdConst::blastfurnace, "炼丹炉耐久度：", "炼制丹药成功率："},
    {SubCategoryIdConst::Hatchery, "孵化场容量：", nullptr},
    {SubCategoryIdConst::Altar, "神兽等级上限：", nullptr},
    {SubCategoryIdConst::AwakeTower, "觉醒神兽品阶：", nullptr},
};

// Kinds whose count line is hidden: one of each stands on an island.
bool uncounted(const std::string& sub) {
    for (const char* k :
         {SubCategoryIdConst::Hatchery, SubCategoryIdConst::blastfurnace, SubCategoryIdConst::Breed,
          SubCategoryIdConst::cultivatetree, SubCategoryIdConst::strengthen, SubCategoryIdConst::Altar,
          SubCategoryIdConst::plantation, SubCategoryIdConst::AwakeTower})
        if (sub == k) return true;
    return false;
}

template <class T>
void setText(const std::shared_ptr<T>& label, const std::string& text) {
    if (label) label->setText(text);
}

template <class T>
void setShown(const std::shared_ptr<T>& c, bool shown) {
    if (c) c->setVisible(shown);
}
}  // namespace

std::shared_ptr<UIBuildLvupMap> UIBuildLvupMap::getInstance() {
    // Created on the first call and kept for the life of the program, so labels, visibility and
    // stored records carry over from one building to the next.
    static const auto instance = osvan::core::components::Component::create<UIBuildLvupMap>();
    return instance;
}

void UIBuildLvupMap::fillPanel(const Building& building) {
    gamemapItem_ = building;
    // Cleared before the lookup, so a building without a next level cannot leave the previous
    // record for onTap to use.
    nextItem_.reset();
    const auto& own = building ? building->itemBuild() : nullptr;
    if (own) nextItem_ = me::model::proxy::BuildProxy::getInstance().getItemBuildById(own->upgrades_to);
    // The user is dereferenced without a test, so the panel may be filled only once a user exists.
    const auto& user = *UserProxy::getInstance().user();
    if (!nextItem_) {
        // No next level: nothing to pay for, and nothing to press.
        setText(nametxt, own ? own->name : "");
        if (upBtn) upBtn->setDisabled(true);
        return;
    }
    const ItemBuild& next = *nextItem_;
    setText(nametxt, next.name);
    setText(needLevelTXT, next.minLevel);
    // The required level is stored as text and is converted for the comparison; a player exactly
    // at that level meets it.
    const bool levelMet = user.level >= ConfigText::toInt(next.minLevel);
    setShown(levelLimitImg1, levelMet);
    const double gold = next.getGold(), gem = next.getGem();
    // A level is paid for in one currency. Gold 2000 is checked against the player's gold and the
    // gem price is ignored; gold 0 with gem 50 needs 50 cash.
    const bool affordable = gold == 0 ? user.cash() >= gem : user.gold() >= gold;
    setShown(goldRequrestImg2, affordable);
    if (upBtn) upBtn->setDisabled(!(levelMet && affordable));

    const auto& map = UserProxy::getInstance().map;
    if (num) {
        // The limit of the player's level from the build-limit table (the one the user record's
        // limits come from).
        const auto limit = [&](const char* type) {
            return std::to_string(me::model::proxy::BuildProxy::getInstance().getLimitsByLvAndType(
                std::to_string(user.level), type));
        };
        // own cannot be null here, since nextItem_ is only looked up when the building has a
        // record.
        num->setVisible(!uncounted(own->subcategoryId));
        // Farms are counted by subcategory but habitats by category, so the two need separate
        // calls. Without a map the built count reads 0.
        if (next.subcategoryId == SubCategoryIdConst::Farm)
            num->setText(std::to_string(map ? map->getItemBuildNumByType(SubCategoryIdConst::Farm) : 0) +
                         "/" + limit(me::constant::BuildLimitTypeConst::Farm));
        else if (next.categoryId == me::constant::CategoryIdConst::Habitat)
            num->setText(
                std::to_string(map ? map->getItemBuildNumByType(me::constant::CategoryIdConst::Habitat, 2)
                                   : 0) +
                "/" + limit(me::constant::BuildLimitTypeConst::Habitat));
        else
            num->setText("");
    }
    // The icon and the amount below test gold the same way as the affordability check; all three
    // have to change together.
    if (moneyMC)
        moneyMC->setIndex(me::constant::GetClipIndex::GetJinbizhuanshishiwuClipIndex(gold != 0 ? "g" : "c"));
    setText(money, std::to_string(platform::data::Value(gold != 0 ? gold : gem).toInt()));
    if (thumb) {
        // The panel is reused, so the last building's picture has to go before a new one is added.
        thumb->removeAllChild();
        auto picture =
            osvan::core::components::Component::create<osvan::core::components::Image>(next.vesPicUrl());
        // The picture is fitted into the box, centred, whatever its size.
        std::weak_ptr<osvan::core::components::Image> weak = picture;
        // The listener is stored on the picture itself, so it holds only a weak pointer; a shared
        // one would make the picture keep itself alive.
        auto* box = thumb.get();
        picture->addEventListener(
            osvan::core::events::UIEvent::IMAGE_LOADED, [weak, box](platform::events::Event&) {
                auto p = weak.lock();
                // Without a real size the divisions below would have no usable result.
                if (!p || p->width() <= 0 || p->height() <= 0) return;
                // The 1.0 keeps small pictures from being enlarged. A 200 by 100 picture in a 100
                // by 100 box gets k = 0.5, which puts it at x = 0 and y = 25.
                const double k = std::min({1.0, box->width() / p->width(), box->height() / p->height()});
                p->setScaleX(k);
                p->setScaleY(k);
                p->setX((box->width() - p->width() * k) / 2);
                p->setY((box->height() - p->height() * k) / 2);
            });
        thumb->addChild(picture);
    }
    setText(txXp, next.exp);
    setShown(homeBox, next.scores != 0);
    setText(homeIntegral, std::to_string(next.scores));
    refreshUpRes(next);
}

void UIBuildLvupMap::refreshUpRes(const ItemBuild& next) {
    // Everything is shown first, because the building filled in before may have hidden a line.
    setShown(resBox1, true);
    setShown(resBox2, true);
    setShown(upBtn, true);
    setShown(expectLabel, false);
    if (next.categoryId == me::constant::CategoryIdConst::Habitat) {
        // A habitat's two values come from its properties object rather than from the effect
        // texts.
        const auto props = ConfigText::object(next.properties, "ItemBuild");
        setShown(resMoneyMC, true);
        setText(resCaption1, "神兽数量上限：");
        setText(resValue1, props["capacity"].toString());
        setText(resCaption2, "金币储存上限：");
        setText(resValue2, fw::utils::Sutil::getHabitatTipChineseNum(ConfigText::intOf(props, "max_gold")));
        return;
    }
    setShown(resMoneyMC, false);
    for (const auto& e : kEffects) {
        // The first row of the same kind fills the lines and ends the search; reaching the end of
        // the loop means the kind has no row.
        if (next.subcategoryId != e.kind) continue;
        setText(resCaption1, e.caption1);
        setText(resValue1, next.upgradeEffect);
        // A kind with one caption hides the second box and also blanks its texts.
        setShown(resBox2, e.caption2 != nullptr);
        setText(resCaption2, e.caption2 ? e.caption2 : "");
        setText(resValue2, e.caption2 ? next.upgradeEffect2 : "");
        return;
    }
    // A kind without lines shows none, rather than the lines of the building shown before.
    setShown(resBox1, false);
    setShown(resBox2, false);
}

void UIBuildLvupMap::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIBuildLvupMap::onTap);
}

void UIBuildLvupMap::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIBuildLvupMap::onTap);
}

void UIBuildLvupMap::onTap(MouseEvent& e) {
    // The target may be a child inside a button, so the walk climbs the parents until a known name
    // is found, and gives up at the panel itself or at the top of the tree.
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent()) {
        if (d->name() == "upBtn") {
            // The button is found by name, so its disabled state has to be tested here; the record
            // test also covers a building with no next level.
            if (upBtn && !upBtn->disabled() && gamemapItem_ && nextItem_ && onLvup)
                onLvup(gamemapItem_, nextItem_);
            return;
        }
        if (d->name() == "closeBtn") {
            if (onClose) onClose();
            return;
        }
    }
}

}  // namespace me::view::panel::build
