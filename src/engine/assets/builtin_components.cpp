// The engine's own component kinds for templates. Each reads only the fields it names, through
// the component's public setters, so a template says exactly what differs from the defaults.
#include "engine/assets/template.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_mask.h"
#include "engine/canvas/rect_transform.h"
#include "engine/input/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "engine/video/video_player.h"

namespace engine {

namespace {

// Shared by the kinds that draw. A setter is called only when its key is present, so a key left
// out keeps the value the component already has; the readers below follow the same pattern.
void ReadRenderable(Renderable& r, TemplateFields& f) {
    if (f.Has("SortingLayer")) r.SetSortingLayer(f.String("SortingLayer"));
    if (f.Has("SortingOrder")) r.SetSortingOrder(f.Int("SortingOrder", 0));
}

void ReadSpriteRenderer(SpriteRenderer& r, TemplateFields& f) {
    ReadRenderable(r, f);
    if (f.Has("Sprite")) r.SetSprite(f.Sprite("Sprite"));
    if (f.Has("Color")) r.SetColor(f.Colour("Color", Color::White()));
    // One setter takes both flips, so naming either key writes both: a template with only FlipX
    // sets FlipY to false.
    if (f.Has("FlipX") || f.Has("FlipY")) r.SetFlip(f.Bool("FlipX", false), f.Bool("FlipY", false));
    // Choice gives the position of the name in the list, which is cast straight to the enum:
    // "Sliced" is 1. The names must therefore stay in the order of the enum's values, here and in
    // the other Choice calls. Adding or moving a value in the enum means changing the list too.
    if (f.Has("Mode")) r.SetMode(static_cast<SpriteRenderer::DrawMode>(f.Choice("Mode", {"Simple", "Sliced"}, 0)));
    if (f.Has("Size")) r.SetSize(f.Vec2("Size", {0, 0}));
    if (f.Has("Facing")) {
        r.SetFaceMode(static_cast<SpriteRenderer::Facing>(f.Choice("Facing", {"Both", "FrontOnly", "BackOnly"}, 0)));
    }
}

void ReadCamera(Camera& c, TemplateFields& f) {
    if (f.Has("Orthographic")) c.SetOrthographic(f.Bool("Orthographic", true));
    if (f.Has("OrthographicSize")) c.SetOrthographicSize(f.Float("OrthographicSize", 5.4f));
    if (f.Has("FieldOfView")) c.SetFieldOfView(f.Float("FieldOfView", 60.0f));
    // The planes are set as a pair, so a template that names only Near also puts Far at 1000,
    // whatever the camera had before.
    if (f.Has("Near") || f.Has("Far")) c.SetClipPlanes(f.Float("Near", 0.3f), f.Float("Far", 1000.0f));
    if (f.Has("Depth")) c.SetDepth(f.Float("Depth", 0.0f));
    // The field is read as a signed integer and its bits are kept by the cast: -1 becomes a mask
    // with all 32 bits set, and 5 sets bits 0 and 2.
    if (f.Has("CullingMask")) c.SetCullingMask(static_cast<uint32_t>(f.Int("CullingMask", -1)));
    if (f.Has("Clear"))
        c.SetClearMode(static_cast<Camera::Clear>(f.Choice("Clear", {"Color", "DepthOnly", "Nothing"}, 0)));
    if (f.Has("Background")) c.SetBackground(f.Colour("Background", {0, 0, 0, 1}));
    if (f.Has("Viewport")) c.SetViewportRect(f.Vec4("Viewport", {0, 0, 1, 1}));
}

// The part common to Image and Text, run before their own fields. It goes through ReadRenderable,
// so both kinds take the sorting keys as well.
void ReadGraphic(Graphic& g, TemplateFields& f) {
    ReadRenderable(g, f);
    if (f.Has("Color")) g.SetColor(f.Colour("Color", Color::White()));
    if (f.Has("RaycastTarget")) g.SetRaycastTarget(f.Bool("RaycastTarget", true));
}

void ReadImage(Image& i, TemplateFields& f) {
    ReadGraphic(i, f);
    if (f.Has("Sprite")) i.SetSprite(f.Sprite("Sprite"));
    if (f.Has("Type"))
        i.SetType(static_cast<Image::Type>(f.Choice("Type", {"Simple", "Sliced", "Tiled", "Filled"}, 0)));
    // The fill fields are read whatever Type says, so a template may set them on an image that is
    // not Filled, ready for code that changes the type later.
    if (f.Has("FillMethod")) {
        i.SetFillMethod(
            static_cast<Image::FillMethod>(f.Choice("FillMethod", {"Horizontal", "Vertical", "Radial360"}, 0)));
    }
    if (f.Has("FillAmount")) i.SetFillAmount(f.Float("FillAmount", 1.0f));
    if (f.Has("FillOrigin")) i.SetFillOrigin(f.Int("FillOrigin", 0));
    if (f.Has("PreserveAspect")) i.SetPreserveAspect(f.Bool("PreserveAspect", false));
}

// These four fields have a setter apiece, so unlike flips, clip planes or anchors, naming one
// leaves the others alone.
void ReadCanvasGroup(CanvasGroup& g, TemplateFields& f) {
    if (f.Has("Alpha")) g.SetAlpha(f.Float("Alpha", 1.0f));
    if (f.Has("Interactable")) g.SetInteractable(f.Bool("Interactable", true));
    if (f.Has("BlocksRaycasts")) g.SetBlocksRaycasts(f.Bool("BlocksRaycasts", true));
    if (f.Has("IgnoreParentGroups")) g.SetIgnoreParentGroups(f.Bool("IgnoreParentGroups", false));
}

void ReadRectTransform(RectTransform& r, TemplateFields& f) {
    if (f.Has("AnchorMin") || f.Has("AnchorMax")) {
        // The anchors are set as a pair, but here the missing one falls back to the component's
        // present value, not to a constant. Naming only AnchorMin therefore leaves AnchorMax as it
        // was.
        r.SetAnchors(f.Vec2("AnchorMin", r.AnchorMin()), f.Vec2("AnchorMax", r.AnchorMax()));
    }
    if (f.Has("Pivot")) r.SetPivot(f.Vec2("Pivot", {0.5f, 0.5f}));
    if (f.Has("AnchoredPosition")) r.SetAnchoredPosition(f.Vec2("AnchoredPosition", {0, 0}));
    if (f.Has("SizeDelta")) r.SetSizeDelta(f.Vec2("SizeDelta", {100, 100}));
}

void ReadCanvas(Canvas& c, TemplateFields& f) {
    if (f.Has("Mode"))
        c.SetRenderMode(static_cast<Canvas::Mode>(f.Choice("Mode", {"ScreenSpaceCamera", "WorldSpace"}, 0)));
    if (f.Has("PlaneDistance")) c.SetPlaneDistance(f.Float("PlaneDistance", 1.0f));
    if (f.Has("ReferenceResolution")) c.SetReferenceResolution(f.Vec2("ReferenceResolution", {1920, 1080}));
    if (f.Has("OverrideSorting")) c.SetOverrideSorting(f.Bool("OverrideSorting", false));
    // The same two keys as in ReadRenderable, passed to Canvas's own setters; a change to how
    // these keys are read has to be made in both places.
    if (f.Has("SortingLayer")) c.SetSortingLayer(f.String("SortingLayer"));
    if (f.Has("SortingOrder")) c.SetSortingOrder(f.Int("SortingOrder", 0));
}

// Shared by Text and WorldText. It writes straight into the component's style through the
// reference that Style() returns, so no setter runs for these fields. A new style field added here
// becomes available to both kinds.
void ReadStyle(TextStyle& s, TemplateFields& f) {
    if (f.Has("Size")) s.size = f.Float("Size", s.size);
    if (f.Has("AutoSize")) s.auto_size = f.Bool("AutoSize", false);
    if (f.Has("MinSize")) s.min_size = f.Float("MinSize", s.min_size);
    if (f.Has("MaxSize")) s.max_size = f.Float("MaxSize", s.max_size);
    // Counting from Left at 0, the fallback 1 is Center; in the vertical list below it is Middle.
    if (f.Has("Align"))
        s.align = static_cast<TextAlign>(f.Choice("Align", {"Left", "Center", "Right", "Justified"}, 1));
    if (f.Has("VerticalAlign")) {
        s.vertical_align =
            static_cast<TextVerticalAlign>(f.Choice("VerticalAlign", {"Top", "Middle", "Bottom", "Baseline"}, 1));
    }
    if (f.Has("Wrap")) s.wrap = f.Bool("Wrap", true);
    if (f.Has("Overflow")) {
        s.overflow = static_cast<TextOverflow>(f.Choice("Overflow", {"Overflow", "Truncate", "Ellipsis"}, 0));
    }
    if (f.Has("LineSpacing")) s.line_spacing = f.Float("LineSpacing", 0.0f);
    if (f.Has("Margins")) s.margins = f.Vec4("Margins", {0, 0, 0, 0});
    if (f.Has("CharacterSpacing")) s.character_spacing = f.Float("CharacterSpacing", 0.0f);
    if (f.Has("SpriteSpacing")) s.sprite_spacing = f.Float("SpriteSpacing", 0.0f);
    if (f.Has("RichText")) s.rich_text = f.Bool("RichText", true);
    if (f.Has("OutlineWidth")) s.outline_width = f.Float("OutlineWidth", 0.0f);
    if (f.Has("OutlineColor")) s.outline_color = f.Colour("OutlineColor", s.outline_color);
    if (f.Has("ShadowOffset")) s.shadow_offset = f.Vec2("ShadowOffset", {0, 0});
    if (f.Has("ShadowColor")) s.shadow_color = f.Colour("ShadowColor", s.shadow_color);
}

void ReadText(Text& t, TemplateFields& f) {
    ReadGraphic(t, f);
    if (f.Has("Text")) t.SetText(f.String("Text"));
    ReadStyle(t.Style(), f);
}

// Built on ReadRenderable and not ReadGraphic, so Color is read here and RaycastTarget is not a
// field of this kind.
void ReadWorldText(WorldText& t, TemplateFields& f) {
    ReadRenderable(t, f);
    if (f.Has("Text")) t.SetText(f.String("Text"));
    if (f.Has("Color")) t.SetColor(f.Colour("Color", Color::White()));
    if (f.Has("Box")) t.SetBox(f.Vec2("Box", {0, 0}));
    ReadStyle(t.Style(), f);
}

// Offset is common to the three collider shapes, whose readers call this first and then read their
// own shape field.
void ReadCollider(Collider2D& c, TemplateFields& f) {
    if (f.Has("Offset")) c.SetOffset(f.Vec2("Offset", {0, 0}));
}

void ReadBox(BoxCollider2D& c, TemplateFields& f) {
    ReadCollider(c, f);
    if (f.Has("Size")) c.SetSize(f.Vec2("Size", {1, 1}));
}

void ReadCircle(CircleCollider2D& c, TemplateFields& f) {
    ReadCollider(c, f);
    if (f.Has("Radius")) c.SetRadius(f.Float("Radius", 0.5f));
}

void ReadPolygon(PolygonCollider2D& c, TemplateFields& f) {
    ReadCollider(c, f);
    // Without Points the collider keeps the outline it already has.
    if (f.Has("Points")) c.SetPoints(f.Vec2List("Points"));
}

} // namespace

// Ties the kind name used in templates to a component type and the function that fills it in. The
// reader's first parameter has to be the registered type, as ReadBox takes a BoxCollider2D. Shared
// readers such as ReadGraphic and ReadCollider are not registered, since they only serve the
// concrete kinds.
void RegisterBuiltinComponentKinds() {
    ComponentKinds::Add<SpriteRenderer>("SpriteRenderer", &ReadSpriteRenderer);
    ComponentKinds::Add<Camera>("Camera", &ReadCamera);
    ComponentKinds::Add<Image>("Image", &ReadImage);
    ComponentKinds::Add<CanvasGroup>("CanvasGroup", &ReadCanvasGroup);
    ComponentKinds::Add<RectTransform>("RectTransform", &ReadRectTransform);
    ComponentKinds::Add<Canvas>("Canvas", &ReadCanvas);
    // A kind with no fields still needs a reader, so it gets an empty one; naming the kind is
    // enough to add the component.
    ComponentKinds::Add<RectMask>("RectMask", [](RectMask&, TemplateFields&) {});
    ComponentKinds::Add<Text>("Text", &ReadText);
    ComponentKinds::Add<WorldText>("WorldText", &ReadWorldText);
    ComponentKinds::Add<BoxCollider2D>("BoxCollider2D", &ReadBox);
    ComponentKinds::Add<CircleCollider2D>("CircleCollider2D", &ReadCircle);
    ComponentKinds::Add<PolygonCollider2D>("PolygonCollider2D", &ReadPolygon);
    // Its clip is set by whoever plays it.
    ComponentKinds::Add<VideoPlayer>("VideoPlayer", [](VideoPlayer&, TemplateFields&) {});
}

} // namespace engine
