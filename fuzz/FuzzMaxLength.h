#pragma once
// For targets whose faults need inputs larger than libFuzzer's default: adds -max_len=N to the
// command line unless one is given. Use once per target: FUZZ_MAX_LENGTH(65536)

#include <cstring>
#include <string>
#include <vector>

#define FUZZ_MAX_LENGTH(n)                                               \
    extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {       \
        for (int i = 1; i < *argc; ++i)                                  \
            if (std::strncmp((*argv)[i], "-max_len=", 9) == 0) return 0; \
        static std::string flag = "-max_len=" + std::to_string(n);       \
        static std::vector<char*> args;                                  \
        args.assign(*argv, *argv + *argc);                               \
        args.insert(args.begin() + 1, flag.data());                      \
        args.push_back(nullptr);                                         \
        *argc += 1;                                                      \
        *argv = args.data();                                             \
        return 0;                                                        \
    }
