/*
 * Routes the game's requests to the AndroidSDKManager instance when there is one and, for
 * analytics, web view and vibration, straight to the host bridge otherwise. Rewarded videos take a
 * longer path: checks on owner and time, then either the host's advert or a desktop substitute,
 * with both ending in the same payment closure.
 */
#include "SDKManager.h"

#include <charconv>
#include <memory>

#include "AndroidSDKManager.h"
#include "VideoInterlude.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/host/HostBridge.h"
#include "game/foundation/PlayerDataManager.h"

using namespace engine;

void SDKManager::Awake() {
    // A reloaded first scene must not make a second bridge.
    if (GameObject::FindGameObjectsWithTag("SDKManager").size() > 1) {
        // The search counts this object too, so one hit is the normal case and two mean an earlier
        // one survived.
        Destroy(gameObject());
        return;
    }
    if (!gameObject()->GetComponent<AndroidSDKManager>()) gameObject()->AddComponent<AndroidSDKManager>();
}

void SDKManager::showVideo(std::function<void()> onVideoOk, UmengPoint point, Component* owner) {
    if (!owner) {
        Log::Error("a rewarded video was asked for without the component that pays for it; refused");
        return;
    }
    float now = static_cast<float>(Time::realtimeSinceStartup());
    // A request within 2 s of the last accepted one is dropped, and its callback never runs.
    // Dropped requests don't move cdTime, so impatient tapping doesn't lengthen the wait.
    if (now - cdTime < 2.0f) return;
    cdTime = now;
    Handle<Component> ownerHandle(owner);
    // The closure is copied into other callbacks, so the paid flag is shared by all copies: a
    // result delivered twice pays once. It is set before onVideoOk runs, which keeps a nested
    // result from paying again.
    auto pay = [onVideoOk, ownerHandle, paid = std::make_shared<bool>(false)]() {
        if (*paid || !ownerHandle) return;
        *paid = true;
        if (onVideoOk) onVideoOk();
    };
    AndroidSDKManager* bridge = AndroidSDKManager::getInstance();
    if (!HostBridge::Current().providesVideos() || !bridge) {
        // A desktop run has no adverts: with a window the player watches the cat cartoon instead;
        // without one (headless runs, tests) the video counts as watched at once.
        if (VideoInterlude::Enabled())
            VideoInterlude::Play([pay](bool watched) {
                if (watched) pay();
            });
        else
            pay();
        return;
    }
    // Reached only when the host shows the video, so desktop substitutes are not counted.
    if (point != UmengPoint::NONE) sendUmengEvent(point);
    bridge->showVideoAd([pay](int result) {
        // Any result other than 1 ends the request unpaid.
        if (result == 1) pay();
    });
}

void SDKManager::sendUmengEvent(UmengPoint point) {
    sendUmengEvent(static_cast<int>(point));
}

// The other two overloads end here, so the choice between bridge and host is made in one place.
void SDKManager::sendUmengEvent(int point) {
    if (auto* bridge = AndroidSDKManager::getInstance())
        bridge->sendUmengEvent(point);
    else
        HostBridge::Current().sendUmengEvent(std::to_string(point));
}

void SDKManager::sendUmengEvent(const std::string& point) {
    Log::Info("TinyGame_UmengPoint:" + point);
    int value = 0;
    auto [end, ec] = std::from_chars(point.data(), point.data() + point.size(), value);
    // from_chars stops at the first character that doesn't fit, so the end is compared too: "12a"
    // would otherwise be sent as 12. An empty text fails through ec.
    if (ec != std::errc() || end != point.data() + point.size()) {
        Log::Warning("analytics code \"" + point + "\" is not a number; not sent");
        return;
    }
    sendUmengEvent(value);
}

void SDKManager::SendCatNumUmengPoint() {
    int catNum = PlayerDataManager::playerData().catNum;
    // The count starts at 1 and the array at 0: one cat sends 10050, six send 10082, and zero or
    // seven send nothing.
    if (catNum < 1 || catNum > static_cast<int>(catNumPoint.size())) return;
    sendUmengEvent(catNumPoint[catNum - 1]);
}

void SDKManager::ShowWebview(const std::string& url) {
    if (auto* bridge = AndroidSDKManager::getInstance())
        bridge->showWebView(url);
    else
        HostBridge::Current().showWebView(url);
}

void SDKManager::Virbate(float second) {
    // Seconds become whole milliseconds with the fraction cut off: 1.5 gives 1500.
    int ms = static_cast<int>(second * 1000.0f);
    if (auto* bridge = AndroidSDKManager::getInstance())
        bridge->Vibrate(ms);
    else
        HostBridge::Current().Vibrate(ms);
}
