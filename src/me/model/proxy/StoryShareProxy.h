#pragma once
// The share texts, sorted by id.

#include <memory>
#include <string>
#include <vector>

#include "me/model/proxy/ProxyBase.h"
#include "me/model/vo/StoryShareVo.h"
#include "platform/data/Value.h"

namespace me::model::proxy {

class StoryShareProxy : public ProxyBase {
  public:
    static constexpr const char* NAME = "StoryShareProxy";
    static StoryShareProxy& getInstance();

    void initStoryShare(const platform::data::Value& table);
    // None, with an error line, for an id the table lacks.
    std::shared_ptr<const vo::StoryShareVo> getStoryShareById(const std::string& id) const;
    const std::vector<std::shared_ptr<vo::StoryShareVo>>& StoryShareArr() const { return StoryShareArr_; }

  private:
    StoryShareProxy() : ProxyBase(NAME) {}
    std::vector<std::shared_ptr<vo::StoryShareVo>> StoryShareArr_;
};

}  // namespace me::model::proxy
