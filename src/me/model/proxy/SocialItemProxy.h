#pragma once
// The worker prices of the market buildings, sorted by id.

#include <memory>
#include <string>
#include <vector>

#include "me/model/proxy/ProxyBase.h"
#include "me/model/vo/SocialItemVo.h"
#include "platform/data/Value.h"

namespace me::model::proxy {

class SocialItemProxy : public ProxyBase {
  public:
    static constexpr const char* NAME = "SocialItemProxy";
    static SocialItemProxy& getInstance();

    void initSocialItem(const platform::data::Value& table);
    // None, with an error line, for an id the table lacks.
    std::shared_ptr<const vo::SocialItemVo> getSocialItemById(const std::string& id) const;
    const std::vector<std::shared_ptr<vo::SocialItemVo>>& messageArr() const { return messageArr_; }

  private:
    SocialItemProxy() : ProxyBase(NAME) {}
    std::vector<std::shared_ptr<vo::SocialItemVo>> messageArr_;
};

}  // namespace me::model::proxy
