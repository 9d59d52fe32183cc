#pragma once

#include <memory>
#include <string>

#include "corvane/reactive/state_list.h"
#include "corvane/reactive/viewable.h"
#include "corvane/scope/context.h"
#include "game/namespaces.h"

namespace VSK {

/// Its times are seconds of engine time.
class ToastItemViewable final : public Viewable {
public:
    static void Describe(Type<ToastItemViewable>& type);

    ToastItemViewable(std::string text, double duration);

    State<std::string> toastText;
    State<double> closeAt;
    double startTime;
};

/// Short texts that float up for a moment and block nothing.
class ToasterViewable final : public Viewable {
public:
    static void Describe(Type<ToasterViewable>& type);

    StateList<std::shared_ptr<ToastItemViewable>> items;  ///< Oldest first.

    void Toast(std::string text, double duration = 2);
    /// Removes those whose time is up.
    void Tick();
};

struct Toaster {
    static ToasterViewable& Of(const Context& context) { return context.Require<ToasterViewable>(); }
    static void Toast(const Context& context, std::string text) { Of(context).Toast(std::move(text)); }
};

}  // namespace VSK
