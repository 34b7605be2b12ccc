#pragma once
#include <deque>
#include <string>
#include <vector>

#include "HostBridge.h"

namespace engine {

// A host for tests whose answers are scripted. Each load or show takes the next scripted answer
// (or the default one) and posts it after its delay in frames (0: at the next input phase).
class SimulatedHost : public HostBridge {
public:
    struct Answer {
        enum Kind { Reply, Never } kind = Reply;
        std::string value = "1";  // "1" loaded / watched; anything else failed / closed early
        int delayFrames = 0;
    };

    bool providesVideos() const override { return true; }
    void initSDK(const std::string& appId, const std::string& appName, int network) override;
    void loadVideoAd(const std::string& videoId, int orientation) override;
    void showVideoAd() override;
    void sendUmengEvent(const std::string& code) override { events.push_back(code); }
    void showWebView(const std::string& url) override { calls.push_back("showWebView " + url); }
    void openMarket(const std::string& packageName) override { calls.push_back("openMarket " + packageName); }
    void Vibrate(int milliseconds) override { calls.push_back("Vibrate " + std::to_string(milliseconds)); }

    std::deque<Answer> loadAnswers;  // answers to loadVideoAd, in order
    std::deque<Answer> showAnswers;  // answers to showVideoAd, in order
    Answer defaultLoad, defaultShow;

    std::vector<std::string> calls;   // every host call, e.g. "loadVideoAd v1 2"
    std::vector<std::string> events;  // analytics codes

    // Advances delayed answers by one frame (installed in the input phase with the message delivery).
    void Tick();

private:
    struct Pending {
        std::string method, value;
        int frames;
    };
    void Schedule(const std::string& method, Answer a);
    std::vector<Pending> pending_;
};

}  // namespace engine
