/*
 * Turns one ladder battle record into the sentence its reader sees. from() copies the raw object
 * into typed fields, and sentenceFor() then decides from the reader's id whether the record is
 * told from the challenger's side or the challenged player's. Both places stay raw values, so the
 * text shows them as they came while place() supplies the numbers for comparing.
 */
#include "me/model/vo/RankRecordVo.h"

#include <cmath>

namespace me::model::vo {

using platform::data::Value;

namespace {
std::string text(const Value& v) {
    return v.isNil() ? std::string() : v.toString();
}
// A nil place counts as 0, which sentenceFor() reads as being off the list.
std::int64_t place(const Value& v) {
    return v.isNil() ? 0 : v.toInt();
}
}  // namespace

RankRecordVo RankRecordVo::from(const Value& r) {
    RankRecordVo vo;
    if (!r.isObject()) return vo;
    vo.ts = r["ts"].toNumber();
    // NaN or an infinity would otherwise spread into later arithmetic, so it becomes 0.
    if (!std::isfinite(vo.ts)) vo.ts = 0;
    vo.inOid = text(r["inOid"]);
    vo.inName = text(r["inName"]);
    vo.paOid = text(r["paOid"]);
    vo.paName = text(r["paName"]);
    vo.winOid = text(r["winOid"]);
    vo.oldRank = r["oldRank"];
    vo.newRank = r["newRank"];
    vo.reward = r["reward"].toNumber();
    if (!std::isfinite(vo.reward)) vo.reward = 0;
    return vo;
}

RankRecordVo::Sentence RankRecordVo::sentenceFor(const std::string& readerOid) const {
    Sentence s;
    const std::int64_t before = place(oldRank), after = place(newRank);
    // Places count from 1, and a smaller number is a better place. For a challenger, 8 to 5 has
    // before > after and is a win; in the other branch the places are the reader's own, so 5 to 8
    // is a loss.
    const bool both = before > 0 && after > 0;
    if (inOid == readerOid) {
        if (paOid.empty() || paOid == "0") {
            s.text = "恭喜你抢占了第" + text(newRank) + "名！";
            s.win = true;
        } else {
            s.text = "你主动挑战[" + paName + "],";
            // First verdict, from the winner's id; it stands when the places are equal, while a
            // real change of place overrides it below.
            s.win = inOid == winOid;
            if (both && before > after) {
                s.text += "把他打得落花流水！你从第" + text(oldRank) + "名上升到第" + text(newRank) + "名！ ";
                s.win = true;
            } else if (both && before < after) {
                s.text += "以惨败告终！";
                s.win = false;
            } else if (both) {
                s.text += s.win ? "把他打得落花流水！" : "以惨败告终！";
            } else if (before <= 0 && after > 0) {
                s.text += "把他打得落花流水！你从榜单外上升到第" + text(newRank) + "名！ ";
                s.win = true;
            } else {
                s.text += "以惨败告终！";
            }
        }
    } else {
        s.text = "[" + inName + "]向你发起挑战,";
        s.win = inOid != winOid;
        if (both && before < after) {
            s.text += "把你打得落花流水！你从第" + text(oldRank) + "名下降到第" + text(newRank) + "名！";
            s.win = false;
        } else if (both && before > after) {
            s.text += "以惨败告终！";
            s.win = true;
        } else if (both) {
            s.text += s.win ? "以惨败告终！" : "把你打得落花流水！";
        } else if (after <= 0 && before > 0) {
            s.text += "把你打得落花流水！你被踢出了榜单！";
        } else {
            s.text += "以惨败告终！";
        }
    }
    // The sign of reward is dropped because s.win picks the wording: -20 in a lost fight reads as
    // a loss of 20. An amount of 0 adds nothing.
    const auto amount = Value(std::fabs(reward)).toInt();
    if (amount > 0) s.text += (s.win ? "你获得了" : "你损失") + std::to_string(amount) + "个钻石！";
    return s;
}

}  // namespace me::model::vo
