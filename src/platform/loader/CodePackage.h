#pragma once
// A verified code package loaded into the program. It stays loaded for the rest of the run, so
// objects it made never outlive their code.

#include "platform/loader/PackageClass.h"
#include "platform/loader/PackageError.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform::loader {

class PackageLoader;

class CodePackage {
  public:
    ~CodePackage() = default;
    CodePackage(const CodePackage&) = delete;
    CodePackage& operator=(const CodePackage&) = delete;

    // A new instance of the named class; throws PackageError when the package does not know it.
    std::unique_ptr<PackageClass> create(std::string_view className) const;
    // The same, checked against the type the caller expects.
    template <class T>
    std::unique_ptr<T> create(std::string_view className) const {
        std::unique_ptr<PackageClass> object = create(className);
        if (!dynamic_cast<T*>(object.get())) {
            throw PackageError("package class " + std::string(className) + " is not of the expected type");
        }
        return std::unique_ptr<T>(static_cast<T*>(object.release()));
    }

  private:
    friend class PackageLoader;
    CodePackage(void* handle, PackageFactory factory, int fd) : handle_(handle), factory_(factory), fd_(fd) {}

    void* handle_;
    PackageFactory factory_;
    // The in-memory file the code was loaded from; kept open so its /proc name stays unique.
    int fd_;
};

}  // namespace platform::loader
