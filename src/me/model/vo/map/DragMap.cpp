#include "me/model/vo/map/DragMap.h"

#include "App.h"
#include "me/model/vo/map/ItemBuild.h"

namespace me::model::vo::map {

std::shared_ptr<ItemBuild> DragMap::getItemBuildByIdex(const std::string& index) const {
    for (const auto& b : itemsArr)
        if (b && b->index == index) return b;
    App::log().error("DragMap", "没有找到的建筑序号:" + index);
    return nullptr;
}

}  // namespace me::model::vo::map
