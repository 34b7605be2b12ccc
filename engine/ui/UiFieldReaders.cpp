/*
 * Registers field readers for the transform, canvas, group, image, text and control types, after
 * calling RegisterUiComponents for the full set of interface types. A reader receives a component
 * and its JSON fields, writes plain members directly and goes through setters where the component
 * has to react. Texts that name an enum value pass through ReadChoice, which compares them
 * exactly, including case. Most are written like "colorTint", whereas the alignments are written
 * like "UpperLeft". Problems are reported through the FieldContext.
 */
#include "UiFieldReaders.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "Button.h"
#include "Canvas.h"
#include "CanvasGroup.h"
#include "Image.h"
#include "RectTransform.h"
#include "ShapeSprites.h"
#include "Slider.h"
#include "Text.h"
#include "Toggle.h"
#include "UiComponents.h"
#include "engine/assets/ComponentFields.h"
#include "engine/assets/FieldContext.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {
// Reads a text naming one of `choices`; an unknown text is an error listing them.
template <class E>
void ReadChoice(FieldContext& ctx, const nlohmann::json& f, const std::string& key,
                std::initializer_list<std::pair<const char*, E>> choices, E& out) {
    std::string text;
    // Nothing read means nothing changed: out keeps the value it had.
    if (!ctx.ReadString(f, key, text)) return;
    std::string known;
    for (auto& [name, value] : choices) {
        if (text == name) {
            out = value;
            return;
        }
        // Builds the list for the error message while searching, so it is complete only when no
        // name matched. For the transitions it ends as "none", "colorTint", "scale", with the
        // quotes included.
        known += (known.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    }
    ctx.Fail(key, "\"" + text + "\" is none of " + known);
}

// Wraps a reader for one concrete class in the general Component signature. C has to be written
// out at each call, because it cannot be deduced from a lambda or a function name.
template <class C>
void Register(const std::string& name, std::function<void(C&, const nlohmann::json&, FieldContext&)> reader) {
    ComponentFields::Register(name, [reader](Component& c, const nlohmann::json& f, FieldContext& ctx) {
        // The cast is unchecked, so the name and C must denote the same class at every
        // registration.
        reader(static_cast<C&>(c), f, ctx);
    });
}

// Shared by ReadImage and ReadText, which both call it before reading their own fields.
void ReadGraphic(Graphic& g, const nlohmann::json& f, FieldContext& ctx) {
    ctx.ReadColor(f, "color", g.color);
    ctx.ReadBool(f, "raycastTarget", g.raycastTarget);
}

// Shared by Button, Toggle and Slider. Unlike its namesake in UiComponents.cpp it also reads the
// three state colours.
void ReadSelectable(Selectable& s, const nlohmann::json& f, FieldContext& ctx) {
    ctx.ReadBool(f, "interactable", s.interactable);
    ReadChoice<Selectable::Transition>(ctx, f, "transition",
                                       {{"none", Selectable::Transition::None},
                                        {"colorTint", Selectable::Transition::ColorTint},
                                        {"scale", Selectable::Transition::Scale}},
                                       s.transition);
    ctx.ReadRef(f, "targetGraphic", s.targetGraphic);
    ctx.ReadFloat(f, "pressedScale", s.pressedScale);
    ctx.ReadColor(f, "normalColor", s.colors.normalColor);
    ctx.ReadColor(f, "pressedColor", s.colors.pressedColor);
    ctx.ReadColor(f, "disabledColor", s.colors.disabledColor);
}

// Anchors, pivot and size come first because both endings work on the rect as it then stands. One
// of the two always runs: a given position is applied, otherwise the rect is synchronised with its
// parent.
void ReadRectTransform(RectTransform& r, const nlohmann::json& f, FieldContext& ctx) {
    ctx.ReadVec2(f, "anchorMin", r.anchorMin);
    ctx.ReadVec2(f, "anchorMax", r.anchorMax);
    ctx.ReadVec2(f, "pivot", r.pivot);
    ctx.ReadVec2(f, "sizeDelta", r.sizeDelta);
    glm::vec2 anchored{0.0f};
    // Against the parent as it is now (its fields are read first); later size changes of the parent
    // keep the anchored position.
    if (ctx.ReadVec2(f, "anchoredPosition", anchored))
        r.SetAnchoredPosition(anchored);
    else
        r.SyncWithParent();
}

void ReadImage(Image& image, const nlohmann::json& f, FieldContext& ctx) {
    ReadGraphic(image, f, ctx);
    std::string spritePath;
    if (ctx.ReadString(f, "sprite", spritePath)) {
        const std::string shapes = "Shapes/";
        // True only when the path starts with the prefix, which is then cut off: "Shapes/Circle"
        // looks up "Circle".
        if (spritePath.rfind(shapes, 0) == 0) {
            image.sprite = ShapeSprites::Get(spritePath.substr(shapes.size()));
            // A missing shape has already replaced the sprite with null, whereas a missing picture
            // below leaves the previous sprite in place.
            if (!image.sprite) ctx.Fail("sprite", "there is no shape \"" + spritePath + "\"");
        } else if (auto texture = Texture::Load(spritePath)) {
            // The texture is loaded separately and wrapped in a sprite together with its path.
            image.sprite = Sprite::FromTexture(texture, spritePath);
        } else {
            ctx.Fail("sprite", "there is no picture \"" + spritePath + "\"");
        }
    }
    ReadChoice<Image::Type>(
        ctx, f, "imageType",
        {{"simple", Image::Type::Simple}, {"sliced", Image::Type::Sliced}, {"filled", Image::Type::Filled}},
        image.type);
    ReadChoice<Image::FillMethod>(ctx, f, "fillMethod",
                                  {{"horizontal", Image::FillMethod::Horizontal},
                                   {"vertical", Image::FillMethod::Vertical},
                                   {"radial360", Image::FillMethod::Radial360}},
                                  image.fillMethod);
    // The fill settings are stored for every image type, not just for "filled".
    ctx.ReadFloat(f, "fillAmount", image.fillAmount);
    ctx.ReadInt(f, "fillOrigin", image.fillOrigin);
    ctx.ReadBool(f, "fillClockwise", image.fillClockwise);
    ctx.ReadBool(f, "preserveAspect", image.preserveAspect);
    ctx.ReadBool(f, "fillCenter", image.fillCenter);
}

void ReadText(Text& text, const nlohmann::json& f, FieldContext& ctx) {
    ReadGraphic(text, f, ctx);
    ctx.ReadString(f, "text", text.text);
    ctx.ReadInt(f, "fontSize", text.fontSize);
    // The anchor names are capitalised here, so "upperLeft" is rejected with the list of accepted
    // names.
    ReadChoice<TextAnchor>(ctx, f, "alignment",
                           {{"UpperLeft", TextAnchor::UpperLeft},
                            {"UpperCenter", TextAnchor::UpperCenter},
                            {"UpperRight", TextAnchor::UpperRight},
                            {"MiddleLeft", TextAnchor::MiddleLeft},
                            {"MiddleCenter", TextAnchor::MiddleCenter},
                            {"MiddleRight", TextAnchor::MiddleRight},
                            {"LowerLeft", TextAnchor::LowerLeft},
                            {"LowerCenter", TextAnchor::LowerCenter},
                            {"LowerRight", TextAnchor::LowerRight}},
                           text.alignment);
    ctx.ReadFloat(f, "lineSpacing", text.lineSpacing);
    ctx.ReadBool(f, "supportRichText", text.supportRichText);
    ReadChoice<Text::HorizontalWrapMode>(
        ctx, f, "horizontalOverflow",
        {{"wrap", Text::HorizontalWrapMode::Wrap}, {"overflow", Text::HorizontalWrapMode::Overflow}},
        text.horizontalOverflow);
    ReadChoice<Text::VerticalWrapMode>(
        ctx, f, "verticalOverflow",
        {{"truncate", Text::VerticalWrapMode::Truncate}, {"overflow", Text::VerticalWrapMode::Overflow}},
        text.verticalOverflow);
    std::string fontPath;
    if (ctx.ReadString(f, "font", fontPath)) {
        // Assigned before the check, so a font that cannot be loaded leaves the text without one,
        // in addition to the reported error.
        text.font = Font::LoadResource(fontPath);
        if (!text.font) ctx.Fail("font", "there is no font \"" + fontPath + "\"");
    }
}
}  // namespace

void RegisterUiFieldReaders() {
    // Runs first, as the registrations below use names that this call has already registered.
    // Layout groups, ScrollRect and the other types not repeated below have their readers only
    // there.
    RegisterUiComponents();
    Register<RectTransform>("RectTransform", ReadRectTransform);
    // Only stores the settings; for root canvases, UISystem::UpdateLayout calls UpdateScreenRect
    // in the layout pass.
    Register<Canvas>("Canvas", [](Canvas& c, const nlohmann::json& f, FieldContext& ctx) {
        ReadChoice<Canvas::RenderMode>(ctx, f, "renderMode",
                                       {{"screenSpaceOverlay", Canvas::RenderMode::ScreenSpaceOverlay},
                                        {"worldSpace", Canvas::RenderMode::WorldSpace}},
                                       c.renderMode);
        ctx.ReadInt(f, "sortingOrder", c.sortingOrder);
        ctx.ReadBool(f, "overrideSorting", c.overrideSorting);
        ctx.ReadVec2(f, "referenceResolution", c.referenceResolution);
        ctx.ReadFloat(f, "matchWidthOrHeight", c.matchWidthOrHeight);
    });
    Register<CanvasGroup>("CanvasGroup", [](CanvasGroup& g, const nlohmann::json& f, FieldContext& ctx) {
        ctx.ReadFloat(f, "alpha", g.alpha);
        ctx.ReadBool(f, "interactable", g.interactable);
        ctx.ReadBool(f, "blocksRaycasts", g.blocksRaycasts);
        ctx.ReadBool(f, "ignoreParentGroups", g.ignoreParentGroups);
    });
    Register<Image>("Image", ReadImage);
    Register<Text>("Text", ReadText);
    // The lambda only adapts the type, since the shared reader takes a Selectable and a button has
    // no further fields here.
    Register<Button>(
        "Button", [](Button& b, const nlohmann::json& f, FieldContext& ctx) { ReadSelectable(b, f, ctx); });
    Register<Toggle>("Toggle", [](Toggle& t, const nlohmann::json& f, FieldContext& ctx) {
        ReadSelectable(t, f, ctx);
        ctx.ReadRef(f, "graphic", t.graphic);
        // Starts from the current state and is applied only if the field was read, through the
        // setter that does not notify, so loading a document is not reported as a change.
        bool on = t.isOn();
        if (ctx.ReadBool(f, "isOn", on)) t.SetIsOnWithoutNotify(on);
    });
    Register<Slider>("Slider", [](Slider& s, const nlohmann::json& f, FieldContext& ctx) {
        ReadSelectable(s, f, ctx);
        ctx.ReadRef(f, "fillRect", s.fillRect);
        ctx.ReadRef(f, "handleRect", s.handleRect);
        ReadChoice<Slider::Direction>(ctx, f, "direction",
                                      {{"leftToRight", Slider::Direction::LeftToRight},
                                       {"rightToLeft", Slider::Direction::RightToLeft},
                                       {"bottomToTop", Slider::Direction::BottomToTop},
                                       {"topToBottom", Slider::Direction::TopToBottom}},
                                      s.direction);
        ctx.ReadFloat(f, "minValue", s.minValue);
        ctx.ReadFloat(f, "maxValue", s.maxValue);
        ctx.ReadBool(f, "wholeNumbers", s.wholeNumbers);
        // Comes after the limits and wholeNumbers, so these are in place when the value is set.
        // Without a "value" field the setter is not called, even if the limits have changed.
        float value = s.value();
        if (ctx.ReadFloat(f, "value", value)) s.SetValueWithoutNotify(value);
    });
}

}  // namespace engine
