#include "content/ui_kit.h"

namespace content::ui {

engine::Canvas* Canvas(engine::Transform* parent, std::string name, int sortingOrder) {
    auto* go = engine::GameObject::Create(std::move(name), parent);
    go->AddComponent<engine::RectTransform>();
    go->layer = 5;  // UI
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

engine::RectTransform* Rect(engine::Transform* parent, std::string name, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                            engine::Vector2 anchoredPosition, engine::Vector2 sizeDelta) {
    auto* rect = engine::RectTransform::Create(std::move(name), parent);
    rect->gameObject().layer = 5;
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->anchoredPosition = anchoredPosition;
    rect->sizeDelta = sizeDelta;
    return rect;
}

engine::RectTransform* FullRect(engine::Transform* parent, std::string name) {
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
    label->raycastTarget = false;
    return label;
}

engine::Button* Button(engine::Transform* parent, std::string name, std::string label, engine::Vector2 offset,
                       engine::Vector2 size, engine::Color color) {
    auto* rect = CentredRect(parent, name, offset, size);
    Image(rect, color, engine::Image::Shape::Rounded);
    auto* button = rect->gameObject().AddComponent<engine::Button>();
    if (!label.empty()) Label(FullRect(rect, name + "_Label"), std::move(label), static_cast<int>(size.y * 0.4f));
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
