#pragma once
#include <string>

#include "HostBridge.h"

namespace engine {

// The host of a desktop run. It has no videos (the game then pays a requested video at once, after
// its throttle). Analytics codes are appended, one JSON line each with a timestamp, to a local log
// (never sent anywhere); vibration is logged; a web view or store page opens in the desktop's browser
// through `xdg-open`, started without a shell, only for an https address (or a well-formed package id
// turned into a store address) and only when xdg-open exists. Otherwise it is only logged.
class DesktopHost : public HostBridge {
public:
    // `analyticsLogPath` empty: analytics are only logged at debug level.
    explicit DesktopHost(std::string analyticsLogPath) : analyticsLogPath_(std::move(analyticsLogPath)) {}

    bool providesVideos() const override { return false; }
    void initSDK(const std::string& appId, const std::string& appName, int network) override;
    void loadVideoAd(const std::string& videoId, int orientation) override {}
    void showVideoAd() override {}
    void sendUmengEvent(const std::string& code) override;
    void showWebView(const std::string& url) override;
    void openMarket(const std::string& packageName) override;
    void Vibrate(int milliseconds) override;

    // Checks used before anything is opened.
    static bool IsSafeHttpsUrl(const std::string& url);
    static bool IsPackageId(const std::string& packageName);
    static std::string StoreAddress(const std::string& packageName);
    // Disable opening anything (tests); opening is on by default.
    static void SetOpenerEnabled(bool enabled);
    // The address last handed to the opener (or that would have been), for tests.
    static const std::string& LastOpened();

    const std::string& analyticsLogPath() const { return analyticsLogPath_; }

private:
    void Open(const std::string& address);
    std::string analyticsLogPath_;
};

}  // namespace engine
