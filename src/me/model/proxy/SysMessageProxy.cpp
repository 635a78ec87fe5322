#include "me/model/proxy/SysMessageProxy.h"

namespace me::model::proxy {

SysMessageProxy& SysMessageProxy::getInstance() {
    static SysMessageProxy p;
    return p;
}

}  // namespace me::model::proxy
