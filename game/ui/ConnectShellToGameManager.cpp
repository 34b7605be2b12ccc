#include "ConnectShellToGameManager.h"

#include "UIHouseLink.h"
#include "game/cats/CatController.h"
#include "game/cats/GameManager.h"
#include "game/foundation/CatSave.h"
#include "game/home/SceneObjManager.h"

void ConnectShellToGameManager() {
    UIHouseLink::connector = [] {
        UIHouseLink link;
        link.cats = [] {
            std::vector<UIHouseLink::Cat> cats;
            if (GameManager* gm = GameManager::getInstance())
                for (const auto& [id, cat] : gm->cats)
                    cats.push_back({id, cat && cat->cat && cat->cat->Hatching});
            return cats;
        };
        link.generateNewCat = [](int32_t id) {
            if (GameManager* gm = GameManager::getInstance()) gm->GenerateNewCat(id);
        };
        link.catHeadSprite = [](int32_t id) -> std::shared_ptr<engine::Sprite> {
            GameManager* gm = GameManager::getInstance();
            return gm ? gm->GetCatHeadSprite(id) : nullptr;
        };
        link.cameraGuideToTarget = [](bool left) {
            if (GameManager* gm = GameManager::getInstance()) gm->CameraGuideToTarget(left);
        };
        link.switchDecorateState = [](bool open) {
            if (GameManager* gm = GameManager::getInstance()) gm->SwitchDecorateState(open);
        };
        link.switchWardrobe = [](bool open) {
            if (SceneObjManager* objects = SceneObjManager::getInstance()) objects->SwitchWardrobe(open);
        };
        return link;
    };
}
