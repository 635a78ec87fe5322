#pragma once
// Quick breeding's notification and its types; the mediator handles show and hide, the command
// the requests.

namespace me::controller::command::constant {

struct ConstCmdQuickBreed {
    static constexpr const char* QuickBreedCommand = "QuickBreedCommand";
    static constexpr const char* QuickBreedCommand_show = "QuickBreedCommand_show";
    static constexpr const char* QuickBreedCommand_hide = "QuickBreedCommand_hide";
    static constexpr const char* QuickBreedCommand_close = "QuickBreedCommand_close";
    static constexpr const char* QuickBreedCommand_quickBreed = "QuickBreedCommand_quickBreed";
    static constexpr const char* QuickBreedCommand_newBreed = "QuickBreedCommand_newBreed";
};

}  // namespace me::controller::command::constant
