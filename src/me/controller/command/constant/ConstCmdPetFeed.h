/*
 * Collects the strings by which the feed panel's requests, answers and refreshes are told apart.
 * The struct only names them; what each one triggers is decided where it is received.
 */
#pragma once
// The feed panel's notification and its types; the mediator handles the types of the same names.

namespace me::controller::command::constant {

struct ConstCmdPetFeed {
    // The strings are built on DragonFeedCommand and not on the struct's name, so searching for
    // ConstCmdPetFeed finds uses of the constants but not the text that is sent.
    static constexpr const char* DragonFeedCommand = "DragonFeedCommand";
    static constexpr const char* DragonFeedCommand_show = "DragonFeedCommand_show";
    static constexpr const char* DragonFeedCommand_hide = "DragonFeedCommand_hide";
    // The evolution panel has a type with the same ending, DragonFeedEntries_Back, behind its own
    // prefix. The prefix therefore decides which panel an answer belongs to, and matching on the
    // ending alone would mix the two.
    static constexpr const char* DragonFeedCommand_DragonFeedEntries_Back =
        "DragonFeedCommand_DragonFeedEntries_Back";
    static constexpr const char* DragonFeedCommand_feed = "DragonFeedCommand_feed";
    static constexpr const char* DragonFeedCommand_oneKeyFeed = "DragonFeedCommand_oneKeyFeed";
    static constexpr const char* DragonFeedCommand_close = "DragonFeedCommand_close";
    // This string begins with the whole of DragonFeedCommand_close, so a test for that prefix
    // would accept both. Compare complete strings.
    static constexpr const char* DragonFeedCommand_closeAndSendMsg = "DragonFeedCommand_closeAndSendMsg";
    static constexpr const char* DragonFeedCommand_move = "DragonFeedCommand_move";
    static constexpr const char* DragonFeedCommand_sell = "DragonFeedCommand_sell";
    static constexpr const char* DragonFeedCommand_evolve = "DragonFeedCommand_evolve";
    static constexpr const char* DragonFeedCommand_PromoteBtn = "DragonFeedCommand_PromoteBtn";
    static constexpr const char* DragonFeedCommand_shop = "DragonFeedCommand_shop";
    static constexpr const char* DragonFeedCommand_pay = "DragonFeedCommand_pay";
    static constexpr const char* DragonFeedCommand_CaiLiaoBtn = "DragonFeedCommand_CaiLiaoBtn";
    static constexpr const char* DragonFeedCommand_updateUserInfo = "DragonFeedCommand_updateUserInfo";
    static constexpr const char* DragonFeedCommand_back = "DragonFeedCommand_back";
    static constexpr const char* DragonFeedCommand_share = "DragonFeedCommand_share";
    static constexpr const char* DragonFeedCommand_edit = "DragonFeedCommand_edit";
    static constexpr const char* DragonFeedCommand_equip = "DragonFeedCommand_equip";
    static constexpr const char* DragonFeedCommand_RefreshEquip = "DragonFeedCommand_RefreshEquip";
};

}  // namespace me::controller::command::constant
