// skelgen: writes the sample skeletal animations into a folder (default res/anim).
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

#include "SampleSkeletons.h"

// Gets the finished samples in memory from all(), then writes each below the folder named by the
// first argument; a std::exception ends the run with exit code 1.
int main(int argc, char** argv) {
    const std::filesystem::path dir = argc > 1 ? argv[1] : "res/anim";
    try {
        std::filesystem::create_directories(dir);
        for (const auto& s : skelgen::SampleSkeletons::all()) {
            // An ofstream creates no folders, so a name with a subfolder, such as "pet/", needs
            // its parent made first.
            std::filesystem::create_directories((dir / s.fileName).parent_path());
            std::ofstream out(dir / s.fileName, std::ios::binary);
            out.write(reinterpret_cast<const char*>(s.bytes.data()),
                      static_cast<std::streamsize>(s.bytes.size()));
            // Also catches a failed open, which leaves the stream failed; files written earlier
            // stay on disk.
            if (!out) throw std::runtime_error("cannot write " + (dir / s.fileName).string());
            std::printf("%s (%zu bytes)\n", (dir / s.fileName).c_str(), s.bytes.size());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skelgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
