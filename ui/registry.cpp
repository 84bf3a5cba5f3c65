#include "ui/registry.h"

namespace kolvera::ui {

Windows& windows() {
    static Windows w;
    return w;
}

} // namespace kolvera::ui
