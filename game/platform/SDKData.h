#pragma once
#include <string>

// The advert settings, read at start from the text resource "android-ad-setting".
struct _SDKData {
    std::string appName, versionName, versionCode;
    std::string tt_appId, tt_bannerId, tt_fullscreenId, tt_videoId;
    std::string google_appId, google_bannerId, google_fullscreenId, google_videoId;
    bool useTT = false;
    bool useGoogle = false;
    bool useAd = false;

    // Keys are the field names; other keys are ignored. False (and defaults kept) on a malformed text.
    static bool Parse(const std::string& text, _SDKData& out, std::string& error);
};

// Screen orientation passed with every video load.
enum class AdOrientation : int { 竖屏 = 1, 横屏 = 2 };
