#include "BubblePopups.h"

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace OrbVolley {

namespace {
const char* const kPopupTag = "BubblePopup";
}

engine::GameObject* BubblePopups::Open(engine::GameObject* canvas, const std::string& name) {
    if (!canvas) return nullptr;
    auto prefab = engine::Prefab::Load("Popups/" + name);
    if (!prefab) return nullptr;
    engine::GameObject* popup = prefab->Instantiate(canvas);
    popup->name = name;
    popup->tag = kPopupTag;
    popup->SetActive(true);
    popup->transform().SetAsLastSibling();
    return popup;
}

void BubblePopups::Close(engine::GameObject* popup) {
    if (!popup) return;
    popup->SetActive(false);
    popup->tag = "Untagged";
    engine::Object::Destroy(popup);
}

void BubblePopups::SetText(engine::GameObject* popup, const std::string& path, const std::string& text) {
    engine::GameObject* g = popup ? popup->FindChild(path) : nullptr;
    if (auto* t = g ? g->GetComponent<engine::Text>() : nullptr)
        t->text = text;
    else
        engine::Log::Warning("bubble popup has no text " + path);
}

void BubblePopups::SetActive(engine::GameObject* popup, const std::string& path, bool active) {
    if (engine::GameObject* g = popup ? popup->FindChild(path) : nullptr) g->SetActive(active);
}

void BubblePopups::OnClick(engine::GameObject* popup, const std::string& path, std::function<void()> action) {
    engine::GameObject* g = popup ? popup->FindChild(path) : nullptr;
    if (auto* b = g ? g->GetComponent<engine::Button>() : nullptr)
        b->onClick.AddListener(std::move(action));
    else
        engine::Log::Warning("bubble popup has no button " + path);
}

bool BubblePopups::AnyOpen(engine::GameObject* canvas) {
    if (!canvas) return false;
    for (auto& child : canvas->children())
        if (child->tag == kPopupTag && child->activeSelf()) return true;
    return false;
}

}  // namespace OrbVolley
