/*
 * Builds UI objects in code: each function creates an object or adds a component to one, sets its
 * fields and returns the component for further changes. Rects come first and graphics are put on
 * them, so larger builders stack the small ones: a button is a centred rect with a rounded face,
 * plus child rects for its icon and label. Nothing is remembered between calls here; the parent
 * passed in decides where a new object hangs.
 */
#include "content/ui_kit.h"

#include <algorithm>

#include "content/icons/icons.h"

namespace content::ui {

engine::Canvas* Canvas(engine::Transform* parent, std::string name, int sortingOrder) {
    auto* go = engine::GameObject::Create(std::move(name), parent);
    go->AddComponent<engine::RectTransform>();
    go->layer = 5;  // UI
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    // Every screen is laid out to fit a 1080 x 1250 portrait area: the phone's frame shows it
    // with room above and below, a landscape window with room at the sides.
    canvas->scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::FitSafeArea;
    canvas->scaler.safeArea = kSafeArea;
    return canvas;
}

engine::RectTransform* Rect(engine::Transform* parent, std::string name, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                            engine::Vector2 anchoredPosition, engine::Vector2 sizeDelta) {
    auto* rect = engine::RectTransform::Create(std::move(name), parent);
    // Set on each rect, so whatever is built through here shares the canvas's layer.
    rect->gameObject().layer = 5;
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->anchoredPosition = anchoredPosition;
    rect->sizeDelta = sizeDelta;
    return rect;
}

engine::RectTransform* FullRect(engine::Transform* parent, std::string name) {
    // Anchors at opposite corners with the default zero offset and size delta make the rect follow
    // its parent's size.
    return Rect(parent, std::move(name), {0, 0}, {1, 1});
}

engine::RectTransform* CentredRect(engine::Transform* parent, std::string name, engine::Vector2 offset, engine::Vector2 size) {
    return Rect(parent, std::move(name), {0.5f, 0.5f}, {0.5f, 0.5f}, offset, size);
}

engine::Image* Image(engine::RectTransform* rect, engine::Color color, engine::Image::Shape shape) {
    auto* image = rect->gameObject().AddComponent<engine::Image>();
    image->color = color;
    image->shape = shape;
    return image;
}

engine::Text* Label(engine::RectTransform* rect, std::string text, int fontSize, engine::Color color,
                    engine::TextAnchor alignment) {
    auto* label = rect->gameObject().AddComponent<engine::Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    // The text lies over its button's face, which has to receive the pointer hits itself.
    label->raycastTarget = false;
    return label;
}

engine::Image* Icon(engine::RectTransform* rect, std::string sprite, engine::Color color) {
    icons::RegisterIcons();
    auto* image = Image(rect, color, engine::Image::Shape::Icon);
    image->sprite = std::move(sprite);
    image->raycastTarget = false;
    return image;
}

engine::Button* Button(engine::Transform* parent, std::string name, std::string label, engine::Vector2 offset,
                       engine::Vector2 size, engine::Color color, std::string icon) {
    auto* rect = CentredRect(parent, name, offset, size);
    auto* face = Image(rect, color, engine::Image::Shape::Rounded);
    auto* button = rect->gameObject().AddComponent<engine::Button>();
    button->targetGraphic = face;
    // Truncated to a whole size: a button 100 high gets 40, one 80 high gets 32, so staying above
    // kMinFontSize depends on the height passed in.
    const int fontSize = static_cast<int>(size.y * 0.4f);
    float shift = 0;  // how far the label moves right to make room for the icon
    if (!icon.empty()) {
        // Icon and label centre together as one group; the label's width is estimated from its
        // length (DejaVu Sans runs about 0.6 em a letter), the icon kept inside the button.
        const float side = size.y * 0.5f, gap = side * 0.35f;
        // For a 400 x 100 button labelled "Play", side is 50, gap 17.5 and labelWidth 0.6 * 40 * 4
        // = 96, well under the cap of 300.
        const float labelWidth = std::min(0.6f * fontSize * float(label.size()), size.x - side * 2);
        // The group's left edge is half its width left of centre, but at least a quarter of the
        // height inside the button. In the same example it is -81.75, the icon's centre -56.75 and
        // the label's shift 33.75, so the group ends at +81.75.
        const float groupLeft = std::max(-size.x * 0.5f + size.y * 0.25f, -(labelWidth + side + gap) * 0.5f);
        Icon(CentredRect(rect, name + "_Icon", {groupLeft + side * 0.5f, 0}, {side, side}), std::move(icon));
        shift = groupLeft + side + gap + labelWidth * 0.5f;
    }
    if (!label.empty()) {
        auto* area = FullRect(rect, name + "_Label");
        area->anchoredPosition = {shift, 0};
        Label(area, std::move(label), fontSize);
    }
    return button;
}

engine::Button* IconButton(engine::Transform* parent, std::string name, std::string icon, engine::Vector2 offset,
                           engine::Vector2 size, engine::Color color) {
    // No icon is passed on, because Button would still reserve the gap beside an empty label and
    // set the icon half a gap left of centre.
    auto* button = Button(parent, name, {}, offset, size, color);
    const float side = std::min(size.x, size.y) * 0.56f;
    Icon(CentredRect(&button->transform(), name + "_Icon", {0, 0}, {side, side}), std::move(icon));
    return button;
}

engine::CanvasGroup* FullScreenGroup(engine::Transform* parent, std::string name, engine::Color color, float alpha) {
    auto* rect = FullRect(parent, std::move(name));
    Image(rect, color);
    auto* group = rect->gameObject().AddComponent<engine::CanvasGroup>();
    group->alpha = alpha;
    return group;
}

}  // namespace content::ui
