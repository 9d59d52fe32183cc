#pragma once

#include <functional>
#include <string>

#include "corvane/navigator/page_view.h"
#include "game/namespaces.h"

namespace VSK {

/// A question with yes and no. It answers once; every way of leaving but Confirm is a no.
class ConfirmationPage final : public Page {
public:
    using Action = std::function<void()>;

    static void Describe(Type<ConfirmationPage>& type);

    ConfirmationPage(std::string text, Action onConfirm, Action onCancel)
        : message(std::move(text)), confirm(std::move(onConfirm)), cancel(std::move(onCancel)) {}

    /// Over every other page.
    static Completion<bool> Ask(const Context& context, std::string message);
    static void Ask(const Context& context, std::string message, Action confirm, Action cancel = {});

    std::string message;  ///< A text key, or the text itself.
    Action confirm;
    Action cancel;
    bool confirmed = false;

    void Confirm() { Answer(true); }
    void Cancel() { Answer(false); }

private:
    void Answer(bool yes);
    void OnPageRemoved() override;
};

class ConfirmationPageView final : public PageViewOf<ConfirmationPage> {};

}  // namespace VSK
