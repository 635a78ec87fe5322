/*
 * Answers questions about a tutorial step from constant tables and switches, keeping no state, so
 * the calls may come in any order. The guide panel reads a step's row for its text, corner,
 * portrait and caption state, then turns the step into a chapter for the title and the state into
 * button text. When the panel would cover its target, it walks the list of fallback anchors.
 * Picking from a mall goes from step to catalog id, then from id to position in the list.
 */
#include "me/view/panel/novice/NoviceSteps.h"

#include <iterator>

namespace me::view::panel::novice {

namespace {

constexpr std::int32_t C = 0, L = NoviceSteps::XLeft, R = NoviceSteps::XRight, B = NoviceSteps::YButtom;

// The field order matters twice: the table rows fill it by position, and row() passes the fields
// on to Row in the same order. A null text hides the guide panel for that step.
struct Entry {
    std::int32_t chapter;
    const char* text;
    std::int32_t x, y, portrait, caption;
};

// One entry per step from 2 on.
constexpr Entry kRows[] = {
    {0, "欢迎来到灵珀世界！这里的小岛上住着许多神兽，正等着你来照顾它们。", C, C, 2, 1},
    {1, "我是岛上的引路人，接下来由我带你一步步熟悉小岛。你准备好了吗？", C, C, 1, 2},
    {1, "点击右下角的【建造】按钮，打开建筑商城。", L, B, 4, 4},
    {1, "选择【1级火系领地】，火焰兽要住在火系领地里。", L, B, 4, 4},
    {1, nullptr, L, B, 3, 4},
    {1, "点击【确定】，把火系领地放在这里。", L, B, 4, 4},
    {2, "火系领地正在建造，很快就会完成，请稍等一下。", L, B, 3, 4},
    {2, "领地建好了！点击【孵化室】，去买一只火焰兽吧。", R, B, 1, 4},
    {2, "点击【购买】卡片，打开神兽商店。", L, B, 4, 4},
    {2, "选择【火焰兽】，它是火系领地最好的主人。", R, B, 1, 4},
    {2, nullptr, L, B, 4, 4},
    {3, "点击【蛋】卡片，立刻孵化你刚买的火焰兽蛋。", L, B, 4, 4},
    {3, nullptr, L, B, 1, 4},
    {4, "火焰兽孵出来了！点击【蛋】卡片把它领出来。", L, B, 4, 4},
    {4, nullptr, C, C, 4, 4},
    {4, nullptr, L, B, 1, 4},
    {5, "神兽要吃东西才能长大，再点击一次【建造】按钮。", L, B, 4, 4},
    {5, "选择【小农场】，用来种植神兽的食物。", R, B, 1, 4},
    {5, nullptr, L, B, 4, 4},
    {5, "点击【确定】，把小农场放在这里。", C, C, 3, 4},
    {5, "农场建好了，点击【小农场】准备种植。", L, B, 4, 4},
    {5, "点击【种植】卡片，看看能种些什么。", L, B, 3, 4},
    {5, "选择【仙人掌】，它长得又快又好。", R, B, 1, 4},
    {6, "点击【加速】卡片，让仙人掌立刻成熟。", L, B, 3, 4},
    {6, nullptr, R, B, 1, 4},
    {6, "仙人掌成熟了！点击【小农场】收获食物。", L, B, 4, 4},
    {7, "食物有了，点击【火系领地】去看看你的火焰兽。", L, B, 3, 4},
    {7, "点击【火焰兽】的卡片，打开喂养界面。", L, B, 3, 4},
    {7, "点击【喂养】按钮，把火焰兽喂到3级。", L, B, 3, 4},
    {7, "火焰兽长大了！点击【关闭】按钮回到小岛。", C, C, 3, 4},
    {8, "再点击【孵化室】，买第二只【火焰兽】。", L, B, 3, 4},
    {8, "点击【购买】卡片，再次打开神兽商店。", L, B, 3, 4},
    {8, "再选一次【火焰兽】。", R, B, 2, 4},
    {8, nullptr, L, B, 4, 4},
    {8, "点击【蛋】卡片，立刻孵化第二只火焰兽。", L, B, 3, 4},
    {8, nullptr, L, B, 1, 4},
    {8, "点击孵好的【蛋】卡片，把它领出来。", L, B, 3, 4},
    {8, nullptr, C, C, 2, 3},
    {8, nullptr, L, B, 3, 4},
    {8, "两只火焰兽都到齐了，点击【火系领地】准备进化。", L, B, 3, 4},
    {8, "选择要进化的【火焰兽】。", L, B, 4, 4},
    {8, "点击【进化】按钮，打开进化界面。", L, B, 3, 4},
    {8, "点击【进化】，用第二只火焰兽帮它进化。", L, B, 4, 4},
    {8, "进化成功！点击【关闭】按钮回到小岛。", C, C, 3, 4},
    {9, "想要新的神兽就要培育，点击【建造】按钮。", L, B, 4, 4},
    {9, "选择【培育池】，神兽在这里培育后代。", R, B, 2, 4},
    {9, nullptr, L, B, 3, 4},
    {9, "点击【确定】，把培育池放在这里。", C, C, 1, 4},
    {9, "培育池正在建造，很快就会完成，请稍等一下。", C, C, 1, 4},
    {9, "培育池建好了，点击【培育池】。", L, B, 3, 4},
    {9, "点击【培育】卡片，打开培育界面。", L, B, 3, 4},
    {9, "点击左边的空位，选出第一只神兽。", R, B, 1, 4},
    {9, "选择【土系神兽】作为第一只。", R, B, 2, 4},
    {9, "点击右边的空位，选出第二只神兽。", L, B, 3, 4},
    {9, "选择【火焰兽】作为第二只。", L, B, 3, 4},
    {9, "点击【开始培育】，两只神兽会培育出新的神兽。", R, B, 1, 4},
    {9, "点击【加速】卡片，立刻完成培育。", L, B, 4, 4},
    {9, nullptr, R, B, 3, 3},
    {9, "培育完成！点击【培育池】取出新的神兽蛋。", R, B, 1, 4},
    {9, nullptr, L, B, 1, 4},
    {10, "小岛已经很热闹了，点击左下角的【战斗】按钮去冒险吧。", R, B, 1, 4},
    {10, "选择【副本】，开始你的挑战之旅。", R, B, 2, 4},
    {10, "点击【第一座岛】进入副本。", R, B, 1, 4},
    {10, "出战前先布阵，点击【布阵】按钮。", C, C, 1, 4},
    {10, "点击布阵的【第一个位置】。", R, B, 1, 4},
    {10, "把【火焰兽】放到阵上。", R, B, 1, 4},
    {10, "布阵完成，点击【关闭】按钮。", C, C, 3, 4},
    {10, "点击【第1关】，看看关卡的详情。", R, B, 1, 4},
    {10, "点击【开始战斗】，派你的火焰兽出战！", C, C, 4, 4},
    {10, nullptr, C, C, 3, 4},
    {10, "战斗胜利！点击【返回】按钮。", C, C, 1, 5},
    {10, nullptr, C, C, 1, 5},
    {10, "点击【回家】按钮，回到你的小岛。", C, C, 3, 5},
    {11, "点击左边的【目标】按钮，看看接下来做什么。", C, C, 1, 5},
    {11, "完成任务能拿到奖励，看完后点击【关闭】。", L, B, 3, 5},
    {11, "引导到这里就结束了，祝你在灵珀世界玩得开心！", C, C, 4, 5},
};
// row() checks only the step range before it indexes, so the table needs exactly 77 - 2 + 1 = 76
// entries. Adding or dropping a step means changing Last, and moving the step numbers in the
// chapter ends and both switches below.
static_assert(std::size(kRows) == NoviceSteps::Last - NoviceSteps::First + 1);

// Needs one title more than there are chapter ends, since chapterOf() returns 11 once all 11 ends
// are passed.
constexpr const char* kTitles[] = {"欢迎进入灵珀世界", "建造火系领地", "购买火焰兽", "孵化火焰兽",
                                   "放置火焰兽",       "建造农场",     "种植食物",   "喂养火焰兽",
                                   "进化火焰兽",       "培育新神兽",   "挑战副本",   "结语"};
// The last step of each chapter but the last.
constexpr std::int32_t kChapterEnds[] = {2, 7, 12, 14, 17, 24, 27, 31, 45, 61, 74};

constexpr const char* kCaptions[] = {"进入灵珀的世界", "早就准备好了", "进入我的小岛", "接下来...",
                                     "开始探索之旅"};

}  // namespace

std::optional<NoviceSteps::Row> NoviceSteps::row(std::int32_t step) {
    if (step < First || step > Last) return std::nullopt;
    // Step 2 is entry 0, so step 5 reads kRows[3].
    const auto& e = kRows[step - First];
    return Row{e.chapter, e.text, e.x, e.y, e.portrait, e.caption};
}

// The order is a preference: the caller stops at the first anchor that covers nothing and
// otherwise replaces its best only with a strictly cheaper one, so ties go to the earlier anchor.
// From (-1, 1) it tries (1, 1) next, then (-1, -1). That mirrored corner comes up again later in
// the list, which changes nothing for the same reason.
std::vector<NoviceSteps::Anchor> NoviceSteps::panelAnchors(Anchor own) {
    constexpr std::int32_t Top = -YButtom, Middle = 0;
    // A corner panel tries the other corner of its row first, a centred one the top and the
    // bottom; then the rest of the corners and the sides.
    const std::vector<Anchor> order =
        own.x == 0
            ? std::vector<Anchor>{{0, Top},     {0, YButtom},  {XLeft, YButtom}, {XRight, YButtom},
                                  {XLeft, Top}, {XRight, Top}, {XLeft, Middle},  {XRight, Middle}}
            : std::vector<Anchor>{{-own.x, own.y},   {XLeft, Top},    {XRight, Top},    {XLeft, YButtom},
                                  {XRight, YButtom}, {XLeft, Middle}, {XRight, Middle}, {0, Top},
                                  {0, YButtom},      {0, Middle}};
    std::vector<Anchor> out{own};
    // The step's own anchor is already in front, so it is skipped where the fixed order names it
    // again.
    for (const Anchor a : order)
        if (!(a == own)) out.push_back(a);
    return out;
}

// Relies on the ends being in ascending order and inclusive. Step 13 passes 2, 7 and 12 and stops
// at 14, giving chapter 3; step 75 passes them all and gives 11.
std::int32_t NoviceSteps::chapterOf(std::int32_t step) {
    std::int32_t chapter = 0;
    for (const auto end : kChapterEnds) {
        if (step <= end) return chapter;
        ++chapter;
    }
    return chapter;
}

const char* NoviceSteps::title(std::int32_t chapter) {
    // The result goes straight into a label's text, so an unknown chapter gives an empty string,
    // not null as caption() does.
    if (chapter < 0 || chapter >= static_cast<std::int32_t>(std::size(kTitles))) return "";
    return kTitles[chapter];
}

const char* NoviceSteps::caption(std::int32_t state) {
    if (state < LabelState1 || state > LabelStatEnd) return nullptr;
    // States count from 1, so state 4 reads kCaptions[3].
    return kCaptions[state - 1];
}

// The value is mostly the following step, but not always, so the exceptions must stay out of the
// first group: 44 gives 46, the first step of chapter 9, and 70 gives 75, the first of the last
// chapter.
std::optional<std::int32_t> NoviceSteps::requestValue(std::int32_t step) {
    switch (step) {
        case 7:
        case 8:
        case 12:
        case 14:
        case 17:
        case 21:
        case 24:
        case 26:
        case 27:
        case 31:
        case 35:
        case 37:
        case 40:
        case 57:
        case 59:
        case 61:
        case 68:
            return step + 1;
        case 44:
        case 49:
            return step + 2;
        // Carries its own number, not the next one.
        case 28:
            return 28;
        case 70:
            return 75;
        default:
            return std::nullopt;
    }
}

const char* NoviceSteps::itemOf(std::int32_t step) {
    switch (step) {
        case 5:  // level-1 fire habitat
            return "5001";
        case 19:  // small farm
            return "5014";
        case 47:  // breeding pool
            return "5005";
        case 11:  // fire pet, first and second time
        case 34:
            return "3001";
        case 24:  // cactus
            return "2";
        // With no id the caller finds no cell and clears the blocker.
        default:
            return nullptr;
    }
}

// The position doubles as the cell index, so the caller must keep one id per list entry, with an
// empty string for a null entry. The first match wins.
std::int32_t NoviceSteps::indexOf(const std::vector<std::string>& ids, const std::string& id) {
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == id) return static_cast<std::int32_t>(i);
    return -1;
}

}  // namespace me::view::panel::novice
