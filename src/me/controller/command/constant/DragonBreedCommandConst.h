#pragma once
// The breeding panel's notification and its types; the mediator handles the types of the same
// names, the command the request types.

namespace me::controller::command::constant {

struct DragonBreedCommandConst {
    static constexpr const char* DragonBreedCommand = "DragonBreedCommand";
    static constexpr const char* DragonBreedCommand_show = "DragonBreedCommand_show";
    static constexpr const char* DragonBreedCommand_hide = "DragonBreedCommand_hide";
    static constexpr const char* DragonBreedCommand_close_btn = "DragonBreedCommand_close_btn";
    static constexpr const char* DragonBreedCommand_DragonBreedEntries_Back =
        "DragonBreedCommand_DragonBreedEntries_Back";
    static constexpr const char* DragonBreedCommand_breed_btn = "DragonBreedCommand_breed_btn";
    // A normal breeding the server refused or that failed: the panel gives its button back.
    static constexpr const char* DragonBreedCommand_breed_failed = "DragonBreedCommand_breed_failed";
    static constexpr const char* DragonBreedCommand_multBreed_btn = "DragonBreedCommand_multBreed_btn";
    static constexpr const char* DragonBreedCommand_multBreed_back = "DragonBreedCommand_multBreed_back";
    // A breeding of a continuous series that was refused or failed: the panel stops the series.
    static constexpr const char* DragonBreedCommand_multBreed_failed = "DragonBreedCommand_multBreed_failed";
    static constexpr const char* DragonBreedCommand_quickBreed_btn = "DragonBreedCommand_quickBreed_btn";
    static constexpr const char* DragonBreedCommand_freshenRank_btn = "DragonBreedCommand_freshenRank_btn";
    static constexpr const char* DragonBreedCommand_freshenRank_back = "DragonBreedCommand_freshenRank_back";
    static constexpr const char* DragonBreedCommand_openLuckyBox = "DragonBreedCommand_openLuckyBox";
    static constexpr const char* DragonBreedCommand_lastBreedInfo = "DragonBreedCommand_lastBreedInfo";
    static constexpr const char* DragonBreedCommand_back_lastBreedInfo =
        "DragonBreedCommand_back_lastBreedInfo";
    static constexpr const char* DragonBreedCommand_historyBreedInfo = "DragonBreedCommand_historyBreedInfo";
    static constexpr const char* DragonBreedCommand_back_historyBreedInfo =
        "DragonBreedCommand_back_historyBreedInfo";
    static constexpr const char* DragonBreedCommand_buyCash = "DragonBreedCommand_buyCash";
    static constexpr const char* DragonBreedCommand_addStone = "DragonBreedCommand_addStone";
    static constexpr const char* DragonBreedCommand_updateUserInfo = "DragonBreedCommand_updateUserInfo";
};

}  // namespace me::controller::command::constant
