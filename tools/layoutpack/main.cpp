// layoutpack LAYOUT_DIR OUTPUT: packs every layout XML file under LAYOUT_DIR into OUTPUT ("ui.sth").
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "LayoutPacker.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: layoutpack LAYOUT_DIR OUTPUT\n");
        return 2;
    }
    try {
        const auto bytes = layoutpack::LayoutPacker::pack(layoutpack::LayoutPacker::collect(argv[1]));
        const std::filesystem::path out = argv[2];
        if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path());
        // Written aside and renamed, so a reader never sees half a file; the name is per process,
        // as two build trees may pack into the same place at once.
        const auto tmp = out.string() + ".tmp" + std::to_string(getpid());
        {
            std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
            f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            if (!f) throw layoutpack::LayoutPackError("cannot write " + tmp);
        }
        std::filesystem::rename(tmp, out);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "layoutpack: %s\n", e.what());
        return 1;
    }
    return 0;
}
