/*
 * Installs two static hooks through which the interface reaches the house: one on WardrobeClick
 * and a factory on UIHouseLink. The factory fills a link with callbacks that store no manager;
 * they look it up when called, so a link may be made before the manager exists. Without a manager
 * the actions do nothing, the lists come back empty and the head picture is null.
 */
#include "ConnectShellToGameManager.h"

#include "UIHouseLink.h"
#include "UIManager.h"
#include "game/cats/CatController.h"
#include "game/cats/GameManager.h"
#include "game/foundation/CatSave.h"
#include "game/home/DecorateItemBase.h"
#include "game/home/SceneObjManager.h"
#include "game/home/WardrobeClick.h"

void ConnectShellToGameManager() {
    // The wardrobe leads into dress-up (it counts the visit itself).
    WardrobeClick::enterDress = [](int catId) {
        if (UIManager* ui = UIManager::getInstance()) ui->EnterToDress(catId);
    };
    // This assignment stores the factory without running it; an invocation builds a fresh link
    // with the same callbacks.
    UIHouseLink::connector = [] {
        UIHouseLink link;
        link.cats = [] {
            std::vector<UIHouseLink::Cat> cats;
            // A null cat still gets its entry, with the flag false, so the list has as many
            // entries as the manager's map.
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
            // The wardrobe switch goes to SceneObjManager, so it works or stays idle independently
            // of GameManager.
            if (SceneObjManager* objects = SceneObjManager::getInstance()) objects->SwitchWardrobe(open);
        };
        link.setCatDress = [](int32_t id) {
            if (GameManager* gm = GameManager::getInstance()) gm->SetCatDress(id);
        };
        link.decoratables = [] {
            std::vector<UIHouseLink::Decoratable> list;
            if (GameManager* gm = GameManager::getInstance())
                for (DecorateItemBase* d : gm->GetDecorateItems())
                    if (d) list.push_back({d->decorateId, &d->transform()});
            return list;
        };
        link.swtichItemSkin = [](int32_t id, int index) {
            if (GameManager* gm = GameManager::getInstance()) gm->SwtichItemSkin(id, index);
        };
        link.setCameraToItem = [](const glm::vec3& pos) {
            if (GameManager* gm = GameManager::getInstance()) gm->SetCameraToItem(pos);
        };
        return link;
    };
}
