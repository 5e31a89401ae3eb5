/*
 * Show() and Hide() run the box animation together with a fade of the group, and clicks are passed
 * on to the opener's callbacks.
 */
#include "ui/popup_confirm_dialog.h"

#include "framework/lean_anim.h"
#include "platform/tween/tween.h"
#include "ui/host_links.h"

void PopupConfirmDialog::Start() {
    // The callback is read at click time, so it can be set or replaced after Start(), and an empty
    // one is skipped.
    menus::OnClick(yesButton, this, [this] {
        if (onYes) onYes();
    });
    menus::OnClick(noButton, this, [this] {
        if (onNo) onNo();
    });
    if (hideOnStart && canvasGroup) canvasGroup->alpha = 0;
}

void PopupConfirmDialog::Show() {
    if (LeanAnim* a = anim.get()) a->AnimateIn();
    if (!canvasGroup) return;
    engine::Tween::Cancel(canvasGroup);
    engine::Tween::Alpha(canvasGroup, 1, 0.2f).SetUnscaled();
    canvasGroup->blocksRaycasts = true;
}

void PopupConfirmDialog::Hide() {
    if (LeanAnim* a = anim.get()) a->AnimateOut();
    if (!canvasGroup) return;
    engine::Tween::Alpha(canvasGroup, 0, 0.2f).SetUnscaled();
    canvasGroup->blocksRaycasts = false;
}
