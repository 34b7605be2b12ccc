// The cat's looks, worn items, sounds, effects and need bubble.
#include <cstdint>
#include <fstream>

#include "CatTestWorld.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/cats/CatEagerCanvas.h"
#include "game/cats/CatEagerIcons.h"
#include "game/cats/CatEffectController.h"
#include "game/cats/CatSkinController.h"
#include "game/cats/CatSoundController.h"

namespace {

class CatPresentation : public CatTestWorld {
protected:
    // A short mono WAV of silence at "Sounds/<name>.wav" in the test's data folder.
    void WriteSound(const std::string& name, float seconds = 0.5f) {
        // dir_/data is the first resource root set by SetUp, so the file is found ahead of a
        // shipped one, and TearDown deletes it with the folder.
        auto path = dir_ / "data" / "Sounds" / (name + ".wav");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        // Both writers copy the bytes in host order, which agrees with the little-endian fields of
        // a WAV on a little-endian machine.
        auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        uint32_t rate = 8000, frames = static_cast<uint32_t>(seconds * rate);
        out.write("RIFF", 4);
        // The RIFF size counts everything after this field: 36 bytes of headers and two bytes a
        // frame. Half a second at 8000 Hz is 4000 frames, so 36 + 8000 = 8036.
        u32(36 + frames * 2);
        out.write("WAVEfmt ", 8);
        // A 16-byte PCM format block: one channel, 16000 bytes a second, 2 bytes a frame, 16 bits
        // a sample. The comma operator runs the calls left to right, so the fields land in this
        // order.
        u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
        out.write("data", 4);
        u32(frames * 2);
        for (uint32_t i = 0; i < frames; ++i) u16(0);
    }
    static glm::vec4 ColorOf(const std::string& material) {
        return engine::Material::Load("CatMat/" + material)->color();
    }
};

TEST_F(CatPresentation, EachKindOfCatWearsItsOwnMaterialsAndSize) {
    CatController* cat = AddCat(2, {800, 800, 0, 0, 0});
    CatSkinController* skin = cat->skinController;
    EXPECT_EQ(skin->body->sharedMaterial()->color(), ColorOf("Cat2_Body_Standard"));
    // Compared by pointer, not by colour: the parts have to share the body's material object
    // itself.
    for (auto* part : skin->bodyParts) EXPECT_EQ(part->sharedMaterial(), skin->body->sharedMaterial());
    EXPECT_EQ(skin->eye_left->sharedMaterial()->color(), ColorOf("Cat2_EyeLeft"));
    EXPECT_EQ(skin->vibriss->sharedMaterial()->color(), ColorOf("Cat2_Vibriss"));
    EXPECT_FALSE(skin->collar->activeSelf()) << "cat 2 has no collar";
    EXPECT_EQ(cat->transform().localScale, glm::vec3(house_->data->modelScaleCoefficient));

    // With false as the last argument cat 1 wears Cat1_Body, where the cat built above wears the
    // _Standard coat. The given 7.5 becomes the whole scale and is not multiplied by
    // modelScaleCoefficient.
    skin->SetCatSkinAndScale(1, 7.5f, false);
    EXPECT_EQ(skin->body->sharedMaterial()->color(), ColorOf("Cat1_Body"));
    EXPECT_TRUE(skin->collar->activeSelf());
    EXPECT_EQ(cat->transform().localScale, glm::vec3(7.5f));
    // The six cats are told apart by their coats.
    for (int a = 1; a <= 6; ++a)
        for (int b = a + 1; b <= 6; ++b)
            EXPECT_GT(glm::distance(ColorOf("Cat" + std::to_string(a) + "_Body_Standard"),
                                    ColorOf("Cat" + std::to_string(b) + "_Body_Standard")),
                      0.15f)
                << a << " and " << b;

    skin->SetCatSkinAndScale(99, 2.0f, true);  // no such row: logged, looks kept, size taken
    EXPECT_TRUE(Logged("99"));
    EXPECT_EQ(skin->body->sharedMaterial()->color(), ColorOf("Cat1_Body"));
    EXPECT_EQ(cat->transform().localScale, glm::vec3(2.0f));
}

TEST_F(CatPresentation, WornItemsFollowTheRecord) {
    CatController* cat = AddCat(2, {800, 800, 0, 0, 0});
    CatSkinController* skin = cat->skinController;
    // Gives the names of the active items in list order. Comparing the whole list also shows that
    // no second item of the kind is on.
    auto shown = [](const std::vector<engine::GameObject*>& list) {
        std::vector<std::string> names;
        for (auto* item : list)
            if (item->activeSelf()) names.push_back(item->name);
        return names;
    };
    EXPECT_TRUE(shown(skin->hats).empty()) << "hat id -1 shows no hat";
    // The ids are plain record fields; SetCatDress reads them and switches the items.
    cat->cat->hatId = 302;
    cat->cat->glassesId = 312;
    cat->cat->backpackId = 321;
    cat->SetCatDress();
    EXPECT_EQ(shown(skin->hats), std::vector<std::string>{"蝴蝶结"});
    EXPECT_EQ(shown(skin->glassess), std::vector<std::string>{"墨镜"});
    EXPECT_EQ(shown(skin->backpacks), std::vector<std::string>{"小书包"});
    // An unknown name puts on nothing but still takes off the hat worn before, even with true as
    // the second argument.
    skin->SwitchHat("没有这顶帽子", true);
    EXPECT_TRUE(shown(skin->hats).empty());
    EXPECT_EQ(shown(skin->glassess).size(), 1u) << "other kinds stay";
    // The water park's pets name their hats and glasses by dress id, as the record does.
    skin->ShowHatById(303);
    EXPECT_EQ(shown(skin->hats), std::vector<std::string>{"皇冠"});
    skin->ShowGlassesById(311);
    EXPECT_EQ(shown(skin->glassess), std::vector<std::string>{"圆框眼镜"});
    skin->ShowGlassesById(314);
    EXPECT_EQ(shown(skin->glassess), std::vector<std::string>{"星星眼镜"});
    for (int notGlasses : {3, 302}) {  // a list position, a hat
        // 302 is a hat above, so the id has to be checked against its kind and not just found in
        // the dress table.
        skin->ShowGlassesById(notGlasses);
        EXPECT_TRUE(shown(skin->glassess).empty()) << notGlasses;
    }
    skin->ShowGlassesById(-1);
    EXPECT_TRUE(shown(skin->glassess).empty());
    // The hat of 303 is still on at this point, so the empty list shows that an unknown id takes
    // it off.
    skin->ShowHatById(999);  // no such dress
    EXPECT_TRUE(shown(skin->hats).empty());
}

TEST_F(CatPresentation, TheBubbleShowsTheNeedOrTheToyAtAFixedHeight) {
    CatController* cat = AddCat(2, {800, 800, 0, 0, 0}, {2, 0, 1});
    CatEagerCanvas* bubble = cat->catEager;
    EXPECT_FALSE(bubble->GetEagerLabelState());
    bubble->SwitchEagerState(CatEagerState::PlayToy, ToyType::Vacuum);
    EXPECT_TRUE(bubble->GetEagerLabelState());
    EXPECT_EQ(bubble->eagerImage->sprite, bubble->playEagerSprites[3]);
    bubble->SwitchEagerState(CatEagerState::Bathe);
    EXPECT_EQ(bubble->eagerImage->sprite, bubble->eagerSprites[4]);
    // A number outside the needs must not reach eagerSprites as an index; the bubble keeps its
    // picture and stays open.
    bubble->SwitchEagerState(static_cast<CatEagerState>(9));
    EXPECT_EQ(bubble->eagerImage->sprite, bubble->eagerSprites[4]) << "not a need: nothing changes";
    EXPECT_TRUE(bubble->GetEagerLabelState());

    cat->transform().SetPosition({3, 0.9f, -1});  // carried up high: the bubble keeps its height
    // The bubble is placed during a frame, so one has to run between the move and the checks. x
    // and z follow the cat, 3 and -1 plus the offset, while y is the offset alone and ignores the
    // 0.9.
    Step();
    glm::vec3 at = bubble->transform().position();
    EXPECT_NEAR(at.x, 3 + bubble->offset.x, 1e-4f);
    EXPECT_NEAR(at.y, bubble->offset.y, 1e-4f);
    EXPECT_NEAR(at.z, -1 + bubble->offset.z, 1e-4f);
    bubble->SwitchEagerState(CatEagerState::NoEager);
    EXPECT_FALSE(bubble->GetEagerLabelState());
}

TEST_F(CatPresentation, ACatPlaysOneSoundAtATime) {
    WriteSound("first");
    WriteSound("second");
    CatController* cat = AddCat(2, {800, 800, 0, 0, 0});
    CatSoundController* sound = cat->catSoundController;
    cat->PlayCatSound("first", 1.0f, 1, 0.0f);
    // The arguments after the name are the volume, the loop count with -1 for a loop, and the
    // start as a fraction of the clip: 0.5 of the half-second file gives the 0.25 s checked below.
    cat->PlayCatSound("second", 0.5f, -1, 0.5f);
    EXPECT_EQ(sound->currentClipName(), "second");
    EXPECT_EQ(sound->audioSource->clip->name(), "second");
    EXPECT_TRUE(sound->audioSource->loop);
    EXPECT_FLOAT_EQ(sound->audioSource->volume, 0.5f);
    EXPECT_NEAR(sound->audioSource->time(), 0.25f, 1e-3f);
    // The first sound was replaced when the second began, so closing it by name must leave the one
    // now playing alone.
    cat->CloseLoopSound(std::string("first"));
    EXPECT_EQ(sound->currentClipName(), "second") << "only the sound playing is closed";
    cat->CloseLoopSound(std::string("second"));
    EXPECT_EQ(sound->currentClipName(), "");
    cat->PlayCatSound("9999", 1.0f, 1, 0.0f);  // a clip without a sound is silent
    EXPECT_EQ(sound->currentClipName(), "");
}

TEST_F(CatPresentation, ACatMadeWithEffectsOffStaysSilent) {
    WriteSound("first");
    // Set before AddCat, because the cat reads the setting once while it is being made.
    PlayerDataManager::playerData().sound = false;
    CatController* cat = AddCat(2, {800, 800, 0, 0, 0});
    cat->PlayCatSound("first", 1.0f, 1, 0.0f);
    EXPECT_FALSE(cat->catSoundController->audioSource->isPlaying());
    EXPECT_TRUE(cat->catSoundController->audioSource->mute);
    PlayerDataManager::playerData().sound = true;  // read once: the cat stays silent
    cat->PlayCatSound("first", 1.0f, 1, 0.0f);
    EXPECT_FALSE(cat->catSoundController->audioSource->isPlaying());
}

TEST_F(CatPresentation, TheDizzyStarsFollowTheCatForFourSeconds) {
    CatController* cat = AddCat(2, {800, 800, 0, 0, 0}, {0, 0, 0});
    CatEffectController* effects = cat->catEffectController;
    effects->PlayDizzyEffect();
    EXPECT_TRUE(effects->dizzyEffect->isPlaying());
    cat->transform().SetPosition({1, 0, 1});
    Run(1.0f);
    EXPECT_EQ(effects->dizzyEffect->transform().position(), glm::vec3(1, 1.2f, 1));
    // 1.0 + 3.1 makes 4.1 s, just past the four seconds, so the stars let go of the cat and keep
    // their last place when it moves on.
    Run(3.1f);
    EXPECT_FALSE(effects->fllow);
    glm::vec3 left = effects->dizzyEffect->transform().position();
    cat->transform().SetPosition({-2, 0, 0});
    Run(0.5f);
    EXPECT_EQ(effects->dizzyEffect->transform().position(), left);

    effects->SwitchDirtyEffect(true);
    EXPECT_TRUE(effects->dirtyEffect->isPlaying());
    effects->SwitchDirtyEffect(false);
    EXPECT_FALSE(effects->dirtyEffect->isPlaying());
}

}  // namespace

// The triangular parts of the bubble's pictures are inked, whichever way round their corners go:
// the drop's tip, the fish's tail, the bubble's pointer and the toy box's flaps.
TEST(CatEagerIconsLook, TriangularPartsAreInked) {
    struct Case {
        const char* what;
        std::shared_ptr<engine::Sprite> sprite;
        int x, y;
    };
    // No fixture here: the pictures come from static functions, so neither a house nor a save
    // record is set up.
    const auto& needs = CatEagerIcons::NeedIcons();
    const auto& toys = CatEagerIcons::ToyIcons();
    for (const Case& c : {Case{"drop tip", needs[0], 32, 17}, Case{"fish tail", needs[1], 53, 32},
                          Case{"bubble pointer", CatEagerIcons::Bubble(), 32, 60},
                          Case{"left box flap", toys[4], 24, 20}, Case{"right box flap", toys[4], 42, 20}}) {
        EXPECT_GT(c.sprite->texture->GetPixel(c.x, c.y).a, 200) << c.what;
    }
    // Outside the drop, beside its tip, stays clear.
    EXPECT_EQ(needs[0]->texture->GetPixel(20, 14).a, 0);
}
