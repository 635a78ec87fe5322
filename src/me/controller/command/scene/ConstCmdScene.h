/*
 * Supplies the strings by which SceneCommand::execute chooses what to do with a note. It looks the
 * type up in the relayed array first, then in its own chain of branches, and a type found in
 * neither ends at a debug line. The match is on the text and not on the constant's name, so
 * senders should use the constant, above all where its value differs from its name. A type belongs
 * either in the array or in a branch of execute: one that is in both never reaches its branch.
 */
#pragma once
// The island scene's notification: one name, the action as its type. Relayed types reach the
// scene's mediator as notifications of their own name.

#include <array>
#include <string_view>

namespace me::controller::command::scene {

struct ConstCmdScene {
    static constexpr const char* NAME = "SceneCommand";

    // Relayed to the mediator under the type's own name.
    static constexpr const char* SceneCommand_show = "SceneCommand_show";
    static constexpr const char* SceneCommand_fill_builds = "SceneCommand_fill_builds";
    static constexpr const char* SceneCommand_clear_map = "SceneCommand_clear_map";
    static constexpr const char* SceneCommand_visit = "SceneCommand_visit";
    static constexpr const char* SceneCommand_openEffect = "SceneCommand_openEffect";
    static constexpr const char* SceneCommand_closeEffect = "SceneCommand_closeEffect";
    static constexpr const char* SceneCommand_habitPetViewNumChanged = "SceneCommand_habitPetViewNumChanged";
    // The value differs from the constant's name: relay resends this type under the name
    // SceneCommand_shop_click. SceneCommand::buyDragon sends it with the pet and the value 1 once
    // the server has accepted an egg for the hatchery.
    static constexpr const char* SceneCommand_putItemToMap = "SceneCommand_shop_click";
    static constexpr const char* SceneCommand_move_build = "SceneCommand_move_build";
    // Sent back by SceneCommand::removeObstacle after the server accepts, with the building in the
    // body; the request itself travels as SceneCommand_remove_obstacle.
    static constexpr const char* SceneCommand_grab_stone = "SceneCommand_grab_stone";
    static constexpr const char* SceneCommand_speed_up = "SceneCommand_speed_up";
    static constexpr const char* SceneCommand_lv_up_build = "SceneCommand_lv_up_build";
    static constexpr const char* SceneCommand_Plant_food = "SceneCommand_Plant_food";
    static constexpr const char* SceneCommand_check_petBookBuilding_display =
        "SceneCommand_check_petBookBuilding_display";
    static constexpr const char* SceneCommand_put_dragon = "SceneCommand_put_dragon";
    static constexpr const char* SceneCommand_put_adultDragon = "SceneCommand_put_adultDragon";
    static constexpr const char* SceneCommand_speed_up_egg = "SceneCommand_speed_up_egg";
    // Besides being relayed, this type makes SceneCommand::relay take the body's first pet out of
    // the player's own map. SceneCommand_sellDragon_out further down is a different type and
    // triggers none of this.
    static constexpr const char* SceneCommand_sell_dragon = "SceneCommand_sell_dragon";
    static constexpr const char* SceneCommand_remove_dragon = "SceneCommand_remove_dragon";
    static constexpr const char* SceneCommand_check_dragon_display = "SceneCommand_check_dragon_display";
    static constexpr const char* SceneCommand_breed_dragon = "SceneCommand_breed_dragon";
    static constexpr const char* SceneCommand_breed_time = "SceneCommand_breed_time";
    static constexpr const char* SceneCommand_collect_habit_gold = "SceneCommand_collect_habit_gold";
    static constexpr const char* SceneCommand_autoCollectAllHabitGold =
        "SceneCommand_autoCollectAllHabitGold";
    static constexpr const char* SceneCommand_autoCollectAllFarmFood = "SceneCommand_autoCollectAllFarmFood";
    static constexpr const char* SceneCommand_fight_shandow_out = "SceneCommand_fight_shandow_out";
    static constexpr const char* SceneCommand_buy_island_back = "SceneCommand_buy_island_back";

    // Passed on to other features' commands.
    static constexpr const char* SceneCommand_no_build_click_out = "SceneCommand_no_build_click_out";
    // This type and the steal type share a branch that copies the body and overwrites its values
    // with one code, 8 for collecting and 1 for stealing, so values set by the sender do not get
    // through.
    static constexpr const char* SceneCommand_collect_build_out = "SceneCommand_collect_build_out";
    static constexpr const char* SceneCommand_steal_build_out = "SceneCommand_steal_build_out";
    static constexpr const char* SceneCommand_farm_quickPlant = "SceneCommand_farm_quickPlant";
    static constexpr const char* SceneCommand_refreshBuildOpe = "SceneCommand_refreshBuildOpe";
    static constexpr const char* SceneCommand_open_buy_shandow = "SceneCommand_open_buy_shandow";
    static constexpr const char* SceneCommand_buildDrag_start = "SceneCommand_buildDrag_start";
    static constexpr const char* SceneCommand_buildDrag_end = "SceneCommand_buildDrag_end";
    // Handled inside execute by a direct call to UserProxy::changeUserInfo. The body's values are
    // a text code and a number; with other kinds nothing changes.
    static constexpr const char* SceneCommand_change_userinfo = "SceneCommand_change_userinfo";
    static constexpr const char* SceneCommand_putDragon_start = "SceneCommand_putDragon_start";
    static constexpr const char* SceneCommand_putDragon_end = "SceneCommand_putDragon_end";

    // Map actions: server calls.
    static constexpr const char* SceneCommand_build_click_out = "SceneCommand_build_click_out";
    static constexpr const char* SceneCommand_buy_build_out = "SceneCommand_buy_build_out";
    static constexpr const char* SceneCommand_build_move_out = "SceneCommand_build_move_out";
    static constexpr const char* SceneCommand_sellBuild_out = "SceneCommand_sellBuild_out";
    static constexpr const char* SceneCommand_remove_obstacle = "SceneCommand_remove_obstacle";
    // The value ends in _out although the constant's name does not, so a sender that spells out
    // the name in place of the constant matches no branch.
    static constexpr const char* SceneCommand_buy_dragon = "SceneCommand_buy_dragon_out";
    static constexpr const char* SceneCommand_move_dragon_between_habit_out =
        "SceneCommand_move_dragon_between_habit_out";
    // Takes an egg, while the fromStore type below takes a grown pet held in the warehouse. A
    // refusal puts each back where it came from.
    static constexpr const char* SceneCommand_move_dragon_to_habit_out =
        "SceneCommand_move_dragon_to_habit_out";
    static constexpr const char* SceneCommand_move_dragon_fromStore_to_habit_out =
        "SceneCommand_move_dragon_fromStore_to_habit_out";
    static constexpr const char* SceneCommand_autoOpenIsLand = "SceneCommand_autoOpenIsLand";
    // Values 0 and 1 are single texts, values 2 and 3 are lists of texts; the jiesuo type takes
    // one list as value 0.
    static constexpr const char* SceneCommand_build_liansuo_send = "SceneCommand_build_liansuo_send";
    static constexpr const char* SceneCommand_build_jiesuo_send = "SceneCommand_build_jiesuo_send";

    // Declared, sent by nobody.
    static constexpr const char* SceneCommand_hide = "SceneCommand_hide";
    // None of this group is listed in relayed or tested in execute, so giving one of them a sender
    // also means adding it to one of the two.
    static constexpr const char* SceneCommand_rotation_btn = "SceneCommand_rotation_btn";
    static constexpr const char* SceneCommand_move_btn = "SceneCommand_move_btn";
    static constexpr const char* SceneCommand_putin_btn = "SceneCommand_putin_btn";
    static constexpr const char* SceneCommand_clear_btn = "SceneCommand_clear_btn";
    static constexpr const char* SceneCommand_chose_btn = "SceneCommand_chose_btn";
    static constexpr const char* SceneCommand_buy_shandow_out = "SceneCommand_buy_shandow_out";
    static constexpr const char* SceneCommand_sellDragon_out = "SceneCommand_sellDragon_out";
    static constexpr const char* SceneCommand_rotate_build_out = "SceneCommand_rotate_build_out";
    static constexpr const char* SceneCommand_put_in_store_out = "SceneCommand_put_in_store_out";
    static constexpr const char* SceneCommand_put_egg_to_habit = "SceneCommand_put_egg_to_habit";
    static constexpr const char* SceneCommand_open_chose_shandow_state =
        "SceneCommand_open_chose_shandow_state";
    static constexpr const char* SceneCommand_open_a_island_first_shandow =
        "SceneCommand_open_a_island_first_shandow";
    static constexpr const char* SceneCommand_remind_mouse_state = "SceneCommand_remind_mouse_state";
    static constexpr const char* SceneCommand_user_dragon_egg = "SceneCommand_user_dragon_egg";
    static constexpr const char* SceneCommand_no_build_down = "SceneCommand_no_build_down";
    static constexpr const char* SceneCommand_buy_island_out = "SceneCommand_buy_island_out";
    static constexpr const char* SceneCommand_outDateFortune = "SceneCommand_outDateFortune";
    static constexpr const char* SceneCommand_getVisitGift = "SceneCommand_getVisitGift";

    // The size has to equal the number of entries. With a size of 28 and 27 entries the last
    // string_view would be empty, and a note with an empty type would be found here and resent
    // under an empty name; with 26 the list would not compile.
    static constexpr std::array<std::string_view, 27> relayed = {
        SceneCommand_show,
        SceneCommand_fill_builds,
        SceneCommand_clear_map,
        SceneCommand_visit,
        SceneCommand_openEffect,
        SceneCommand_closeEffect,
        SceneCommand_habitPetViewNumChanged,
        SceneCommand_putItemToMap,
        SceneCommand_move_build,
        SceneCommand_grab_stone,
        SceneCommand_speed_up,
        SceneCommand_lv_up_build,
        SceneCommand_Plant_food,
        SceneCommand_check_petBookBuilding_display,
        SceneCommand_put_dragon,
        SceneCommand_put_adultDragon,
        SceneCommand_speed_up_egg,
        SceneCommand_sell_dragon,
        SceneCommand_remove_dragon,
        SceneCommand_check_dragon_display,
        SceneCommand_breed_dragon,
        SceneCommand_breed_time,
        SceneCommand_collect_habit_gold,
        SceneCommand_autoCollectAllHabitGold,
        SceneCommand_autoCollectAllFarmFood,
        SceneCommand_fight_shandow_out,
        SceneCommand_buy_island_back,
    };
};

}  // namespace me::controller::command::scene
