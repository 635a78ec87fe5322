/*
 * Turns a reply into a filled bracket and the lookup table for its replays. initPanel blanks the
 * screen, checks the reply, and lets the static fill walk from the final to the earlier rounds;
 * the slots it returns are drawn and its matches go to matches_. A tap then passes from onTap to
 * tapFight, which finds the match in matches_, or in reply_ for the final, and hands it to the
 * watch callback. Nothing is drawn or stored from a reply that fails the checks.
 */
#include "me/view/panel/kingFight/UIPanelGraphicalFightResult.h"

#include "me/constant/KingFightConst.h"
#include "me/events/kingFight/EventGraphicalKingFightResult.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/fight/OtherHead.h"
#include "me/view/panel/kingFight/KingViewParts.h"
#include "me/view/panel/kingFight/UIPanelKingFightResult.h"

namespace me::view::panel::kingFight {

using E = me::events::kingFight::EventGraphicalKingFightResult;
using osvan::core::components::Box;
using P = KingViewParts;
using platform::data::Value;
using platform::events::MouseEvent;
using R = UIPanelKingFightResult;

namespace {
// The match of a round that has a side of that player.
Value matchOf(const Value& fightLogics, const char* round, const Value& player) {
    const Value& matches = fightLogics[round];
    if (!matches.isArray() || !R::hasSide(player)) return Value::null();
    // Ids are compared as text on both sides, so it does not matter whether an id came as a number
    // or a string.
    const std::string oid = player["oid"].toString();
    for (std::size_t i = 0; i < matches.size(); ++i) {
        const auto [a, b] = R::sidesOf(matches[i]);
        if ((!a.isNull() && a["oid"].toString() == oid) || (!b.isNull() && b["oid"].toString() == oid))
            return matches[i];
    }
    return Value::null();
}
}  // namespace

const std::vector<std::string>& UIPanelGraphicalFightResult::slotNames() {
    static const std::vector<std::string> names = {"box1_1", "box1_2", "box4_1", "box4_2", "box4_3",
                                                   "box4_4", "box8_1", "box8_2", "box8_3", "box8_4",
                                                   "box8_5", "box8_6", "box8_7", "box8_8"};
    return names;
}

std::shared_ptr<UIPanelGraphicalFightResult> UIPanelGraphicalFightResult::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelGraphicalFightResult>();
    return instance;
}

// Each round is found through the players of the one above: the first final gives two finalists,
// their round "2" matches give four semifinalists, and those lead to the round "4" matches. The
// walk ends at the first gap, and what was gathered so far is returned.
UIPanelGraphicalFightResult::Filling UIPanelGraphicalFightResult::fill(const Value& fightLogics) {
    Filling out;
    if (!fightLogics.isObject()) return out;
    // Writes the two sides of a match into two slots; false once a side is empty.
    const auto pair = [&out](const Value& match, const std::string& first, const std::string& second,
                             std::vector<Value>* players) {
        // A missing first side records a null for the first slot alone, a missing second side a
        // null for the second; in both cases no player is passed on to the next round.
        const auto [low, high] = R::sidesOf(match);
        out.slots.emplace_back(first, low);
        if (low.isNull()) return false;
        out.slots.emplace_back(second, high);
        if (high.isNull()) return false;
        players->push_back(low);
        players->push_back(high);
        return true;
    };
    const Value& finals = fightLogics["1"];
    if (!finals.isArray() || finals.size() == 0) return out;
    std::vector<Value> finalists, semis, quarters;
    if (!pair(finals[0], "box1_1", "box1_2", &finalists)) return out;
    for (std::size_t k = 0; k < 2; ++k) {
        const Value match = matchOf(fightLogics, "2", finalists[k]);
        if (match.isNull()) return out;
        // Stored before the sides are checked, so a match with an empty side can be in the table
        // too; tapFight sorts those out. For k = 1 the key is "2_2" and the slots are box4_3 and
        // box4_4.
        out.matches["2_" + std::to_string(k + 1)] = match;
        if (!pair(match, "box4_" + std::to_string(2 * k + 1), "box4_" + std::to_string(2 * k + 2), &semis))
            return out;
    }
    // semis follows the slot order, so the player in box4_3 is semis[2], whose match goes to "4_3"
    // and the slots box8_5 and box8_6.
    for (std::size_t k = 0; k < 4; ++k) {
        const Value match = matchOf(fightLogics, "4", semis[k]);
        if (match.isNull()) return out;
        out.matches["4_" + std::to_string(k + 1)] = match;
        if (!pair(match, "box8_" + std::to_string(2 * k + 1), "box8_" + std::to_string(2 * k + 2), &quarters))
            return out;
    }
    return out;
}

std::shared_ptr<Box> UIPanelGraphicalFightResult::slot(const std::string& name) const {
    return std::dynamic_pointer_cast<Box>(getChildByName(name));
}

std::string UIPanelGraphicalFightResult::slotName(const std::string& name) const {
    auto label = P::child<osvan::core::components::Label>(slot(name), "nameTXT");
    return label ? label->text() : std::string();
}

// Runs before the checks in initPanel, so a refused reply leaves a blank bracket and no match to
// tap.
void UIPanelGraphicalFightResult::clearAll() {
    matches_.clear();
    reply_ = Value::null();
    if (kingNameTXT) kingNameTXT->setText("");
    for (const auto& name : slotNames()) {
        const auto box = slot(name);
        P::setText(box, "nameTXT", "");
        if (auto head = P::child<Box>(box, "headBox")) head->removeAllChild();
    }
}

void UIPanelGraphicalFightResult::initPanel(const Value& reply) {
    clearAll();
    // The popup's callback holds a weak pointer, so an open popup does not prolong the panel's
    // life.
    const std::weak_ptr<UIPanelGraphicalFightResult> weak =
        std::static_pointer_cast<UIPanelGraphicalFightResult>(shared_from_this());
    const auto refuse = [weak](const char* text) {
        me::view::panel::alert::useAlert::UIWarnMsgPopup::show(text, [weak](const std::string&) {
            if (auto self = weak.lock()) self->runCallbackWith(E::close_btn, Value::array());
        });
    };
    if (!reply.isObject()) {
        refuse(kNoDay);
        return;
    }
    const Value& element = reply["element"];
    if (!element.isString() ||
        !me::constant::KingFightConst::getInstance().getKingInfoByElemnt(element.asString())) {
        refuse(kBadElement);
        return;
    }
    // A clone is kept because a tap on the statue reads the final from it after this call has
    // ended.
    reply_ = reply.clone();
    if (kingImg) {
        kingImg->setSkin(me::constant::KingFightConst::statueSkin(element.asString()));
        kingImg->setWidth(180);
        kingImg->setHeight(210);
    }
    if (kingNameTXT && reply["king"].isObject() && reply["king"]["name"].isString())
        kingNameTXT->setText(reply["king"]["name"].asString());
    const Filling f = fill(reply["fightLogics"]);
    for (const auto& [name, side] : f.slots) {
        if (side.isNull()) continue;
        const auto box = slot(name);
        P::setText(box, "nameTXT", side["name"].isString() ? side["name"].asString() : "");
        if (auto head = P::child<Box>(box, "headBox"))
            me::view::panel::fight::OtherHead::put(*head,
                                                   side["img"].isString() ? side["img"].asString() : "", 60);
    }
    matches_ = f.matches;
}

void UIPanelGraphicalFightResult::tapFight(const std::string& key) {
    Value match;
    if (key == "king") {
        const Value& finals = reply_.isObject() ? reply_["fightLogics"]["1"] : Value::undefined();
        // The statue plays the final when that round holds exactly one match; with none or several
        // the tap does nothing.
        if (!finals.isArray() || finals.size() != 1) return;
        match = finals[0];
    } else {
        const auto it = matches_.find(key);
        if (it == matches_.end()) return;
        match = it->second;
    }
    const auto [a, b] = R::sidesOf(match);
    // A replay needs both sides and a recorded fight; a bye, or a match without fightLogic, is
    // ignored.
    if (a.isNull() || b.isNull() || !match["fightLogic"].isObject()) return;
    runCallbackWith(E::watch_btn, Value::array({match}));
}

void UIPanelGraphicalFightResult::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelGraphicalFightResult::onTap);
}

void UIPanelGraphicalFightResult::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelGraphicalFightResult::onTap);
}

void UIPanelGraphicalFightResult::onTap(MouseEvent& e) {
    const std::string n = P::tapped(
        e, this,
        {"closeBtn", "kingImgBtn", "fight2_1", "fight2_2", "fight4_1", "fight4_2", "fight4_3", "fight4_4"});
    // For the fight icons, dropping the five letters of "fight" turns "fight2_1" into "2_1", the
    // key under which fill stored the match.
    if (n == "closeBtn")
        runCallbackWith(E::close_btn, Value::array());
    else if (n == "kingImgBtn")
        tapFight("king");
    else if (n.rfind("fight", 0) == 0)
        tapFight(n.substr(5));
}

}  // namespace me::view::panel::kingFight
