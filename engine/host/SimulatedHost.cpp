/*
 * Records SDK and video requests in calls and schedules a scripted answer for them, which Tick
 * counts down and passes to Post once it is due.
 */
#include "SimulatedHost.h"

#include "engine/core/FrameLoop.h"

namespace engine {

void SimulatedHost::initSDK(const std::string& appId, const std::string& appName, int network) {
    calls.push_back("initSDK " + appId + " " + appName + " " + std::to_string(network));
    Schedule("onInitOver", Answer{Answer::Reply, "", 0});
}

void SimulatedHost::loadVideoAd(const std::string& videoId, int orientation) {
    calls.push_back("loadVideoAd " + videoId + " " + std::to_string(orientation));
    // The front answer is copied before it is popped; with an empty script the default serves any
    // number of loads.
    Answer a = loadAnswers.empty() ? defaultLoad : loadAnswers.front();
    if (!loadAnswers.empty()) loadAnswers.pop_front();
    Schedule("onVideoLoadOver", a);
}

void SimulatedHost::showVideoAd() {
    calls.push_back("showVideoAd");
    Answer a = showAnswers.empty() ? defaultShow : showAnswers.front();
    if (!showAnswers.empty()) showAnswers.pop_front();
    Schedule("onVideoAdOver", a);
}

void SimulatedHost::Schedule(const std::string& method, Answer a) {
    // Dropping the answer here leaves the request unanswered for good.
    if (a.kind == Answer::Never) return;
    pending_.push_back({method, a.value, a.delayFrames});
}

void SimulatedHost::Tick() {
    for (auto it = pending_.begin(); it != pending_.end();) {
        // Tested before counting down: with delayFrames 2, two ticks lower the count to 0 and the
        // third one posts.
        if (it->frames <= 0) {
            Post(it->method, it->value);
            it = pending_.erase(it);
        } else {
            --it->frames;
            ++it;
        }
    }
}

}  // namespace engine
