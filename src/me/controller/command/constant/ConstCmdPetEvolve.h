#pragma once
// The evolution panel's notification and its types; the mediator handles the types of the same
// names.

namespace me::controller::command::constant {

struct ConstCmdPetEvolve {
    static constexpr const char* NAME = "ConstCmdPetEvolve";
    static constexpr const char* ConstCmdPetEvolve_show = "ConstCmdPetEvolve_show";
    static constexpr const char* ConstCmdPetEvolve_hide = "ConstCmdPetEvolve_hide";
    static constexpr const char* ConstCmdPetEvolve_close = "ConstCmdPetEvolve_close";
    static constexpr const char* ConstCmdPetEvolve_evolve = "ConstCmdPetEvolve_evolve";
    static constexpr const char* ConstCmdPetEvolve_DragonFeedEntries_Back =
        "ConstCmdPetEvolve_DragonFeedEntries_Back";
    static constexpr const char* ConstCmdPetEvolve_FeedEvolvedCompleted_Back =
        "ConstCmdPetEvolve_FeedEvolvedCompleted_Back";
    // Ours: the evolve call was refused or failed, the panel gives its button back.
    static constexpr const char* ConstCmdPetEvolve_evolve_failed = "ConstCmdPetEvolve_evolve_failed";
};

}  // namespace me::controller::command::constant
