#pragma once
// Draws display nodes through an SDL renderer (window, or software on a surface). Keeps the
// textures of bitmaps, rasterised graphics and filtered nodes between frames, and skips what is
// hidden, fully transparent or off the target. Rectangular masks clip; other masks cut exactly.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/display/ColorTransform.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;

namespace platform::display {

class Bitmap;
class BitmapData;
class DisplayObject;
class DisplayObjectContainer;
class Graphics;
class Stage;
namespace drawn {
struct Mark;
struct ChildBox;
}  // namespace drawn

class RenderContext {
  public:
    struct Stats {
        int drawn = 0;   // textured or filled quads sent to SDL
        int culled = 0;  // leaves skipped as off-target, hidden or transparent
        int uploads = 0;
        int scaledCopies = 0;       // pictures drawn from a copy kept at their on-screen size
        int changedAreas = 0;       // rectangles drawn again in a frame drawn only where it changed
        int culledSubtrees = 0;     // of those, nodes passed over whole by their bounds
        int visibleParts = 0;       // pictures larger than the screen drawn from their visible part
        int unchangedSubtrees = 0;  // nodes passed over whole, in a frame drawn where it changed, by
                                    // their bounds meeting no changed area
        int replayed = 0;           // listed draws drawn again from the list, with no second walk
        int reusedSubtrees = 0;     // children of a container of many whose last walk's draws were
                                    // taken again, unchanged, without entering them
    };
    // Scaled copies kept at most (bytes); the least recently drawn go first.
    static constexpr std::size_t kScaledBudget = std::size_t(32) << 20;
    // Textures kept at most (bytes) beyond those the last frame drew; the least recently drawn go
    // first. A software renderer's texture is a second copy of its picture's pixels.
    static constexpr std::size_t kTextureBudget = std::size_t(64) << 20;

    RenderContext(SDL_Renderer* renderer, int width, int height);
    ~RenderContext();
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    void setSize(int width, int height);
    // Clears with the stage colour and draws its children.
    void drawStage(const Stage& stage);
    // With a target: draws only where the picture differs from the one the target holds (drawn by
    // this context), from a list of every picture drawn, its inputs and its place, compared with
    // the list of the frame shown. The whole stage when `whole`, at first, after a change of size
    // or colour, when most of it changed or when a picture would not be the same drawn in part.
    // False when nothing changed: nothing drawn.
    bool drawStageChanges(const Stage& stage, bool whole);
    // Off: any change draws the whole stage (the way to compare against).
    void setDrawChangedOnly(bool on) { changedOnly_ = on; }
    void beginFrame();
    void endFrame();
    // A frame in which nothing was drawn (nothing changed): what the last drawn frame used counts
    // as used now, the rest ages and goes as in a drawn frame.
    void idleFrame();
    const Stats& stats() const { return stats_; }
    // Off: every scaled picture is scaled as it is drawn (the way to compare against).
    void setKeepScaledCopies(bool on);
    // The surface the software renderer draws on: turned pictures are then drawn straight into
    // it (SDL's software path for them samples every pixel through a generic blitter). nullptr:
    // they go through SDL.
    void setTarget(SDL_Surface* surface) { target_ = surface; }
    // Off: turned pictures go through SDL even with a target (the way to compare against).
    void setDrawTurned(bool on);
    // Off: a turned picture's walk reads the texels of its fully transparent blocks too (the way
    // to compare against).
    void setSkipEmptyBlocks(bool on) { skipEmpty_ = on; }
    // Off: a turned picture's walk visits its hole and corners too, outside the radii its pixels
    // lie within (the way to compare against).
    void setSkipOutsideRadii(bool on) { skipRadii_ = on; }
    // Off: a turned picture's pixels are blended one at a time, not four at once (the way to
    // compare against).
    void setBlendFourAtOnce(bool on) { blendFour_ = on; }
    // Off: a scaled copy's rows are blended one pixel at a time, not four at once (the way to
    // compare against).
    void setBlendRowsFourAtOnce(bool on) { blendRows_ = on; }
    // Off: a scaled copy's rows are blended whole, their clear runs looked at and their opaque
    // ones blended, and a picture of opaque and clear texels copied texel by texel (the way to
    // compare against); on, each row's opaque runs are copied, its clear ones passed over and only
    // the rest blended, from spans found once when the copy is made or the picture first drawn.
    void setCopyOpaqueSpans(bool on) { copySpans_ = on; }
    // Off: every change of the clip is handed to SDL at once (the way to compare against); on, SDL
    // is given it only before SDL itself draws, what is written into the target here reading it
    // from this context.
    void setClipForSdlOnly(bool on) { clipForSdlOnly_ = on; }
    // Off: every child of a container of many is visited, whatever its bounds (the way to compare
    // against).
    void setCullSubtrees(bool on) { cullSubtrees_ = on; }
    // Off: the changed areas are kept in no order and each picture drawn looks at all of them (the
    // way to compare against); on, top down, it stops at the first below it.
    void setSortedAreas(bool on) { sortedAreas_ = on; }
    // Off: a draw looks for the changed areas it meets among those of its band of rows (the way to
    // compare against); on, with at most 128 sorted areas, among those reaching into both the
    // 32-pixel rows and columns it covers.
    void setAreasByCells(bool on) { areasByCells_ = on; }
    // Off: a frame that keeps the caches of the pictures it shows looks each shown picture's scaled
    // copy up (the way to compare against); on, each size of a picture is looked up once a frame.
    void setShownSizesOnce(bool on) { sizesOnce_ = on; }
    // Off: in a frame drawn where it changed, a container of many visits every child that shows,
    // whether its bounds meet a changed area or not (the way to compare against).
    void setPassUnchanged(bool on) { passUnchanged_ = on; }
    // Off: a frame drawn where it changed walks the tree a second time to draw it, instead of
    // drawing again, in their order, the listed draws that meet a changed area (the way to compare
    // against). Off also looks the shown pictures up in a hash map of their signatures, merges
    // the changed areas each against all the others, and finds a graphics' raster by its owner.
    void setDrawFromList(bool on) { fromList_ = on; }
    // Off: every frame walks the tree to find what changed (the way to compare against). On, a
    // frame with no counted change since the last walk (drawn::changeCount) whose walked pictures
    // and texts still hold their pixels and revisions draws nothing without a walk.
    void setPassStillFrames(bool on) { passStill_ = on; }
    // Off: every walk enters every subtree that shows, and a frame drawn whole walks the tree again
    // (the way to compare against). On, a child of a container of many with no change marked in
    // it since the last walk (drawn::markOf), under the same placement, colour and clip, whose
    // pictures, texts and rasters still hold, gives again the draws it gave then; and a frame drawn
    // whole is drawn from the walk's list of draws, and one drawn where it changed takes up to
    // 4,096 changed pictures (512 off) before it is drawn whole.
    void setReuseUnchanged(bool on) { reuse_ = on; }
    // Off: a frame drawn where it changed is drawn in its changed areas unless most of the screen
    // changed (the way to compare against). On (with setReuseUnchanged), it is drawn whole from the
    // list of draws when the calls and pixels of the areas would cost more.
    void setWeighAreas(bool on) { weighAreas_ = on; }
    // Off: a picture's place in the list of draws is its exact placement (the way to compare
    // against). On, on a software screen drawn 1:1, a picture placed without turn or flip is told
    // by the whole-pixel rectangle SDL draws it in, so that one moved within it is no change.
    void setMatchWholePixels(bool on) { wholePixels_ = on; }
    // Off: a subtree taken again reads each of its pictures and texts for its revision and settings
    // (the way to compare against). On, while subtrees are culled, one whose revision is checked
    // before each frame (drawn::revisionWatched: a move of it marks its subtree) is told by the
    // subtree's mark, and only a picture's pixels are read.
    void setNotesByMarks(bool on) { notesByMarks_ = on; }
    // Off: a child of a container of many is read for its change mark before its slice is taken
    // again (the way to compare against). On, its mark is read from its drawn record as its last
    // walk met it, and the child itself only when it is walked again.
    void setReadRecords(bool on) { readRecords_ = on; }
    // Off: a graphics' raster is looked up among the pictures' numbers each time it is drawn (the
    // way to compare against); on, its entry keeps its number while the raster stays the same.
    void setRasterIdentities(bool on) { rasterIds_ = on; }
    // Off: a frame's draws are matched with the shown ones by their signatures, and the caches the
    // shown pictures use looked up for each of them (the way to compare against). On, a list as long
    // as the shown one is matched place by place, and where every place keeps its picture and size
    // the copies, textures and tints found for the shown list are kept again without a look-up.
    void setMatchInPlace(bool on) { matchInPlace_ = on; }
    // On (the default): a list as long as the shown one matched by its signatures (too many places
    // changed to match place by place) is still compared place by place for its pictures and sizes,
    // so that a frame of many moves keeps the shown list's copies, textures and tints again without
    // a look-up; off: only a match in place does (the way to compare against).
    void setKeysKeptAfterMoves(bool on) { keysAfterMoves_ = on; }
    // Off: drawing from the list, every listed draw looks for the changed areas it meets (the way to
    // compare against); on, where the draws far outnumber the areas, one sharing no 8-pixel cell
    // with a changed area is passed at once.
    void setSkipByCells(bool on) { skipByCells_ = on; }
    // Off: a container of many in which something changed is walked child by child, each given again
    // from its last walk or walked (the way to compare against). On, while no child came, went or
    // moved among them, its last walk's draws are given again at once and only the children marked
    // since are walked, their draws put in place of their last ones.
    void setPatchRows(bool on) { patchRows_ = on; }
    // Off: a patched row's still children are checked note by note (the way to compare against).
    // On, while all their notes are watched, each picture the row shows is read once.
    void setRowPixels(bool on) { rowPixels_ = on; }
    // Rows patched whose still children's pictures were read once each.
    std::uint64_t rowsByPictures() const { return rowsByPictures_; }
    // Containers of many drawn from their last walk with their changed children walked again.
    std::uint64_t patchedRows() const { return patchedRows_; }
    // Off: every move of a node marks it and its ancestors to be walked again (the way to compare
    // against). On, a walk finds for a node that moved the places (x and y) at which every draw of
    // its subtree keeps its signature (its whole pixels), and a later move among them marks nothing
    // (drawn::setBand): its draws are given again as they were.
    void setMovesOnPixels(bool on);
    // Bands found by walks.
    std::uint64_t bandsFound() const { return bandsFound_; }
    // Off: a frame drawn where it changed fills its areas with the stage's colour and then draws
    // its first listed draw in them (the way to compare against). On, where that draw is a fill
    // over the whole screen, the areas are filled once with what it leaves over the stage's colour.
    void setFoldCover(bool on) { foldCover_ = on; }
    // Off: a listed draw drawn again in each changed area it meets finds its scaled copy and its
    // place each time (the way to compare against); on, once, for the first of them.
    void setCopyFoundOnce(bool on) { copyOnce_ = on; }
    // Off: weighing a frame's changed areas against the whole, every listed draw's meetings with
    // the areas are summed (the way to compare against). On, a bound from the areas in its cells
    // (each a call, its whole box once: the areas lie apart) decides first; summed only where the
    // bound says whole.
    void setWeighByBound(bool on) { weighByBound_ = on; }
    // Frames drawn whole because their changed areas would have cost more.
    std::uint64_t drawnWholeByCost() const { return drawnWholeByCost_; }
    // Off: a container of many reads every child's kept box to find those that show (the way to
    // compare against); on, it reads the list of those whose boxes meet what shows, kept with the
    // boxes while what shows in its space stays (drawn::childrenMeeting).
    void setCullByList(bool on) { cullByList_ = on; }
    // Off: drawing from the list in its changed areas, every listed draw is looked at (the way to
    // compare against). On, an index of the listed draws by the 16-pixel cells their boxes reach
    // into, kept from frame to frame while the list is matched place by place, gives only those
    // under the areas.
    void setIndexListedDraws(bool on) {
        indexDraws_ = on;
        indexShown_ = indexNow_ = false;
    }
    // Frames drawn area by area from the index.
    std::uint64_t drawnByAreas() const { return drawnByAreas_; }
    // What the stage's walk met whose changes are not counted: a picture's pixels and settings,
    // a text's revision. Called by the nodes as they are drawn.
    static void notePicture(const Bitmap& node);
    static void noteText(const DisplayObject& node);
    // Off: a picture larger than the screen is scaled whole by SDL (the way to compare against).
    void setDrawVisiblePart(bool on) { visiblePart_ = on; }
    // Off: a software renderer draws pictures through textures of their own, second copies of
    // their pixels (the way to compare against).
    void setDrawOwnPixels(bool on) { ownPixels_ = on; }
    // Off: a software renderer's plain fills, and its pictures placed as they are whose texels are
    // all opaque or clear, go through SDL (the way to compare against); on, they are written into
    // its surface, the same pixels.
    void setFillOwnPixels(bool on) { ownFills_ = on; }
    // Off: a picture placed as it is with texels partly see-through, and a scaled copy laid on
    // across the target's edge, go through SDL's blit (the way to compare against); on, written
    // into the surface with the blit's own arithmetic, opaque runs copied and clear ones passed.
    void setBlitOwnPixels(bool on) { blitOwn_ = on; }
    std::size_t scaledBytes() const { return scaledBytes_; }
    std::size_t scaledEntries() const { return scaled_.size(); }
    std::size_t viewEntries() const { return views_.size(); }
    std::size_t textureBytes() const { return textureBytes_; }
    void setTextureBudget(std::size_t bytes) { textureBudget_ = bytes; }
    // Changes whenever anything the stage would draw changes (placement, appearance, pixels,
    // text, the children and their order, masks, focus); an equal value draws the same picture.
    static std::uint64_t sceneSignature(const Stage& stage);

    // A container's children; of many, those whose kept boxes miss the target are not visited.
    void drawChildren(const DisplayObjectContainer& box, const Matrix& m, const ColorTransform& ct);
    // `parent` maps the node's parent space to the target.
    void drawNode(const DisplayObject& node, const Matrix& parent, const ColorTransform& parentCt,
                  bool ownTransform = true);
    // `identity`: the picture's number in the signatures when the caller keeps it (0: looked up).
    void drawBitmap(const BitmapData& bmp, const Rectangle& src, const Matrix& m, const ColorTransform& ct,
                    bool smoothing, std::uint64_t identity = 0);
    void drawGraphics(const DisplayObject* owner, const Graphics& g, const Matrix& m,
                      const ColorTransform& ct);

    // Renders `source` (ignoring its own placement) into the pixels of `target`.
    static void drawToBitmap(BitmapData& target, const DisplayObject& source, const Matrix& m,
                             const ColorTransform& ct, const std::optional<Rectangle>& clip, bool smoothing);

  private:
    struct Slice;
    struct TextureEntry {
        std::weak_ptr<const BitmapData> owner;
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        std::uint64_t lastUsed = 0;
        bool smoothing = false;
        std::size_t bytes = 0;
    };
    struct RasterEntry {
        std::weak_ptr<const DisplayObject> owner;
        std::uint64_t revision = 0;
        double scale = 0;
        std::shared_ptr<BitmapData> bitmap;
        Rectangle area;
        std::uint64_t lastUsed = 0;
        // The graphics' bounds and whether they are one plain rectangle, at `revision`.
        bool measured = false, single = false;
        Rectangle bounds;
        // The raster's number in the signatures, given when it is first drawn after being made
        // (0: not yet), so that drawing it looks nothing up.
        std::uint64_t identity = 0;
    };
    struct FilterEntry {
        std::weak_ptr<const DisplayObject> owner;
        std::uint64_t signature = 0;
        std::shared_ptr<BitmapData> bitmap;
        Matrix placement;  // bitmap space to the node's target space
        std::uint64_t lastUsed = 0;
    };

    struct TintEntry {
        std::weak_ptr<const BitmapData> owner;
        std::uint64_t version = 0;
        ColorTransform ct;
        std::shared_ptr<BitmapData> copy;
        std::uint64_t lastUsed = 0;
    };
    struct MaskEntry {
        std::weak_ptr<const DisplayObject> owner;
        std::uint64_t signature = 0;
        std::vector<std::uint8_t> cover;
        std::uint64_t lastUsed = 0;
    };

    // Which 8 x 8 blocks of a picture hold a pixel that is not fully transparent: the walk of a
    // turned picture reads no texel of an empty one. And the nearest and farthest such pixel from
    // the picture's centre: a turned ring's walk passes over its hole and its corners at once.
    struct CoverEntry {
        std::weak_ptr<const BitmapData> owner;
        std::uint64_t version = 0;
        int columns = 0;
        std::vector<std::uint8_t> filled;
        double nearest = 0, farthest = -1;  // farthest < 0: no such pixel
        std::uint64_t lastUsed = 0;
    };

    struct ScaledKey {
        const BitmapData* bitmap;
        int sx, sy, sw, sh, w, h;
        bool smoothing;
        bool operator==(const ScaledKey&) const = default;
    };
    struct ScaledKeyHash {
        // A few multiplies, inline: asked for every picture drawn from a copy.
        std::size_t operator()(const ScaledKey& k) const {
            constexpr std::uint64_t kMul = 0x9e3779b97f4a7c15ull;
            const auto pair = [](int a, int b) {
                return std::uint64_t(std::uint32_t(a)) << 32 | std::uint32_t(b);
            };
            std::uint64_t h = (reinterpret_cast<std::uintptr_t>(k.bitmap) ^ pair(k.sx, k.sy)) * kMul;
            h = (h ^ pair(k.sw, k.sh)) * kMul;
            h = (h ^ pair(k.w, k.h) ^ std::uint64_t(k.smoothing) << 63) * kMul;
            return std::size_t(h ^ h >> 29);
        }
    };
    // A run of a scaled copy's row, [from, to): every texel opaque, or some not (to blend).
    struct CopySpan {
        std::int32_t from, to;
        bool opaque;
    };
    // A copy's rows as spans: row y's are spans[rowStart[y]] up to spans[rowStart[y + 1]]; the
    // clear runs between them have none.
    struct CopySpans {
        std::vector<std::uint32_t> rowStart;
        std::vector<CopySpan> spans;
    };
    struct ScaledEntry {
        std::weak_ptr<const BitmapData> owner;
        std::uint64_t version = 0;
        SDL_Surface* copy = nullptr;
        std::uint64_t firstAsked = 0, lastUsed = 0;
        std::size_t bytes = 0;
        CopySpans spans;
    };

    // An allocator whose value-initialising construct leaves the bytes as they are: a list of records
    // copied bytewise, grown by resize over places that already hold what it would copy there.
    template <typename T>
    struct KeepBytes {
        using value_type = T;
        KeepBytes() = default;
        template <typename U>
        KeepBytes(const KeepBytes<U>&) noexcept {}
        T* allocate(std::size_t n) { return std::allocator<T>().allocate(n); }
        void deallocate(T* p, std::size_t n) noexcept { std::allocator<T>().deallocate(p, n); }
        template <typename U>
        void construct(U*) noexcept {}
        template <typename U, typename... A>
        void construct(U* p, A&&... a) {
            ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
        }
        template <typename U>
        bool operator==(const KeepBytes<U>&) const noexcept {
            return true;
        }
    };
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    };
    // One picture or fill of a frame: everything that decides its pixels, and where they can fall.
    struct DrawRecord {
        std::uint64_t signature = 0;
        Box box;
        const BitmapData* bitmap = nullptr;  // whose caches an undrawn frame keeps
        ScaledKey scaled{nullptr, 0, 0, 0, 0, 0, 0, false};
    };
    // A listed draw's colour transform: most are the identity, so the list holds only where one
    // lies (the identity's, or this frame's listedTints_), a copy of a run moving fewer bytes.
    struct Tint {
        const ColorTransform* at;
        operator const ColorTransform&() const { return *at; }
    };
    // What a listed draw needs to be drawn again without the walk; beside its DrawRecord.
    struct ListedDraw {
        enum class Kind : std::uint8_t { picture, fill, masked };
        Kind kind = Kind::picture;
        bool smoothing = false;
        std::int32_t clip = -1;          // in listedClips_; -1: none
        std::uint32_t colourOrMask = 0;  // a fill's colour (RGBA); a masked node's place in listedMasks_
        const void* what = nullptr;      // the picture (BitmapData) or the masked node (DisplayObject)
        Rectangle src;                   // a picture's source; a fill's rectangle on the target
        Matrix m;                        // a picture's or masked node's placement on the target
        Tint ct;
    };
    // Where the target can change, cut to what shows; empty when nothing shows.
    Box boxOn(const Rectangle& onTarget) const;
    // False when nothing of it can show (not listed).
    bool record(const Rectangle& onTarget, std::uint64_t signature, const BitmapData* bitmap = nullptr,
                const ScaledKey& scaled = {nullptr, 0, 0, 0, 0, 0, 0, false});
    // The innermost clip, as listed for the draws (-1: none).
    std::int32_t listedClip();
    // Draws the listed draws that meet a changed area, as the drawing walk would; `whole`: every
    // listed draw, as the walk drawing the whole frame would.
    void drawListed(bool whole = false);
    // bandStart_ for damage_ (sorted top down).
    void indexAreas();
    // The first changed area `box` meets, from the cells or from bandStart_; damage_.size(): none.
    std::size_t firstAreaMeeting(const Box& box) const;
    bool gridReady() const { return gridFor_ && gridFor_ == damage_.data() && gridAreas_ == damage_.size(); }
    // The areas reaching into both the rows and the columns of cells `box` covers, in mask_.
    void cellsUnder(const Box& box) const;
    // The cell of a coordinate, cut to the n cells of the target (those before it to the first).
    static int cellOf(int v, int n) { return std::clamp(v < 0 ? 0 : v / kCell, 0, n - 1); }
    // Calls `f(k)` for each changed area k from `first` on that `box` meets, in their order; from
    // the cells when `byCells` and they are for damage_.
    template <typename F>
    void eachAreaMeeting(const Box& box, std::size_t first, bool byCells, F&& f) const;
    // The areas of `mask` from `from` on that the box meets, in their order, until `f` returns true.
    template <typename F>
    void meetingInMask(const Box& box, const std::uint64_t* mask, std::size_t from, F&& f) const;
    // rawDamage_ from the records against the shown ones at the same places; false (none) when
    // too many places differ.
    bool matchByPlace();
    // rawDamage_ from the records against the shown ones of the same signatures.
    void matchBySignature();
    // damagedCells_ for damage_; whether a box reaches into a cell of it.
    void markDamagedCells();
    bool inDamagedCells(const Box& box) const;
    // Whether drawing every listed draw costs less than drawing them in the changed areas.
    bool wholeIsCheaper();
    // A child of a container of many, in the recording walk: from its last walk's draws when
    // nothing in it changed (see setReuseUnchanged).
    void drawChild(const DisplayObject& child, Slice* s, const Matrix& m, const ColorTransform& ct);
    // A plain fill (colour as RGBA) of a rectangle on the target, in each changed area it meets.
    void fillNow(const Rectangle& onTarget, std::uint32_t rgba);
    // fillNow's one rectangle written into the target surface as SDL fills it; false: not such a
    // target (SDL fills it).
    bool fillOwnPixels(const Rectangle& onTarget, std::uint32_t rgba);
    // The whole pixels SDL's software renderer fills for a rectangle; false: too far to say.
    static bool fillRectOf(const Rectangle& onTarget, SDL_Rect& r);
    // The colour (RGBA) the changed areas are filled with first, written here: the stage's, or
    // what the first listed draw leaves over it when that covers the screen (coverFolded_: it is
    // then not drawn again).
    std::uint32_t colourUnderAreas(std::uint32_t bg, bool listed);
    // Whether plain fills are written into the target surface here (setFillOwnPixels).
    bool ownsFills() const;
    // A colour (RGBA) written into the target surface over `area` (cut to the screen), as SDL
    // fills it: copied when opaque, blended otherwise.
    void fillAreaOwn(const SDL_Rect& area, std::uint32_t rgba);
    // Fills damage_ from the records against the shown ones; false when most of the screen changed.
    bool findChanges();
    // rawDamage_ merged into damage_, overlapping boxes into one.
    void mergeByCells();
    // The caches the pictures still shown use, kept as if drawn.
    void keepShown();
    // Runs `draw` once for each changed area `onTarget` meets, clipped to it (once, plainly, when
    // drawing whole).
    template <typename F>
    void eachChanged(const Rectangle& onTarget, F&& draw);
    // The same for a box on the target, from the changed area `first` on (none before it meets it).
    template <typename F>
    void inChangedAreas(const Box& box, std::size_t first, F&& draw, bool byCells = true);
    // The clip the innermost clip and the changed area make, wanted from here on.
    void applyClip();
    // SDL given the wanted clip, before it draws.
    void sdlClip();
    // The wanted clip on the target (the whole target: none), as SDL would hold it.
    SDL_Rect clipNow() const;
    static bool sameBox(const Box& a, const Box& b) {
        return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1;
    }
    bool rectangularMask(const DisplayObject& mask, const Matrix& toTarget, Rectangle& out) const;
    void drawMasked(const DisplayObject& node, const Matrix& m, const ColorTransform& ct,
                    const Matrix& maskToTarget);
    // `listedAs`: the listed draw it is, drawn again in each changed area it meets (see copyMemo_).
    void drawBitmapNow(const BitmapData& bmp, const Rectangle& src, const Matrix& m, const ColorTransform& ct,
                       bool smoothing, const Rectangle& onTarget, const void* listedAs = nullptr);
    SDL_Texture* textureFor(const BitmapData& bmp, const std::weak_ptr<const BitmapData>& weak,
                            bool smoothing);
    // Draws only the part that shows, sampled on the CPU at the target's resolution.
    void drawResampled(const BitmapData& bmp, const Rectangle& src, const Matrix& m,
                       const ColorTransform& ct);
    // The picture scaled once to its size on the target, for a renderer that would otherwise scale
    // it on the CPU every frame; nullptr where that would not give the very same pixels.
    // `at` is the copy's place on the target.
    // `kept`: where the listed draw keeps the copy it was drawn from (see setCopyKeptWithDraw).
    struct KeptCopy;
    const ScaledEntry* scaledCopy(const BitmapData& bmp, const Rectangle& src, const Matrix& m,
                                  bool smoothing, SDL_Rect& at, bool& crossesEdge, KeptCopy* kept = nullptr);
    // The opaque and the mixed runs of each of the copy's rows.
    static CopySpans spansOf(const SDL_Surface* copy);
    // `spans` where they are to be drawn by (setCopyOpaqueSpans) and are of a picture `rows` high.
    const CopySpans* spansToDrawBy(const CopySpans* spans, int rows) const {
        return spans && copySpans_ && spans->rowStart.size() == std::size_t(rows) + 1 ? spans : nullptr;
    }
    // The same for w x h pixels, rows `pitch` bytes apart.
    static CopySpans spansOf(const std::uint32_t* pixels, int w, int h, int pitch);
    // `spans`, when given, are the copy's (blended straight onto the target only).
    void drawScaledCopy(SDL_Surface* copy, const SDL_Rect& at, bool plainBlit, const ColorTransform& ct,
                        const CopySpans* spans = nullptr);
    // A picture larger than the screen, unsmoothed, across the target's edge: only the part that
    // shows is sampled, the same pixels as SDL's scaling of the whole. False: not such a picture.
    bool drawVisiblePart(const BitmapData& bmp, const Rectangle& src, const Matrix& m, bool smoothing,
                         const ColorTransform& ct);
    // A rotated or skewed picture drawn into the target surface; false where it is not drawn.
    bool drawTurned(const BitmapData& bmp, const Rectangle& src, const Matrix& m, const ColorTransform& ct);
    // On a software renderer, a picture placed without turn or flip is blitted from a surface over
    // its own pixels as SDL blits its texture: no second copy. False: not such a draw.
    bool drawOwnPixels(const BitmapData& bmp, const std::weak_ptr<const BitmapData>& weak,
                       const Rectangle& src, const Matrix& m, const ColorTransform& ct, bool smoothing);
    // drawOwnPixels for a picture held as palette bytes: the part that shows made 32-bit in a
    // scratch surface, then blitted as the picture's own would be.
    bool drawOwnIndexed(const BitmapData& bmp, const SDL_Rect& s, const SDL_Rect& d, bool scaled,
                        bool crossesEdge, const ColorTransform& ct);
    // A w x h surface over the reused scratch pixels (the caller frees the surface, not the pixels).
    SDL_Surface* scratch(int w, int h);
    void dropScaled(std::unordered_map<ScaledKey, ScaledEntry, ScaledKeyHash>::iterator it);
    void drawTextured(SDL_Texture* tex, const Rectangle& src, const Matrix& m, const ColorTransform& ct);
    void drawFiltered(const DisplayObject& node, const Matrix& m, const ColorTransform& ct);
    bool pushClip(const Rectangle& targetRect);
    void popClip();
    bool offTarget(const Rectangle& targetRect) const;
    // The target, cut to the innermost clip.
    Rectangle visibleArea() const;
    // Far larger than the target: such a picture is cut to what shows before SDL sees it, since
    // the software renderer scales through a buffer the size of the whole destination.
    bool oversized(const Rectangle& targetRect) const;

    SDL_Renderer* renderer_;
    int width_, height_;
    // For the graphics' links to their rasters here (Graphics::RasterLink).
    std::uint64_t serial_, rasterEpoch_ = 0;
    std::uint64_t frame_ = 0;
    Stats stats_;
    std::unordered_map<const BitmapData*, TextureEntry> textures_;
    std::unordered_map<const DisplayObject*, RasterEntry> rasters_;
    std::unordered_map<const DisplayObject*, FilterEntry> filtered_;
    std::unordered_map<const DisplayObject*, MaskEntry> masks_;
    std::unordered_map<const BitmapData*, TintEntry> tints_;
    std::unordered_map<const BitmapData*, CoverEntry> covers_;
    // Surfaces over pictures' own pixels, for drawOwnPixels.
    struct ViewEntry {
        std::weak_ptr<const BitmapData> owner;
        SDL_Surface* view = nullptr;
        const void* pixels = nullptr;
        int width = 0, height = 0;
        std::uint64_t lastUsed = 0;
        // The pixels' version when `solid` (every texel opaque or clear) was found; 0: never.
        std::uint64_t solidVersion = 0;
        bool solid = false;
        CopySpans spans{};  // of the picture's rows
    };
    std::unordered_map<const BitmapData*, ViewEntry> views_;
    bool ownPixels_ = true, ownFills_ = true;
    bool skipEmpty_ = true, skipRadii_ = true, blendFour_ = true, blendRows_ = true, passUnchanged_ = true;
    bool copySpans_ = true;
    bool blitOwn_ = true;
    // Rows of a straight ARGB8888 picture (`pitch` bytes apart, its pixel (0, 0) at (atX, atY) on
    // the target) laid onto the target's `area`, inside both, as SDL's blit of it unmodulated;
    // `spans`, when given, are the picture's.
    void blitOwn(const std::uint8_t* pixels, std::ptrdiff_t pitch, int atX, int atY, const SDL_Rect& area,
                 const CopySpans* spans);
    const CoverEntry* coverOf(const BitmapData& bmp);
    std::unordered_map<ScaledKey, ScaledEntry, ScaledKeyHash> scaled_;
    // The scaled copies keepShown met in this call (`stamp`), by a few bits of their key: a crowd
    // shows the same few pictures at the same size thousands of times.
    struct SizeMet {
        ScaledKey key{nullptr, 0, 0, 0, 0, 0, 0, false};
        std::uint64_t stamp = 0;
    };
    std::vector<SizeMet> sizesMet_;
    std::uint64_t sizesStamp_ = 0;
    bool sizesOnce_ = true;
    std::size_t scaledBytes_ = 0;
    std::size_t textureBytes_ = 0, textureBudget_ = kTextureBudget;
    // A software renderer drawing 1:1 onto its surface: scaling there is per pixel on the CPU.
    bool keepScaled_ = false, softwareOneToOne_ = false;
    SDL_Surface* target_ = nullptr;
    bool drawTurned_ = true;
    bool cullSubtrees_ = true, visiblePart_ = true, sortedAreas_ = true;
    SDL_Surface* visiblePartSurface_ = nullptr;
    std::vector<int> visibleCols_;
    SDL_Surface* scratch_ = nullptr;
    // Temporary bitmaps made during this frame (colour-offset copies) that must outlive their draws.
    std::vector<std::shared_ptr<BitmapData>> frameTemps_;
    std::vector<Rectangle> clips_;
    // Drawing only where the frame changed.
    bool recording_ = false, changedOnly_ = true, shownValid_ = false, partialFault_ = false;
    std::uint64_t shownBackground_ = 0;
    std::vector<DrawRecord, KeepBytes<DrawRecord>> records_, shown_;
    // Passing over still frames: what the last walk drew (see notePicture) and the change count
    // before it. A subtree drawn from a cache of its own (filters, masks) is noted whole.
    struct StillNote {
        const DisplayObject* node;
        std::uint64_t revision;
        const BitmapData* data;
        std::uint64_t version;
        bool picture, smoothing;
        bool watched;  // its revision's moves mark it (drawn::revisionWatched)
    };
    static bool noteHolds(const StillNote& n);
    // What a note shows holds, beside its node's revision and settings.
    static bool pixelsHold(const StillNote& n);
    bool notesByMarks_ = true;
    bool stillHolds() const;
    static void noteSubtree(const DisplayObject& node);
    bool passStill_ = true, stillValid_ = false;
    std::uint64_t stillCount_ = 0;
    std::vector<StillNote, KeepBytes<StillNote>> stillNotes_;
    static RenderContext* noting_;
    // A subtree's draws in the last walk: where they lie in its records (shown_), listed draws,
    // notes and rasters, and what it was drawn under.
    // What a walk reads of a row's slice first, a line or two; what it was drawn under follows. A
    // row's slices of one walk were all drawn under the row's placement: a patched child's is
    // written without it.
    struct SliceDraws {
        const DisplayObject* node = nullptr;
        std::uint64_t serial = 0, generation = 0, walk = 0;
        std::uint32_t records = 0, recordsEnd = 0, notes = 0, notesEnd = 0, rasters = 0, rastersEnd = 0;
        int culled = 0, culledSubtrees = 0;
        const void* record = nullptr;  // the node's drawn record then (drawn::markAt)
    };
    struct Slice : SliceDraws {
        Matrix m;
        ColorTransform ct;
        Rectangle clip;
        bool clipped = false;
    };
    bool reuse_ = true, slicing_ = false, slicesUsable_ = false;
    // This walk's number and generation; what decided the last walk's draws beside the nodes.
    std::uint64_t walks_ = 0, generation_ = 0, slicedMode_ = 0;
    // Anything drawn that a slice cannot give again (masks, filters, pictures of this frame only).
    std::uint64_t unsliceable_ = 0;
    int noSlices_ = 0;
    // A container of many's slices by its children's places (a child at another place is walked),
    // and the whole container's draws in the last walk, given again at once while nothing in it
    // changed (its mark); `whole.walk` 0: not to be given again.
    // The pictures a row's notes show, each at its version (those of notes since replaced may
    // stay): a patched row's still children read each picture once, not each of their notes. Only
    // while every note is watched and they are few.
    struct PixelTally {
        struct Seen {
            const BitmapData* data = nullptr;
            std::uint64_t version = 0;
            std::weak_ptr<const BitmapData> owner;  // a picture gone is not read
        };
        static constexpr std::size_t kMost = 16;
        Seen seen[kMost];
        std::size_t size = 0;
        // The pictures of notes[from, to) added; false: they cannot be kept.
        bool add(const StillNote* notes, std::uint32_t from, std::uint32_t to);
        // Whether every picture still there is at its version (those gone dropped).
        bool hold();
    };
    struct SliceRow {
        std::uint64_t walk = 0;
        std::vector<Slice> slices;
        Slice whole;
        int drawnKids = 0;
        std::uint64_t rasterEpoch = 0;
        // The pictures of whole's notes, for its walk `pixelsWalk` (0: none counted).
        PixelTally pixels;
        std::uint64_t pixelsWalk = 0;
        // A row given again whole, its draws shifted alike, leaves its slices as they were: one
        // kept at walk `shiftedFrom` is at walk `shiftedTo` with its draws that far on (shiftedTo
        // 0: none is). Read and written through drawsAt() and put(); settle() writes them out.
        std::uint64_t shiftedFrom = 0, shiftedTo = 0;
        std::int64_t shiftRecords = 0, shiftNotes = 0, shiftRasters = 0;
        SliceDraws drawsAt(std::size_t k) const;
        // Its placement left as it is (see SliceDraws).
        void put(std::size_t k, SliceDraws s);
        // The slices at walk `from` moved to walk `to`, their draws by these.
        void shift(std::uint64_t from, std::uint64_t to, std::int64_t records, std::int64_t notes,
                   std::int64_t rasters);
        void settle();
        // `s` put at `walk`, its draws moved by the shift (sign 1) or back (-1).
        void moveBy(SliceDraws& s, std::uint64_t walk, std::int64_t sign) const;
    };
    // Where the walk's lists end now, and its counts: where a subtree's slice starts.
    struct WalkPlace {
        std::uint32_t records = 0, notes = 0, rasters = 0;
        std::size_t temps = 0;
        std::uint64_t unsliceable = 0;
        int culled = 0, culledSubtrees = 0;
    };
    WalkPlace walkPlace() const;
    // The draws of `node` walked since `from`; one that is not to be given again (walk 0) when
    // something in them cannot be.
    Slice sliceSince(const WalkPlace& from, const DisplayObject& node, std::uint64_t serial, const Matrix& m,
                     const ColorTransform& ct) const;
    SliceDraws drawsSince(const WalkPlace& from, const DisplayObject& node, std::uint64_t serial) const;
    // Whether the slice's draws can be given again for `node` under `m` and `ct` (its rasters then
    // kept as drawn).
    bool sliceHolds(const Slice& s, const DisplayObject& node, const drawn::Mark& mark, const Matrix& m,
                    const ColorTransform& ct);
    // Whether the slice was made for `node` (of `serial`) under `m`, `ct` and the clip in the last walk.
    bool sliceFits(const Slice& s, const DisplayObject& node, std::uint64_t serial, const Matrix& m,
                   const ColorTransform& ct) const;
    // Whether the last walk's notes and rasters in these ranges still hold (the rasters then kept).
    bool drawsHold(std::uint32_t notes, std::uint32_t notesEnd, std::uint32_t rasters,
                   std::uint32_t rastersEnd);
    bool rastersHold(std::uint32_t rasters, std::uint32_t rastersEnd);
    // The container's last walk's draws given again with its children marked since walked again
    // (setPatchRows); false: it is to be walked. `kids` are its children's boxes, `local` what shows.
    bool patchRow(const DisplayObjectContainer& box, SliceRow& row, const std::vector<drawn::ChildBox>& kids,
                  const Rectangle& local, const Matrix& m, const ColorTransform& ct);
    // The container's last walk's draws given again (see SliceRow); false: it is to be walked.
    bool giveRowAgain(const DisplayObjectContainer& box, SliceRow& row, const Matrix& m,
                      const ColorTransform& ct);
    std::unordered_map<const DisplayObjectContainer*, SliceRow> slices_;
    // Taken-again children in a row whose last walk's draws lay in a row too: copied as one block.
    struct Run {
        std::uint32_t records = 0, recordsEnd = 0, notes = 0, notesEnd = 0, rasters = 0, rastersEnd = 0;
    };
    Run run_;
    void flushRun();
    std::vector<ListedDraw, KeepBytes<ListedDraw>> lastListed_;
    std::vector<Rectangle> lastListedClips_;
    std::vector<StillNote, KeepBytes<StillNote>> lastNotes_;
    // The graphics whose rasters the walk drew, in order.
    std::vector<const Graphics*> walkedRasters_, lastRasters_;
    // Beside records_ while fromList_ (listing_ for the frame being recorded).
    bool fromList_ = true, listing_ = false;
    std::vector<ListedDraw, KeepBytes<ListedDraw>> listed_;
    std::vector<Rectangle> listedClips_;
    std::vector<Matrix> listedMasks_;  // mask space to the target
    // For each band of rows, the first changed area reaching below its top.
    static constexpr int kBand = 16;
    std::vector<std::uint32_t> bandStart_;
    // With few areas, for each band of kCell rows and each of kCell columns the areas reaching into
    // it (bit k: area k), kCellWords words each; gridAreas_ is damage_.size() when they are for
    // damage_. An area meets a box's cells where it reaches into both their rows and columns.
    static constexpr int kCell = 32, kCellWords = 2;
    std::vector<std::uint64_t> rowAreas_, columnAreas_;
    int cellColumns_ = 0, cellRows_ = 0;
    std::size_t gridAreas_ = 0;
    const Box* gridFor_ = nullptr;
    bool areasByCells_ = true;
    // The areas the cells under `maskBox_` hold, the last asked for.
    mutable std::uint64_t mask_[kCellWords] = {};
    mutable Box maskBox_;
    mutable bool maskKept_ = false;
    bool weighAreas_ = true, wholePixels_ = true, rasterIds_ = true, readRecords_ = true;
    std::uint64_t drawnWholeByCost_ = 0;
    std::vector<Box> damage_, rawDamage_;
    const Box* currentDamage_ = nullptr;
    std::unordered_map<std::uint64_t, std::uint32_t> shownBySignature_;
    // The same, open-addressed: the first shown picture of a signature not yet met.
    struct SignatureSlot {
        std::uint64_t signature = 0;
        std::uint32_t head = 0;
    };
    static constexpr std::uint32_t kNoSlot = 0xffffffffu, kSlotUsedUp = 0xfffffffeu;
    std::vector<SignatureSlot> signatureSlots_;
    // For mergeByCells: the areas in each cell of the screen (the first link of each cell, each
    // link the next of its cell, -1 the end: one block for all the cells), the large ones, and
    // those merged into another.
    struct CellLink {
        std::uint32_t area;
        std::int32_t next;
    };
    std::vector<std::int32_t> cellFirst_;
    std::vector<CellLink> cellLinks_;
    std::vector<std::uint32_t> largeAreas_;
    std::vector<char> areaGone_;
    // A number for each picture met, never given twice: a freed picture's successor at its address
    // with the same version is not taken for it.
    struct Identity {
        std::weak_ptr<const BitmapData> owner;
        std::uint64_t id = 0, lastUsed = 0;
    };
    std::unordered_map<const BitmapData*, Identity> identities_;
    // The entries identityOf found, by a few bits of the picture's address: a walk draws the same
    // few pictures again and again. Emptied where entries are erased.
    struct IdentityMet {
        const BitmapData* bmp = nullptr;
        Identity* entry = nullptr;
    };
    static constexpr std::size_t kIdentitiesMet = 64;
    IdentityMet identitiesMet_[kIdentitiesMet] = {};
    std::uint64_t nextIdentity_ = 0;
    std::uint64_t identityOf(const BitmapData& bmp);
    std::vector<std::int32_t> sameSignature_;
    std::vector<char> matched_;
    // The clip SDL holds and the one wanted (none: x1 < 0).
    Box appliedClip_{0, 0, -1, -1}, wantedClip_{0, 0, -1, -1};
    bool clipForSdlOnly_ = true;
    // Matching in place: whether the last match kept every place's picture and size, and the scaled
    // copies, textures and tints keepShown found for the shown list, while scaled_ keeps its size
    // and drops none and textures_ and tints_ keep their sizes and lose none (entriesGone_).
    bool matchInPlace_ = true, sameKeys_ = false, keptValid_ = false;
    std::vector<ScaledEntry*> keptScaled_;
    std::vector<TextureEntry*> keptTextures_;
    std::vector<TintEntry*> keptTints_;
    std::size_t keptSize_ = 0, keptTextureCount_ = 0, keptTintCount_ = 0;
    std::uint64_t scaledDrops_ = 0, keptDrops_ = 0, entriesGone_ = 0, keptEntriesGone_ = 0;
    // Moves on the same pixels (setMovesOnPixels): the nodes moved since the last walk, by their
    // addresses (open-addressed, a power of two long; empty: none asked for), whose bands this
    // walk looks for; the context whose walks made the bands held.
    bool movesOnPixels_ = true;
    std::vector<const DisplayObject*> bandless_, bandAsked_;
    std::uint64_t bandsFound_ = 0, bandMode_ = 0;
    static std::uint64_t bandOwner_;
    bool bandAsked(const DisplayObject* node) const;
    void askBands();
    void findBand(const DisplayObject& node, const Matrix& parent, const Matrix& m, std::size_t from,
                  std::uint64_t unsliceable, std::size_t temps);
    // Rows patched (setPatchRows): the changed children's places, and what each changed by.
    bool patchRows_ = true, rowPixels_ = true;
    std::uint64_t patchedRows_ = 0, rowsByPictures_ = 0;
    std::vector<std::uint32_t> changedKids_;
    struct Patched {
        std::uint32_t index;
        std::int64_t records, notes, rasters;  // how many more than before
        SliceDraws slice;                      // its draws now, drawn under the row's placement
    };
    std::vector<Patched> patched_;
    std::vector<DrawRecord, KeepBytes<DrawRecord>> spareRecords_;
    std::vector<ListedDraw, KeepBytes<ListedDraw>> spareListed_;
    std::vector<StillNote, KeepBytes<StillNote>> spareNotes_;
    std::vector<const Graphics*> spareRasters_;
    // The 8-pixel cells the changed areas reach into, damagedWords_ words to a row of cells.
    static constexpr int kDamageCell = 8;
    static int fineCellOf(int v, int n) { return std::clamp(v < 0 ? 0 : v / kDamageCell, 0, n - 1); }
    bool skipByCells_ = true;
    std::vector<std::uint64_t> damagedCells_;
    int damagedWords_ = 0, damagedColumns_ = 1, damagedRows_ = 1;
    // The per-draw shortcuts' settings and state.
    bool foldCover_ = true, coverFolded_ = false, copyOnce_ = true;
    // The scaled copy the listed draw `draw` was last drawn from and its place (no tint between),
    // for the next changed area it meets; draw null: none. Only while drawListed runs.
    struct CopyMemo {
        const void* draw = nullptr;
        const ScaledEntry* entry = nullptr;
        int x = 0, y = 0, w = 0, h = 0;
        bool plainBlit = false;
    };
    CopyMemo copyMemo_;
    // The cells under each record's box and the first changed area it meets (damage_.size():
    // none), as wholeIsCheaper found them for the areas drawListed then draws; kept: for records_
    // and damage_ as they are.
    struct RecordCells {
        std::uint64_t mask[kCellWords];
        std::uint32_t first;
    };
    mutable std::vector<RecordCells> recordMasks_;
    mutable bool recordMasksKept_ = false;
    // The kept firsts are the first area in each box's cells, which it may not meet.
    mutable bool firstsInCells_ = false;
    bool weighByBound_ = true;
    bool weighedByBound(std::int64_t whole, std::int64_t part) const;
    // The areas reaching into both the rows and the columns of the cells under `box`, into `out`.
    void cellsOf(const Box& box, std::uint64_t* out) const;
    bool keysAfterMoves_ = true;
    // The first area from `from` on among a box's cells (`mask`) that it meets; damage_.size(): none.
    std::size_t firstMeeting(const Box& box, const std::uint64_t* mask, std::size_t from) const;
    // The walk's cull of a container's children by the kept list of those that show.
    bool cullByList_ = true;
    // The listed draws by cell (setIndexListedDraws): for each kDrawTile-pixel cell of the screen
    // the places in the list whose boxes reach into it. A place is in every cell of its span; one
    // whose box moves is added to the cells it newly reaches and left in the others. For the shown
    // list (indexShown_) or for the one drawn now (indexNow_).
    static constexpr int kDrawTile = 16;
    struct TileSpan {
        int c0 = 0, r0 = 0, c1 = -1, r1 = -1;  // inclusive
    };
    bool indexDraws_ = true, indexShown_ = false, indexNow_ = false, matchedInPlace_ = false;
    int indexColumns_ = 0, indexRows_ = 0, indexWidth_ = 0, indexHeight_ = 0;
    std::vector<std::vector<std::uint32_t>> drawTiles_;
    std::vector<TileSpan> drawSpans_;
    std::vector<Box> drawBoxes_;  // each place's box, as records_ holds it
    std::size_t indexEntries_ = 0, indexFresh_ = 0;
    std::uint64_t drawnByAreas_ = 0;
    // The places whose boxes differ from the shown ones', as matchByPlace met them.
    std::vector<std::uint32_t> boxMoved_;
    std::int64_t indexPixels_ = 0;  // the boxes' pixels, summed
    // The places under each changed area k (in no set order), underAll_ from underStart_[k] to
    // underStart_[k + 1]; kept: found by the weighing for damage_ as it is. Those drawn in any
    // area, a bit each.
    std::vector<std::uint32_t> underAll_, underStart_;
    bool underKept_ = false;
    std::vector<std::uint64_t> drawnUnder_;
    static std::int64_t boxPixels(const Box& b) { return std::int64_t(b.x1 - b.x0) * (b.y1 - b.y0); }
    TileSpan tilesOf(const Box& b) const;
    // The index for records_, made anew.
    void buildDrawIndex();
    // The index for shown_ moved on to records_ by boxMoved_; false: to be made anew.
    bool moveInDrawIndex();
    // The places whose boxes meet the area `d`, each once (in no set order), put after underAll_.
    void drawsUnder(const Box& d);
    // underAll_ and underStart_ for damage_.
    void drawsUnderAreas();
    // Whether the changed areas are drawn (and weighed) area by area from the index.
    bool byAreas() const;
    // For drawsUnder: the last area over several cells each place met (areaStamp_ its own).
    std::vector<std::uint32_t> areaStamps_;
    std::uint32_t areaStamp_ = 0;
    // The changed places' boxes folded into their other box (old and new meeting), counted as
    // rawDamage_'s for the limit of changes.
    std::size_t rawFolded_ = 0;

    // The per-draw pixel work's shortcuts.
  public:
    // Off: a listed draw looks its scaled copy up by its key in every frame (the way to compare
    // against); on, the copy the draw at the same place in the list was last drawn from is taken
    // again while its key is the same and no copy has gone since.
    void setCopyKeptWithDraw(bool on) { copyKept_ = on; }

  private:
    // The scaled copy (its map node) the listed draw at each place in listed_ was last drawn
    // from, and scaledDrops_ then: a node stays where it is until dropped.
    struct KeptCopy {
        const std::pair<const ScaledKey, ScaledEntry>* node = nullptr;
        std::uint64_t drops = 0;
    };
    std::vector<KeptCopy> keptCopies_;
    bool copyKept_ = true;

    // The listed draws of a frame drawn area by area, each visited once.
  public:
    // Off: each changed area draws the listed draws under it, a draw set up again in each area it
    // meets (the way to compare against). On, each draw is visited once, in the list's order, and
    // drawn into every area it meets: the areas lie apart, so each pixel sees the same draws in the
    // same order, and what a draw finds (its box, its scaled copy and place) is found once.
    void setDrawEachOnce(bool on) { drawEachOnce_ = on; }

  private:
    bool drawEachOnce_ = true;
    // The areas each draw under the areas meets, in their order: those of the n-th such draw (in
    // the list's order) from drawAreaStart_[n] to drawAreaStart_[n + 1] in drawAreas_. The draws'
    // bits are drawnUnder_.
    std::vector<std::uint32_t> drawAreas_, drawAreaStart_;
    // The areas of the draw drawn now, or null: drawListed's areas as usual.
    const std::uint32_t *areasNow_ = nullptr, *areasNowEnd_ = nullptr;
    // drawnUnder_, drawAreas_ and drawAreaStart_ from underAll_ for the draws from `start` on.
    void areasByDraw(std::size_t start);

    // The boxes of draws.
  public:
    // On, the box of a picture matched by its whole pixels is those pixels; off, it has the room
    // of a pixel or two round its float placement every draw has (the way to compare against).
    void setBoxOnPixels(bool on) { boxOnPixels_ = on; }

  private:
    static void cutToPixels(Box& box, float fx, float fy, float fw, float fh);
    bool boxOnPixels_ = true;

    // The listed draws drawn into their areas.
    // The places of the draws under the areas in the list's order, and each such place's slot
    // among them (as areasByDraw last set it).
    std::vector<std::uint32_t> drawOrder_, drawSlot_;
    // What the draw at place i reads first (its listed draw and kept copy), and then what those
    // lead to (its picture, its copy's entry): asked for so many draws before it is drawn.
    static constexpr std::size_t kAheadListed = 6, kAheadCopy = 3;
    void prefetchListed(std::uint32_t i) const;
    void prefetchCopy(std::uint32_t i) const;

    // The copies the listed draws were drawn from, kept by place with their records' signatures.
  public:
    // On, a listed draw whose record has the signature of the one drawn at its place from a scaled
    // copy before (the same picture, version, source, whole-pixel place, size, tint, clip and
    // smoothing) draws from that copy at that place again while the copy stands as it was; off,
    // its copy and place are found anew from the draw (the way to compare against).
    void setCarryCopies(bool on) { carryCopies_ = on; }
    std::uint64_t carriedDraws() const { return carriedDraws_; }

  private:
    struct CarriedCopy {
        const std::pair<const ScaledKey, ScaledEntry>* node = nullptr;
        std::uint64_t signature = 0, drops = 0;  // the record's, and scaledDrops_ then
        int x = 0, y = 0, w = 0, h = 0;          // where it was drawn
        bool plainBlit = false;
    };
    std::vector<CarriedCopy> carried_;
    bool carryCopies_ = true;
    std::uint64_t carriedDraws_ = 0;
    // The copy the draw at place i was drawn from before, when it may be taken as it is.
    const CarriedCopy* carriedAt(std::uint32_t i, const BitmapData& bmp) const;

    // The places of records_ the walk wrote other than as a copy of shown_'s at the same place,
    // as spans [first, second) in the order written (they may overlap); the others hold the shown
    // records as they are, and matchByPlace passes over them.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> written_;
    void noteWritten(std::size_t from, std::size_t to);
    // The listed draws' colour transforms other than the identity, this frame's and the last's
    // (a deque: a draw's points at its own entry while more are added).
    std::deque<ColorTransform> listedTints_, lastListedTints_;
    Tint listedTint(const ColorTransform& ct);

    // The walk's lists grown in place.
  public:
    // Off: a walk's lists of records, listed draws and notes are made anew, every run of the last
    // walk's copied into them (the way to compare against); on, a run copied to the places it had is
    // not written again: the lists past their ends hold the shown ones, but for the places the last
    // walk wrote, put right before the walk.
    void setListsInPlace(bool on) { listsInPlace_ = on; }

  private:
    bool listsInPlace_ = true;
    // The walk that left records_ (listed_) the list shown before shown_ (lastListed_), differing
    // only at its written_ places; 0: none did.
    std::uint64_t mirrorWalk_ = 0, listedMirrorWalk_ = 0;
    // Past their ends, records_, listed_ and stillNotes_ hold shown_'s, lastListed_'s and
    // lastNotes_'s own up to these places (0: not), from the highest end they had in this walk on,
    // while their storage stays put.
    std::size_t recordsMirror_ = 0, listedMirror_ = 0, recordsHigh_ = 0, listedHigh_ = 0;
    std::size_t notesMirror_ = 0, notesHigh_ = 0;
    const void *recordsAt_ = nullptr, *listedAt_ = nullptr, *notesAt_ = nullptr;
    // The places of stillNotes_ the walk wrote other than as a copy of lastNotes_'s at the same
    // place, as written_ for records_.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> notesWritten_;
    bool listedRepointed_ = false;  // a copied run's tints or clips put into this walk's own
    // records_, listed_ and stillNotes_ made to hold the shown ones past their ends, at walk start.
    void mirrorShown();

    // The sweeps of the textures, scaled copies and views.
  public:
    // On, endFrame looks over those caches only where an entry may go (a picture gone since, an
    // entry made for a picture no longer alive, the oldest one kept idle long enough); off, every
    // frame (the way to compare against).
    void setSweepWhenDue(bool on) { sweepWhenDue_ = on; }

  private:
    bool sweepWhenDue_ = true, sweepDue_ = true;
    std::uint64_t sweptGone_ = 0;  // BitmapData::goneCount() at the last look
    // The least lastUsed each cache kept at its last look: no entry there is older.
    std::uint64_t oldestTexture_ = 0, oldestScaled_ = 0, oldestView_ = 0;
};

}  // namespace platform::display
