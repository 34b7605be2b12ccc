/*
 * Checks that the interface components can be created by the names documents use, and that adding
 * a RectTransform by name takes over from the object's plain transform.
 */
#include "UiTestFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiComponents.h"

using namespace engine;

TEST_F(UiTest, DocumentsCanNameInterfaceComponents) {
    RegisterUiComponents();
    for (const char* name :
         {"Canvas", "RectTransform", "Image", "Text", "Button", "Toggle", "ToggleGroup", "Slider",
          "ScrollRect", "Carousel", "HorizontalLayoutGroup", "VerticalLayoutGroup", "GridLayoutGroup",
          "ContentSizeFitter", "CanvasGroup", "RectMask2D", "FontCreator"})
        EXPECT_TRUE(ComponentRegistry::Has(name)) << name;
    auto* g = GameObject::Create("Made", canvasObject);
    // Set before the RectTransform exists, to show that the swap carries the local position over.
    g->transform().localPosition = {5, 6, 0};
    EXPECT_NE(dynamic_cast<RectTransform*>(g->AddComponentByName("RectTransform")), nullptr);
    // The object has one transform: after the swap, transform() and the component lookup return
    // the same instance.
    EXPECT_EQ(&g->transform(), g->GetComponent<RectTransform>());
    EXPECT_EQ(g->transform().localPosition, glm::vec3(5, 6, 0));
    EXPECT_NE(dynamic_cast<Button*>(g->AddComponentByName("Button")), nullptr);
}
