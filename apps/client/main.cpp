// The client's entry point. Until the display runtime lands it only says what this build can do.
#include <cstdio>

int main(int, char**) {
    std::puts("Divine-beast island client (foundation build)");
    std::puts("This build carries the platform's data layer: dynamic values, byte arrays with zlib,");
    std::puts("JSON, Base64, AMF0/AMF3 and the notification hub. Nothing is shown on screen yet.");
    std::puts("Tools: build/dev/tools/amfdump/amfdump --help   (inspect AMF3 and settings files)");
    std::puts("Tests: ./test");
    return 0;
}
