#pragma once
// What the shop mall and the build mall do alike with their shelf: the tab highlights, the list
// refresh with its card kind and placeholder, the card fill, whether a tapped card takes the tap,
// and the lock of one purchase at a time.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "me/view/panel/mall/ShopShelf.h"

namespace osvan::core::components {
class Box;
class List;
class SkelvanePlugin;
class TabClip;
}  // namespace osvan::core::components

namespace me::view::panel::mall {

class MallShelfView {
  public:
    enum class CardKind { Pet, Build, Other };
    using Highlights = std::vector<std::shared_ptr<osvan::core::components::SkelvanePlugin>>;

    // Gives the highlights their animation.
    static void prepareHighlights(const Highlights& highlights);
    // The one of index visible and looping, the others hidden and stopped.
    static void highlight(const Highlights& highlights, int index);
    // The list's cells filled from the shelf, its taps on a card and the tab strip's changes,
    // the last two only while the window listens.
    static void bind(osvan::core::components::List* list, osvan::core::components::TabClip* tabs,
                     const ShopShelf::Items& items, const bool& listening, std::function<void(int)> onCard,
                     std::function<void(int)> onTab);
    // The selected tab shows its bright frame, the others their idle one.
    static void markTabs(osvan::core::components::TabClip* tabs, int index);
    // Stops a throw, empties the list, sets a new template of that card kind (the list rebuilds its
    // cells) and gives it one row per entry, and the placeholder's row when asked.
    static void refresh(osvan::core::components::List& list, CardKind kind, const ShopShelf::Items& items,
                        bool placeholder);
    // Fills a cell from the shelf: the entry at index, none past the entries.
    static void render(osvan::core::components::Box& cell, int index, const ShopShelf::Items& items);
    // Whether the card under that cell index takes a tap (an entry, not locked).
    static bool takesTap(osvan::core::components::List& list, int index, const ShopShelf::Items& items);
    static constexpr const char* kPlaceholderRow = "更多物品";
};

}  // namespace me::view::panel::mall
