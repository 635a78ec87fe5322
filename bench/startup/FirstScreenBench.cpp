// Two costs of the first screens after the logo, each beside the way it was done before in the
// same run: glyphs drawn from a font opened on its file (every glyph seeks and reads it again)
// against one opened on its bytes in memory, and a smoothed, scaled picture (a nine-slice cell
// stretched over a panel) drawn by the general transform against the loop for a matrix without
// rotation or skew (the same pixels, checked).
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/FontRegistry.h"

using platform::display::BitmapData;
using platform::display::Matrix;

namespace {

// Glyphs of a screen of Chinese text, each drawn once in a fresh font as a first screen does.
void BM_FirstGlyphs(benchmark::State& state) {
    const bool fromMemory = state.range(0) == 1;
    if (!TTF_WasInit() && TTF_Init() != 0) std::abort();
    const char* path = platform::display::FontRegistry::defaultFallbackPath();
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty()) {
        state.SkipWithError("no fallback font");
        return;
    }
    for (auto _ : state) {
        TTF_Font* font = fromMemory
                             ? TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, 18)
                             : TTF_OpenFont(path, 18);
        if (!font) std::abort();
        for (Uint32 cp = 0x4e00; cp < 0x4e00 + 300; ++cp) {
            int minx, maxx, miny, maxy, adv;
            TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &adv);
            SDL_Surface* s = TTF_RenderGlyph32_Blended(font, cp, SDL_Color{255, 255, 255, 255});
            benchmark::DoNotOptimize(s);
            SDL_FreeSurface(s);
        }
        TTF_CloseFont(font);
    }
    state.SetLabel(fromMemory ? "font in memory" : "font on its file");
}
BENCHMARK(BM_FirstGlyphs)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A 24 x 24 picture with a gradient and soft edges stretched smoothly over 700 x 420.
void BM_ScaledDraw(benchmark::State& state) {
    const bool axisAligned = state.range(0) == 1;
    auto source = BitmapData::create(24, 24, true, 0);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            const std::uint32_t a = (x == 0 || y == 0 || x == 23 || y == 23) ? 0x60 : 0xff;
            source->setPixel32(
                x, y, (a << 24) | (std::uint32_t(x * 10) << 16) | (std::uint32_t(y * 10) << 8) | 0x40);
        }
    Matrix m(700.0 / 24, 0, 0, 420.0 / 24, 0, 0);
    // A skew too small to move any sample sends the draw down the general transform.
    if (!axisAligned) m.c = 1e-300;
    auto target = BitmapData::create(700, 420, true, 0);
    for (auto _ : state) {
        target->fillRect({0, 0, 700, 420}, 0);
        target->draw(*source, m, nullptr, std::nullopt, true);
        benchmark::ClobberMemory();
    }
    // Both ways must give the same picture.
    Matrix other = m;
    other.c = axisAligned ? 1e-300 : 0;
    auto check = BitmapData::create(700, 420, true, 0);
    check->draw(*source, other, nullptr, std::nullopt, true);
    for (int y = 0; y < 420; y += 7)
        for (int x = 0; x < 700; x += 7)
            if (check->getPixel32(x, y) != target->getPixel32(x, y))
                state.SkipWithError("the two ways differ");
    state.SetLabel(axisAligned ? "axis-aligned loop" : "general transform");
}
BENCHMARK(BM_ScaledDraw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
