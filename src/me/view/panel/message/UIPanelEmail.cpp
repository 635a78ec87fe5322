/*
 * Shows mails, help requests and raids in one list whose cells are reused. initContent takes over
 * the three record lists, fillRows hands the list nothing but row numbers, and renderRow looks up
 * the text by number and notes in cellRows_ which row a cell shows. onTap goes the other way, from
 * button to cell to row number, and tapRow passes that row's record to a callback. CurType decides
 * which records a row number means, so a change of it has to be followed by fillRows.
 */
#include "me/view/panel/message/UIPanelEmail.h"

#include <algorithm>
#include <random>

#include "App.h"
#include "fw/utils/JSONUtil.h"
#include "me/events/message/EventEmail.h"
#include "me/model/proxy/SendMessageProxy.h"
#include "me/model/vo/MailOrder.h"
#include "osvan/core/handlers/Handler.h"

namespace me::view::panel::message {

using me::model::proxy::SendMessageProxy;
using me::model::vo::EmailInfoVo;
using me::model::vo::SendMsgTipVo;
using osvan::core::components::Box;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {

// Converts each entry on its own and skips those that yield no record, so the result can be
// shorter than the input; anything but an array gives an empty list.
template <class List>
List recordsOf(const Value& list) {
    List out;
    if (!list.isArray()) return out;
    for (const auto& v : list.asArray()) {
        auto one = fw::utils::JSONUtil::toArray<typename List::value_type>(v);
        if (!one.empty()) out.push_back(std::move(one.front()));
    }
    return out;
}

// The kind comes from the message the tip points to. An unknown message gives an empty string,
// which matches neither "2" nor "3", so such a tip is in no badge count.
std::string isreturnOf(const SendMsgTipVo& tip) {
    const auto m = SendMessageProxy::getInstance().getSendMessageById(tip.messageid);
    return m ? m->isreturn : std::string();
}

// One engine, seeded at first use, serves all later draws.
std::mt19937& raidDraw() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

void setShown(Box& cell, const char* name, bool on) {
    if (auto c = cell.getChildByName(name)) c->setVisible(on);
}

}  // namespace

std::shared_ptr<UIPanelEmail> UIPanelEmail::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelEmail>();
    return instance;
}

// Jobs registered under this address have to go with the object, or they could run on freed
// memory.
UIPanelEmail::~UIPanelEmail() {
    App::clearJobsOf(this);
}

void UIPanelEmail::initialize() {
    xiaoxiUI::initialize();
    if (msgList) {
        msgList->renderHandler = Handler::make([this](const HandlerArgs& a) {
            const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
            if (cell) renderRow(*cell, Handler::arg<int>(a, 1));
        });
    }
    if (tabBtn) {
        tabBtn->selectHandler = Handler::make([this](const HandlerArgs& a) {
            // Translates tab places to kinds: 0 is Help, 1 Raid and 2 Mail. Other values, such as
            // the -1 that hide selects, change nothing.
            const int index = Handler::arg<int>(a, 0);
            if (index == 0)
                showKind(Help);
            else if (index == 1)
                showKind(Raid);
            else if (index == 2)
                showKind(Mail);
        });
    }
}

void UIPanelEmail::initContent(const Value& mails, const Value& tips, const Value& raids) {
    mails_ = recordsOf<me::model::vo::EmailInfoList>(mails);
    // The order is checked once for the whole list; removeEmail passes the result to the erase.
    mailsSorted_ = me::model::vo::MailOrder::isSorted(mails_);
    tips_ = recordsOf<std::vector<SendMsgTipVo>>(tips);
    raids_.clear();
    if (raids.isArray())
        for (const auto& r : raids.asArray())
            raids_.push_back(r);
    updateBadges();
    // Set before the tab, so if the selection calls the handler, showKind sees no change and
    // returns. The explicit fillRows below then draws the rows once, also when the tab was already
    // selected.
    CurType = Mail;
    if (tabBtn) tabBtn->setSelectedIndex(2);
    fillRows();
}

// The short path needs a mail really removed, the mail tab open and a list still one place longer
// than mails_, such as 5 places for 4 mails left. In other cases fillRows builds the list anew.
void UIPanelEmail::removeEmail(const std::string& id) {
    const bool dropped = me::model::vo::MailOrder::erase(mails_, platform::data::ValueKey(id), mailsSorted_);
    // The mail rows are the places 0..n-1 of the mail list, so a mail gone leaves the same rows less
    // the last place: the list drops that one and draws its cells again from the top, as a refill
    // would, without handing it every row anew.
    if (dropped && CurType == Mail && msgList &&
        static_cast<std::size_t>(msgList->length()) == mails_.size() + 1) {
        msgList->stopTween();
        // Emptied before the redraw, because cells may now stand for other rows; renderRow enters
        // them again.
        cellRows_.clear();
        msgList->scrollTo(0);
        msgList->deleteItem(msgList->length() - 1);
    } else {
        fillRows();
    }
    updateBadges();
}

void UIPanelEmail::hide() {
    if (msgList) msgList->stopTween();
    xiaoxiUI::hide();
    if (tabBtn) tabBtn->setSelectedIndex(-1);
}

void UIPanelEmail::showKind(int kind) {
    // Choosing the open tab again keeps the rows, the scroll position and the raid texts already
    // drawn.
    if (kind == CurType) return;
    CurType = kind;
    fillRows();
}

int UIPanelEmail::countTips(const char* isreturn) const {
    int n = 0;
    for (const auto& t : tips_)
        if (isreturnOf(t) == isreturn) ++n;
    return n;
}

int UIPanelEmail::giftCount() const {
    return countTips("2");
}

int UIPanelEmail::helpCount() const {
    return countTips("3");
}

void UIPanelEmail::updateBadges() {
    const auto badge = [](const std::shared_ptr<Box>& box, const std::shared_ptr<Label>& label, int n) {
        // At zero the box is hidden, though the label is still set to "0".
        if (box) box->setVisible(n > 0);
        if (label) label->setText(std::to_string(n));
    };
    badge(emailCountBox, tfemailCount, mailCount());
    badge(giftCountBox, tfgiftCount, giftCount());
    badge(firendCountBox, tffirendCount, helpCount());
}

// rows_ and texts_ are filled in pairs, so one index fits both. For Mail they stay empty, as row
// and rowText read mails_ directly.
void UIPanelEmail::fillRows() {
    rows_.clear();
    texts_.clear();
    if (CurType == Help) {
        for (const auto& t : tips_) {
            const auto m = SendMessageProxy::getInstance().getSendMessageById(t.messageid);
            if (!m || m->isreturn != "3") continue;
            rows_.push_back(SendMsgTipVo::fields().toValue(t));
            texts_.push_back(m->content);
        }
    } else if (CurType == Raid) {
        // Both ends are included, so this picks index 0, 1 or 2. The text is drawn here and not in
        // renderRow, so it stays the same while the list scrolls and can change only with a
        // refill.
        std::uniform_int_distribution<int> pick(0, 2);
        for (const auto& r : raids_) {
            rows_.push_back(r);
            texts_.push_back("[" + r["name"].toString() + "]" + kRaidTexts[pick(raidDraw())]);
        }
    }
    if (!msgList) return;
    msgList->stopTween();
    msgList->deleteAllItem();
    cellRows_.clear();
    // The list gets row numbers in place of records: three rows become [0, 1, 2], and renderRow
    // receives such a number back.
    platform::data::ValueArray indexes;
    indexes.reserve(rowCount());
    for (std::size_t i = 0; i < rowCount(); ++i)
        indexes.emplace_back(static_cast<double>(i));
    msgList->setArray(indexes);
    msgList->scrollTo(0);
    msgList->refresh();
}

// A mail is converted to a Value only when asked for, which spares converting the whole list at
// each fill. A row past the end gives an empty Value.
Value UIPanelEmail::row(std::size_t row) const {
    if (CurType == Mail) return row < mails_.size() ? EmailInfoVo::fields().toValue(mails_[row]) : Value();
    return row < rows_.size() ? rows_[row] : Value();
}

std::string UIPanelEmail::rowText(std::size_t row) const {
    if (CurType == Mail) return row < mails_.size() ? mails_[row].content.str() : std::string();
    return row < texts_.size() ? texts_[row] : std::string();
}

void UIPanelEmail::renderRow(Box& cell, int index) {
    // Noted before the range check, so a cell that goes blank no longer points to the row it
    // showed before.
    cellRows_[static_cast<const platform::display::DisplayObject*>(&cell)] = index;
    const bool in = index >= 0 && static_cast<std::size_t>(index) < rowCount();
    if (auto l = std::dynamic_pointer_cast<Label>(cell.getChildByName("txtDes")))
        l->setText(in ? rowText(static_cast<std::size_t>(index)) : std::string());
    // A reused cell still shows the marks of its last row, so all are hidden before the pair for
    // this kind is turned on.
    for (const char* b : {"getBtn", "helpBtn", "sneakBtn", "giftImg", "emailImg", "helpImg"})
        setShown(cell, b, false);
    if (!in) return;
    if (CurType == Help) {
        setShown(cell, "giftImg", true);
        setShown(cell, "helpBtn", true);
    } else if (CurType == Mail) {
        setShown(cell, "emailImg", true);
        setShown(cell, "getBtn", true);
    } else if (CurType == Raid) {
        setShown(cell, "helpImg", true);
        setShown(cell, "sneakBtn", true);
    }
}

void UIPanelEmail::tapRow(std::size_t row, const std::string& button) {
    if (row >= rowCount()) return;
    // Held as a separate Value, since the Help branch erases the row from rows_ after the
    // callback.
    const Value record = this->row(row);
    if (CurType == Help && button == "helpBtn") {
        runCallbackWith(me::events::message::EventEmail::accept_btn, Value::array({record}));
        // Only the window's own rows drop it; the player model keeps its list.
        rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row));
        // Erased at the same place as the record, or later rows would show their neighbour's text.
        texts_.erase(texts_.begin() + static_cast<std::ptrdiff_t>(row));
        if (msgList) {
            platform::data::ValueArray indexes;
            // Rows behind the erased one move up, so the numbers start again from 0: with row 1 of
            // four gone, the old row 2 becomes row 1 in a list of [0, 1, 2].
            for (std::size_t i = 0; i < rows_.size(); ++i)
                indexes.emplace_back(static_cast<double>(i));
            msgList->setArray(indexes);
            msgList->refresh();
        }
    } else if (CurType == Mail && button == "getBtn") {
        // The mail's row stays for now; it leaves the list through removeEmail.
        runCallbackWith(me::events::message::EventEmail::getEmailGift, Value::array({record}));
    } else if (CurType == Raid && button == "sneakBtn") {
        runCallbackWith(me::events::message::EventEmail::sneakOtherHome, Value::array({record}));
    }
}

void UIPanelEmail::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelEmail::onTap);
}

void UIPanelEmail::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelEmail::onTap);
}

// Climbs from the object hit, remembering the button's name first and then looking for the
// enclosing cell in cellRows_. Containers between the two are passed over, and a tap on a row
// outside its buttons does nothing because no button name was found.
void UIPanelEmail::onTap(MouseEvent& e) {
    std::string button;
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent()) {
        const std::string& name = d->name();
        if (name == "btnClose") {
            runCallbackWith(me::events::message::EventEmail::close_btn, Value::array());
            return;
        }
        if (name == "getBtn" || name == "helpBtn" || name == "sneakBtn") {
            button = name;
            continue;
        }
        if (button.empty()) continue;
        if (auto it = cellRows_.find(d); it != cellRows_.end()) {
            // A negative index would turn into a huge row number in the cast, so it is dropped
            // here.
            if (it->second >= 0) tapRow(static_cast<std::size_t>(it->second), button);
            return;
        }
    }
}

}  // namespace me::view::panel::message
