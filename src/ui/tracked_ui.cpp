/*
 * Projects the tracked object's world position through the main camera each frame and moves the
 * image there. If the camera, object or image is missing, the image stays where it was.
 */
#include "ui/tracked_ui.h"

#include "platform/camera/camera.h"
#include "platform/ui/rect_transform.h"

void TrackedUI::Update() {
    engine::Camera* camera = engine::Camera::main();
    engine::Transform* tracked = _tracked3DObject.get();
    engine::Image* image = _Image.get();
    if (!camera || !tracked || !image || !image->rectTransform()) return;
    const engine::Vector3 p = camera->WorldToScreenPoint(tracked->position());
    image->rectTransform()->anchoredPosition = engine::Vector2{p.x, p.y + 50};
}
