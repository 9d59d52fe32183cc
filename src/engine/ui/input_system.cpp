/*
 * Turns platform events into calls on the handlers of scene objects. A Press lives from pointer
 * down to Release and remembers the targets found when it went down, so moves and drags go to
 * those even when the pointer has left them. Keys and text go to the focused field; without one,
 * first key presses are kept until the next Input for KeyDown and TakeKey. Handlers run in the
 * midst of this and may change the scene, so targets are looked up through handles just before
 * they are called.
 */
#include "engine/ui/input_system.h"

#include <algorithm>

#include "engine/render/collider.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "platform/host.h"

namespace Engine {

namespace {

/// In screen heights, so that a tap is as forgiving on every display.
constexpr float kDragThreshold = 1.0f / 80;

/// The nearest object at or above `hit` with a live handler of any of these kinds.
template <class... Handlers>
SceneObject* Bubble(SceneObject* hit) {
    for (SceneObject* each = hit; each; each = each->parent()) {
        // One handler of any listed kind is enough, so the search stops at the first object that
        // has one.
        if ((each->GetEnabledComponent<Handlers>() || ...)) return each;
    }
    return nullptr;
}

/// Calls the live components of an object, which may add and remove components or destroy the object.
void Tell(SceneObject* target, FunctionRef<void(Component&)> call) {
    if (!target) return;
    // Collected before any call, so components added by a listener are not told. One that an
    // earlier listener switched off is skipped by the check below.
    std::vector<Component*> listeners;
    for (Component& component : target->components()) listeners.push_back(&component);
    for (Component* component : listeners) {
        if (component->isLive()) Scene::Call(*component, [&] { call(*component); });
    }
}

template <class Handler>
void Send(SceneObject* target, void (Handler::*operation)(const PointerEvent&), const PointerEvent& event) {
    Tell(target, [&](Component& component) {
        if (auto* handler = ComponentCast<Handler>(&component)) (handler->*operation)(event);
    });
}

bool StartsDrag(const SceneObject* target, const PointerEvent& event) {
    const auto* handler = target ? target->GetEnabledComponent<IDragHandler>() : nullptr;
    if (!handler) return false;
    // On a screen 1600 pixels high a drag starts 20 pixels from where the press began; handlers
    // without a threshold start at the first movement.
    const float threshold = kDragThreshold * static_cast<float>(Screen::Size().y);
    return !handler->UsesDragThreshold() || glm::distance(event.position, event.pressPosition) >= threshold;
}

}  // namespace

void InputSystem::Input(std::span<const Platform::InputEvent> events) {
    // Keys, wheel and the tap flag belong to one frame, while presses_ lasts across frames.
    keys_.clear();
    wheel_ = Vec2(0);
    clicked_ = false;
    for (const auto& event : events) std::visit([this](const auto& each) { Take(each); }, event);
}

// Ends each held pointer as cancelled, so widgets get their pointer up and end of drag but no tap.
// Resuming does nothing.
void InputSystem::Pause(bool paused) {
    while (paused && !presses_.empty()) Release(presses_.back().event.pointerId, true);
}

int InputSystem::CountHeld(Platform::PointerKind kind) const {
    return static_cast<int>(std::ranges::count(presses_, kind, &Press::kind));
}

bool InputSystem::KeyDown(Platform::Key key) const {
    return std::ranges::find(keys_, key) != keys_.end();
}

InputField* InputSystem::focus() const {
    return focus_.get();
}

void InputSystem::SetFocus(InputField* field) {
    focus_ = field;
    // The platform's text input is on exactly while a field is given.
    stage_.host().keyboard.SetTextInput(field != nullptr);
}

SceneObject* InputSystem::InterfaceAt(Vec2 screenPoint) {
    hits_.clear();
    stage_.GetSystem<RenderSystem>().Raycast(screenPoint, hits_);
    return hits_.empty() ? nullptr : &hits_.front()->object();
}

SceneObject* InputSystem::WorldObjectAt(Vec2 screenPoint) const {
    const auto* collider = stage_.GetSystem<RenderSystem>().PickCollider(screenPoint);
    return collider ? &collider->object() : nullptr;
}

void InputSystem::Take(const Platform::PointerDown& down) {
    // A pointer that goes down again without an up has its old press cancelled, so each id occurs
    // once in presses_, as FindPress assumes.
    Release(down.id, true);
    const Vec2 position = pointerPosition_ = Screen::FromWindow(down.position);
    Press press{.kind = down.kind, .event = {.pointerId = down.id, .position = position, .pressPosition = position}};
    // Other buttons are only counted as held: their press has no targets, so letting go tells
    // nobody.
    if (down.kind != Platform::PointerKind::Touch && down.kind != Platform::PointerKind::LeftMouse) {
        presses_.push_back(press);
        return;
    }

    SceneObject* hit = InterfaceAt(position);
    // A widget that only handles clicks also stops the search, so the press does not reach a
    // pointer-down handler above it.
    press.pressed = Bubble<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(hit);
    press.clicked = Bubble<IPointerClickHandler>(hit);
    press.moved = Bubble<IPointerMoveHandler>(hit);
    press.dragged = Bubble<IDragHandler>(hit);
    press.worldObject = WorldObjectAt(position);
    // Stored before any handler runs, so that handlers already see the pointer as held. The local
    // copy serves the calls below, whatever they do to the list.
    presses_.push_back(press);

    // A press on the field itself keeps its edit going, and the tap that follows can then place
    // the caret.
    if (InputField* field = focus(); field && press.pressed != &field->object()) {
        Scene::Call(*field, [&] { field->EndEdit(); });
    }
    Send(press.pressed.get(), &IPointerDownHandler::OnPointerDown, press.event);
    Tell(press.worldObject.get(), [](Component& component) { component.OnHostPointerDown(); });
}

void InputSystem::Move(const Platform::Pointer& pointer) {
    pointerPosition_ = Screen::FromWindow(pointer.position);
    const auto press = FindPress(pointer.id);
    if (press == presses_.end() || press->event.position == pointerPosition_) return;
    // The exchange stores the new position and yields the old one: from 100 to 130 the delta is
    // 30.
    press->event.delta = pointerPosition_ - std::exchange(press->event.position, pointerPosition_);

    Send(press->moved.get(), &IPointerMoveHandler::OnPointerMove, press->event);
    // The move that starts the drag goes on to OnDrag below, so its delta is not lost.
    if (!press->dragging && StartsDrag(press->dragged.get(), press->event)) BeginDrag(*press);
    if (press->dragging) Send(press->dragged.get(), &IDragHandler::OnDrag, press->event);
}

void InputSystem::BeginDrag(Press& press) {
    press.dragging = true;
    // Once dragged, a press no longer ends in OnPointerClick, even if it lifts where it began.
    press.clicked = {};
    // When a scroll view takes over from a button inside it, the button gets a cancelled pointer
    // up now, and clearing pressed keeps Release from sending another. If both are the same
    // object, it gets its pointer up on release.
    if (press.pressed != press.dragged) {
        PointerEvent takenOver = press.event;
        takenOver.cancelled = true;
        Send(std::exchange(press.pressed, {}).get(), &IPointerUpHandler::OnPointerUp, takenOver);
    }
    Send(press.dragged.get(), &IBeginDragHandler::OnBeginDrag, press.event);
}

void InputSystem::Take(const Platform::PointerUp& up) {
    // The last movement is handled first, so the release sees the final position and may even
    // follow a drag that starts here.
    Move(up);
    Release(up.id, false);
}

void InputSystem::Release(int pointerId, bool cancelled) {
    const auto found = FindPress(pointerId);
    if (found == presses_.end()) return;
    // Taken out of the list before any handler runs, so a nested release of the same pointer finds
    // nothing and no handler hears of it twice.
    Press press = std::move(*found);
    presses_.erase(found);
    press.event.cancelled = cancelled;

    Send(press.pressed.get(), &IPointerUpHandler::OnPointerUp, press.event);
    if (press.dragging) Send(press.dragged.get(), &IEndDragHandler::OnEndDrag, press.event);
    if (cancelled) return;

    // What a tap does shows only when the frame is drawn, so a second finger that lifts in the same frame taps a
    // screen that is no longer there: a button that has just paid, a page that has just opened.
    if (clicked_) return;
    const Vec2 position = press.event.position;
    // Looked up again after the pointer-up handlers, so the tap counts only if its target is still
    // the one under the pointer.
    if (press.clicked && press.clicked == Bubble<IPointerClickHandler>(InterfaceAt(position))) {
        clicked_ = true;
        Send(press.clicked.get(), &IPointerClickHandler::OnPointerClick, press.event);
    }
    // No else: one release may tell both a widget and a world object. clicked_ is set before each
    // call, so it already holds while the listeners run.
    if (press.worldObject && press.worldObject == WorldObjectAt(position)) {
        clicked_ = true;
        Tell(press.worldObject.get(), [](Component& component) { component.OnHostClick(); });
    }
}

void InputSystem::Take(const Platform::Wheel& wheel) {
    // Adds up all steps of the frame for wheel(), while the handler below gets just those of this
    // event.
    wheel_ += wheel.delta;
    pointerPosition_ = Screen::FromWindow(wheel.position);
    Send(Bubble<IScrollHandler>(InterfaceAt(pointerPosition_)), &IScrollHandler::OnScroll,
         {.pointerId = Platform::Pointer::kMouseId, .position = pointerPosition_, .scroll = wheel.delta});
}

void InputSystem::Take(const Platform::KeyDown& key) {
    // The field also gets repeats, so a held Backspace goes on deleting. Its keys never enter
    // keys_, which keeps shortcuts quiet during typing.
    if (InputField* field = focus()) {
        Scene::Call(*field, [&] { field->PressKey(key.key); });
    } else if (!key.repeat) {
        keys_.push_back(key.key);
    }
}

void InputSystem::Take(const Platform::TextInput& input) {
    // Text that arrives while no field has the focus is dropped.
    if (InputField* field = focus()) Scene::Call(*field, [&] { field->Insert(input.text); });
}

std::vector<InputSystem::Press>::iterator InputSystem::FindPress(int pointerId) {
    return std::ranges::find(presses_, pointerId, [](const Press& press) { return press.event.pointerId; });
}

}  // namespace Engine
