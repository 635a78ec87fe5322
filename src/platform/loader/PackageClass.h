#pragma once
// What a code package exports: one C function, kFactorySymbol, that makes an instance of a class
// by name, or returns nullptr for a name it does not know. The instance is the caller's.
//
//   extern "C" platform::loader::PackageClass* game_package_create(const char* className);

namespace platform::loader {

class PackageClass {
  public:
    virtual ~PackageClass() = default;
};

using PackageFactory = PackageClass* (*)(const char* className);

inline constexpr const char* kFactorySymbol = "game_package_create";

}  // namespace platform::loader
