#pragma once
// Every address of the build: the server list on the content host, the remoting gateway of the
// game server picked from that list, and the resource roots. Each getter forms its address from the
// current settings; only the building folder is kept, checked against the settings it was made of.
// The picked host is the one other piece of state.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data/Value.h"

namespace platform::runtime {
class Random;
}

class URI {
  public:
    URI() = delete;

    static constexpr const char* pf = "Vessimo";
    static constexpr const char* protocol = "https";

    static const std::string& serverRoot() { return serverRoot_; }
    static void resetServerRoot() { serverRoot_.clear(); }

    static std::string cdnRoot();
    static std::string serverFolder();
    static std::string serverListName();
    static std::string svrCfgUrl();
    static std::string gateway();

    static std::string resSiteIp();
    static std::string folderName();
    static std::string assetsUrl();
    // The same addresses put at the end of `out`: an address of many parts costs one buffer.
    static void appendResSiteIp(std::string& out);
    static void appendFolderName(std::string& out);
    static void appendAssetsUrl(std::string& out);
    static void appendVqxUrl(std::string& out);
    static void appendBuildVqxUrl(std::string& out);
    // The building pictures' folder is kept and made again only when the resource settings it
    // rests on changed; this count moves each time it is made again, so an address built on it and
    // kept beside the count is still the one it would build while the count stays.
    static std::uint64_t buildVqxUrlVersion();
    static std::string osvanResPath();
    static std::string skelvaneUrl();
    static std::string vqxUrl();
    static std::string fontUrl();
    static std::string petVqxUrl();
    static std::string buildVqxUrl();
    static std::string skillVqxUrl();
    static std::string buffVqxUrl();
    static std::string islandUrl();
    static std::string picUrl();
    static std::string gameitemUrl();
    static std::string buildPicUrl();
    static std::string petPicUrl();
    static std::string plantPicUrl();
    static std::string npcHelperPicUrl();
    static std::string headFrameUrl();
    static std::string skillIconUrl();
    static std::string buffIconUrl();
    static std::string skillEffectWordUrl();
    static std::string peiyuIcon();
    static std::string soundUrl();
    static std::string videoUrl();
    static std::string welcomeVideoUrl();
    // The login screen's two pictures, in the download area of the content host.
    static std::string loginPicUrl();
    // The folder of the game announcement's picture.
    static std::string announcementPicUrl();
    // The policy site: the channel folders of the privacy policy and the user agreement below it.
    static std::string policyUrl();
    // Animation packages are skeletal files: an atlas picture carrying the armature.
    static constexpr const char* animationExtension = ".ske.png";

    // Another player's head picture, in "head/" when the name holds "head", else a pet picture.
    // Empty for a name that is not a plain file name ("/", "\\", "..", a scheme or a query).
    static std::string getOtherHeadUrl(const std::string& name);

    // Parses the server list and picks the game server by weight; false (and no host) when the
    // text is not JSON, is not a list or yields no usable host.
    static bool configSvr(std::string_view text);
    static bool configSvr(std::string_view text, platform::runtime::Random& random);
    // The weighted pick over parsed entries; none when no entry can be picked.
    static std::optional<std::string> getServerRoot(const platform::data::Value& entries, double draw);

    // A host name (letters, digits, "-" and "." in labels) with an optional port, nothing else.
    static bool isPlainHost(std::string_view host);

  private:
    static inline std::string serverRoot_;
};
