/*
 * Holds the text constants that SceneBase::report passes to sceneCallback as its first argument,
 * with no state or behaviour of their own. The name also tells the receiver which lists of the
 * accompanying SceneBody are filled.
 */
#pragma once
// The scene panel's callback names, reported to its mediator.

namespace me::view::scene {

struct EventScene {
    // The pressed building is the only entry of body.buildings.
    static constexpr const char* build_click = "build_click";
    static constexpr const char* no_build_click = "no_build_click";
    static constexpr const char* collect_finish = "collect_finish";
    // The text differs from the identifier here, as it does for farm_quickPlant and
    // put_dragon_start, so match against the constant and not a retyped name.
    static constexpr const char* sneakInto_StealFood = "sneak_food";
    static constexpr const char* farm_quickPlant = "quickPlant";
    static constexpr const char* refreshBuildOpe = "refreshBuildOpe";
    static constexpr const char* click_open_shandow = "click_open_shandow";
    // Carries the building, and its state as the single entry of body.values.
    static constexpr const char* buy_build = "buy_build";
    static constexpr const char* move_build = "move_build";
    static constexpr const char* build_drag_start = "build_drag_start";
    static constexpr const char* build_drag_end = "build_drag_end";
    static constexpr const char* sell_itembuild = "sell_itembuild";
    static constexpr const char* remove_obstacle = "remove_obstacle";
    static constexpr const char* change_userinfo = "change_userinfo";
    static constexpr const char* put_dragon_start = "start_put_dragon";
    static constexpr const char* put_dragon_end = "put_dragon_end";
    // Two buildings in a fixed order, the old habitat and then the new one; the egg and
    // stored-adult names below carry one.
    static constexpr const char* put_dragon_to_habit = "put_dragon_to_habit";
    static constexpr const char* put_egg_to_habit = "put_egg_to_habit";
    static constexpr const char* put_storeAdultDragon_to_habit = "put_storeAdultDragon_to_habit";
    static constexpr const char* autoOpenNextIsLand = "autoOpenNextIsLand";
    static constexpr const char* liansuo_build_send = "liansuo_build_send";
    static constexpr const char* jiesuo_build_send = "jiesuo_build_send";
    // Reported after the candidates have their earlier states back.
    static constexpr const char* build_liansuo_end = "build_liansuo_end";
    // Never reported.
    static constexpr const char* buy_shandow = "buy_shandow";
    static constexpr const char* buy_dragon = "buy_dragon";
    static constexpr const char* sell_dragon = "sell_dragon";
    static constexpr const char* rotate_build = "rotate_build";
    static constexpr const char* put_in_store = "put_in_store";
    static constexpr const char* no_build_down = "no_build_down";
    static constexpr const char* buy_island = "buy_island";
    static constexpr const char* click_visitGift = "click_visitGift";
};

}  // namespace me::view::scene
