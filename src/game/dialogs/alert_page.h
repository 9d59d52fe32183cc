#pragma once

#include <functional>
#include <string>

#include "corvane/navigator/page_view.h"
#include "game/namespaces.h"

namespace VSK {

/// A message with one button. Its callback runs once, however the dialog leaves.
class AlertPage final : public Page {
public:
    static void Describe(Type<AlertPage>& type);

    explicit AlertPage(std::string text, std::function<void()> onRemoved = {})
        : message(std::move(text)), callback(std::move(onRemoved)) {}

    /// Over every other page.
    static Completion<bool> Show(const Context& context, std::string message);
    static void Show(const Context& context, std::string message, std::function<void()> callback);

    std::string message;  ///< A text key, or the text itself.
    std::function<void()> callback;

    void Ok() { PopPage(); }
    void Back() { PopPage(); }

private:
    void OnPageRemoved() override;
};

class AlertPageView final : public PageViewOf<AlertPage> {};

}  // namespace VSK
