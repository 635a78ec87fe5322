#pragma once
// The island picture under the map layer's grid: one holder per island, scaled by the map row's
// scale. Only one island picture exists, whatever count the caller gives.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "osvan/core/components/Component.h"

namespace platform::display {
class BitmapData;
class Sprite;
}  // namespace platform::display

namespace me::view::scene::map {

class BackgroundItem : public osvan::core::components::Component {
  public:
    BackgroundItem(std::string id, std::vector<std::string> version, int islandNum, double scale);

    // Loads the pictures one after another, then calls the completion (within the call when the
    // loader holds them already). Nothing happens, and no completion, without a picture path.
    void loadOwnIslands(bool isTween, std::function<void()> complete);
    // A new island opened: the paths are rebuilt (still one island), nothing is loaded.
    void setIslandNum(int islandNum);
    std::string getIdByOrder(int order) const;

    const std::string& id() const { return id_; }
    double scale() const { return scale_; }
    const std::vector<std::string>& picPaths() const { return picPaths_; }
    // Island number (from 1) to the holder of its picture; empty until the first one arrived.
    const std::map<int, std::shared_ptr<platform::display::Sprite>>& bgMcDic() const { return bgMcDic_; }
    std::size_t loadIndex() const { return loadIndex_; }
    // The first island's picture size in this item's coordinates (scale applied); 0 x 0 while
    // none arrived or the load failed, so callers must not divide by it unchecked.
    double islandWidth() const;
    double islandHeight() const;
    // Whether the first island's picture is drawn (not transparent) at a point of this item; true
    // everywhere while it has no picture, so that only its frame limits what lies on it.
    bool drawnAt(double x, double y) const;

  private:
    void buildPaths();
    void loadNext();
    void pictureArrived(std::size_t index, const std::shared_ptr<platform::display::BitmapData>& data);

    std::string id_;
    std::vector<std::string> version_;
    double scale_;
    std::string path_;
    std::vector<std::string> picPaths_;
    std::map<int, std::shared_ptr<platform::display::Sprite>> bgMcDic_;
    std::shared_ptr<platform::display::BitmapData> firstPicture_;
    std::size_t loadIndex_ = 0;
    std::function<void()> complete_;
    // Bumped by each loadOwnIslands so that a picture of an earlier load is dropped.
    int loadToken_ = 0;
};

}  // namespace me::view::scene::map
