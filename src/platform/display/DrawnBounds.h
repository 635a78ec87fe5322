#pragma once
// Where each subtree can draw, kept between frames so that drawing passes over a subtree off the
// target without visiting its children. Bounds are in the node's own space and never smaller than
// what it draws (masks are left out); they are measured again once something in the subtree moved
// or changed: placement, visibility, children, scroll rectangle, filters and graphics say so when
// they change, pictures and texts are checked by their revision before each frame.

#include <cstdint>
#include <vector>

#include "platform/display/Rectangle.h"

namespace platform::display {

class DisplayObject;
class DisplayObjectContainer;
class Graphics;

namespace drawn {

// nullptr: not known without drawing (a filter, an armature, a kind of node not known here).
const Rectangle* boundsOf(const DisplayObject& node);
// A container of many children keeps each child's box in its own space, in the order measured
// (a box that covers everything for a child not known, an empty one for a hidden child), so that
// drawing finds the ones that show without visiting the others. nullptr: not kept.
struct ChildBox {
    const DisplayObject* node;
    Rectangle box;
};
const std::vector<ChildBox>* childBoxesOf(const DisplayObject& container);
// The places of those children whose boxes meet `view` (in the container's space; an empty box
// meets nothing), in their order. Kept while the same view is asked for: a box set as its child
// moves enters or leaves it at once, and children that come, go or change their order have it made
// again. nullptr: the boxes are not kept, or not the children's in their order.
const std::vector<std::uint32_t>* childrenMeeting(const DisplayObjectContainer& container,
                                                  const Rectangle& view);
// The node's own drawing changed (content, children, scroll rectangle, filters).
void contentChanged(const DisplayObject* node);
// The node's placement or visibility changed: its parent's bounds change.
void placementChanged(const DisplayObject* node);
// The node was put under another parent or taken off its own (after the change).
void parentChanged(const DisplayObject* node);
void graphicsChanged(const Graphics* graphics);
// Graphics linked to a node (noteGraphicsOwner, or measured as a node's own) are destroyed.
void graphicsGone(const Graphics& graphics);
// Counts the changes drawing reads that the nodes report (placement, visibility, alpha, colour,
// filters, masks, children and their order, graphics, focus, revisions met by refresh): the same
// count as before a frame's walk means none of them happened since.
std::uint64_t changeCount();
// A change of the node's drawing that no other call here reports (alpha, colour, masks, order),
// counted on the stage or in a mask; without a node, a change of what every node draws (focus).
void noteChange(const DisplayObject* node = nullptr);
// Change marks: every change above marks its node and the node's ancestors with the walk generation
// it happened in, so that a walk knows a subtree untouched since an earlier walk without entering
// it. A walk takes the next generation as it starts.
std::uint64_t beginWalk();
struct Mark {
    std::uint64_t serial;  // the node's record, never given twice (a node where a freed one was)
    std::uint64_t mark;    // the generation of the last change in its subtree
    std::uint64_t epoch;   // moved by every change of what every node draws
};
Mark markOf(const DisplayObject& node);
// The same from the node's record as a walk met it (DisplayObject::drawnRecord), without reading
// the node: a walk passing over thousands of unchanged nodes lying apart in memory reads only their
// records. False: the record is no longer the node's of that serial (markOf tells).
bool markAt(const void* record, const DisplayObject& node, std::uint64_t serial, Mark& out);
// Whether a record still its node's (markAt) was marked in `generation` or later.
bool changedSince(const void* record, std::uint64_t generation);
// The children of a container of many marked in `generation` or later (markOf), each at least
// once, with their places among its children when measured; nullptr when that is not known: the
// container itself marked since (its children changed), its list not kept since then
// (keepMarkedChildren), or more than `most` listed.
struct MarkedChild {
    const DisplayObject* node;
    std::int32_t index;
};
const std::vector<MarkedChild>* markedChildren(const DisplayObject& container, std::uint64_t generation,
                                               std::size_t most);
// The container's marked children kept in a list from the walk under way on.
void keepMarkedChildren(const DisplayObject& container);
// The graphics drawn for `owner`, so that their changes mark it.
void noteGraphicsOwner(const DisplayObject& owner, const Graphics& graphics);
// Pictures and texts whose revision moved since they were measured; before each frame.
void refresh();
// The node's revision moved (a node with an entry only).
void revised(const DisplayObject* node);
// Whether the node's revision is read in refresh, so that a move of it marks it and its ancestors
// (a measured picture or text, until it goes).
bool revisionWatched(const DisplayObject& node);
void forget(const DisplayObject* node);
// On (the default): a move is listed, and its marks and its box in its parents are brought up to
// date together with the others' before anything reads marks or bounds (the next frame, a look-up,
// another change); off: at once, as each move is made.
void setMovesDeferred(bool on);
// On (the default): an entry links its parent's entry once a climb met it, so that marking and a
// move's box read no parent node; off: every climb goes through the nodes (the former way).
void setParentLinks(bool on);
// On (the default): a known node that moves sets its box in its parents at once, their bounds
// only growing; off: every move has its parents measured again (the former way, for comparison).
void setPlaceKnown(bool on);
// On (the default): the entries met last are kept by the node's address beside the map; off:
// every look-up goes to the map (the former way, for comparison).
void setQuickLookup(bool on);
// On (the default): a node's entry is reached through the node itself; off: by its address as above.
void setNodeLink(bool on);
// On (the default): the check before each frame compares a picture's revision with the one listed
// beside it; off: with the one in its entry (one more scattered read a picture).
void setRevisionsListed(bool on);
// On (the default): a picture whose revision moves is listed then, and the check before each frame
// reads only those; off: it reads every measured picture's revision (the former way).
void setRevisedListed(bool on);
// On (the default): graphics drawn again for the node they are linked to leave its entry unread;
// off: every draw reads the entry to link them (the former way).
void setGraphicsOwnerChecked(bool on);

// A node whose own move keeps every draw of its subtree on the same pixels (found by a walk in
// `generation`): while its placement stays as now but for its x and y, those stay in `places`
// (edges included), and nothing in its subtree, no ancestor itself and nothing every node draws
// changed since, its move is counted and its boxes set but it marks nothing, so that a walk gives
// its draws again.
void setBand(const DisplayObject& node, const Rectangle& places, std::uint64_t generation);
// On (the default): a move its band holds sets its box in its parent, and the parent's bounds, to
// cover every place of the band, so that the band's later moves climb no further while the parent
// is not measured again (a box larger by less than the band: drawing visits more, never less);
// off: each such move sets its box where it is (the former way, for comparison).
void setBandsCovered(bool on);
// On (the default): a band's climb that found its ancestors unchanged since its walk is kept, and
// its later moves climb again only once one of those changed itself, moved inside a band of its
// own, got a band, was measured, went or was put under another parent (any of them: a climb kept
// for few); off: each of its moves climbs (the former way, for comparison).
void setChainsKept(bool on);
// The nodes moved and marked since the last call (at most some thousands), the ones a walk may
// find bands for.
void takeBandless(std::vector<const DisplayObject*>& into);
// Moved by dropBands: every band made before then holds no more.
std::uint64_t bandEpoch();
void dropBands();

}  // namespace drawn
}  // namespace platform::display
