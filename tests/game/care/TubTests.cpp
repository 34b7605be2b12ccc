#include "CareFixture.h"
#include "engine/assets/Prefab.h"
#include "engine/render/ParticleSystem.h"
#include "game/care/SoapDrag.h"
#include "game/care/TubEffect.h"
#include "game/home/RegisterHomeComponents.h"

namespace {

// The house's tub item on its own, as the house builds it (three times its document's size).
class TubTest : public CareTest {
protected:
    void SetUp() override {
        CareTest::SetUp();
        RegisterHomeComponents();
        auto prefab = engine::Prefab::Load("InteractableItem/BathTub");
        for (auto& e : errors) ADD_FAILURE() << e;
        ASSERT_TRUE(prefab);
        engine::GameObject* tub = prefab->Instantiate();
        tub->transform().localPosition = {7.66f, 0.0f, -2.75f};
        tub->transform().localScale = glm::vec3(3.0f);
        effect = tub->GetComponent<TubEffect>();
        ASSERT_NE(effect, nullptr);
        Frames(1);
    }
    TubEffect* effect = nullptr;
};

TEST_F(TubTest, ACatInTheTubGetsTheSoapForFiveSecondsAndOneSoapingPerBath) {
    ASSERT_NE(effect->soap, nullptr);
    EXPECT_FALSE(Active(effect->soap)) << "no soap without a cat";
    effect->PlayTubEffect();
    EXPECT_TRUE(Active(effect->soap));
    EXPECT_TRUE(effect->waterFlow->isPlaying());
    effect->soap->OnMouseDownHandler();  // the first touch soaps
    EXPECT_TRUE(effect->soapTrigger);
    EXPECT_TRUE(effect->bubble->isPlaying());
    effect->bubble->Stop();
    effect->soap->OnMouseUpHandler();
    effect->soap->OnMouseDownHandler();  // a second touch in the same bath
    effect->soap->OnMouseUpHandler();
    EXPECT_FALSE(effect->bubble->isPlaying()) << "no second set of bubbles";
    // Put away 4 s after the soaping (not 5 s after the cat got in).
    Seconds(3.5f);
    EXPECT_GT(effect->soap->transform().localScale.x, 0.5f);
    Seconds(1.2f);
    EXPECT_LT(effect->soap->transform().localScale.x, 0.01f);
    // The next bath offers the soap again.
    effect->PlayTubEffect();
    EXPECT_FALSE(effect->soapTrigger);
    EXPECT_FLOAT_EQ(effect->soap->transform().localScale.x, 1.0f);
}

}  // namespace
