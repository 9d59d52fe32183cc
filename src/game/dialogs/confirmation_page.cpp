/*
 * Asks a yes-or-no question in a dialog. The buttons only record the answer and pop the page, and
 * OnPageRemoved then runs the matching action, with the default of no covering any other way out.
 */
#include "game/dialogs/confirmation_page.h"

#include "corvane/langer/langer_text.h"

namespace VSK {

void ConfirmationPage::Describe(Type<ConfirmationPage>& type) {
    type.Base<Page>();
    type.Field("message", &ConfirmationPage::message, LangerTextCrewAttribute{});
    type.Method("Confirm", &ConfirmationPage::Confirm, CrewMethodAttribute{});
    type.Method("Cancel", &ConfirmationPage::Cancel, CrewMethodAttribute{});
}

Completion<bool> ConfirmationPage::Ask(const Context& context, std::string message) {
    const Completion<bool> answer;
    Ask(context, std::move(message), [answer] { answer.Complete(true); }, [answer] { answer.Complete(false); });
    return answer;
}

void ConfirmationPage::Ask(const Context& context, std::string message, Action confirm, Action cancel) {
    context.Require<NavigatorViewable>().PushDialog(
        std::make_shared<ConfirmationPage>(std::move(message), std::move(confirm), std::move(cancel)));
}

void ConfirmationPage::Answer(bool yes) {
    // Must be set before the pop, because OnPageRemoved reads it to choose the action.
    confirmed = yes;
    PopPage();
}

void ConfirmationPage::OnPageRemoved() {
    const Action report = confirmed ? confirm : cancel;
    // Both are cleared before the chosen one runs from its local copy, so neither can run later.
    // Either may be empty, as cancel is by default.
    confirm = cancel = nullptr;
    if (report) report();
}

}  // namespace VSK
