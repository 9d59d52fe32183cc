#include "corvane/scope/context.h"

#include "engine/core/scheduler.h"

namespace Corvane {

namespace {
std::size_t liveScopes = 0;
}

Context& IWithContext::context() const {
    if (!context_) throw std::logic_error(Engine::ClassName(typeid(*this)) + " has no context");
    return *context_;
}

Context::Context(Context* parent) : parent_(parent), heldParent_(parent ? parent->weak_from_this().lock() : nullptr) {
    ++liveScopes;
}

Context::Context(Context* parent, Engine::Object& content) : Context(parent) {
    Put(content);
}

Context::~Context() {
    Dispose();
    // What came after the disposal is let go in the same way.
    for (const auto& child : std::exchange(children_, {})) child->Dispose();
    ReleaseContents();
    --liveScopes;
}

std::size_t Context::LiveCount() {
    return liveScopes;
}

void Context::PutObject(std::shared_ptr<Engine::Object> content) {
    auto* item = dynamic_cast<IWithContext*>(content.get());
    contents_.push_back(std::move(content));
    if (!item) return;
    item->context_ = this;
    item->disposedContext_.reset();
    item->OnContext();
}

std::shared_ptr<Context> Context::AppendToContext() {
    // Code may pop its own page and then open another from it; that one must outlive the dead scope.
    if (disposed_ && parent_) return parent_->AppendToContext();
    const auto child = std::make_shared<Context>();
    child->parent_ = this;
    children_.push_back(child);
    return child;
}

void Context::Dispose() {
    if (std::exchange(disposed_, true)) return;
    const auto self = weak_from_this().lock();  // Null inside the destructor.

    for (std::size_t i = 0; i < contents_.size(); ++i) {
        if (auto* item = dynamic_cast<IWithContextDispose*>(contents_[i].get())) item->OnContextDispose();
    }
    for (const auto& child : std::exchange(children_, {})) child->Dispose();
    subscriptions_.clear();
    tasks_.CancelAll();
    ReleaseContents();

    if (parent_) {
        std::erase(parent_->children_, self);
        heldParent_ = parent_->weak_from_this().lock();
        parent_ = heldParent_.get();
    }
    Engine::ReleaseAtEndOfFrame(self);
}

void Context::ReleaseContents() {
    const auto self = weak_from_this().lock();
    for (auto& content : std::exchange(contents_, {})) {
        if (auto* item = dynamic_cast<IWithContext*>(content.get()); item && item->context_ == this) {
            item->disposedContext_ = self;
            item->context_ = self.get();
        }
        Engine::ReleaseAtEndOfFrame(std::move(content));
    }
}

void Context::Keep(Engine::Subscription subscription) {
    if (!disposed_) subscriptions_.push_back(std::move(subscription));
}

Engine::TaskHandle Context::StartTask(Engine::Task<> task) {
    return disposed_ ? Engine::TaskHandle() : tasks_.Start(std::move(task));
}

}  // namespace Corvane
