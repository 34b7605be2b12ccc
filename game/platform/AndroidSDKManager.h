#pragma once
#include <functional>
#include <string>

#include "SDKData.h"
#include "engine/core/Component.h"

// The game's side of the host activity: holds the advert settings and runs the rewarded-video cycle
// (loading -> ready -> showing -> over -> loading again) against the host's answers. One instance
// per process; its object survives scene changes and is named "AndroidSDKManager" so the host can
// address it.
class AndroidSDKManager : public engine::Component {
public:
    static AndroidSDKManager* getInstance();

    std::string appId;
    std::string videoId;
    std::function<void(int)> videoCallback;
    bool showVideoOnLoaded = false;
    bool isVideoAdReady = false;
    AdOrientation orientation = AdOrientation::横屏;
    _SDKData sdkData;

    void Awake() override;
    void OnDestroy() override;

    void showVideoAd(std::function<void(int)> callback);
    void loadVideoAd(bool showOnLoaded, std::function<void(int)> callback);
    void sendUmengEvent(int eventId);
    void showWebView(const std::string& url);
    void openMarket(const std::string& packageName);
    void Vibrate(int milliseconds);

    // Host callbacks (delivered as messages on the main thread).
    void onInitOver(const std::string& argument);
    void onVideoLoadOver(const std::string& argument);
    void onVideoAdOver(const std::string& argument);

    // The screen size that decides the orientation at start (the reference screen by default).
    static void SetScreenSize(int width, int height);

private:
    void OnHostMessage(const std::string& method, const std::string& argument);
    bool hostHasVideos_ = false;
};
