/*
 * Reads the two numbers of a cost row; absent ones become 0.
 */
#include "me/module/fight/config/InheritedCostConfig.h"

namespace me::module::fight::config {

void InheritedCostConfig::init() {
    quality = getInt("quality");
    cost = getInt("cost");
}

}  // namespace me::module::fight::config
