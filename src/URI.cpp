/*
 * Builds the addresses the client loads from by joining strings out of the AppConfig settings at
 * the moment of the call, and holds the one game server host picked from the server list. Resource
 * addresses grow along a chain of site, folder and subfolder; the append functions write into the
 * caller's buffer and the string getters of the same name wrap them. ResPath steers that chain,
 * while SvrFlag steers the content host and the server folders. configSvr() has to succeed before
 * gateway() has a host to put in its address.
 */
#include "URI.h"

#include <cctype>
#include <cmath>
#include <vector>

#include "App.h"
#include "AppConfig.h"
#include "fw/utils/JSONUtil.h"
#include "me/natx/NATX_Any.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Random.h"

using platform::data::Value;

namespace {

// Carries both slashes, so it follows pf directly and a subfolder name can be put straight after
// it.
constexpr const char* kResPathRemote = "/ResRemote/";

// The site for the single-branch switches OsvanResRemote and PetMvResRemote: plain http on the
// development host, whatever ResPath says.
void appendRemoteResSite(std::string& out) {
    out += "http://";
    out += AppConfig::devResourceHost;
    out += '/';
}
std::string remoteResSite() {
    std::string out;
    appendRemoteResSite(out);
    return out;
}

// The host the resource source names: the one setting besides the source itself that the
// resource roots read (appendResSiteIp), so the one a kept root must compare. None: a root of "/".
const std::string* resourceHostOf(std::int32_t res) {
    // The pointer leads to the live setting, not a copy, so a comparison sees its current text.
    // ResRemote and ResRemoteTest share a host and differ only in the folder that
    // appendFolderName() adds.
    switch (res) {
        case AppConfig::ResLocal:
            return &AppConfig::loopbackResourceHost;
        case AppConfig::ResRemote:
        case AppConfig::ResRemoteTest:
            return &AppConfig::devResourceHost;
        case AppConfig::ResOnline:
            return &AppConfig::onlineResourceHost;
        default:
            return nullptr;
    }
}

// The settings are public fields that anything may write, so a kept folder compares what it was
// made from instead of being told of a change.
struct KeptBuildVqx {
    // Tells a record never built from one built for a source whose number is 0.
    bool made = false;
    std::int32_t res = 0;
    std::string host;
    std::string url;
    // The first build makes this 1, so a caller that starts with 0 beside its own address finds it
    // out of date.
    std::uint64_t version = 0;
};

// Returns the one shared record, rebuilt in place when the source or its host differs. The source
// is compared as well as the host: going from ResRemote to ResRemoteTest leaves the host alone but
// moves the folder.
KeptBuildVqx& keptBuildVqx() {
    static KeptBuildVqx kept;
    const std::int32_t res = AppConfig::ResPath;
    const std::string* host = resourceHostOf(res);
    if (kept.made && kept.res == res && (!host || *host == kept.host)) return kept;
    kept.made = true;
    kept.res = res;
    kept.host = host ? *host : std::string();
    // appendVqxUrl() adds to what is there, so the old address must go first.
    kept.url.clear();
    URI::appendVqxUrl(kept.url);
    kept.url += "building/";
    ++kept.version;
    return kept;
}

// A weight as the list gives it: a number or a text holding one, fraction dropped; else 0.
std::int64_t weightOf(const Value& entry) {
    const Value w = entry.isObject() ? entry.get("weight") : Value();
    if (!w.isNumber() && !w.isString()) return 0;
    const double d = w.toNumber();
    // Checked before the cast, since converting NaN, an infinity or an out-of-range double to an
    // integer is undefined. A weight of 3.9 becomes 3 and one of 0.5 becomes 0, which is never
    // picked.
    if (!std::isfinite(d) || d <= 0) return 0;
    // The cap keeps the sum of the weights far from int64 overflow, even for a list of a million
    // entries.
    return d > 1e12 ? static_cast<std::int64_t>(1e12) : static_cast<std::int64_t>(d);
}

}  // namespace

std::string URI::cdnRoot() {
    switch (AppConfig::SvrFlag) {
        case AppConfig::SvrLocal:
        case AppConfig::SvrRemote:
        case AppConfig::SvrSeverTest:
            return AppConfig::devGameHost + "/";
        case AppConfig::SvrOnline:
            if (me::natx::NATX_Any::sdkPfName == "kestrinoversea")
                return AppConfig::overseasContentHost + "/";
            return AppConfig::liveContentHost + "/";
        // SvrOnlineTest ends up here, as does a flag with an unknown number.
        default:
            return AppConfig::testHost + "/";
    }
}

std::string URI::serverFolder() {
    if (AppConfig::SvrFlag == AppConfig::SvrOnlineTest) return "Gameserver_t/";
    if (AppConfig::SvrFlag == AppConfig::SvrSeverTest) return "ZumbraServerPro/";
    return "Gameserver/";
}

std::string URI::serverListName() {
    return AppConfig::SvrFlag == AppConfig::SvrOnlineTest ? "serverlist_t.json" : "serverlist.json";
}

// With SvrOnline the path is Vessimo/Gameserver/serverlist.json; with SvrSeverTest the channel
// folder is left out. The millisecond stamp makes the address differ between calls, so a cache
// keyed by address does not answer with an old list.
std::string URI::svrCfgUrl() {
    const std::string pfPart = AppConfig::SvrFlag == AppConfig::SvrSeverTest ? "" : std::string(pf) + "/";
    return std::string(protocol) + "://" + cdnRoot() + pfPart + serverFolder() + serverListName() +
           "?ver=" + std::to_string(platform::runtime::Application::epochMs());
}

// Uses the picked host as it stands: while serverRoot_ is empty the address has no host, so call
// this after configSvr() has returned true.
std::string URI::gateway() {
    const std::string pfPart = AppConfig::SvrFlag == AppConfig::SvrSeverTest ? "" : std::string(pf) + "/";
    return std::string(protocol) + "://" + serverRoot_ + "/" + pfPart + serverFolder() + "Amfphp/index.php";
}

std::string URI::resSiteIp() {
    std::string out;
    appendResSiteIp(out);
    return out;
}

void URI::appendResSiteIp(std::string& out) {
    // The host comes from resourceHostOf alone, the one map of sources to hosts keptBuildVqx compares.
    const std::string* host = resourceHostOf(AppConfig::ResPath);
    // Without a host the address is a path from the root, for example "/Vessimo/ResRemote/" for
    // ResApp.
    if (!host) {
        out += '/';
        return;
    }
    out += AppConfig::ResPath == AppConfig::ResOnline ? protocol : "http";
    out += "://";
    out += *host;
    out += '/';
}

std::string URI::folderName() {
    std::string out;
    appendFolderName(out);
    return out;
}

void URI::appendFolderName(std::string& out) {
    out += pf;
    switch (AppConfig::ResPath) {
        case AppConfig::ResLocal:
            out += "/res/ZumbraRes/";
            return;
        case AppConfig::ResRemoteTest:
            out += "/ResRt/";
            return;
        // ResOnline and ResApp use the same folder name as ResRemote; only the site in front
        // differs.
        default:
            out += kResPathRemote;
    }
}

std::string URI::assetsUrl() {
    std::string out;
    appendAssetsUrl(out);
    return out;
}

void URI::appendAssetsUrl(std::string& out) {
    appendResSiteIp(out);
    appendFolderName(out);
}

std::string URI::osvanResPath() {
    if (AppConfig::OsvanResRemote) return remoteResSite() + pf + kResPathRemote + "osvan/";
    return assetsUrl() + "osvan/";
}

std::string URI::skelvaneUrl() {
    return assetsUrl() + "skelvane/";
}
std::string URI::vqxUrl() {
    std::string out;
    appendVqxUrl(out);
    return out;
}
void URI::appendVqxUrl(std::string& out) {
    appendAssetsUrl(out);
    out += "vqx/";
}
std::string URI::fontUrl() {
    return vqxUrl() + "font/";
}

std::string URI::petVqxUrl() {
    if (AppConfig::PetMvResRemote) return remoteResSite() + pf + kResPathRemote + "vqx/pet/";
    return vqxUrl() + "pet/";
}

std::string URI::buildVqxUrl() {
    std::string out;
    appendBuildVqxUrl(out);
    return out;
}
void URI::appendBuildVqxUrl(std::string& out) {
    out += keptBuildVqx().url;
}
// Runs the comparison itself, so asking for the count is enough to notice changed settings; the
// address need not be fetched first.
std::uint64_t URI::buildVqxUrlVersion() {
    return keptBuildVqx().version;
}
std::string URI::skillVqxUrl() {
    return vqxUrl() + "skill/";
}
std::string URI::buffVqxUrl() {
    return vqxUrl() + "buff/";
}

std::string URI::islandUrl() {
    if (AppConfig::IslandResApp) return std::string("/") + pf + kResPathRemote + "vqx/island/";
    return vqxUrl() + "island/";
}

std::string URI::loginPicUrl() {
    return std::string(protocol) + "://" + cdnRoot() + pf + "/download/login/";
}

std::string URI::announcementPicUrl() {
    return std::string(protocol) + "://" + cdnRoot() + "download/swf/img/";
}

std::string URI::policyUrl() {
    return std::string(protocol) + "://" + cdnRoot() + "policy/";
}

std::string URI::picUrl() {
    return assetsUrl() + "pic/";
}
std::string URI::gameitemUrl() {
    return picUrl() + "gameitem/";
}
std::string URI::buildPicUrl() {
    return picUrl() + "build/";
}
std::string URI::petPicUrl() {
    return picUrl() + "pet/";
}
std::string URI::plantPicUrl() {
    return picUrl() + "farmplant/";
}
std::string URI::npcHelperPicUrl() {
    return picUrl() + "npchelper/";
}
std::string URI::headFrameUrl() {
    return picUrl() + "headframe/";
}
std::string URI::skillIconUrl() {
    return picUrl() + "skillicons/";
}
std::string URI::buffIconUrl() {
    return picUrl() + "buffIcons/";
}
std::string URI::skillEffectWordUrl() {
    return picUrl() + "skillEffectWord/";
}
std::string URI::peiyuIcon() {
    return picUrl() + "peiyuicon/";
}
std::string URI::soundUrl() {
    return assetsUrl() + "sound/";
}
std::string URI::videoUrl() {
    return assetsUrl() + "video/";
}
std::string URI::welcomeVideoUrl() {
    return videoUrl() + "welcome.mp4";
}

std::string URI::getOtherHeadUrl(const std::string& name) {
    // Refusing "%" also keeps out encoded separators such as "%2F", which hold no literal slash.
    const bool plain = !name.empty() && name.find_first_of("/\\:?#%") == std::string::npos &&
                       name.find("..") == std::string::npos && name.size() <= 128;
    if (!plain) {
        App::log().error("URI", "head picture name refused:", name);
        return "";
    }
    // "head" counts anywhere in the name: "myhead2" goes to "head/", "fox" to "pet/".
    return picUrl() + (name.find("head") != std::string::npos ? "head/" : "pet/") + name;
}

bool URI::isPlainHost(std::string_view host) {
    // 253 characters of name plus six for a colon and a five-digit port.
    if (host.empty() || host.size() > 253 + 6) return false;
    std::string_view name = host;
    // Splits at the last colon. An earlier one stays in the name and fails the character test, so
    // "a:1:2" is refused.
    if (auto colon = host.rfind(':'); colon != std::string_view::npos) {
        const std::string_view port = host.substr(colon + 1);
        // Five digits at most keep n at 99999 or below, so the sum cannot overflow before the
        // range test.
        if (port.empty() || port.size() > 5) return false;
        long n = 0;
        for (char c : port) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
            n = n * 10 + (c - '0');
        }
        if (n < 1 || n > 65535) return false;
        name = host.substr(0, colon);
    }
    if (name.empty() || name.size() > 253) return false;
    // Counts the characters of the current label; a dot sets it back to 0.
    std::size_t label = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '.') {
            // Refuses an empty label or one ending in "-". The index i - 1 is valid because a
            // label above 0 means a character came before.
            if (label == 0 || name[i - 1] == '-') return false;
            label = 0;
            continue;
        }
        const bool ok = std::isalnum(static_cast<unsigned char>(c)) || (c == '-' && label > 0);
        if (!ok || ++label > 63) return false;
    }
    // The last label has no dot after it, so its end is tested here; a name with a trailing dot
    // fails because the label is 0.
    return label > 0 && name.back() != '-';
}

std::optional<std::string> URI::getServerRoot(const Value& entries, double draw) {
    platform::data::ValueArray list;
    if (entries.isArray()) {
        for (std::size_t i = 0; i < entries.size(); ++i)
            list.push_back(entries[i]);
    } else if (entries.isObject()) {
        for (const auto& key : entries.asObject().keys())
            list.push_back(entries[key]);
    }
    // A host that is not a plain name (and port) could point the gateway anywhere: never picked.
    std::vector<std::int64_t> weights;
    std::int64_t sum = 0;
    for (const auto& e : list) {
        std::int64_t w = weightOf(e);
        const Value host = e.isObject() ? e.get("host") : Value();
        // The refused entry keeps its slot with weight 0, so weights and list stay aligned by
        // index.
        if (w > 0 && !(host.isString() && isPlainHost(host.asString()))) {
            App::log().warn("URI", "server entry without a plain host skipped:", host);
            w = 0;
        }
        weights.push_back(w);
        sum += w;
    }
    if (sum <= 0) return std::nullopt;
    // A draw from 0 up to but not including 1 gives a target from 1 to sum. With weights 3 and 1,
    // a draw of 0.5 gives 3 and picks the first entry; 0.75 gives 4 and picks the second.
    const std::int64_t target = static_cast<std::int64_t>(draw * static_cast<double>(sum)) + 1;
    std::int64_t total = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        total += weights[i];
        if (weights[i] > 0 && total >= target) return list[i].get("host").asString();
    }
    return std::nullopt;
}

bool URI::configSvr(std::string_view text) {
    return configSvr(text, platform::runtime::Random::global());
}

bool URI::configSvr(std::string_view text, platform::runtime::Random& random) {
    // Cleared first, so a text that fails leaves no host from an earlier list.
    serverRoot_.clear();
    Value entries;
    try {
        entries = fw::utils::JSONUtil::decode(text);
    } catch (const std::exception& e) {
        App::log().error("URI", "server list is not JSON:", e.what());
        return false;
    }
    if (auto host = getServerRoot(entries, random.next())) {
        serverRoot_ = *host;
        return true;
    }
    App::log().error("URI", "server list yields no host");
    return false;
}
