/*
 * Pairs the descriptors of the interact module, code 7, with their names as text, so that a caller
 * can walk the operations or find one by its string. The list is a constant table: it is filled
 * once, handed out by reference and not changed afterwards. No request is sent from here; an entry
 * holds just the two numbers that identify an operation.
 */
#include "me/rpc/Mod_Interact.h"

namespace me::rpc {

// The result is a list in written order, not a map, so finding a name means a scan that compares
// text. Comparing the const char pointers with == would test addresses, not spelling.
const std::vector<std::pair<const char*, RequestDescriptor>>& Mod_Interact::all() {
    // A function-local static is initialised on the first call, and C++ makes concurrent first
    // callers wait until that is done. String literals live for the whole program, so bare
    // pointers to them are enough.
    static const std::vector<std::pair<const char*, RequestDescriptor>> members = {
        {"interact_sendrequest", interact_sendrequest},
        {"interact_sendgift", interact_sendgift},
        {"interact_acceptmsg", interact_acceptmsg},
        {"interact_ignoremsg", interact_ignoremsg},
        {"interact_acceptinvitegift", interact_acceptinvitegift},
        {"interact_getinteractioninfo", interact_getinteractioninfo},
        {"interact_getmessagequeue", interact_getmessagequeue},
        {"interact_getbuildfriendinfo", interact_getbuildfriendinfo},
        {"interact_getinvitefriendlist", interact_getinvitefriendlist},
        {"interact_sendinvite", interact_sendinvite},
        {"interact_sendshare", interact_sendshare},
        {"interact_acceptmarketgift", interact_acceptmarketgift},
        {"interact_beginmarketcollect", interact_beginmarketcollect},
        {"interact_getinvitegift", interact_getinvitegift},
        {"interact_getinvitesucceedgift", interact_getinvitesucceedgift},
        {"interact_getVisitMessageQueue", interact_getVisitMessageQueue},
        {"interact_sendcallback", interact_sendcallback},
        {"interact_sendpk", interact_sendpk},
        {"interact_sendshow", interact_sendshow},
        {"interact_getmailqueue", interact_getmailqueue},
        {"interact_receivemail", interact_receivemail},
        {"interact_deletemail", interact_deletemail},
        {"interact_getcallbackgift", interact_getcallbackgift},
        {"interact_SneakInto_main", interact_SneakInto_main},
        {"interact_SneakInto_refreshPlayerList", interact_SneakInto_refreshPlayerList},
        {"interact_SneakInto_updateSneakArmy", interact_SneakInto_updateSneakArmy},
        {"interact_SneakInto_updateGuardArmy", interact_SneakInto_updateGuardArmy},
        {"interact_SneakInto_sneakInto", interact_SneakInto_sneakInto},
        {"interact_SneakInto_stealfood", interact_SneakInto_stealfood},
        {"interact_SneakInto_buySneakCount", interact_SneakInto_buySneakCount},
        {"interact_SneakInto_buyArmyCount", interact_SneakInto_buyArmyCount},
        {"interact_SneakInto_normalFight", interact_SneakInto_normalFight},
        {"interact_SneakInto_getRobberMessage", interact_SneakInto_getRobberMessage},
    };
    return members;
}

}  // namespace me::rpc
