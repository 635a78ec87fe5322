#pragma once
// The view of one placed building and the base of every building kind: its picture with the
// overlays (countdown box, collect and steal icons, pet-placing marker, footprint grid, selection
// box, construction animation, effects), its state code, the construction countdown, the
// pay-and-build step, the delayed collect, and the building-side checks of level-up, selling,
// storing and chains.
//
// Made in two steps (create): the constructor keeps the record and the map, then init and runBuild
// run, so that a kind's own runBuild is the one that runs.
//
// Money and experience change once, when the action is taken: a payment when the building is
// paid, a collect when it is asked for; the fly-in that follows only shows it, so a view disposed
// within its 20-frame delay or a flight cut short loses and doubles nothing. A purchase the server
// refuses is given back with refundBuild. Countdowns keep their end in server time and show what
// remains of it at each tick, so a long pause is not caught up tick by tick. dispose stops every
// loop, tween and pending step of the view.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "me/view/scene/map/IconHolder.h"
#include "me/view/scene/map/MapGridCells.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Point.h"
#include "platform/display/Sprite.h"

namespace me::view::scene {
class SceneBase;
}
namespace me::view::scene::map {
class MapBase;
}
namespace me::view::ui::MapState {
class BuildSelectBoxUI;
class BuildStateIconUI;
class LoadBoxUI;
class gainChargeIconUI;
class sneakIconUI;
}  // namespace me::view::ui::MapState
namespace me::view::ui::views {
class BuildGridUI;
}
namespace osvan::core::components {
class SkelvanePlugin;
}
namespace platform::events {
class MouseEvent;
}

namespace me::model::vo {
class PetVo;
}

namespace me::model::vo::map {

struct FarmPlant;
class GameItemBuildAnimationView;
class ItemBuild;

class GameMapItem : public platform::display::Sprite {
  public:
    using Cell = me::view::scene::map::MapGridCells::Cell;
    using MapBase = me::view::scene::map::MapBase;
    using IconHolder = me::view::scene::map::IconHolder;

    static constexpr int kCollectFrames = 20;
    static constexpr int kTickMs = 1000;
    // Collect icon kinds.
    static constexpr int IconFood = 1, IconExp = 2, IconOff = 3, IconGold = 4, IconEgg = 6;

    template <class T = GameMapItem>
    static std::shared_ptr<T> create(std::shared_ptr<ItemBuild> build, MapBase* map) {
        auto view = std::make_shared<T>(std::move(build), map);
        view->setUp();
        return view;
    }

    GameMapItem(std::shared_ptr<ItemBuild> build, MapBase* map);
    ~GameMapItem() override;

    MapBase* mapBase = nullptr;
    std::string itemName;
    std::int32_t pointArea = 1;
    Cell realWH{-1, -1};
    // Made on the first selection (selectionHolder).
    std::shared_ptr<platform::display::Sprite> selectedGrid;
    std::int32_t cost = 0;
    std::int32_t exp = 0;
    std::int32_t state = 0;
    // The picture's layer, made when something must stand with the picture in one node (an
    // effect, the construction animation) or move or fade with it (a hop, the drag fade): until
    // then the picture stands on the view itself, where the layer goes once made, and a touch on
    // it finds the view. Asking for the layer (->, get, a copy) makes it, the picture in it;
    // made() asks without making it. A copy holds the layer, which may outlive the view.
    class PictureLayer {
      public:
        explicit PictureLayer(GameMapItem& view) : view_(&view) {}
        PictureLayer(const PictureLayer& other) : view_(nullptr), layer_(other.sprite()) {}
        PictureLayer& operator=(const PictureLayer&) = delete;

        const std::shared_ptr<platform::display::Sprite>& sprite() const;
        platform::display::Sprite* get() const { return sprite().get(); }
        platform::display::Sprite* operator->() const { return get(); }
        explicit operator bool() const { return get() != nullptr; }
        bool made() const { return layer_ != nullptr; }

      private:
        friend class GameMapItem;
        GameMapItem* view_;
        mutable std::shared_ptr<platform::display::Sprite> layer_;
    };
    PictureLayer buildLayer{*this};
    // The view's holders on the icon layers, each made when something first goes in it (the
    // countdown box or a kind's overlay, the collect icon, the steal icon): most views never
    // show one. None before.
    std::shared_ptr<IconHolder> kitMc;
    std::shared_ptr<IconHolder> resIconMc;
    std::shared_ptr<IconHolder> sneakIconMc;
    std::shared_ptr<me::view::ui::MapState::LoadBoxUI> loderMC;
    std::shared_ptr<me::view::ui::MapState::BuildStateIconUI> stateMc;
    std::int32_t remainBuildTime = 0;
    std::string mapID;
    std::int32_t space = 0;
    double currentConins = 0;
    std::int32_t putState = 0;
    double liansuoBonus = 0;
    platform::display::Point tileWh;
    std::vector<Cell> pointArr;

    const std::shared_ptr<ItemBuild>& itemBuild() const { return itemBuild_; }
    void setItemBuild(std::shared_ptr<ItemBuild> b) { itemBuild_ = std::move(b); }
    const std::shared_ptr<platform::display::Bitmap>& buildingMC() const { return buildingMC_; }
    void setBuildingMC(std::shared_ptr<platform::display::Bitmap> b) { buildingMC_ = std::move(b); }
    const std::shared_ptr<me::view::ui::MapState::gainChargeIconUI>& chargeIconView() const {
        return chargeMc;
    }
    // None until a raid or a stealable crop needs it.
    const std::shared_ptr<me::view::ui::MapState::sneakIconUI>& sneakIconView() const { return sneakMc; }
    // The footprint grid and the chain selection box, made on first use: most views never show
    // them, and a login fill makes a thousand views.
    me::view::ui::views::BuildGridUI& grids();
    platform::display::Sprite& selectionHolder();
    me::view::ui::MapState::BuildSelectBoxUI& selectBox();
    bool hasGrids() const { return buildGrids_ != nullptr; }
    // The holder of the countdown box and the kinds' overlays above the building on the icon layer,
    // made on first use too.
    IconHolder& kitHolder();
    const std::shared_ptr<GameItemBuildAnimationView>& buildAnimation() const { return buildAnimation_; }

    std::int32_t corePoint() const;
    // The depth key the map last sorted this view by, and whether the view is in that sorted list:
    // a listed view whose key moves tells the map, so that a placement sorts only the new view.
    std::int32_t depthKey = 0;
    bool depthListed = false;
    std::int32_t accNeedCash() const;
    bool isCanCollect() const { return state == 1 || state == 2 || state == 6 || state == 9; }
    std::string BuildName() const;
    // The address of the record's picture, the one the view loads: made when asked, not kept, as
    // a login fill makes a thousand views.
    std::string itemBuildPicUrl() const;
    // The frame the collect icon shows; -1 before the first icon.
    int chargeIconFrame() const;
    // The countdown box's text; "" without a box.
    std::string countdownText() const;
    bool collectPending() const { return collect_.has_value(); }

    virtual std::int32_t getRemainingTime() const { return remainBuildTime; }
    virtual bool IsInitDataFrist() const { return true; }
    virtual void runBuild();
    virtual void chargeLoderResources(std::int32_t amount, const std::string& type,
                                      std::function<void()> done = {});
    virtual void demolish();
    // A harvest's food; kCropYield (no amount in the reply) stands for the crop's own yield.
    static constexpr std::int32_t kCropYield = -1;
    // The food flies to the counter and the building is idle again.
    virtual void chargeFood(std::int32_t amount = kCropYield);
    // The gathered gold (currentConins) goes to the player and flies to the counter; the gold
    // starts again from 0 and the building is idle. Gives the amount handed over.
    virtual double chargeMoney(bool showFly = true);
    // The gold gathered so far as whole-number text, as the menu's gold card shows it: the
    // record's collect while the habitat keeps it, else the gold the server last counted.
    virtual std::string gatheredGold() const;
    // A farm drops its crop (its state goes back to idle); nothing here.
    virtual void clearFarmPlanting() {}
    virtual void accelerate();
    virtual void farmCrop(const std::shared_ptr<FarmPlant>& plant) { (void)plant; }
    virtual void ChangeBuildDisplay() {}
    // Pet hooks of the kinds that hold pets or eggs; nothing here.
    using Pet = std::shared_ptr<me::model::vo::PetVo>;
    virtual void addDragon(const Pet& pet) { (void)pet; }
    virtual void removeDragon(const Pet& pet) { (void)pet; }
    virtual void addEgg(const Pet& pet) { (void)pet; }
    virtual void removeEgg(const Pet& pet) { (void)pet; }
    virtual void sellDragon(const Pet& pet) { (void)pet; }
    virtual void addMateDragon(const Pet& first, const Pet& second) {
        (void)first;
        (void)second;
    }
    virtual void removeMateDragon() {}
    virtual void pauseDragon() {}
    virtual void playDragon() {}
    virtual void lvUpDragon(const Pet& pet) { (void)pet; }
    virtual void bildingLight() {}
    virtual void mateRemoveDragon(const Pet& pet) { (void)pet; }
    virtual void mateAddDragon(const Pet& pet) { (void)pet; }
    virtual void dragonCurCoin() {}
    virtual void ResetCurrentConins(double coins = 0) { (void)coins; }
    virtual void dispose();
    virtual bool checkBuildCouldSneakFood() const { return false; }
    virtual bool buildingSpace() const { return false; }

    void init(std::shared_ptr<ItemBuild> build);
    void loderSwf(bool levelUp = false);
    // The picture step: the bitmap data of the record's picture arrived (none after the loader's retry).
    void pictureArrived(const std::shared_ptr<platform::display::BitmapData>& data, bool levelUp = false);

    void chargeExp();
    // Applies the amount now and shows it flying from the building.
    void chargeResources(std::int32_t amount, const std::string& type);
    // Gives back a purchase the server refused: the price, and the experience if it was granted;
    // stops the construction.
    void refundBuild();

    void moveBuilding();
    void liansuoBuilding();
    bool verifyLvUp();
    void lvUp(std::shared_ptr<ItemBuild> next);
    // A level-up the server refused: the price and experience go back (refundBuild), the building
    // is rebuilt from its previous record (picture, footprint, its kind's loops) in its previous
    // state.
    void undoLvUp(std::shared_ptr<ItemBuild> previous, std::int32_t previousState);
    void sellBuilding();
    void addDepot();
    bool getIsLiansuo();
    void initLiansuoEffect();
    std::vector<Cell> getBorderPointArr() const;

    // Overlays.
    void chargeIcon(int kind);
    void updateResIcon(std::optional<double> scale = std::nullopt);
    void updateSneakResIcon(std::optional<double> scale = std::nullopt);
    void initSneakMcIconShow();
    void setAddPetStateIcon(int mode);
    void initLoadBox();
    void hideLoadBox();
    void setMobileState(bool on);
    void setSelfCanPlaceState(bool fits);
    void putSelfToDragLayer();
    void removeSelfFromDragLayer();
    void setSelectState(bool on);

    // The map point of the anchor cell's bottom vertex.
    platform::display::Point anchorPoint() const;
    // Puts the holders the view has (countdown, collect, steal) over its anchor.
    void placeHolders();
    // Where the fly-out of this building starts, on the stage.
    platform::display::Point flyStart() const;

  protected:
    // Where the picture (its layer once made) stands among the view's children, or will stand:
    // right above the overlays kept under it (selection holder, chain box, footprint grid).
    // Before the view's first init and after its dispose, the end of the list.
    int pictureIndex() const;
    // Where something that stands right above the picture goes.
    int abovePicture() const;
    // init ran: the picture has its place on the view.
    bool laidOut() const { return laidOut_; }
    void placementChanged() override;
    void depthKeyCheck();
    virtual void afterLoadBuilding();
    virtual void onStarTextureComplete();
    void buildingLoder();
    // The countdown box above the building, made when missing, and shown.
    void showLoadBox();
    // The scale that keeps an overlay at its screen size: the given one, else the map's initial
    // scale over its current one; none without a map scale.
    std::optional<double> overlayScale(std::optional<double> scale) const;
    void showBuildAnimation();
    // A flight of this building landed; nothing changes the model here.
    virtual void chargeLanded(double amount, const std::string& type) {
        (void)amount;
        (void)type;
    }
    me::view::scene::SceneBase* scene() const;
    bool disposedView() const { return disposed_; }
    // In a dispose right before the view's last owner lets it go: whether the view alone keeps the
    // node (`uses` its use count), so that what the node holds goes with the view anyway.
    bool keptOnlyHere(const platform::display::DisplayObject& node, long uses) const;
    double serverNow() const;
    // Shows an amount flying from the building; the model changed when it was granted.
    void showCharge(std::int32_t amount, const std::string& type);
    bool hasPets() const;
    bool needsActivation() const;
    // What a callback that may outlive the view (or its current record) holds: expired once the
    // view is disposed or set up anew.
    std::weak_ptr<int> lifeToken();

    std::shared_ptr<ItemBuild> itemBuild_;
    std::shared_ptr<me::view::ui::MapState::sneakIconUI> sneakMc;
    std::shared_ptr<me::view::ui::MapState::gainChargeIconUI> chargeMc;
    double startingCoins = 0;

  private:
    struct PendingCollect {
        int frames = 0;
        std::int32_t amount = 0;
        std::string type;
        std::function<void()> done;
    };

    void setUp();
    void countdownTick();
    void finishConstruction();
    void instantExpTick();
    void collectFrame();
    void bob();
    std::shared_ptr<IconHolder> iconHolder(bool active,
                                           void (GameMapItem::*click)(platform::events::MouseEvent&));
    IconHolder& collectHolder();
    // A holder made after its view was put on the layers goes where it would have stood.
    void putLate(IconHolder& holder, platform::display::Sprite* layer, bool upper);
    void onIconDown(platform::events::MouseEvent& e);
    void onResIconClick(platform::events::MouseEvent& e);
    void onSneakIconClick(platform::events::MouseEvent& e);
    void stopLoops();
    // Shows the warning and answers true when the building may not leave the map now.
    bool refusedLeaving(const char* petsWarning);
    // Takes the building off the map, then reports it to the scene.
    void leaveMap(void (me::view::scene::SceneBase::*report)(GameMapItem&));
    std::vector<Cell> nextFootprint(std::int32_t width) const;
    void putHolders();
    void makeSneakHolder();
    void makePictureLayer();
    // The picture's layer if made, else the picture, when it stands on the view.
    const platform::display::DisplayObject* pictureNode() const;

    std::shared_ptr<platform::display::Bitmap> buildingMC_;
    std::shared_ptr<me::view::ui::MapState::BuildSelectBoxUI> liansuoBoxMc_;
    std::shared_ptr<me::view::ui::views::BuildGridUI> buildGrids_;
    std::shared_ptr<GameItemBuildAnimationView> buildAnimation_;
    std::shared_ptr<osvan::core::components::SkelvanePlugin> buildEffect_;
    std::shared_ptr<osvan::core::components::SkelvanePlugin> liansuoEffect_;
    std::optional<PendingCollect> collect_;
    // The construction's end in server seconds while its countdown runs.
    double buildEndsAt_ = 0;
    int instantTicks_ = 0;
    // What the last purchase paid and granted, for refundBuild.
    std::int32_t paid_ = 0;
    std::string paidType_;
    std::int32_t expGranted_ = 0;
    bool disposed_ = false;
    // The collect holder takes touches when the view was made at home, the steal holder when on
    // a raid.
    bool resHolderActive_ = false;
    bool sneakHolderActive_ = false;
    // The countdown holder was hidden (the view lifted off the map) when it was not yet made.
    bool kitHidden_ = false;
    // When the view was last put on the icon layers; 0 before.
    std::uint64_t holderSerial_ = 0;
    // Held by the pending picture load; a load that ends after dispose finds it gone. Made when a
    // callback first asks (lifeToken): most views of a fill never wait for one.
    std::shared_ptr<int> life_;
    // What App::jobsNoted read when stopLoops last dropped the view's jobs.
    std::uint64_t jobsClearedAt_ = 0;
    bool jobsCleared_ = false;
    // Set by the map that lets go of the view right after the next dispose.
    bool letGo_ = false;
    bool laidOut_ = false;

    friend class me::view::scene::map::MapBase;
};

}  // namespace me::model::vo::map
