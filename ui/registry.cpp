/*
 * Holds the window table and at most one postponed creation step.
 */
#include "ui/registry.h"

#include <utility>

namespace kolvera::ui {

Windows& windows() {
    static Windows w;
    return w;
}

namespace {
std::function<void()>& pending() {
    static std::function<void()> create;
    return create;
}
} // namespace

void setPendingCreation(std::function<void()> create) { pending() = std::move(create); }

void completePendingCreation() {
    if (!pending())
        return;
    const std::function<void()> create = std::move(pending());
    // Emptied before the call, so a nested completePendingCreation() returns at once instead of
    // creating twice.
    pending() = nullptr;
    create();
}

} // namespace kolvera::ui
