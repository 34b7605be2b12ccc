#include "UiComponents.h"

#include "Button.h"
#include "Canvas.h"
#include "CanvasGroup.h"
#include "Carousel.h"
#include "ContentSizeFitter.h"
#include "FontCreator.h"
#include "GridLayoutGroup.h"
#include "HorizontalLayoutGroup.h"
#include "Image.h"
#include "RectMask2D.h"
#include "RectTransform.h"
#include "ScrollRect.h"
#include "Slider.h"
#include "Text.h"
#include "Toggle.h"
#include "ToggleGroup.h"
#include "VerticalLayoutGroup.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {
namespace {
template <class T>
void Add() {
    ComponentRegistry::Register<T>(TypeName<T>());
}
}  // namespace

void RegisterUiComponents() {
    Add<RectTransform>();
    Add<Canvas>();
    Add<CanvasGroup>();
    Add<RectMask2D>();
    Add<Image>();
    Add<Text>();
    Add<Button>();
    Add<Toggle>();
    Add<ToggleGroup>();
    Add<Slider>();
    Add<ScrollRect>();
    Add<Carousel>();
    Add<HorizontalLayoutGroup>();
    Add<VerticalLayoutGroup>();
    Add<GridLayoutGroup>();
    Add<ContentSizeFitter>();
    Add<FontCreator>();
}

}  // namespace engine
