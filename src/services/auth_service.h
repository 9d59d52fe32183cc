#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "services/service_manager.h"

namespace ServiceSystem {

struct AuthBox {
    std::string token;
};

class AuthServiceException final : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The outcome of a request: one of the two, once it is over.
template <class T>
struct AuthResultContainer {
    std::optional<T> value;
    std::optional<AuthServiceException> exception;
};

/// Signs the player up and in.
class AuthService : public Service {
public:
    using OnSucceeded = std::function<void(const AuthBox&)>;
    using OnFailed = std::function<void(const AuthServiceException&)>;
    using Result = std::shared_ptr<AuthResultContainer<AuthBox>>;

    void Register(const AuthBox& box, OnSucceeded onSucceeded, OnFailed onFailed);
    void Login(OnSucceeded onSucceeded, OnFailed onFailed);

    /// A refusal is thrown.
    Engine::Task<AuthBox> RegisterAsync(AuthBox box);
    Engine::Task<AuthBox> LoginAsync();
    /// These hand out a new container at once, fill it when they end, and answer false for a refusal.
    Engine::Task<bool> RegisterAsync(AuthBox box, Result& result);
    Engine::Task<bool> LoginAsync(Result& result);

    /// Turns an AuthServiceException into `onFailed` and false; any other failure passes through.
    template <class T>
    static Engine::Task<bool> Awaitable(Engine::Task<T> task,
                                        std::type_identity_t<std::function<void(const T&)>> onSucceed,
                                        OnFailed onFailed) {
        try {
            onSucceed(co_await task);
            co_return true;
        } catch (const AuthServiceException& refusal) {
            onFailed(refusal);
            co_return false;
        }
    }

protected:
    virtual void CallRegister(const AuthBox& box, OnSucceeded onSucceeded, OnFailed onFailed) = 0;
    virtual void CallLogin(OnSucceeded onSucceeded, OnFailed onFailed) = 0;
};

}  // namespace ServiceSystem
