#include "platform/loader/CodePackage.h"

#include <exception>

namespace platform::loader {

std::unique_ptr<PackageClass> CodePackage::create(std::string_view className) const {
    const std::string name(className);
    PackageClass* object = nullptr;
    try {
        object = factory_(name.c_str());
    } catch (const std::exception& e) {
        throw PackageError("package factory failed for " + name + ": " + e.what());
    }
    if (!object) throw PackageError("package has no class " + name);
    return std::unique_ptr<PackageClass>(object);
}

}  // namespace platform::loader
