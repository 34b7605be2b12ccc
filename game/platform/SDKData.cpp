/*
 * Reads the advert settings from JSON text into a local record and copies it to the caller only at
 * the end. A failed parse therefore leaves the caller's record as it was and explains itself in
 * the error text.
 */
#include "SDKData.h"

#include <nlohmann/json.hpp>

#include "engine/assets/JsonText.h"

bool _SDKData::Parse(const std::string& text, _SDKData& out, std::string& error) {
    auto parsed = engine::ParseJson(text, error);
    if (!parsed || !parsed->is_object()) {
        error = "android-ad-setting " +
                (parsed ? std::string("is not a JSON object") : "is not valid JSON: " + error);
        return false;
    }
    const nlohmann::json& doc = *parsed;
    _SDKData d;
    // A missing key or one of another type keeps the default: a versionCode written as the number
    // 3, not "3", stays empty.
    auto text_ = [&](const char* key, std::string& field) {
        if (doc.contains(key) && doc[key].is_string()) field = doc[key].get<std::string>();
    };
    // Only a JSON true or false counts; 1 or "true" leaves the flag false.
    auto flag = [&](const char* key, bool& field) {
        if (doc.contains(key) && doc[key].is_boolean()) field = doc[key].get<bool>();
    };
    text_("appName", d.appName);
    text_("versionName", d.versionName);
    text_("versionCode", d.versionCode);
    text_("tt_appId", d.tt_appId);
    text_("tt_bannerId", d.tt_bannerId);
    text_("tt_fullscreenId", d.tt_fullscreenId);
    text_("tt_videoId", d.tt_videoId);
    text_("google_appId", d.google_appId);
    text_("google_bannerId", d.google_bannerId);
    text_("google_fullscreenId", d.google_fullscreenId);
    text_("google_videoId", d.google_videoId);
    flag("useTT", d.useTT);
    flag("useGoogle", d.useGoogle);
    flag("useAd", d.useAd);
    out = d;
    return true;
}
