#pragma once
// Handler boundary. Qt's widget library is built without exception support: an error
// thrown by a handler must not unwind through Qt's own frames (their clean-ups would be
// skipped). So every handler reached from a Qt signal or event runs inside runGuarded,
// which shows the error in the application's error box and returns - the program goes
// on with the state reached. A handler called from inside another guarded handler
// (a check box set in code raising its own handler, say) lets the error travel on to
// the outermost one, which ends there as a whole, like a nested call would.
#include "core/errors.h"
#include "ui/messages.h"

#include <exception>
#include <utility>

namespace kolvera::ui {

namespace detail {
inline int& guardDepth() {
    static int depth = 0;
    return depth;
}
} // namespace detail

// True while a guarded handler runs (a nested one must rethrow to its caller).
inline bool insideHandler() { return detail::guardDepth() > 0; }

template <typename F> void runGuarded(F&& f) {
    if (insideHandler()) {
        // Nested: our own code is below us on the stack, the outer guard reports.
        std::forward<F>(f)();
        return;
    }
    struct Depth {
        Depth() { ++detail::guardDepth(); }
        ~Depth() { --detail::guardDepth(); }
    };
    try {
        Depth depth;
        std::forward<F>(f)();
    } catch (const std::exception& e) {
        reportError(QString::fromUtf8(e.what()));
    }
}

// A slot for connect(): calls (object->*member)() inside runGuarded.
template <typename Obj, typename Member> auto guarded(Obj* object, Member member) {
    return [object, member](auto&&...) { runGuarded([&] { (object->*member)(); }); };
}

} // namespace kolvera::ui
