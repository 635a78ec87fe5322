#pragma once
// Base of the preloader's loaders: a descriptor and a progress record; load() does nothing here.

#include <memory>
#include <string>

#include "preloader/LibData.h"
#include "preloader/LoadData.h"

namespace preloader {

class ALoader {
  public:
    explicit ALoader(LibData data) : data_(std::move(data)) {}
    virtual ~ALoader() = default;
    ALoader(const ALoader&) = delete;
    ALoader& operator=(const ALoader&) = delete;

    const std::string& url() const { return data_.url; }
    const LoadData& loadData() const { return _loadData; }
    virtual void load() {}

  protected:
    LibData data_;
    LoadData _loadData;
};

}  // namespace preloader
