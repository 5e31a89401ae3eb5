/*
 * Moves the renderer's material to the chosen queue at start; without a renderer nothing happens.
 */
#include "render/set_shader_render_order.h"

#include "platform/render/material.h"
#include "platform/render/renderer.h"

void SetShaderRenderOrder::Start() {
    if (auto* r = GetComponent<engine::Renderer>()) r->material()->SetRenderQueue(renderQueueToSet);
}
