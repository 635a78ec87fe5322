#pragma once
// The list of all pets' notification names: the command's own and its actions.

namespace me::controller::command::constant {

struct ConstCmdPetList {
    static constexpr const char* PetListCommand = "PetListCommand";
    static constexpr const char* PetListCommand_show = "PetListCommand_show";
    static constexpr const char* PetListCommand_hide = "PetListCommand_hide";
    static constexpr const char* PetListCommand_close = "PetListCommand_close";
    static constexpr const char* PetListCommand_callback = "PetListCommand_callback";
    static constexpr const char* PetListCommand_feed = "PetListCommand_feed";
};

}  // namespace me::controller::command::constant
