/*
 * Shows the guild's messages and sends a new one once it passes the checks. The hint is real text
 * in the input field, not a separate label, and the rest follows from that: fillPanel writes it,
 * onFocus wipes it, and refusal has to recognise it. A tap on the note button runs post, which
 * asks refusal and then either shows the message or raises the callback with the text.
 */
#include "me/view/panel/guild/UINoteGuild.h"

#include "URI.h"
#include "me/controller/command/guild/GuildApply.h"
#include "me/events/guild/EventNoteGuild.h"
#include "me/model/proxy/ConstGuild.h"
#include "me/model/proxy/RemainderIdConst.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/guild/GuildCell.h"
#include "me/view/panel/guild/UIHallGuild.h"
#include "me/view/panel/plantRank/PopupTap.h"
#include "platform/events/FocusEvent.h"

namespace me::view::panel::guild {

using E = me::events::guild::EventNoteGuild;
using me::model::proxy::RemainderIdConst;
using osvan::core::components::Box;
using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UINoteGuild> UINoteGuild::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UINoteGuild>();
    return instance;
}

void UINoteGuild::initialize() {
    gonghuiliuyanbanUI::initialize();
    if (noteInput) noteInput->setMaxChars(me::model::proxy::ConstGuild::MaxCharsNoteInput);
    if (recordList) GuildCell::bind(*recordList, [this](Box& cell, int i) { renderRow(cell, i); });
}

// Each fill puts the hint back, replacing a note still being typed. The notes are stored before
// the refill because renderRow reads them.
void UINoteGuild::fillPanel(const Notes& notes) {
    notes_ = notes;
    if (noteInput) {
        noteInput->setIsHtml(false);
        noteInput->setText(kHint);
    }
    if (recordList) GuildCell::refill(*recordList, notes_.size());
}

void UINoteGuild::renderRow(Box& cell, int index) {
    // Blanking comes first, so a cell without a note shows nothing left over from another row.
    for (const char* n : {"nameTf", "contentTf", "dateTf"})
        GuildCell::setText(cell, n, "");
    if (index < 0 || static_cast<std::size_t>(index) >= notes_.size() ||
        !notes_[static_cast<std::size_t>(index)])
        return;
    const auto& note = *notes_[static_cast<std::size_t>(index)];
    GuildCell::setText(cell, "nameTf", note.name);
    GuildCell::setText(cell, "contentTf", note.content);
    GuildCell::setText(cell, "dateTf", UIHallGuild::serverDate(note.ts));
}

// Returns the message to show, or an empty string when the note may go out. The word check relies
// on the list loaded by registListeners.
std::string UINoteGuild::refusal(const std::string& text) const {
    using me::controller::command::guild::GuildApply;
    if (text.empty()) return GuildApply::text(RemainderIdConst::NoteIsEmptyGuild);
    // The match is exact: the hint with one more character typed after it goes on to the word
    // check.
    if (text == kHint) return kHintRefused;
    if (!words_.checkUserNameIsLegal(text)) {
        platform::data::ValueArray blank;
        blank.emplace_back("");
        return GuildApply::text(RemainderIdConst::NoteStrInvalidGuild, blank);
    }
    return "";
}

// A missing input field counts as an empty note and is refused. The field isn't cleared after
// sending; the text stays until the next focus or fill.
void UINoteGuild::post() {
    const std::string text = noteInput ? noteInput->text() : std::string();
    const std::string refused = refusal(text);
    if (!refused.empty()) {
        me::view::panel::alert::useAlert::UIInfoMsgAlert::show(refused);
        return;
    }
    runCallbackWith(E::note_click, Value::array({text}));
}

void UINoteGuild::registListeners() {
    words_.load(URI::assetsUrl() + fw::utils::WarnningWords::kFile);
    addEventListener(MouseEvent::CLICK, this, &UINoteGuild::onTap);
    if (noteInput)
        noteInput->addEventListener(platform::events::FocusEvent::FOCUS_IN, this, &UINoteGuild::onFocus);
}

// Takes off the same event and method pairs that registListeners added, so the two must be changed
// together.
void UINoteGuild::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UINoteGuild::onTap);
    if (noteInput)
        noteInput->removeEventListener(platform::events::FocusEvent::FOCUS_IN, this, &UINoteGuild::onFocus);
}

void UINoteGuild::onFocus(platform::events::Event&) {
    // Every focus empties the note, the hint or what was typed.
    if (noteInput) noteInput->setText("");
}

void UINoteGuild::onTap(MouseEvent& e) {
    using me::view::panel::plantRank::PopupTap;
    if (PopupTap::on(*this, e, "closeBtn"))
        runCallbackWith(E::close_click, Value::array());
    else if (PopupTap::on(*this, e, "noteBtn"))
        post();
}

}  // namespace me::view::panel::guild
