#pragma once
// What the guide panel shows at each step of the novice tutorial (2 to 77): the chapter, the line
// (none: the panel is hidden), where the panel sits, the portrait and the continue button's
// caption; the twelve chapter titles, the five captions, and the tutorial value that a request
// sent at a step carries.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace me::view::panel::novice {

class NoviceSteps {
  public:
    static constexpr std::int32_t First = 2, Last = 77;
    // Anchors of the guide panel: -1 left or 1 right, 1 bottom; (0, 0) the centre.
    static constexpr std::int32_t XLeft = -1, XRight = 1, YButtom = 1;
    // Portrait states: 1 and 2 show the first portrait, 3 and 4 the second.
    static constexpr std::int32_t NormalHeroState1 = 1, JoyHeroState1 = 2, NormalHeroState2 = 3,
                                  JoyHeroState2 = 4;
    static constexpr std::int32_t LabelState1 = 1, LabelState2 = 2, LabelState3 = 3, LabelStateDefault = 4,
                                  LabelStatEnd = 5;

    struct Row {
        std::int32_t chapter = 0;
        const char* text = nullptr;  // none: the guide panel is hidden
        std::int32_t anchorX = 0, anchorY = 0;
        std::int32_t portrait = NormalHeroState1;
        std::int32_t caption = LabelStateDefault;
    };

    struct Anchor {
        std::int32_t x = 0, y = 0;
        bool operator==(const Anchor&) const = default;
    };
    // Where the guide panel may go when its own anchor would cover what the hand points at, in the
    // order tried: its own, the other corner on its row, the other corners, the sides and the
    // middles (a centred panel: the top, then the bottom, then the corners and the sides).
    static std::vector<Anchor> panelAnchors(Anchor own);

    // The row of a step from 2 to 77; none outside.
    static std::optional<Row> row(std::int32_t step);
    // The chapter whose title stands at a step (0 at 2 and below, 11 from 75 on).
    static std::int32_t chapterOf(std::int32_t step);
    static const char* title(std::int32_t chapter);
    // The caption of a state; none for another value.
    static const char* caption(std::int32_t state);
    // The value a request sent at the step carries in its tutorial field; none at the other steps.
    static std::optional<std::int32_t> requestValue(std::int32_t step);

    // The catalog id of what a step picks from a list: the build mall's fire habitat, small farm and
    // breeding pool, the shop's fire pet, the crop list's cactus; none at the other steps.
    static const char* itemOf(std::int32_t step);
    // Where that id stands in a list's ids; -1 when the list does not offer it.
    static std::int32_t indexOf(const std::vector<std::string>& ids, const std::string& id);
};

}  // namespace me::view::panel::novice
