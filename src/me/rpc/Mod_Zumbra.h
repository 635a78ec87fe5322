/*
 * Describes the operations of module code 3 as compile-time pairs of module and command code.
 * ME_RPC_DESCRIPTORS runs the list through one macro that declares a constant per line, then
 * through another that writes the constant beside its name as text. opeCode is declared ahead of
 * the constants because their initialisers read it. The constants need no start-up code, and the
 * table is not built until all() is first called.
 */
#pragma once
// Request descriptors of one server module, each written once: its name and its command code.

#include "me/rpc/RequestDescriptor.h"

// The left name is what C++ code uses and what becomes text; the right one only supplies the
// number. They differ in places: zumbra_soaring carries cmd_zumbra_flyup, zumbra_AttributeSuits
// carries cmd_zumbra_menu_attrabute_change, and zumbra_petAwake carries cmd_zumbra_awake. To trace
// a command code back to its member, search this list by the right-hand name.
#define ME_RPC_MOD_ZUMBRA(X)                                               \
    X(zumbra_petBloodGain, CmdCode::cmd_zumbra_petBloodGain)               \
    X(zumbra_breed, CmdCode::cmd_zumbra_breed)                             \
    X(zumbra_feed, CmdCode::cmd_zumbra_feed)                               \
    X(zumbra_evolution, CmdCode::cmd_zumbra_evolution)                     \
    X(zumbra_move, CmdCode::cmd_zumbra_move)                               \
    X(zumbra_moveegg, CmdCode::cmd_zumbra_moveegg)                         \
    X(zumbra_lastbreedinfo, CmdCode::cmd_zumbra_lastbreedinfo)             \
    X(zumbra_resolve, CmdCode::cmd_zumbra_resolve)                         \
    X(zumbra_continuousBreedZumbra, CmdCode::cmd_zumbra_continuousBreed)   \
    X(zumbra_ChargeStar, CmdCode::cmd_zumbra_chargestar)                   \
    X(zumbra_AttributeSuits, CmdCode::cmd_zumbra_menu_attrabute_change)    \
    X(zumbra_StarSuits, CmdCode::cmd_zumbra_menu_starsuit_chane)           \
    X(zumbra_RecoverStar, CmdCode::cmd_zumbra_recoverstar)                 \
    X(zumbra_exchangepreciouspet, CmdCode::cmd_zumbra_exchangepreciouspet) \
    X(zumbra_quickBreedZumbra, CmdCode::cmd_zumbra_quickBreed)             \
    X(zumbra_useDanMedicine, CmdCode::cmd_zumbra_usedanyao)                \
    X(zumbra_soaring, CmdCode::cmd_zumbra_flyup)                           \
    X(zumbra_breakThrough, CmdCode::cmd_zumbra_break)                      \
    X(zumbra_petCategoryUp, CmdCode::cmd_zumbra_categoryup)                \
    X(zumbra_petAwake, CmdCode::cmd_zumbra_awake)                          \
    X(zumbra_Inherited, CmdCode::cmd_zumbra_inherited)                     \
    X(zumbra_open_luckybox, CmdCode::cmd_zumbra_open_luckybox)             \
    X(zumbra_OpenStreng, CmdCode::cmd_zumbra_open_streng)                  \
    X(zumbra_historybreedinfo, CmdCode::cmd_zumbra_historybreedinfo)       \
    X(zumbra_fastbreedinfo, CmdCode::cmd_zumbra_fastBreed)                 \
    X(zumbra_continuebreedinfo, CmdCode::cmd_zumbra_continueBreed)         \
    X(stone_leveluphole, CmdCode::cmd_stone_leveluphole)                   \
    X(stone_attachstone, CmdCode::cmd_stone_attachstone)                   \
    X(stone_detachstone, CmdCode::cmd_stone_detachstone)                   \
    X(stone_combinestone, CmdCode::cmd_stone_combinestone)                 \
    X(stone_battlemain, CmdCode::cmd_stone_battlemain)                     \
    X(stone_battlerank, CmdCode::cmd_stone_battlerank)                     \
    X(stone_battlefight, CmdCode::cmd_stone_battlefight)                   \
    X(stone_battlerefresh, CmdCode::cmd_stone_battlerefresh)               \
    X(stone_battlelook, CmdCode::cmd_stone_battlelook)                     \
    X(stone_battlerwardmain, CmdCode::cmd_stone_battlerwardmain)           \
    X(stone_battlereward, CmdCode::cmd_stone_battlereward)

namespace me::rpc {

struct Mod_Zumbra {
    // The stone_ operations get module code 3 too, as the macro writes one opeCode into every
    // member; an operation with another module code needs a struct of its own.
    ME_RPC_DESCRIPTORS(ope_zumbra, ME_RPC_MOD_ZUMBRA)
};

}  // namespace me::rpc
