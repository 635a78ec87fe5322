#pragma once
// The pet book's notification names: the command's own and its actions.

namespace me::controller::command::constant {

struct ConstCmdPetBook {
    static constexpr const char* PetBookCommand = "PetBookCommand";
    static constexpr const char* PetBookCommand_show = "PetBookCommand_show";
    static constexpr const char* PetBookCommand_hide = "PetBookCommand_hide";
    static constexpr const char* PetBookCommand_close = "PetBookCommand_close";
    static constexpr const char* PetBookCommand_reward = "PetBookCommand_reward";
    static constexpr const char* PetBookCommand_callback = "PetBookCommand_callback";
};

}  // namespace me::controller::command::constant
