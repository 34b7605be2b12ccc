/*
 * Enters three component types in the engine's registry; call it before loading a scene document
 * that names them.
 */
#include "PlatformComponents.h"

#include "AndroidSDKManager.h"
#include "SDKManager.h"
#include "VideoInterlude.h"
#include "engine/assets/ComponentFields.h"

void RegisterPlatformComponents() {
    engine::RegisterComponent<SDKManager>();
    engine::RegisterComponent<AndroidSDKManager>();
    engine::RegisterComponent<VideoInterlude>();
}
