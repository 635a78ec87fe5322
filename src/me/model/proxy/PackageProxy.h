#pragma once
// Registered at start and holds nothing; no part of the client asks it anything.

#include "me/model/proxy/ProxyBase.h"

namespace me::model::proxy {

class PackageProxy : public ProxyBase {
  public:
    static constexpr const char* NAME = "PackageProxy";
    static PackageProxy& getInstance() {
        static PackageProxy p;
        return p;
    }

  private:
    PackageProxy() : ProxyBase(NAME) {}
};

}  // namespace me::model::proxy
