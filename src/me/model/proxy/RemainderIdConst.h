/*
 * Gives the message ids as compile-time strings and declares the table of their built-in texts.
 * Code names a message by its constant and passes the id on, as ServiceProxy does from its table
 * of error notices. An id added here needs a matching pair in builtInTexts, or it has no text to
 * fall back on.
 */
#pragma once
// Message ids named by purpose. Our numbering: the speed-up questions are rows of the configuration's
// own table; the others start at 1001, above every row it has, so their built-in texts stand in.

#include <string>
#include <utility>
#include <vector>

namespace me::model::proxy {

// The ids are strings, not numbers, so comparing two of them with == compares pointers; compare
// their contents instead.
struct RemainderIdConst {
    static constexpr const char* AccHabitat = "1";
    static constexpr const char* AccBuild = "5";
    static constexpr const char* AccRemoveObstacle = "7";
    static constexpr const char* AccBreed = "9";
    static constexpr const char* AccPlant = "15";
    // From here to 1063 the ids run without a gap and in the same order as the pairs in
    // builtInTexts, which makes a missing pair easy to spot.
    static constexpr const char* OutDateZamutong = "1001";
    static constexpr const char* NotOpenGuild = "1002";
    static constexpr const char* FoundSucceedGuild = "1003";
    static constexpr const char* NameStrInvalidGuild = "1004";
    static constexpr const char* DeclareStrInvalidGuild = "1005";
    static constexpr const char* DeclareIsEmptyGuild = "1006";
    static constexpr const char* NameIsEmptyGuild = "1007";
    static constexpr const char* SelectChairmanGuild = "1008";
    static constexpr const char* DismissFireGuild = "1009";
    static constexpr const char* SelectFireMemberGuild = "1010";
    static constexpr const char* NoteIsEmptyGuild = "1011";
    static constexpr const char* NoteStrInvalidGuild = "1012";
    // $1 is the member who takes over as chairman.
    static constexpr const char* ConfirmChairmanGuild = "1013";
    static constexpr const char* ConfirmFireMemberGuild = "1014";
    // $1 is the number of hours during which no guild may be founded or applied for;
    // ConfirmDismissGuild uses it the same way.
    static constexpr const char* ConfirmQuitGuild = "1015";
    static constexpr const char* ConfirmDismissGuild = "1016";
    static constexpr const char* LeastLevelJoinGuild = "1017";
    static constexpr const char* NotFoundGuild = "1018";
    static constexpr const char* UserNotBelongGuild = "1019";
    static constexpr const char* UserNotChairmanGuild = "1020";
    static constexpr const char* AlreadyHaveGuild = "1021";
    static constexpr const char* NameExistedGuild = "1022";
    static constexpr const char* MemberFullGuild = "1023";
    static constexpr const char* ApplyInfoNotGuild = "1024";
    // $2 is the chairman handing over and $4 the successor; $1 and $3 do not occur in the text,
    // yet their places still count.
    static constexpr const char* ChangeChairmanLogGuild = "1025";
    // $2 is the donor, $4 the donation, $5 the contribution earned, and $6 and $7 the experience
    // and funds the guild gains.
    static constexpr const char* DonateLogGuild = "1026";
    static constexpr const char* JoinLogGuild = "1027";
    static constexpr const char* LotteryLogGuild = "1028";
    static constexpr const char* QuitLogGuild = "1029";
    // The one slot is $3, the thing fought over; FightSucGuild uses the same number.
    static constexpr const char* FightRightGuild = "1030";
    static constexpr const char* FightSucGuild = "1031";
    static constexpr const char* RmdGuild = "1032";
    static constexpr const char* RmdOutDateGuild = "1033";
    static constexpr const char* CollectTreeGuild = "1034";
    static constexpr const char* ContainSensitiveWordGuild = "1035";
    // ServiceProxy shows this for a refused guild action and fills $1 from
    // ConstGuild::LeaveBufferTimeGuild.
    static constexpr const char* LeaveBufferGuild = "1036";
    static constexpr const char* DefaultDeclareGuild = "1037";
    static constexpr const char* DefaultNameGuild = "1038";
    static constexpr const char* CoinNotEnough = "1039";
    static constexpr const char* NoRightGuild = "1040";
    // The text is a JSON array of names, not a sentence for the player.
    static constexpr const char* AimFightGuild = "1041";
    static constexpr const char* CanNotFireChairmanGuild = "1042";
    static constexpr const char* NotBindGuild = "1043";
    // $1 is the number of seconds left to wait.
    static constexpr const char* NoteRecoverTimeGuild = "1044";
    static constexpr const char* SearchIsEmptyGuild = "1045";
    static constexpr const char* SearchStrInvalidGuild = "1046";
    // $1 is the highest number of guilds a player may apply to at once.
    static constexpr const char* MaxApplyCntGuild = "1047";
    static constexpr const char* PutStoreWhenBuyItemShop = "1048";
    static constexpr const char* PutStoreWhenBreedEggShop = "1049";
    static constexpr const char* PutHatchWhenBreedEggShop = "1050";
    static constexpr const char* ApproveFullGuild = "1051";
    static constexpr const char* RmdSucGuild = "1052";
    static constexpr const char* NotHaveGuildRmdItem = "1053";
    static constexpr const char* AlreadyIsRmdGuild = "1054";
    static constexpr const char* ConfirmRmdGuild = "1055";
    static constexpr const char* RmdNotJoinGuild = "1056";
    static constexpr const char* SetGuildMemberVicePower = "1057";
    static constexpr const char* RemoveGuildMemberVicePower = "1058";
    static constexpr const char* BreedMsgChanged = "1059";
    static constexpr const char* NotFindZoneList = "1060";
    static constexpr const char* VisitUserNotExist = "1061";
    static constexpr const char* BanjiaQGReward = "1062";
    static constexpr const char* BreedHistoryNo = "1063";

    // The ids with a built-in text, and the text.
    static const std::vector<std::pair<std::string, std::string>>& builtInTexts();
};

}  // namespace me::model::proxy
