/*
 * Lets a view show and edit the marked fields of its view model without declaring members for
 * them. CustomMemberBinding adds an entry for each mark to the view's bind data, and binding such
 * an entry makes its member through Renew. Only then do Open, Render and Close have members to
 * walk through.
 */
#include "corvane/binding/crew.h"

#include <algorithm>

#include "corvane/reactive/view.h"
#include "corvane/scope/context.h"

namespace Corvane::inline Reactive {

namespace {

/// A page that has been popped stays on screen while it closes, but a second tap must not claim or buy again.
bool HasEnded(const Viewable& viewable) {
    // A viewable without a context counts as not ended.
    const auto* scoped = dynamic_cast<const IWithContext*>(&viewable);
    return scoped && scoped->hasContext() && scoped->context().disposed();
}

}  // namespace

void CrewMember::Open(Viewable& viewable) const {
    if (crew->open) field->Read(viewable, [&](void* value) { crew->open(*member, value); });
}

// The member gets no viewable here, so it must remember from CrewOpen what it has to let go of.
void CrewMember::Close() const {
    if (crew->close) crew->close(*member);
}

void CrewMember::Render(Viewable& viewable) const {
    field->Read(viewable, [&](void* value) { crew->render(*member, value); });
}

void CrewContainer::CustomMemberBinding(MemberBindData& bindData, const Engine::TypeInfo& viewableType) {
    for (const Engine::FieldInfo* field : viewableType.fields()) {
        for (const CrewField* crew : field->GetMarks<CrewField>()) {
            // Captures the pointers by value, because the entry outlives this loop.
            const auto setMember = [=](Engine::Component& view) -> Member& {
                return static_cast<View&>(view).crewContainer.Renew(*field, *crew);
            };
            bindData.members.push_back({field->name, {crew->GetName(field->name)}, crew->create, setMember});
        }
    }
    for (const Engine::MethodInfo* method : viewableType.methods()) {
        for (const auto* mark : method->GetMarks<CrewMethodAttribute>()) {
            const auto call = [method](Engine::Component& view) {
                // Looked up at the click, so one button serves each view model opened in turn, and
                // does nothing while none is open.
                const auto viewable = static_cast<View&>(view).openViewable();
                if (viewable && !HasEnded(*viewable)) method->Call(*viewable);
            };
            bindData.members.push_back(
                {.memberName = method->name, .bindNames = {mark->GetName(method->name)}, .call = call});
        }
    }
}

Member& CrewContainer::Renew(const Engine::FieldInfo& field, const CrewField& crew) {
    // Entries are told apart by the address of their mark, so a field with two marks gets two
    // members. Binding again swaps the member inside its entry instead of adding another.
    auto entry = std::ranges::find(crewMembers_, &crew, &CrewMember::crew);
    if (entry == crewMembers_.end()) entry = crewMembers_.insert(entry, {&field, &crew});
    entry->member = crew.create();
    return *entry->member;
}

void CrewContainer::Open(Viewable& viewable) const {
    for (const CrewMember& entry : crewMembers_) entry.Open(viewable);
}

void CrewContainer::Close() const {
    for (const CrewMember& entry : crewMembers_) entry.Close();
}

void CrewContainer::Render(Viewable& viewable) const {
    for (const CrewMember& entry : crewMembers_) entry.Render(viewable);
}

}  // namespace Corvane::inline Reactive
