/*
 * Shows a message dialog and reports when it has gone. Both buttons merely pop the page; the
 * report comes from OnPageRemoved, so it doesn't depend on which was used. The Completion form
 * wraps the callback form.
 */
#include "game/dialogs/alert_page.h"

#include "corvane/langer/langer_text.h"

namespace VSK {

void AlertPage::Describe(Type<AlertPage>& type) {
    type.Base<Page>();
    type.Field("message", &AlertPage::message, LangerTextCrewAttribute{});
    type.Method("Ok", &AlertPage::Ok, CrewMethodAttribute{});
    type.Method("Back", &AlertPage::Back, CrewMethodAttribute{});
}

Completion<bool> AlertPage::Show(const Context& context, std::string message) {
    const Completion<bool> removed;
    Show(context, std::move(message), [removed] { removed.Complete(true); });
    return removed;
}

void AlertPage::Show(const Context& context, std::string message, std::function<void()> callback) {
    context.Require<NavigatorViewable>().PushDialog(
        std::make_shared<AlertPage>(std::move(message), std::move(callback)));
}

void AlertPage::OnPageRemoved() {
    // The member is emptied before the call, so a second removal finds nothing to run. An empty
    // callback is skipped.
    if (const auto report = std::exchange(callback, {})) report();
}

}  // namespace VSK
