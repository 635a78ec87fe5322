#pragma once
// Request descriptors of one server module.

#include <utility>
#include <vector>

#include "me/rpc/CmdCode.h"
#include "me/rpc/OpeCode.h"
#include "me/rpc/RequestDescriptor.h"

namespace me::rpc {

struct Mod_Zumbra {
    static constexpr RequestDescriptor zumbra_petBloodGain{OpeCode::ope_zumbra,
                                                           CmdCode::cmd_zumbra_petBloodGain};
    static constexpr RequestDescriptor zumbra_breed{OpeCode::ope_zumbra, CmdCode::cmd_zumbra_breed};
    static constexpr RequestDescriptor zumbra_feed{OpeCode::ope_zumbra, CmdCode::cmd_zumbra_feed};
    static constexpr RequestDescriptor zumbra_evolution{OpeCode::ope_zumbra, CmdCode::cmd_zumbra_evolution};
    static constexpr RequestDescriptor zumbra_move{OpeCode::ope_zumbra, CmdCode::cmd_zumbra_move};
    static constexpr RequestDescriptor zumbra_moveegg{OpeCode::ope_zumbra, CmdCode::cmd_zumbra_moveegg};
    static constexpr RequestDescriptor zumbra_lastbreedinfo{OpeCode::ope_zumbra,
                                                            CmdCode::cmd_zumbra_lastbreedinfo};
    static constexpr RequestDescriptor zumbra_resolve{OpeCode::ope_zumbra, CmdCode::cmd_zumbra_resolve};
    static constexpr RequestDescriptor zumbra_continuousBreed{OpeCode::ope_zumbra,
                                                              CmdCode::cmd_zumbra_continuousBreed};
    static constexpr RequestDescriptor zumbra_ChargeStar{OpeCode::ope_zumbra, CmdCode::cmd_zumbra_chargestar};
    static constexpr RequestDescriptor zumbra_menu_attrabute_change{
        OpeCode::ope_zumbra, CmdCode::cmd_zumbra_menu_attrabute_change};
    static constexpr RequestDescriptor zumbra_menu_starsuit_chane{OpeCode::ope_zumbra,
                                                                  CmdCode::cmd_zumbra_menu_starsuit_chane};
    static constexpr RequestDescriptor zumbra_RecoverStar{OpeCode::ope_zumbra,
                                                          CmdCode::cmd_zumbra_recoverstar};
    static constexpr RequestDescriptor zumbra_exchangepreciouspet{OpeCode::ope_zumbra,
                                                                  CmdCode::cmd_zumbra_exchangepreciouspet};
    static constexpr RequestDescriptor zumbra_quickBreed{OpeCode::ope_zumbra, CmdCode::cmd_zumbra_quickBreed};
    static constexpr RequestDescriptor zumbra_usedanyao{OpeCode::ope_zumbra, CmdCode::cmd_zumbra_usedanyao};
    static constexpr RequestDescriptor zumbra_flyup{OpeCode::ope_zumbra, CmdCode::cmd_zumbra_flyup};
    static constexpr RequestDescriptor zumbra_break{OpeCode::ope_zumbra, CmdCode::cmd_zumbra_break};
    static constexpr RequestDescriptor zumbra_categoryup{OpeCode::ope_zumbra, CmdCode::cmd_zumbra_categoryup};
    static constexpr RequestDescriptor zumbra_awake{OpeCode::ope_zumbra, CmdCode::cmd_zumbra_awake};
    static constexpr RequestDescriptor zumbra_inherited{OpeCode::ope_zumbra, CmdCode::cmd_zumbra_inherited};
    static constexpr RequestDescriptor zumbra_open_luckybox{OpeCode::ope_zumbra,
                                                            CmdCode::cmd_zumbra_open_luckybox};
    static constexpr RequestDescriptor zumbra_OpenStreng{OpeCode::ope_zumbra,
                                                         CmdCode::cmd_zumbra_open_streng};
    static constexpr RequestDescriptor zumbra_historybreedinfo{OpeCode::ope_zumbra,
                                                               CmdCode::cmd_zumbra_historybreedinfo};
    static constexpr RequestDescriptor zumbra_fastBreed{OpeCode::ope_zumbra, CmdCode::cmd_zumbra_fastBreed};
    static constexpr RequestDescriptor zumbra_continueBreed{OpeCode::ope_zumbra,
                                                            CmdCode::cmd_zumbra_continueBreed};
    static constexpr RequestDescriptor stone_leveluphole{OpeCode::ope_zumbra, CmdCode::cmd_stone_leveluphole};
    static constexpr RequestDescriptor stone_attachstone{OpeCode::ope_zumbra, CmdCode::cmd_stone_attachstone};
    static constexpr RequestDescriptor stone_detachstone{OpeCode::ope_zumbra, CmdCode::cmd_stone_detachstone};
    static constexpr RequestDescriptor stone_combinestone{OpeCode::ope_zumbra,
                                                          CmdCode::cmd_stone_combinestone};
    static constexpr RequestDescriptor stone_battlemain{OpeCode::ope_zumbra, CmdCode::cmd_stone_battlemain};
    static constexpr RequestDescriptor stone_battlerank{OpeCode::ope_zumbra, CmdCode::cmd_stone_battlerank};
    static constexpr RequestDescriptor stone_battlefight{OpeCode::ope_zumbra, CmdCode::cmd_stone_battlefight};
    static constexpr RequestDescriptor stone_battlerefresh{OpeCode::ope_zumbra,
                                                           CmdCode::cmd_stone_battlerefresh};
    static constexpr RequestDescriptor stone_battlelook{OpeCode::ope_zumbra, CmdCode::cmd_stone_battlelook};
    static constexpr RequestDescriptor stone_battlerwardmain{OpeCode::ope_zumbra,
                                                             CmdCode::cmd_stone_battlerwardmain};
    static constexpr RequestDescriptor stone_battlereward{OpeCode::ope_zumbra,
                                                          CmdCode::cmd_stone_battlereward};

    static const std::vector<std::pair<const char*, RequestDescriptor>>& all();
};

}  // namespace me::rpc
