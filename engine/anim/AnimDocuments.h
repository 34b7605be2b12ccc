#pragma once
#include <memory>
#include <string>

#include "engine/assets/ResourceLoaders.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace engine {

// Loads an animation document (a clip or a state machine) by resource path through the typed
// resource cache. T provides FromJson(name, text, error). A missing document logs "<path>丢失"; a
// malformed one logs why.
template <class T>
std::shared_ptr<T> LoadAnimDocument(const std::string& path, const char* kind) {
    if (!ResourceLoaders::Has<T>()) {
        ResourceLoaders::Register<T>([kind](const std::string& p) -> std::shared_ptr<T> {
            auto text = Resources::LoadText(p);
            if (!text) return nullptr;
            std::string error;
            auto slash = p.rfind('/');
            auto doc = T::FromJson(slash == std::string::npos ? p : p.substr(slash + 1), *text, error);
            if (!doc) Log::Error(std::string(kind) + " " + p + " is malformed: " + error);
            return doc;
        });
    }
    return ResourceLoaders::Load<T>(path);
}

}  // namespace engine
