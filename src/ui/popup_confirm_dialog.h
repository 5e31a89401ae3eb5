#pragma once
// PopupConfirmDialog: a yes/no question. The opener sets onYes and onNo before Show(); the dialog
// never hides itself, so each answer decides what happens to it.
#include <functional>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"

class LeanAnim;

class PopupConfirmDialog : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Button> noButton;
    std::function<void()> onYes;
    std::function<void()> onNo;
    bool hideOnStart = true;
    // Slides the dialog's box in and out.
    engine::Ref<LeanAnim> anim;

    void Show();
    void Hide();

    void Start() override;
};
