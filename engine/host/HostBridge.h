#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The phone host activity as an interface: what the game can ask of the platform around it
// (rewarded videos, analytics, a web view, a store page, vibration). A host answers asynchronously
// with messages (method name and one text argument); they are queued and delivered on the main
// thread in the frame loop's input phase, never inside a call.
class HostBridge {
public:
    using MessageSink = std::function<void(const std::string& method, const std::string& argument)>;
    virtual ~HostBridge() = default;

    // True when the host can load and show rewarded videos itself; a desktop run has none.
    virtual bool providesVideos() const = 0;

    virtual void initSDK(const std::string& appId, const std::string& appName, int network) = 0;
    virtual void loadVideoAd(const std::string& videoId, int orientation) = 0;
    virtual void showVideoAd() = 0;
    virtual void sendUmengEvent(const std::string& code) = 0;
    virtual void showWebView(const std::string& url) = 0;
    virtual void openMarket(const std::string& packageName) = 0;
    virtual void Vibrate(int milliseconds) = 0;

    // Where answers go (the game's bridge component sets it).
    void SetMessageSink(MessageSink sink) { sink_ = std::move(sink); }
    // Queues an answer for delivery at the next input phase.
    void Post(const std::string& method, const std::string& argument);
    // Delivers what is due; the frame loop calls it.
    void DeliverMessages();

    // The process's host. Until one is set, a desktop host without a log is used.
    static HostBridge& Current();
    static void SetCurrent(std::unique_ptr<HostBridge> host);

protected:
    MessageSink sink_;
    std::vector<std::pair<std::string, std::string>> queue_;
};

}  // namespace engine
