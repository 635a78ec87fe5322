/*
 * Keeps a private copy of the battle records and draws each one as a dated sentence from the
 * reader's point of view. show stores the records first and then fills the list, at once when the
 * dialog is already open and through showCallback otherwise. The list holds row numbers only, and
 * renderRow turns the matching record into a RankRecordVo each time a row is drawn.
 */
#include "me/view/panel/fight/rank/UIRankRecordAlert.h"

#include "fw/utils/Sutil.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/RankRecordVo.h"
#include "me/view/panel/plantRank/PopupTap.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/structure/UIAlertStruct.h"

namespace me::view::panel::fight::rank {

using osvan::core::components::Box;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIRankRecordAlert> UIRankRecordAlert::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIRankRecordAlert>();
    return instance;
}

std::shared_ptr<UIRankRecordAlert> UIRankRecordAlert::show(
    const Value& records, bool modal, platform::display::DisplayObjectContainer* parent) {
    auto p = getInstance();
    // Cloned so that later changes to the caller's array do not reach the open list.
    p->records_ = records.isArray() ? records.clone() : Value::array();
    // The callback is stored in the dialog itself; a shared pointer in it would make the dialog
    // own itself.
    std::weak_ptr<UIRankRecordAlert> weak = p;
    p->showCallback = [weak] {
        if (auto self = weak.lock()) self->fill();
    };
    // An open dialog is only refilled, so modal and parent have no effect on that path.
    if (p->isShown())
        p->fill();
    else
        p->MyDialog::show(parent ? parent : osvan::core::structure::UIAlertStruct::instance().get(), modal);
    return p;
}

void UIRankRecordAlert::initialize() {
    zhanbaoUI::initialize();
    if (!recordList) return;
    recordList->renderHandler = Handler::make([this](const HandlerArgs& a) {
        const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
        if (cell) renderRow(*cell, Handler::arg<int>(a, 1));
    });
    recordList->setSelectEnable(false);
}

void UIRankRecordAlert::fill() {
    if (!recordList) return;
    // The running tween is stopped before the rows change, so it does not go on over the new list.
    recordList->stopTween();
    platform::data::ValueArray rows;
    for (std::size_t i = 0; i < records_.size(); ++i)
        rows.emplace_back(static_cast<double>(i));
    recordList->startOver(rows);
}

void UIRankRecordAlert::renderRow(Box& cell, int index) {
    // Also covers an empty record list, where index 0 is already out of range.
    if (index < 0 || static_cast<std::size_t>(index) >= records_.size()) return;
    const auto vo = me::model::vo::RankRecordVo::from(records_[static_cast<std::size_t>(index)]);
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    const auto reader = user->openid.toString();
    // The reader's openid decides the wording and the win flag, so one record can read as a win
    // for one player and a loss for the other.
    const auto sentence = vo.sentenceFor(reader);
    if (auto l = std::dynamic_pointer_cast<Label>(cell.getChildByName("dateTXT")))
        // The records carry the server's times: measured against the server's clock, a device
        // whose clock is off does not call a fight of today "a year ago".
        l->setText(fw::utils::Sutil::turnTimeToDataStr(vo.ts, user->getNowServerTime()));
    if (auto l = std::dynamic_pointer_cast<Label>(cell.getChildByName("contentTXT")))
        l->setText(sentence.text);
    if (auto face = std::dynamic_pointer_cast<osvan::core::components::Clip>(cell.getChildByName("faceClip")))
        face->setIndex(sentence.win ? 0 : 1);
}

void UIRankRecordAlert::hide() {
    if (recordList) recordList->stopTween();
    zhanbaoUI::hide();
}

void UIRankRecordAlert::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIRankRecordAlert::onTap);
}

void UIRankRecordAlert::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIRankRecordAlert::onTap);
}

void UIRankRecordAlert::onTap(MouseEvent& e) {
    // The close button hides the dialog directly, without reporting to a callback.
    if (me::view::panel::plantRank::PopupTap::on(*this, e, "closeBtn")) hide();
}

}  // namespace me::view::panel::fight::rank
