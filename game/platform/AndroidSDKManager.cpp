/*
 * Runs the rewarded-video cycle between the game and the host. Awake() claims the single instance,
 * connects the message sink, reads the settings and starts the host's SDK; the host's answers then
 * come back as named messages through OnHostMessage(). onInitOver() starts the first load,
 * onVideoLoadOver() records readiness and may show the video, and onVideoAdOver() reports the
 * result and loads the next one. isVideoAdReady, showVideoOnLoaded and videoCallback carry the
 * state from one answer to the next.
 */
#include "AndroidSDKManager.h"

#include <charconv>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/host/HostBridge.h"

using namespace engine;

namespace {
Handle<AndroidSDKManager> g_instance;
int g_screenWidth = 1334, g_screenHeight = 750;

// The host's answers are decimal integers; anything else is not an answer.
bool ParseAnswer(const std::string& text, int& value) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "1" is an answer, "1x" is not.
    return ec == std::errc() && end == text.data() + text.size();
}
}  // namespace

AndroidSDKManager* AndroidSDKManager::getInstance() { return g_instance.Get(); }

void AndroidSDKManager::SetScreenSize(int width, int height) {
    g_screenWidth = width;
    g_screenHeight = height;
}

void AndroidSDKManager::Awake() {
    if (g_instance && g_instance.Get() != this) {
        Destroy(this);
        return;
    }
    g_instance = Handle<AndroidSDKManager>(this);
    GameObject* root = gameObject();
    while (root->parent()) root = root->parent();
    // Applied to the topmost parent, so the whole hierarchy above this component is kept.
    SceneManager::DontDestroyOnLoad(root);

    HostBridge& host = HostBridge::Current();
    host.SetMessageSink([this](const std::string& m, const std::string& a) { OnHostMessage(m, a); });
    hostHasVideos_ = host.providesVideos();
    if (!hostHasVideos_) return;  // a desktop run: no advert network behind it

    gameObject()->name = "AndroidSDKManager";
    auto text = Resources::LoadText("android-ad-setting");
    // Without readable settings sdkData keeps its defaults; useAd is then false and showVideoAd()
    // reports the video as watched.
    if (!text) {
        Resources::LogMissing("android-ad-setting");
    } else {
        std::string error;
        if (!_SDKData::Parse(*text, sdkData, error)) Log::Error(error);
    }
    // The default 1334 x 750 gives 横屏; a square screen counts as 竖屏. SetScreenSize() has an effect
    // only before this point.
    orientation = g_screenWidth > g_screenHeight ? AdOrientation::横屏 : AdOrientation::竖屏;
    // useTT wins when both flags are set; with neither, both ids stay empty.
    if (sdkData.useTT) {
        appId = sdkData.tt_appId;
        videoId = sdkData.tt_videoId;
    } else if (sdkData.useGoogle) {
        appId = sdkData.google_appId;
        videoId = sdkData.google_videoId;
    }
    Log::Info("===>init sdk");
    host.initSDK(appId, sdkData.appName, sdkData.useTT ? 0 : 1);
}

void AndroidSDKManager::OnDestroy() {
    // The sink captures this, so it must not outlive the instance. A duplicate being destroyed
    // leaves the sink of the living instance alone; the empty-handle case covers an instance whose
    // handle has already lapsed.
    if (g_instance.Get() == this || !g_instance) HostBridge::Current().SetMessageSink(nullptr);
}

void AndroidSDKManager::OnHostMessage(const std::string& method, const std::string& argument) {
    if (method == "onInitOver")
        onInitOver(argument);
    else if (method == "onVideoLoadOver")
        onVideoLoadOver(argument);
    else if (method == "onVideoAdOver")
        onVideoAdOver(argument);
    else
        Log::Warning("the host sent an unknown message " + method);
}

void AndroidSDKManager::showVideoAd(std::function<void(int)> callback) {
    // An empty callback keeps the one from an earlier request.
    if (callback) videoCallback = std::move(callback);
    if (!sdkData.useAd) {
        onVideoAdOver("1");  // adverts off: the video counts as watched at once
        return;
    }
    if (!isVideoAdReady) {
        // Not ready yet: the load is asked to show the video as soon as it arrives, and the
        // callback stored above waits for the result.
        loadVideoAd(true, nullptr);
        return;
    }
    HostBridge::Current().showVideoAd();
}

void AndroidSDKManager::loadVideoAd(bool showOnLoaded, std::function<void(int)> callback) {
    // Cleared before the request, so until the host answers, showVideoAd() starts a load instead
    // of showing.
    isVideoAdReady = false;
    showVideoOnLoaded = showOnLoaded;
    if (callback) videoCallback = std::move(callback);
    HostBridge::Current().loadVideoAd(videoId, static_cast<int>(orientation));
}

void AndroidSDKManager::sendUmengEvent(int eventId) { HostBridge::Current().sendUmengEvent(std::to_string(eventId)); }
void AndroidSDKManager::showWebView(const std::string& url) { HostBridge::Current().showWebView(url); }
void AndroidSDKManager::openMarket(const std::string& packageName) { HostBridge::Current().openMarket(packageName); }
void AndroidSDKManager::Vibrate(int milliseconds) { HostBridge::Current().Vibrate(milliseconds); }

void AndroidSDKManager::onInitOver(const std::string&) {
    Log::Info("===>sdk init over");
    if (sdkData.useAd) loadVideoAd(false, nullptr);
}

void AndroidSDKManager::onVideoLoadOver(const std::string& argument) {
    int result;
    if (!ParseAnswer(argument, result)) return;
    Log::Info("===> onVideoLoadOver:" + std::to_string(result));
    isVideoAdReady = result == 1;
    // A preload from onInitOver() or onVideoAdOver() has showVideoOnLoaded false and just waits
    // for the next showVideoAd().
    if (isVideoAdReady && showVideoOnLoaded) HostBridge::Current().showVideoAd();
}

void AndroidSDKManager::onVideoAdOver(const std::string& argument) {
    int result;
    if (!ParseAnswer(argument, result)) return;
    Log::Info("===> onVideoAdOver:" + std::to_string(result));
    if (videoCallback) {
        auto callback = videoCallback;  // the callback may start the next request
        callback(result);
    }
    if (hostHasVideos_) loadVideoAd(false, nullptr);
}
