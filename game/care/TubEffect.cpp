/*
 * Runs the tub's water, soap and foam around one bath. OnCatInTub starts the water, shows the soap
 * and arms a delayed call that puts it away. A press on the soap or on enterBtn leads to
 * PlayBubble, which foams the tub, sends the cat into its soaping through SetCatBatheOut(false)
 * and arms the delayed call anew. soapTrigger, cleared at each entry, holds this to one soaping.
 */
#include "TubEffect.h"

#include "SoapDrag.h"
#include "TubClick.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/cats/CatController.h"
#include "game/home/SceneItem.h"

void TubEffect::Start() {
    if (!sceneItem) sceneItem = GetComponent<SceneItem>();
    // The tub's touchable body lets the water run when tapped.
    if (auto* body = gameObject()->GetComponentInChildren<engine::Collider>();
        body && !body->GetComponent<TubClick>())
        if (!soap || body->gameObject() != soap->gameObject())
            body->gameObject()->AddComponent<TubClick>()->water = waterFlow;
    if (soap) {
        soap->Init();
        soap->OnPointDownSoap = [this] { PlayBubble(); };
        soap->gameObject()->SetActive(false);
    }
    if (enterBtn) enterBtn->onClick.AddListener([this] { PlayBubble(); });
}

void TubEffect::OnCatInTub(CatController&) {
    PlayTubEffect();
}

void TubEffect::PlayTubEffect() {
    soapTrigger = false;
    if (waterFlow) waterFlow->Play();
    if (soap) soap->ShowSoap();
    PutSoapAwayIn(kSoapShown);
}

// One call waits per tub: the id carries the instance number, and the older call is killed first.
// A soap used 3 s after the cat got in therefore goes at 3 + 4 = 7 s, not at 5 s.
void TubEffect::PutSoapAwayIn(float seconds) {
    engine::Tweens::KillById("TubSoapAway" + std::to_string(GetInstanceID()));
    engine::Handle<TubEffect> self(this);
    engine::DOVirtual::DelayedCall(seconds, [self] {
        if (TubEffect* t = self.Get(); t && t->soap) t->soap->CancelDrag(true);
    }).SetId("TubSoapAway" + std::to_string(GetInstanceID()));
}

void TubEffect::PlayBubble() {
    // One soaping per time a cat gets in.
    if (soapTrigger) return;
    soapTrigger = true;
    if (bubble) bubble->Play();
    if (sceneItem)
        if (CatController* cat = sceneItem->currentCat.Get()) cat->SetCatBatheOut(false);
    PutSoapAwayIn(kSoapAfterUse);
}

void TubEffect::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "bubble", bubble);
    ctx.ReadRef(f, "waterFlow", waterFlow);
    ctx.ReadRef(f, "soap", soap);
    ctx.ReadRef(f, "enterBtn", enterBtn);
}
