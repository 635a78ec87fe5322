#pragma once
// The framework's settings.

#include <cstdint>
#include <string>

class Config {
  public:
    // Default frame interval of clips, in milliseconds.
    static inline std::int32_t MOVIE_INTERVAL = 100;
    // Put before relative resource paths by App::getResPath.
    static inline std::string resPath;
    // The layout database in the framework's resource folder.
    static inline std::string uiPath = "ui.sth";
    static inline std::int32_t tipDelay = 200;
    static inline bool tipFollowMove = true;
    static inline bool touchScrollEnable = true;
    static inline bool mouseWheelEnable = false;
    // The resource loader's stall watchdog.
    static inline bool checkLoadSpeed = true;
    // false silences the log.
    static inline bool isLog = true;
    static inline std::string skelvaneUrl;
    // Touch dead zone of scroll bars in reference pixels.
    static inline std::int32_t SafeDisList = 12;
    // The layer manager follows stage resizes.
    static inline bool isEnableResizeAdapt = false;
};
