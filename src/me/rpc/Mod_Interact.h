/*
 * Turns one list of names and command codes into compile-time descriptors for the interact module.
 * The list macro holds no code of its own: ME_RPC_DESCRIPTORS hands it another macro as X, and the
 * list applies that to each pair. One pass makes the constants, a second makes the entries of the
 * table behind all(). Every descriptor gets the same module code, 7, and takes its command code
 * from its own list line.
 */
#pragma once
// Request descriptors of one server module, each written once: its name and its command code.

#include "me/rpc/RequestDescriptor.h"

// Every line but the last must end in a backslash, and a // comment inside the list would swallow
// the entries after it, since lines are joined before comments are removed. The first argument
// becomes both the member name and its text in the table. It can differ from the command constant:
// interact_getinteractioninfo carries cmd_interact_getinteractinfo, and the SneakInto names carry
// constants spelled sneakinto.
#define ME_RPC_MOD_INTERACT(X)                                                                 \
    X(interact_sendrequest, CmdCode::cmd_interact_sendrequest)                                 \
    X(interact_sendgift, CmdCode::cmd_interact_sendgift)                                       \
    X(interact_acceptmsg, CmdCode::cmd_interact_acceptmsg)                                     \
    X(interact_ignoremsg, CmdCode::cmd_interact_ignoremsg)                                     \
    X(interact_acceptinvitegift, CmdCode::cmd_interact_acceptinvitegift)                       \
    X(interact_getinteractioninfo, CmdCode::cmd_interact_getinteractinfo)                      \
    X(interact_getmessagequeue, CmdCode::cmd_interact_getmessagequeue)                         \
    X(interact_getbuildfriendinfo, CmdCode::cmd_interact_getbuildfriendinfo)                   \
    X(interact_getinvitefriendlist, CmdCode::cmd_interact_getinvitefriendlist)                 \
    X(interact_sendinvite, CmdCode::cmd_interact_sendinvite)                                   \
    X(interact_sendshare, CmdCode::cmd_interact_sendshare)                                     \
    X(interact_acceptmarketgift, CmdCode::cmd_interact_acceptmarketgift)                       \
    X(interact_beginmarketcollect, CmdCode::cmd_interact_beginmarketcollect)                   \
    X(interact_getinvitegift, CmdCode::cmd_interact_getinvitegift)                             \
    X(interact_getinvitesucceedgift, CmdCode::cmd_interact_getinvitesucceedgift)               \
    X(interact_getVisitMessageQueue, CmdCode::cmd_interact_getVisitMessageQueue)               \
    X(interact_sendcallback, CmdCode::cmd_interact_sendcallback)                               \
    X(interact_sendpk, CmdCode::cmd_interact_sendpk)                                           \
    X(interact_sendshow, CmdCode::cmd_interact_sendshow)                                       \
    X(interact_getmailqueue, CmdCode::cmd_interact_getmailqueue)                               \
    X(interact_receivemail, CmdCode::cmd_interact_receivemail)                                 \
    X(interact_deletemail, CmdCode::cmd_interact_deletemail)                                   \
    X(interact_getcallbackgift, CmdCode::cmd_interact_getcallbackgift)                         \
    X(interact_SneakInto_main, CmdCode::cmd_interact_sneakinto_main)                           \
    X(interact_SneakInto_refreshPlayerList, CmdCode::cmd_interact_sneakinto_refreshPlayerList) \
    X(interact_SneakInto_updateSneakArmy, CmdCode::cmd_interact_sneakinto_updateSneakArmy)     \
    X(interact_SneakInto_updateGuardArmy, CmdCode::cmd_interact_sneakinto_updateGuardArmy)     \
    X(interact_SneakInto_sneakInto, CmdCode::cmd_interact_sneakinto_sneakinto)                 \
    X(interact_SneakInto_stealfood, CmdCode::cmd_interact_sneakinto_stealfood)                 \
    X(interact_SneakInto_buySneakCount, CmdCode::cmd_interact_sneakinto_buySneakCount)         \
    X(interact_SneakInto_buyArmyCount, CmdCode::cmd_interact_sneakinto_buyArmyCount)           \
    X(interact_SneakInto_normalFight, CmdCode::cmd_interact_sneakinto_normalFight)             \
    X(interact_SneakInto_getRobberMessage, CmdCode::cmd_interact_sneakinto_getRobberMessage)

namespace me::rpc {

struct Mod_Interact {
    // The first entry expands to interact_sendrequest{7, CmdCode::cmd_interact_sendrequest}. Brace
    // initialisation makes the compiler reject a command code that does not fit an unsigned 32-bit
    // integer.
    ME_RPC_DESCRIPTORS(ope_interact, ME_RPC_MOD_INTERACT)
};

}  // namespace me::rpc
