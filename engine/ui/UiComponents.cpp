/*
 * Teaches the component registry to build interface components from JSON. RegisterUiComponents
 * passes RegisterComponent each type's name and, where the type has fields, a lambda that copies
 * them from the JSON entry into the component through a FieldContext. Helpers in the unnamed
 * namespace read the fields that graphics, controls and layout groups have in common, so these are
 * spelled alike wherever they occur. Most fields go straight into members, in any order. Where a
 * setter or update call is used instead, it comes after the fields it may depend on, and that
 * order has to be kept.
 */
#include "UiComponents.h"

#include "Button.h"
#include "Canvas.h"
#include "CanvasGroup.h"
#include "Carousel.h"
#include "ContentSizeFitter.h"
#include "EscapeButton.h"
#include "FontCreator.h"
#include "GridLayoutGroup.h"
#include "HorizontalLayoutGroup.h"
#include "Image.h"
#include "RectMask2D.h"
#include "RectTransform.h"
#include "ScratchMask.h"
#include "ScrollRect.h"
#include "ShapeSprites.h"
#include "Slider.h"
#include "Text.h"
#include "Toggle.h"
#include "ToggleGroup.h"
#include "VerticalLayoutGroup.h"
#include "engine/assets/ComponentFields.h"
#include "engine/assets/ReadEnum.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

using json = nlohmann::json;

// Image, ScratchMask and Text each call this before reading their own fields, so a field added
// here becomes available in the entries of all three.
void ReadGraphic(Graphic& g, const json& f, FieldContext& ctx) {
    ctx.ReadColor(f, "color", g.color);
    ctx.ReadBool(f, "raycastTarget", g.raycastTarget);
}

// "sprite": "Shapes/<name>" are the shapes drawn in code (ShapeSprites); anything else is a picture.
void ReadSprite(std::shared_ptr<Sprite>& sprite, const json& f, FieldContext& ctx) {
    std::string path;
    // With no path read, the sprite stays as it was and no problem is reported here.
    if (!ctx.ReadString(f, "sprite", path)) return;
    const std::string shapes = "Shapes/";
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test. "Shapes/Circle" asks ShapeSprites for "Circle", while "Icons/Shapes/Circle" goes whole
    // to Sprite::Load.
    if (path.rfind(shapes, 0) == 0) {
        sprite = ShapeSprites::Get(path.substr(shapes.size()));
        // The sprite has been assigned by now, so a name that isn't found leaves it null as well
        // as reporting the failure. The font of a Text behaves differently and keeps its old
        // value.
        if (!sprite) ctx.Fail("sprite", "no shape " + path);
    } else {
        sprite = Sprite::Load(path);
        if (!sprite) ctx.Fail("sprite", "no picture " + path);
    }
}

// The fields every control (button, toggle, slider) shares.
void ReadSelectable(Selectable& s, const json& f, FieldContext& ctx) {
    ctx.ReadBool(f, "interactable", s.interactable);
    ReadEnum(ctx, f, "transition", s.transition,
             {{"none", Selectable::Transition::None},
              {"color-tint", Selectable::Transition::ColorTint},
              {"scale", Selectable::Transition::Scale}});
    // A reference to another component, so it goes through ReadRef rather than being read as a
    // plain value.
    ctx.ReadRef(f, "targetGraphic", s.targetGraphic);
    ctx.ReadFloat(f, "pressedScale", s.pressedScale);
}

// Names of the nine anchors, as documents write them.
const std::initializer_list<std::pair<const char*, TextAnchor>> kAnchorNames = {
    {"upper-left", TextAnchor::UpperLeft},       {"upper-center", TextAnchor::UpperCenter},
    {"upper-right", TextAnchor::UpperRight},     {"middle-left", TextAnchor::MiddleLeft},
    {"middle-center", TextAnchor::MiddleCenter}, {"middle-right", TextAnchor::MiddleRight},
    {"lower-left", TextAnchor::LowerLeft},       {"lower-center", TextAnchor::LowerCenter},
    {"lower-right", TextAnchor::LowerRight}};

void ReadLayout(LayoutGroup& l, const json& f, FieldContext& ctx) {
    glm::vec4 padding;  // left, right, top, bottom
    // ReadColor serves here as a reader of four numbers, not of a colour. The components are taken
    // as left, right, top, bottom, so (10, 20, 5, 0) gives 10 on the left, 20 on the right, 5 on
    // top and none at the bottom. Padding changes only when all four have been read.
    if (ctx.ReadColor(f, "padding", padding)) {
        l.padding.left = padding.x;
        l.padding.right = padding.y;
        l.padding.top = padding.z;
        l.padding.bottom = padding.w;
    }
    // The same name table serves the alignment of Text, so a name added to it is accepted in both
    // places.
    ReadEnum(ctx, f, "childAlignment", l.childAlignment, kAnchorNames);
}

// Rows and columns have identical fields. The axis is not one of them: it is fixed by the
// component's class, as VerticalLayoutGroup does by passing true to the base constructor.
void ReadRowOrColumn(HorizontalOrVerticalLayoutGroup& l, const json& f, FieldContext& ctx) {
    ReadLayout(l, f, ctx);
    ctx.ReadFloat(f, "spacing", l.spacing);
    ctx.ReadBool(f, "childControlWidth", l.childControlWidth);
    ctx.ReadBool(f, "childControlHeight", l.childControlHeight);
    ctx.ReadBool(f, "childForceExpandWidth", l.childForceExpandWidth);
    ctx.ReadBool(f, "childForceExpandHeight", l.childForceExpandHeight);
}

}  // namespace

void RegisterUiComponents() {
    RegisterComponent<RectTransform>("RectTransform", [](RectTransform& r, const json& f, FieldContext& ctx) {
        ctx.ReadVec2(f, "anchorMin", r.anchorMin);
        ctx.ReadVec2(f, "anchorMax", r.anchorMax);
        // Left without a value on purpose: it is used only when ReadVec2 returns true. The
        // position below and the slider's value follow the same pattern.
        glm::vec2 anchor;
        // Read after anchorMin and anchorMax, so it overrides both when a document gives all
        // three. An anchor of [0.5, 0.5] puts both corners at the parent's centre.
        if (ctx.ReadVec2(f, "anchor", anchor)) r.anchorMin = r.anchorMax = anchor;  // one anchor point
        ctx.ReadVec2(f, "pivot", r.pivot);
        ctx.ReadVec2(f, "sizeDelta", r.sizeDelta);
        glm::vec2 position;
        // Goes through the setter, not a member, and therefore after the anchors, pivot and size:
        // the position is to be understood against the document's values, not the defaults.
        if (ctx.ReadVec2(f, "anchoredPosition", position)) r.SetAnchoredPosition(position);
        bool stretch = false;
        // Comes last so that stretching has the final word over the fields above. Writing false
        // has the same effect as leaving the field out.
        if (ctx.ReadBool(f, "stretch", stretch) && stretch) r.StretchToParent();
    });
    // All fields are stored before UpdateScreenRect runs at the end, so the rectangle is worked
    // out from the document's settings. A new field that affects the rectangle belongs above that
    // call.
    RegisterComponent<Canvas>("Canvas", [](Canvas& c, const json& f, FieldContext& ctx) {
        ReadEnum(
            ctx, f, "renderMode", c.renderMode,
            {{"overlay", Canvas::RenderMode::ScreenSpaceOverlay}, {"world", Canvas::RenderMode::WorldSpace}});
        ctx.ReadInt(f, "sortingOrder", c.sortingOrder);
        ctx.ReadBool(f, "overrideSorting", c.overrideSorting);
        ctx.ReadVec2(f, "referenceResolution", c.referenceResolution);
        ctx.ReadFloat(f, "matchWidthOrHeight", c.matchWidthOrHeight);
        // The children's anchored positions are read next, against this canvas's screen rectangle.
        c.UpdateScreenRect();
    });
    RegisterComponent<CanvasGroup>("CanvasGroup", [](CanvasGroup& g, const json& f, FieldContext& ctx) {
        ctx.ReadFloat(f, "alpha", g.alpha);
        ctx.ReadBool(f, "interactable", g.interactable);
        ctx.ReadBool(f, "blocksRaycasts", g.blocksRaycasts);
        ctx.ReadBool(f, "ignoreParentGroups", g.ignoreParentGroups);
    });
    // Registered without a reader: documents can name the component, but no fields are read for it
    // here.
    RegisterComponent<RectMask2D>("RectMask2D");
    RegisterComponent<Image>("Image", [](Image& i, const json& f, FieldContext& ctx) {
        ReadGraphic(i, f, ctx);
        ReadSprite(i.sprite, f, ctx);
        // "imageType", as the entry's own "type" names the component.
        ReadEnum(ctx, f, "imageType", i.type,
                 {{"simple", Image::Type::Simple},
                  {"sliced", Image::Type::Sliced},
                  {"filled", Image::Type::Filled}});
        // The fill fields are read whatever the image type is, so a document may set them on a
        // simple image and they are stored all the same.
        ReadEnum(ctx, f, "fillMethod", i.fillMethod,
                 {{"horizontal", Image::FillMethod::Horizontal},
                  {"vertical", Image::FillMethod::Vertical},
                  {"radial360", Image::FillMethod::Radial360}});
        ctx.ReadFloat(f, "fillAmount", i.fillAmount);
        ctx.ReadInt(f, "fillOrigin", i.fillOrigin);
        ctx.ReadBool(f, "fillClockwise", i.fillClockwise);
        ctx.ReadBool(f, "preserveAspect", i.preserveAspect);
    });
    // A ScratchMask is a Graphic with a sprite, so it takes the same colour, raycast and sprite
    // fields as an Image, including the "Shapes/" paths.
    RegisterComponent<ScratchMask>("ScratchMask", [](ScratchMask& m, const json& f, FieldContext& ctx) {
        ReadGraphic(m, f, ctx);
        ReadSprite(m.sprite, f, ctx);
        ReadEnum(ctx, f, "mode", m.mode,
                 {{"erase", ScratchMask::Mode::Erase}, {"restore", ScratchMask::Mode::Restore}});
        ctx.ReadFloat(f, "brushRadius", m.brushRadius);
        ctx.ReadBool(f, "followPointer", m.followPointer);
    });
    RegisterComponent<Text>("Text", [](Text& t, const json& f, FieldContext& ctx) {
        ReadGraphic(t, f, ctx);
        ctx.ReadString(f, "text", t.text);
        ctx.ReadInt(f, "fontSize", t.fontSize);
        ReadEnum(ctx, f, "alignment", t.alignment, kAnchorNames);
        ctx.ReadFloat(f, "lineSpacing", t.lineSpacing);
        ctx.ReadBool(f, "supportRichText", t.supportRichText);
        ReadEnum(
            ctx, f, "horizontalOverflow", t.horizontalOverflow,
            {{"wrap", Text::HorizontalWrapMode::Wrap}, {"overflow", Text::HorizontalWrapMode::Overflow}});
        ReadEnum(
            ctx, f, "verticalOverflow", t.verticalOverflow,
            {{"truncate", Text::VerticalWrapMode::Truncate}, {"overflow", Text::VerticalWrapMode::Overflow}});
        std::string font;
        if (ctx.ReadString(f, "font", font)) {
            // The font is replaced only once the new one has loaded. A name that cannot be found
            // is reported and the text keeps the font it had.
            if (auto loaded = Font::LoadResource(font))
                t.font = loaded;
            else
                ctx.Fail("font", "no font " + font);
        }
    });
    // A button has no document fields beyond those shared by all controls.
    RegisterComponent<Button>("Button",
                              [](Button& b, const json& f, FieldContext& ctx) { ReadSelectable(b, f, ctx); });
    // The group has no list of members in the document; each toggle names its group through its
    // own "group" field.
    RegisterComponent<ToggleGroup>("ToggleGroup");
    RegisterComponent<Toggle>("Toggle", [](Toggle& t, const json& f, FieldContext& ctx) {
        ReadSelectable(t, f, ctx);
        ctx.ReadRef(f, "graphic", t.graphic);
        bool on = false;
        // The state is set before the group, so by the time SetGroup runs the toggle already has
        // the state the document asks for. Swapping the two would make SetIsOn act on a toggle
        // that is already in a group.
        if (ctx.ReadBool(f, "isOn", on)) t.SetIsOn(on);
        ToggleGroup* group = nullptr;
        if (ctx.ReadRef(f, "group", group)) t.SetGroup(group);
    });
    RegisterComponent<Slider>("Slider", [](Slider& s, const json& f, FieldContext& ctx) {
        ReadSelectable(s, f, ctx);
        ctx.ReadRef(f, "fillRect", s.fillRect);
        ctx.ReadRef(f, "handleRect", s.handleRect);
        ReadEnum(ctx, f, "direction", s.direction,
                 {{"left-to-right", Slider::Direction::LeftToRight},
                  {"right-to-left", Slider::Direction::RightToLeft},
                  {"bottom-to-top", Slider::Direction::BottomToTop},
                  {"top-to-bottom", Slider::Direction::TopToBottom}});
        ctx.ReadFloat(f, "minValue", s.minValue);
        ctx.ReadFloat(f, "maxValue", s.maxValue);
        ctx.ReadBool(f, "wholeNumbers", s.wholeNumbers);
        float value;
        // The value must stay last. Read earlier, a value of 7 in a document with a maxValue of 10
        // would reach the setter while the slider still had its default range, direction and
        // whole-number setting.
        if (ctx.ReadFloat(f, "value", value)) s.SetValueWithoutNotify(value);
    });
    RegisterComponent<ScrollRect>("ScrollRect", [](ScrollRect& s, const json& f, FieldContext& ctx) {
        ctx.ReadRef(f, "content", s.content);
        ctx.ReadBool(f, "horizontal", s.horizontal);
        ctx.ReadBool(f, "vertical", s.vertical);
        ctx.ReadBool(f, "inertia", s.inertia);
        ReadEnum(ctx, f, "movementType", s.movementType,
                 {{"unrestricted", ScrollRect::MovementType::Unrestricted},
                  {"elastic", ScrollRect::MovementType::Elastic},
                  {"clamped", ScrollRect::MovementType::Clamped}});
    });
    RegisterComponent<Carousel>("Carousel", [](Carousel& c, const json& f, FieldContext& ctx) {
        ctx.ReadRef(f, "content", c.content);
        ctx.ReadFloat(f, "pageSpacing", c.pageSpacing);
        ctx.ReadBool(f, "loop", c.loop);
        ctx.ReadFloat(f, "centreScale", c.centreScale);
        ctx.ReadFloat(f, "sideScale", c.sideScale);
    });
    RegisterComponent<HorizontalLayoutGroup>(
        "HorizontalLayoutGroup",
        [](HorizontalLayoutGroup& l, const json& f, FieldContext& ctx) { ReadRowOrColumn(l, f, ctx); });
    RegisterComponent<VerticalLayoutGroup>(
        "VerticalLayoutGroup",
        [](VerticalLayoutGroup& l, const json& f, FieldContext& ctx) { ReadRowOrColumn(l, f, ctx); });
    // The grid calls ReadLayout directly instead of ReadRowOrColumn because its spacing is a pair,
    // such as [8, 4], where a row or column takes a single number.
    RegisterComponent<GridLayoutGroup>(
        "GridLayoutGroup", [](GridLayoutGroup& g, const json& f, FieldContext& ctx) {
            ReadLayout(g, f, ctx);
            ctx.ReadVec2(f, "cellSize", g.cellSize);
            ctx.ReadVec2(f, "spacing", g.spacing);
            ReadEnum(ctx, f, "startCorner", g.startCorner,
                     {{"upper-left", GridLayoutGroup::Corner::UpperLeft},
                      {"upper-right", GridLayoutGroup::Corner::UpperRight},
                      {"lower-left", GridLayoutGroup::Corner::LowerLeft},
                      {"lower-right", GridLayoutGroup::Corner::LowerRight}});
            ReadEnum(ctx, f, "constraint", g.constraint,
                     {{"flexible", GridLayoutGroup::Constraint::Flexible},
                      {"columns", GridLayoutGroup::Constraint::FixedColumnCount},
                      {"rows", GridLayoutGroup::Constraint::FixedRowCount}});
            // Read whichever constraint is chosen, so the count is stored even for a flexible
            // grid.
            ctx.ReadInt(f, "constraintCount", g.constraintCount);
        });
    RegisterComponent<ContentSizeFitter>(
        "ContentSizeFitter", [](ContentSizeFitter& c, const json& f, FieldContext& ctx) {
            // The two axes are independent: a document can fit the height to the content and leave
            // the width unconstrained.
            ReadEnum(ctx, f, "horizontalFit", c.horizontalFit,
                     {{"unconstrained", ContentSizeFitter::FitMode::Unconstrained},
                      {"preferred", ContentSizeFitter::FitMode::PreferredSize}});
            ReadEnum(ctx, f, "verticalFit", c.verticalFit,
                     {{"unconstrained", ContentSizeFitter::FitMode::Unconstrained},
                      {"preferred", ContentSizeFitter::FitMode::PreferredSize}});
        });
    RegisterComponent<FontCreator>("FontCreator");
    RegisterComponent<EscapeButton>("EscapeButton");
}

}  // namespace engine
