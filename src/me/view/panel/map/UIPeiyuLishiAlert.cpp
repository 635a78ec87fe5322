/*
 * Lists past breedings from a reply, one row per record. show keeps the records and copies them
 * into the list, whose renderer hands each object to renderRecord. That function splits the time
 * into two labels and resolves the three species through the catalog, so names and pictures come
 * from there and not from the record.
 */
#include "me/view/panel/map/UIPeiyuLishiAlert.h"

#include <string>
#include <vector>

#include "fw/utils/Sutil.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/vo/PetVo.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/structure/UIAlertStruct.h"

namespace me::view::panel::map {

using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::components::Image;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;

namespace {
void setLabel(Box& cell, const std::string& name, const std::string& text) {
    if (auto l = std::dynamic_pointer_cast<Label>(cell.getChildByName(name))) l->setText(text);
}

// The record's species id under its key, also in the spelling the server used once.
std::string idOf(const Value& record, const char* key, const char* other) {
    // The key decides, not its content: an empty value under the first spelling is still used.
    if (record.has(key)) return record[key].toString();
    return record.has(other) ? record[other].toString() : std::string();
}

void renderRecord(Box& cell, const Value& record) {
    const std::string text = fw::utils::Sutil::activeFormatTimeToString1(record["ts"].toNumber());
    // The last five characters are the time and the rest is the date. A text of 16 characters is
    // cut at 11. One shorter than five goes whole into the time label; without the test the
    // unsigned subtraction would wrap round to a huge number.
    const std::size_t cut = text.size() >= 5 ? text.size() - 5 : 0;
    setLabel(cell, "timeLabel", text.substr(cut));
    setLabel(cell, "dateLabel", text.substr(0, cut));
    const auto& catalog = me::model::proxy::BuildProxy::getInstance();
    // The order fixes the columns: the parents fill 1 and 2, the offspring 3. The control names
    // count from 1 and the array from 0, hence n - 1 below.
    const std::string ids[] = {idOf(record, "itemid1", "itemId1"), idOf(record, "itemid2", "itemId2"),
                               idOf(record, "eggid", "eggId")};
    for (int n = 1; n <= 3; ++n) {
        const std::string k = std::to_string(n);
        // A species the catalog lacks shows its id and no picture.
        const auto pet = ids[n - 1].empty() ? nullptr : catalog.getDragonById(ids[n - 1]);
        // The badge is set for an unknown species as well, to no skin, so that a redrawn cell does
        // not keep an earlier one.
        if (auto badge = std::dynamic_pointer_cast<Image>(cell.getChildByName("specialImage" + k)))
            badge->setSkin(pet ? std::optional<std::string>("png.common2.pet_peiyu" + pet->category)
                               : std::nullopt);
        setLabel(cell, "nameLabel" + k, pet ? pet->name : ids[n - 1]);
        auto box = std::dynamic_pointer_cast<Box>(cell.getChildByName("showBox" + k));
        if (!box) continue;
        // The old picture goes before the catalog check, so an unknown species leaves the box
        // empty.
        box->removeAllChild();
        if (!pet) continue;
        // The first parent uses a different picture from the second parent and the offspring.
        auto pic = Component::create<Image>(n == 1 ? pet->nowPicUrl() : pet->itemPicUrl());
        pic->setWidth(48);
        pic->setHeight(48);
        box->addChild(pic);
    }
}
}  // namespace

std::shared_ptr<UIPeiyuLishiAlert> UIPeiyuLishiAlert::getInstance() {
    static const auto instance = Component::create<UIPeiyuLishiAlert>();
    return instance;
}

void UIPeiyuLishiAlert::initialize() {
    UICloseTip::initialize();
    if (!peiyuList) return;
    peiyuList->renderHandler = Handler::make([this](const HandlerArgs& a) {
        const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
        const int index = Handler::arg<int>(a, 1);
        if (!cell || !peiyuList || index < 0 || static_cast<std::size_t>(index) >= peiyuList->array().size())
            return;
        const Value& record = peiyuList->array()[static_cast<std::size_t>(index)];
        // An entry that is not an object is skipped, and its cell is left as it is.
        if (record.isObject()) renderRecord(*cell, record);
    });
}

std::shared_ptr<UIPeiyuLishiAlert> UIPeiyuLishiAlert::show(const Value& records) {
    auto p = getInstance();
    // Anything but an array becomes an empty one, so records() gives an array in every case and
    // the rows of an earlier show are cleared.
    p->records_ = records.isArray() ? records : Value::array();
    if (p->peiyuList) {
        platform::data::ValueArray rows;
        for (std::size_t i = 0; i < p->records_.size(); ++i)
            rows.push_back(p->records_[i]);
        p->peiyuList->setArray(rows);
    }
    p->MyDialog::show(osvan::core::structure::UIAlertStruct::instance().get(), false);
    return p;
}

void UIPeiyuLishiAlert::beforeHide() {
    // The list's tween is stopped before the base class goes on with hiding.
    if (peiyuList) peiyuList->stopTween();
    UICloseTip::beforeHide();
}

}  // namespace me::view::panel::map
