// layoutgen LAYOUT_DIR OUT_DIR [--list]: writes the layout class of every layout XML file under
// LAYOUT_DIR into OUT_DIR. With --list it prints the files it would write, one per line, and
// writes nothing.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "LayoutClassGenerator.h"

namespace {

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Written every time, so that the build sees them newer than the layouts.
void write(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + p.string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: layoutgen LAYOUT_DIR OUT_DIR [--list]\n");
        return 2;
    }
    const std::filesystem::path root = argv[1];
    const std::filesystem::path out = argv[2];
    const bool list = argc > 3 && std::string(argv[3]) == "--list";
    try {
        for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
            if (!e.is_regular_file() || e.path().extension() != ".xml") continue;
            const std::string rel = e.path().lexically_relative(root).generic_string();
            if (list) {
                std::printf("%s\n%s\n", layoutgen::LayoutClassGenerator::headerFor(rel).c_str(),
                            layoutgen::LayoutClassGenerator::sourceFor(rel).c_str());
                continue;
            }
            const auto g = layoutgen::LayoutClassGenerator::generate(rel, readFile(e.path()));
            write(out / g.relativeHeader, g.header);
            write(out / g.relativeSource, g.source);
        }
    } catch (const std::exception& ex) {
        std::fprintf(stderr, "layoutgen: %s\n", ex.what());
        return 1;
    }
    return 0;
}
