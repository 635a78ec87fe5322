/*
 * Fixes one text per settings callback, equal to its member name down to the case. Button suffixes
 * vary between _btn, Btn and _Btn, so a retyped literal can easily miss.
 */
#pragma once
// The callback names of the settings window.

namespace me::events::map {

struct EventGameSetting {
    static constexpr const char* close_btn = "close_btn";
    static constexpr const char* exitGameBtn = "exitGameBtn";
    static constexpr const char* backmusic = "backmusic";
    static constexpr const char* sound = "sound";
    static constexpr const char* mapEffect = "mapEffect";
    // EventTopRightFace::Help_Btn carries the same text, so the two differ only by who reports
    // them.
    static constexpr const char* Help_Btn = "Help_Btn";
    static constexpr const char* achieve = "achieve";
    static constexpr const char* addExp = "addExp";
    static constexpr const char* changeUserName = "changeUserName";
    static constexpr const char* changeHeadIcon = "changeHeadIcon";
    static constexpr const char* playVideo = "playVideo";
};

}  // namespace me::events::map
