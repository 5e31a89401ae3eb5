/*
 * Turns fillAmount into the drawn share, ignoring it unless type is Filled.
 */
#include "platform/ui/image.h"

#include "platform/math/mathf.h"

namespace engine {

float Image::drawnFill() const { return type == Type::Filled ? Mathf::Clamp01(fillAmount) : 1.f; }

}  // namespace engine
