/*
 * Offers each request in two forms: callbacks, which go straight to the back-end's virtual calls,
 * and tasks, which are built on the callbacks through a completion. The tasks with a Result wrap
 * the throwing ones, so a refusal travels from callback to exception to container.
 */
#include "services/auth_service.h"

namespace ServiceSystem {

using Engine::Task;

namespace {

using Answer = Engine::Completion<AuthBox>;

AuthService::OnSucceeded Completing(const Answer& answer) {
    return [answer](const AuthBox& box) { answer.Complete(box); };
}

AuthService::OnFailed Failing(const Answer& answer) {
    return [answer](const AuthServiceException& refusal) { answer.Fail(std::make_exception_ptr(refusal)); };
}

// Not a coroutine, so the caller's `result` is set before this returns and the reference is not
// needed afterwards; the lambdas share the container itself, which lives until the request ends.
Task<bool> Store(Task<AuthBox> request, AuthService::Result& result) {
    result = std::make_shared<AuthResultContainer<AuthBox>>();
    return AuthService::Awaitable(
        std::move(request), [result](const AuthBox& box) { result->value = box; },
        [result](const AuthServiceException& refusal) { result->exception = refusal; });
}

}  // namespace

void AuthService::Register(const AuthBox& box, OnSucceeded onSucceeded, OnFailed onFailed) {
    CallRegister(box, std::move(onSucceeded), std::move(onFailed));
}

void AuthService::Login(OnSucceeded onSucceeded, OnFailed onFailed) {
    CallLogin(std::move(onSucceeded), std::move(onFailed));
}

Task<AuthBox> AuthService::RegisterAsync(AuthBox box) {
    const Answer answer;
    Register(box, Completing(answer), Failing(answer));
    co_return co_await answer;
}

Task<AuthBox> AuthService::LoginAsync() {
    const Answer answer;
    Login(Completing(answer), Failing(answer));
    co_return co_await answer;
}

Task<bool> AuthService::RegisterAsync(AuthBox box, Result& result) {
    return Store(RegisterAsync(std::move(box)), result);
}

Task<bool> AuthService::LoginAsync(Result& result) {
    return Store(LoginAsync(), result);
}

}  // namespace ServiceSystem
