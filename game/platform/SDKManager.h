#pragma once
#include <array>
#include <functional>
#include <string>

#include "UmengPoint.h"
#include "engine/core/Component.h"

// The one way the game reaches the platform around it: rewarded videos, analytics, web view,
// vibration. It lives on the object tagged "SDKManager" made in the first scene, which survives
// scene changes; every operation is static.
class SDKManager : public engine::Component {
public:
    // Real time (seconds since start) of the last accepted video request.
    static inline float cdTime = 0.0f;
    static inline std::array<int, 6> catNumPoint = {10050, 10060, 10070, 10080, 10081, 10082};

    void Awake() override;

    // Requests a rewarded video; `onVideoOk` runs once, only when the video was watched to the end
    // and its `owner` (the component that pays) still exists; a result that comes after the owner is
    // gone (or its scene unloaded) pays nothing. A request without an owner is refused and logged.
    static void showVideo(std::function<void()> onVideoOk, UmengPoint point, engine::Component* owner);
    static void sendUmengEvent(UmengPoint point);
    static void sendUmengEvent(int point);
    static void sendUmengEvent(const std::string& point);
    static void SendCatNumUmengPoint();
    static void ShowWebview(const std::string& url);
    static void Virbate(float second);
};
