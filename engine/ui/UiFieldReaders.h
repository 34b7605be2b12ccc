#pragma once

namespace engine {

// Field readers of the interface components, so that scene and prefab documents can lay out and
// dress an interface. Registers the components too (as RegisterUiComponents does). Document fields
// (every one optional; colours as in FieldContext):
//
//   RectTransform  "anchorMin", "anchorMax", "pivot", "sizeDelta", "anchoredPosition": [x, y]
//                  (an object with layout fields must list a RectTransform component)
//   Canvas         "renderMode": "screenSpaceOverlay" | "worldSpace", "sortingOrder",
//                  "overrideSorting", "referenceResolution": [w, h], "matchWidthOrHeight"
//   CanvasGroup    "alpha", "interactable", "blocksRaycasts", "ignoreParentGroups"
//   Image          "color", "raycastTarget", "sprite": "Shapes/<shape>" (see ShapeSprites) or a
//                  picture's resource path, "imageType": "simple" | "sliced" | "filled",
//                  "fillMethod": "horizontal" | "vertical" | "radial360", "fillAmount", "fillOrigin",
//                  "fillClockwise", "preserveAspect", "fillCenter"
//   Text           "text", "color", "raycastTarget", "fontSize", "alignment": "UpperLeft" ...
//                  "LowerRight" (TextAnchor names), "lineSpacing", "supportRichText",
//                  "horizontalOverflow": "wrap" | "overflow", "verticalOverflow": "truncate" | "overflow",
//                  "font": a font resource path ("Fonts/xxx")
//   Button         the control fields below
//   Toggle         the control fields, "isOn", "graphic": ref to the mark
//   Slider         the control fields, "fillRect", "handleRect": refs, "direction": "leftToRight" |
//                  "rightToLeft" | "bottomToTop" | "topToBottom", "minValue", "maxValue",
//                  "wholeNumbers", "value"
//   control fields "interactable", "transition": "none" | "colorTint" | "scale", "targetGraphic": ref,
//                  "pressedScale", "normalColor", "pressedColor", "disabledColor"
void RegisterUiFieldReaders();

}  // namespace engine
