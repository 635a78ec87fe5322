#pragma once
// Runs a command-line tool of the build and gives its standard output and exit status.

#include <sys/wait.h>

#include <cstdio>
#include <string>

inline std::string runTool(const std::string& command, int& rc) {
    FILE* p = popen((command + " 2>/dev/null").c_str(), "r");
    std::string out;
    char buf[4096];
    for (std::size_t n; p && (n = fread(buf, 1, sizeof buf, p)) > 0;)
        out.append(buf, n);
    rc = p ? WEXITSTATUS(pclose(p)) : -1;
    return out;
}
