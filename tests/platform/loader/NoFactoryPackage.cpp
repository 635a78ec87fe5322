// A shared library that is not a code package: it exports no factory.

extern "C" __attribute__((visibility("default"))) int some_other_function() {
    return 7;
}
