/*
 * Hands out increasing class numbers from one atomic counter, starting at 1.
 */
#include "platform/core/type_key.h"

#include <atomic>

namespace engine::detail {

uint32_t NextClassIndex() {
    static std::atomic<uint32_t> last{0};
    return ++last;
}

}  // namespace engine::detail
