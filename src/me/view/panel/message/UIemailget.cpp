#include "me/view/panel/message/UIemailget.h"

#include "App.h"
#include "fw/utils/Sutil.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/structure/UIPanelStruct.h"
#include "platform/data/Saturating.h"
#include "platform/tween/DisplayTween.h"

namespace me::view::panel::message {

using me::model::proxy::BuildProxy;
using me::model::vo::ConfigText;
using me::model::vo::EmailInfoVo;
using me::model::vo::map::MapItem;
using osvan::core::components::Box;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Saturating;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {

constexpr double kCell = 96, kSpace = 4;
using Entries = std::vector<std::shared_ptr<MapItem>>;

void add(Entries& out, const Entries& more) {
    out.insert(out.end(), more.begin(), more.end());
}

// The entries of a catalog item granted n times (0: as it is).
void addItem(Entries& out, const std::string& id, std::int32_t n) {
    const auto item = BuildProxy::getInstance().getGameitemById(id);
    if (!item) return;
    if (n != 0 && item->isSingle()) {
        add(out, item->timesContent(n)->getItems());
    } else if (n != 0 && item->isMutil()) {
        for (std::int32_t i = 0; i < n; ++i)
            add(out, item->getItems());
    } else {
        add(out, item->getItems());
    }
}

// The first content of a catalog item with the count given.
void addFirst(Entries& out, const std::string& id, std::int32_t count, bool timesOwn) {
    const auto item = BuildProxy::getInstance().getGameitemById(id);
    if (!item) return;
    const auto items = item->getItems();
    if (items.empty()) return;
    auto entry = items.front();
    entry->count = timesOwn ? Saturating::mul(count, entry->count) : count;
    out.push_back(entry);
}

}  // namespace

std::shared_ptr<UIemailget> UIemailget::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIemailget>();
    return instance;
}

UIemailget::~UIemailget() {
    App::clearJobsOf(this);
}

std::shared_ptr<UIemailget> UIemailget::show(const EmailInfoVo& mail, Callback callback, bool modal,
                                             platform::display::DisplayObjectContainer* parent) {
    auto popup = getInstance();
    popup->callback_ = std::move(callback);
    popup->fill(mail);
    popup->emailgetUI::show(parent ? parent : osvan::core::structure::UIPanelStruct::instance().get(), modal);
    // The cover is made by the first modal show: a tap on it is a tap beside the list, too. Off the
    // stage it hears no tap, so it keeps its listener from one show to the next.
    if (const auto& cover = popup->modalCover(); modal && cover && !popup->coverHeard_) {
        cover->addEventListener(MouseEvent::CLICK, popup.get(), &UIemailget::onTap);
        popup->coverHeard_ = true;
    }
    return popup;
}

Entries UIemailget::entriesOf(const EmailInfoVo& mail) {
    Entries out;
    if (mail.type == "1") {
        const auto ids = ConfigText::split(mail.tag, '_');
        if (mail.num != "0") {
            const auto counts = ConfigText::split(mail.num, '_');
            for (std::size_t i = 0; i < ids.size() && i < counts.size(); ++i)
                if (ids[i] != "0" && counts[i] != "0") addItem(out, ids[i], ConfigText::toInt(counts[i]));
        } else {
            for (const auto& id : ids)
                if (id != "0") addItem(out, id, 0);
        }
    } else if (mail.type == "2") {
        addFirst(out, "7", ConfigText::toInt(mail.tag), false);
    } else if (mail.type == "3") {
        const Value tag = ConfigText::object(mail.tag, "EmailInfoVo");
        addFirst(out, tag["itemid"].toString(), ConfigText::intOf(tag, "num"), true);
    } else if (mail.type == "5") {
        addFirst(out, "2", ConfigText::toInt(mail.tag), false);
    }
    return out;
}

std::pair<int, int> UIemailget::gridFor(std::size_t entries) {
    if (entries > 5) return {5, 2};
    return {static_cast<int>(entries), 1};
}

std::string UIemailget::nameOf(const MapItem& entry) {
    return entry.name + " * " + fw::utils::Sutil::getHabitatTipChineseNum(entry.count);
}

void UIemailget::initialize() {
    emailgetUI::initialize();
    // Off the stage the popup hears no tap: its listener stays from one show to the next.
    addEventListener(MouseEvent::CLICK, this, &UIemailget::onTap);
    if (rewardList) {
        rewardList->renderHandler = Handler::make([this](const HandlerArgs& a) {
            const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
            if (cell) renderCell(*cell, Handler::arg<int>(a, 1));
        });
    }
}

void UIemailget::fill(const EmailInfoVo& mail) {
    entries_ = entriesOf(mail);
    layoutList();
    if (!rewardList) return;
    platform::data::ValueArray indexes;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        indexes.emplace_back(static_cast<double>(i));
    // Handing the list its items draws its cells again at the next flush; no refresh beside it.
    rewardList->setArray(indexes);
    // The list springs in from the right, then stands centred.
    auto& tweens = App::tween().tweens();
    tweens.killTweensOf(rewardList.get());
    const double x = rewardList->x();
    rewardList->setScaleX(0);
    rewardList->setScaleY(0);
    rewardList->setX(400);
    platform::tween::TweenVars vars;
    vars.ease = &platform::tween::Ease::elasticOut;
    std::weak_ptr<UIemailget> weak = std::static_pointer_cast<UIemailget>(sharedFromThis());
    vars.onComplete = [weak] {
        if (auto self = weak.lock()) self->layoutList();
    };
    platform::tween::DisplayTween::to(tweens, rewardList, 1.0, {{"scaleX", 1.0}, {"scaleY", 1.0}, {"x", x}},
                                      std::move(vars));
}

void UIemailget::layoutList() {
    if (!rewardList) return;
    const auto [cols, rows] = gridFor(entries_.size());
    const int c = cols > 0 ? cols : 1;
    const double w = c * kCell + (c - 1) * kSpace;
    // Each of these makes the list build its cells again (nine-slice copies of every cell's
    // background), so only a grid of another shape is set: the same one keeps its cells.
    if (rewardList->repeatX() != c) rewardList->setRepeatX(c);
    if (rewardList->repeatY() != rows) rewardList->setRepeatY(rows);
    if (rewardList->width() != w) rewardList->setWidth(w);
    rewardList->setX((width() - w) / 2);
}

void UIemailget::renderCell(Box& cell, int index) {
    using osvan::core::components::Image;
    const bool in = index >= 0 && static_cast<std::size_t>(index) < entries_.size();
    const MapItem* entry = in ? entries_[static_cast<std::size_t>(index)].get() : nullptr;
    const std::string url = entry ? entry->itemImageUrl() : std::string();
    // The label and the picture change only when the entry shows another: a label set to the
    // text it has is not laid out again, and the picture already loaded stays.
    if (auto name = std::dynamic_pointer_cast<Label>(cell.getChildByName("itemName")))
        name->setText(url.empty() ? std::string() : nameOf(*entry));
    auto holder = std::dynamic_pointer_cast<Box>(cell.getChildByName("holder"));
    if (!holder) return;
    if (holder->numChildren() == 1) {
        const auto kept = std::dynamic_pointer_cast<Image>(holder->getChildAt(0));
        if (kept && !url.empty() && kept->url() == url) return;
    }
    holder->removeAllChild();
    if (url.empty()) return;
    auto picture = osvan::core::components::Component::create<Image>(url);
    picture->setWidth(40);
    picture->setHeight(36);
    picture->setX((holder->width() - 40) / 2);
    picture->setY((holder->height() - 36) / 2);
    holder->addChild(picture);
}

void UIemailget::hide() {
    emailgetUI::hide();
    if (auto cb = std::move(callback_)) {
        callback_ = {};
        cb();
    }
}

void UIemailget::onTap(MouseEvent& e) {
    if (e.target() == rewardList.get()) return;
    hide();
}

}  // namespace me::view::panel::message
