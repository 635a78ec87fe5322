#pragma once
// The newcomer seven-day gift's notification and its types; each value equals its constant's name.

namespace me::controller::command::constant {

struct ConstCmdNewPlayersContinueLoginBouns {
    static constexpr const char* NewPlayersContinueLoginBounsCommand = "NewPlayersContinueLoginBounsCommand";
    static constexpr const char* NewPlayersContinueLoginBounsCommand_show =
        "NewPlayersContinueLoginBounsCommand_show";
    static constexpr const char* NewPlayersContinueLoginBounsCommand_hide =
        "NewPlayersContinueLoginBounsCommand_hide";
    static constexpr const char* NewPlayersContinueLoginBounsCommand_close =
        "NewPlayersContinueLoginBounsCommand_close";
    static constexpr const char* NewPlayersContinueLoginBounsCommand_getbouns =
        "NewPlayersContinueLoginBounsCommand_getbouns";
};

}  // namespace me::controller::command::constant
