/*
 * Fills the arcade hub from the game table and keeps it current. The first OnEnable runs
 * Initialize, which turns table rows into items, makes a cell for each and wires the buttons;
 * later ones refresh the locks and return to the first page. items and tabs share their indices,
 * which is how a refresh or a tap finds the right entry. A tap that passes the checks ends in
 * GameManager, which gets the scene's build index.
 */
#include "UITinyGamePanel.h"

#include "engine/assets/FieldContext.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Carousel.h"
#include "game/cats/GameManager.h"
#include "game/foundation/AssetManager.h"
#include "game/foundation/CatBaseInfoExcelData.h"
#include "game/foundation/DataAssetManager.h"
#include "game/ui/UIManager.h"

void UITinyGamePanel::OnEnable() {
    if (!initialized_) {
        Initialize();
        // Initialize has already refreshed the cells and selected the first page, so nothing is
        // left to do on the first show.
        return;
    }
    RefreshGameItem();
    DefaultSelectItem();
}

void UITinyGamePanel::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    if (!tinyInfoData) tinyInfoData = DataAssetManager::LoadAsset<TinyGameInfoData>();
    if (scrollView)
        scrollView->onPageChanged.AddListener(
            [this](int index, int direction) { OnSelectionChanged(index, direction); });
    // The order matters: BuildTabs makes one cell per item, and RefreshGameItem needs both lists
    // to fill the cells.
    SetItemData();
    BuildTabs();
    RefreshGameItem();
    DefaultSelectItem();
    if (lastBtn)
        lastBtn->onClick.AddListener([this] {
            if (scrollView) scrollView->Previous();
        });
    if (nextBtn)
        nextBtn->onClick.AddListener([this] {
            if (scrollView) scrollView->Next();
        });
    if (closeBtn)
        closeBtn->onClick.AddListener([this] {
            if (UIManager* ui = UIManager::getInstance()) ui->OnPanelHideEvent(this);
        });
}

void UITinyGamePanel::SetItemData() {
    items.clear();
    if (!tinyInfoData) return;
    auto cats = DataAssetManager::LoadAsset<CatBaseInfoExcelData>();
    for (const TinyGameInfo& row : tinyInfoData->list) {
        ItemData item;
        item.tinyGameInfo = row;
        // Without the cat table or a matching row the nest picture stays null, and the cell hides
        // its nest widget.
        if (const CatBaseInfoExcelItem* cat = cats ? cats->GetExcelItem(row.unlockCatId) : nullptr)
            item.nestIcon = AssetManager::LoadCatIconSprite(cat->CatNestIcon);
        std::string scene = engine::SceneManager::NameOfBuildIndex(row.sceneBuildIndex);
        // Availability is settled once here, while the lock is left to RefreshGameItem, which
        // works it out again on each show.
        item.available = !scene.empty() && engine::SceneManager::CanLoad(scene);
        items.push_back(std::move(item));
    }
}

void UITinyGamePanel::BuildTabs() {
    engine::GameObject* content = nullptr;
    if (scrollView) {
        engine::RectTransform* rect = scrollView->content.Get();
        // A carousel without a content rectangle takes the cells directly under itself.
        content = rect ? rect->gameObject() : scrollView->gameObject();
    }
    auto prefab = content ? engine::Prefab::Load(tabPrefab) : nullptr;
    if (!prefab) return;
    for (size_t i = 0; i < items.size(); ++i) {
        engine::GameObject* cell = prefab->Instantiate(content);
        cell->name = "Tab" + std::to_string(i);
        auto* tab = cell->GetComponent<TinyGameTab>();
        // Pushed even when the component is null, so that tab i keeps matching item i;
        // RefreshGameItem skips the null.
        tabs.push_back(tab);
        if (tab && tab->button)
            tab->button->onClick.AddListener([this, i] { OnGameClick(static_cast<int>(i)); });
    }
}

void UITinyGamePanel::DefaultSelectItem() {
    if (scrollView) scrollView->SelectPage(0, false);
}

void UITinyGamePanel::RefreshGameItem() {
    for (size_t i = 0; i < items.size(); ++i) {
        items[i].RefreshGameLockState();
        if (i < tabs.size() && tabs[i]) tabs[i]->Show(items[i]);
    }
}

void UITinyGamePanel::OnSelectionChanged(int, int) {}

void UITinyGamePanel::OnGameClick(int index) {
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    const ItemData& item = items[static_cast<size_t>(index)];
    // Both flags are stored values: a cat gained while the hub stays open counts here only after
    // the next refresh.
    if (!item.unlock || !item.available) return;
    if (GameManager* gm = GameManager::getInstance()) gm->OpenTinyGame(item.tinyGameInfo.sceneBuildIndex);
}

void UITinyGamePanel::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "closeBtn", closeBtn);
    ctx.ReadRef(f, "lastBtn", lastBtn);
    ctx.ReadRef(f, "nextBtn", nextBtn);
    ctx.ReadRef(f, "scrollView", scrollView);
    ctx.ReadString(f, "tabPrefab", tabPrefab);
}
