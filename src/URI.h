#pragma once
// Resource addresses of the records: every folder hangs off one resource root.

#include <string>

class URI {
  public:
    // The resource root, ending in "/" (empty: relative to the application's folder).
    static void setAssetsUrl(std::string root) { assetsRoot() = std::move(root); }
    static const std::string& assetsUrl() { return assetsRoot(); }

    static std::string picUrl() { return assetsUrl() + "pic/"; }
    static std::string buildPicUrl() { return picUrl() + "build/"; }
    static std::string gameitemUrl() { return picUrl() + "gameitem/"; }
    static std::string petPicUrl() { return picUrl() + "pet/"; }
    static std::string plantPicUrl() { return picUrl() + "farmplant/"; }
    static std::string swfUrl() { return assetsUrl() + "swf/"; }
    static std::string buildSwfUrl() { return swfUrl() + "building/"; }
    static std::string petSwfUrl() { return swfUrl() + "pet/"; }
    // Animation packages are skeletal files: an atlas picture carrying the armature.
    static constexpr const char* animationExtension = ".ske.png";

  private:
    static std::string& assetsRoot() {
        static std::string root;
        return root;
    }
};
