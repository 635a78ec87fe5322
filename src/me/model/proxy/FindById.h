#pragma once
// The first record of a list whose id equals the given one; none, with the error line, otherwise.

#include <memory>
#include <string>
#include <vector>

#include "App.h"

namespace me::model::proxy {

template <class R>
std::shared_ptr<const R> findById(const std::vector<std::shared_ptr<R>>& list, const std::string& id,
                                  const char* reporter) {
    for (const auto& r : list)
        if (r->id == id) return r;
    App::log().error(reporter, "没有找到的目标,目标id：" + id);
    return nullptr;
}

}  // namespace me::model::proxy
