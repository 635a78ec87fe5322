#pragma once
// The client's few persistent values, one small file each in application storage: one AMF3 object
// in a zlib stream. Readers give the defaults for a missing or damaged file; writers replace the
// file atomically and report a failure instead of throwing it into the frame loop.

#include <memory>
#include <string_view>

#include "platform/data/Value.h"
#include "platform/fs/ApplicationStorage.h"

namespace fw::data {

class GameConfig {
  public:
    static constexpr const char* ConfigFile = "cg.bs";
    static constexpr const char* PrivateConfigFile = "cgmusic.bs";
    static constexpr const char* LoginInfoFile = "loginInfo.bs";
    static constexpr const char* YinsiInfoFile = "yinsiInfo.bs";

    // The storage folder (start-up, tests); the platform's default folder until set.
    static void setStorage(std::shared_ptr<const platform::fs::ApplicationStorage> storage);
    // The same folder, for other files kept in app storage (the login pictures).
    static std::shared_ptr<const platform::fs::ApplicationStorage> sharedStorage();

    static platform::data::Value readConfig();
    static bool saveConfig(const platform::data::Value& data);
    // Removes "cg.bs", so a configuration that failed to apply is fetched whole next time.
    static bool dropConfig();
    static platform::data::Value readPrivateConfig();
    static bool savePrivateConfig(const platform::data::Value& data);
    static platform::data::Value readLoginInfo();
    static bool saveLoginInfo(const platform::data::Value& data);
    // Read at start only; the game never writes it.
    static platform::data::Value readYinsiSetInfo();

  private:
    // The stored object, or undefined when the file is missing or unreadable.
    static platform::data::Value read(std::string_view file);
    static bool save(std::string_view file, const platform::data::Value& data);
    static const platform::fs::ApplicationStorage& storage();
};

}  // namespace fw::data
