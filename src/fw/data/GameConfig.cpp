/*
 * Loads and stores small settings objects through one storage slot shared by the whole process.
 * The public readers go through read, which turns a missing file, undecodable bytes or a
 * non-object into an undefined Value, and each then supplies its own default. The savers go
 * through save, where an exception ends as a log line and false.
 */
#include "fw/data/GameConfig.h"

#include <exception>

#include "App.h"
#include "fw/data/ConstPrivateConfig.h"
#include "platform/amf/AmfFile.h"

namespace fw::data {

using platform::data::Value;

namespace {

constexpr const char* kReporter = "fw.data::GameConfig";

// A function-local static is built on first use, so the order in which static objects are
// initialised does not matter.
std::shared_ptr<const platform::fs::ApplicationStorage>& storageSlot() {
    static std::shared_ptr<const platform::fs::ApplicationStorage> s;
    return s;
}

}  // namespace

void GameConfig::setStorage(std::shared_ptr<const platform::fs::ApplicationStorage> storage) {
    storageSlot() = std::move(storage);
}

// The default folder is chosen on the first call that finds the slot empty and then kept; setting
// a null storage brings it back on the next call.
std::shared_ptr<const platform::fs::ApplicationStorage> GameConfig::sharedStorage() {
    if (!storageSlot())
        storageSlot() = std::make_shared<platform::fs::ApplicationStorage>(
            platform::fs::ApplicationStorage::defaultRoot("ZumbraClientMobile"));
    return storageSlot();
}

// The slot owns the object, so the reference must not be kept across setStorage.
const platform::fs::ApplicationStorage& GameConfig::storage() {
    return *sharedStorage();
}

Value GameConfig::read(std::string_view file) {
    try {
        auto bytes = storage().read(file);
        if (!bytes) return Value();
        Value v = platform::amf::AmfFile::decode(*bytes);
        return v.isObject() ? v : Value();
    } catch (const std::exception& e) {
        // A damaged file reads as a fresh installation; only a failing disk is worth a line.
        if (!dynamic_cast<const platform::amf::AmfError*>(&e))
            App::log().error(kReporter, "read failed:", file, e.what());
        return Value();
    }
}

bool GameConfig::save(std::string_view file, const Value& data) {
    try {
        storage().write(file, platform::amf::AmfFile::encode(data));
        return true;
    } catch (const std::exception& e) {
        App::log().error(kReporter, "write failed:", file, e.what());
        return false;
    }
}

Value GameConfig::readConfig() {
    Value v = read(ConfigFile);
    return v.isObject() ? v : Value::object({{"version", "0.1.0.0"}});
}

bool GameConfig::saveConfig(const Value& data) {
    return save(ConfigFile, data);
}

bool GameConfig::dropConfig() {
    try {
        return storage().remove(ConfigFile);
    } catch (const std::exception& e) {
        App::log().error(kReporter, "remove failed:", ConfigFile, e.what());
        return false;
    }
}

Value GameConfig::readPrivateConfig() {
    Value v = read(PrivateConfigFile);
    // Only these two members are filled in, and only in the returned value: a stored {music: 40}
    // comes back with playVideo true and habitPetNum 1 added, but without sound or mapEffect.
    if (!v.isObject()) return ConstPrivateConfig::PrivateDefault();
    if (!v.has("playVideo")) v.set("playVideo", true);
    if (!v.has("habitPetNum")) v.set("habitPetNum", 1);
    return v;
}

bool GameConfig::savePrivateConfig(const Value& data) {
    return save(PrivateConfigFile, data);
}

Value GameConfig::readLoginInfo() {
    Value v = read(LoginInfoFile);
    return v.isObject() ? v : Value::object({{"loginBtn", true}});
}

bool GameConfig::saveLoginInfo(const Value& data) {
    return save(LoginInfoFile, data);
}

Value GameConfig::readYinsiSetInfo() {
    Value v = read(YinsiInfoFile);
    return v.isObject() ? v : Value::object({{"yinsi", false}});
}

}  // namespace fw::data
