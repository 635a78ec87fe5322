/*
 * Shows the result of a quick breed: one cell per kind of pet with its count, a last cell with the
 * experience gained, and a line with the number of failed breeds. show() reduces the reply to id
 * and count pairs, derives the failures from them and refills the list, whose render handler reads
 * bred_ and exp_ by cell index. Those two must be set before the list is filled. Closing hides the
 * dialog and then runs the callback given to show().
 */
#include "me/view/panel/map/UIQuickBreedList.h"

#include <algorithm>

#include "URI.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/view/panel/map/BreedCost.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::map {

using me::model::vo::ConfigText;
using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::components::Image;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIQuickBreedList> UIQuickBreedList::getInstance() {
    static const auto instance = Component::create<UIQuickBreedList>();
    return instance;
}

// Accepts two forms: an object of id to count, or an array with one entry per pet whose "type" is
// the id. The array types 5, 7, 5 give (5, 2) and (7, 1), in order of first appearance. Any other
// value gives an empty result.
UIQuickBreedList::Bred UIQuickBreedList::bredCounts(const Value& pets) {
    Bred out;
    const auto add = [&out](const std::string& id, std::int32_t n) {
        // An empty id, the id "0" and counts below 1 are left out, so they get no cell and do not
        // count as successes in show().
        if (id.empty() || id == "0" || n <= 0) return;
        const auto it = std::find_if(out.begin(), out.end(), [&](const auto& r) { return r.first == id; });
        if (it == out.end())
            out.emplace_back(id, n);
        else
            it->second += n;
    };
    if (pets.isObject()) {
        for (const auto& key : pets.asObject().keys())
            add(key, ConfigText::toInt(pets[key]));
    } else if (pets.isArray()) {
        for (const auto& e : pets.asArray())
            if (e.isObject() && e.has("type"))
                add(e["type"].isString() ? e["type"].asString() : e["type"].toString(), 1);
    }
    return out;
}

void UIQuickBreedList::initialize() {
    QuickBreedListUI::initialize();
    if (!petList) return;
    petList->renderHandler = Handler::make([this](const HandlerArgs& a) {
        const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
        const int index = Handler::arg<int>(a, 1);
        // An index equal to bred_.size() is allowed on purpose: it is the experience cell after
        // the last pet.
        if (!cell || index < 0 || static_cast<std::size_t>(index) > bred_.size()) return;
        const auto holder = std::dynamic_pointer_cast<Box>(cell->getChildByName("holder"));
        const auto num = std::dynamic_pointer_cast<Label>(cell->getChildByName("numTxt"));
        const auto name = std::dynamic_pointer_cast<Label>(cell->getChildByName("nameTxt"));
        // The cell is emptied before anything is looked up, so a reused cell whose id is not in
        // the catalog stays blank and does not keep the previous pet.
        if (holder) holder->removeAllChild();
        if (num) num->setText("");
        if (name) name->setText("");
        // Shares of the holder: the scales of the original art (0.28 of an egg, 0.8 of the
        // experience picture) made the egg as wide as the holder; ours are smaller pictures.
        std::string picture;
        double scale = 1;
        if (static_cast<std::size_t>(index) == bred_.size()) {
            picture = URI::gameitemUrl() + "80034_bag_4.png";
            scale = 0.8;
            if (num) num->setText(std::to_string(exp_));
            if (name) name->setText("培育师经验");
        } else {
            const auto& [id, count] = bred_[static_cast<std::size_t>(index)];
            const auto pet = me::model::proxy::BuildProxy::getInstance().getDragonById(id);
            if (!pet) return;
            picture = pet->eggPicUrl();
            scale = 1;
            if (num) num->setText(std::to_string(count));
            if (name) name->setText(pet->name);
        }
        if (holder) {
            auto pic = Component::create<Image>(picture);
            // The picture is a square on the shorter side of the holder, centred in it. For a
            // holder of 100 by 80 and a scale of 0.8 the side is 64, at x 18 and y 8.
            const double side = std::min(holder->width(), holder->height()) * scale;
            pic->setWidth(side);
            pic->setHeight(side);
            pic->setX((holder->width() - side) / 2);
            pic->setY((holder->height() - side) / 2);
            holder->addChild(pic);
        }
    });
}

std::shared_ptr<UIQuickBreedList> UIQuickBreedList::show(
    const Value& pets, std::int32_t count, std::int32_t exp,
    const std::shared_ptr<me::model::vo::map::GameMapItem>& building, std::function<void()> callback,
    bool modal, platform::display::DisplayObjectContainer* parent) {
    auto p = getInstance();
    p->bred_ = bredCounts(pets);
    p->exp_ = exp;
    // A callback left over from an earlier show is replaced here without being run.
    p->callback_ = std::move(callback);
    std::int32_t total = 0;
    for (const auto& r : p->bred_)
        total += r.second;
    const auto& params = me::model::proxy::GameProxy::getInstance().GlobalParam();
    // With no building given, the count is converted as for a building that is not a breeding
    // tree.
    const bool tree = building && BreedCost::isBreedingTree(*building);
    const std::int32_t breeds = BreedCost::breedsOfCount(tree, count, params ? params->SilverBreedCount() : 0,
                                                         params ? params->GoldBreedCount() : 0);
    // Failures are the breeds made minus the pets obtained: 10 breeds with 7 pets give 3. The
    // lower bound of 0 keeps a negative number out of the text when there are more pets than
    // breeds.
    if (p->MesTxt) p->MesTxt->setText("本次培育" + std::to_string(std::max(0, breeds - total)) + "次失败~~");
    if (p->petList) {
        // The list is emptied first, so the refill starts from no cells even when the number of
        // kinds is the same as last time. The zeros are placeholders, one per kind plus one for
        // the experience.
        p->petList->setArray({});
        p->petList->setArray(platform::data::ValueArray(p->bred_.size() + 1, Value(0)));
    }
    p->MyDialog::show(parent ? parent : osvan::core::structure::UIAlertStruct::instance().get(), modal);
    return p;
}

std::string UIQuickBreedList::message() const {
    return MesTxt ? MesTxt->text() : std::string();
}

void UIQuickBreedList::press(const std::string& control) {
    // Works only while the listener is registered, since the tap goes through onClose() like a
    // real one.
    if (closeBtn && closeBtn->name() == control) closeBtn->dispatchEvent(MouseEvent(MouseEvent::CLICK));
}

void UIQuickBreedList::registListeners() {
    if (closeBtn) closeBtn->addEventListener(MouseEvent::CLICK, this, &UIQuickBreedList::onClose);
}

void UIQuickBreedList::distroyListeners() {
    if (closeBtn) closeBtn->removeEventListener(MouseEvent::CLICK, this, &UIQuickBreedList::onClose);
}

void UIQuickBreedList::onClose(MouseEvent&) {
    // The callback is taken out of the member before it runs, so it runs at most once per show. It
    // may also call show() again: the new callback stored then is not wiped, and the reopened
    // dialog is not hidden, because both steps are already done.
    auto callback = std::move(callback_);
    callback_ = nullptr;
    hide();
    if (callback) callback();
}

}  // namespace me::view::panel::map
