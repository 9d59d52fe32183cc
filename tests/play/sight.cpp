/*
 * Works out what a player could see and touch, from the scene's objects and the input system's own
 * hit tests. Paths are first resolved to objects, whose bounds are brought to screen pixels and
 * cut down by masks, the screen's edges and opacity. TouchPoint then probes that visible part
 * until a press would go to the object, and Obstacle explains a failure. Nothing is cached: each
 * call reads the current scene, camera and screen, so an answer holds only until the next frame
 * changes them.
 */
#include "tests/play/sight.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_system.h"
#include "engine/ui/label.h"

using namespace Engine;

namespace Sight {

namespace {

// Applied separately to the product of the groups' opacities and to a label's own colour.
constexpr float kFaintestAlpha = 0.02f;

// "Claim#close" answers to "Claim" and to its full name, but not to "Claim#other". Without a '#'
// the whole name is compared.
bool HasName(const SceneObject& object, std::string_view name) {
    const std::string_view own = object.name;
    return own == name || own.substr(0, own.find('#')) == name;
}

// Matches from the last name upwards. "ShopPage/Buy" needs an object Buy with a ShopPage at any
// height above it, and each ancestor is tried in turn, so a nearer one that fails does not end the
// search.
bool Matches(const SceneObject& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // Without a slash, npos + 1 wraps round to 0 and the whole path is the name.
    if (!HasName(object, path.substr(slash + 1))) return false;
    if (slash == std::string_view::npos) return true;
    for (const SceneObject* above = object.parent(); above; above = above->parent()) {
        if (Matches(*above, path.substr(0, slash))) return true;
    }
    return false;
}

/// What the screen's edges, masks and opacity groups leave of it.
std::optional<Rect> VisiblePart(const SceneObject& object) {
    if (!object.activeInHierarchy() || object.transform().localToWorld().Determinant() == 0) return std::nullopt;
    Rect window{Vec2(0), Vec2(Screen::Size())};
    float alpha = 1;
    bool clipped = true;
    // Begins with the object itself, so its own mask and opacity count too.
    for (const SceneObject* each = &object; each; each = each->parent()) {
        if (const auto* group = each->GetEnabledComponent<CanvasGroup>()) alpha *= group->alpha;
        if (clipped && each->GetEnabledComponent<RectMask>()) window = window.Intersection(BoundsOf(*each));
        // A canvas that sorts on its own escapes the masks above it, but not the opacity. The
        // check comes after the mask's, so a mask on that same object still clips.
        if (const auto* canvas = each->GetEnabledComponent<Canvas>(); canvas && canvas->overrideSorting)
            clipped = false;
    }
    const Rect bounds = BoundsOf(object);
    if (alpha < kFaintestAlpha || !window.Overlaps(bounds)) return std::nullopt;
    return window.Intersection(bounds);
}

/// An object that is a part of a widget, such as its label, is reached through that widget.
bool IsPartOf(const SceneObject& object, const SceneObject& hit) {
    return object.IsSelfOrDescendantOf(hit) && hit.GetEnabledComponent<IPointerClickHandler>();
}

/// The interface lies over the world, but for the surface that pans the camera, which follows every move of a finger.
SceneObject* TakerAt(Vec2 point, const SceneObject& wanted) {
    SceneObject* hit = InputSystem::Current().InterfaceAt(point);
    // Applies only to wanted objects without a rectangle, which belong to the world. For a piece
    // of interface the panning surface counts as a hit like any other.
    const bool seenThrough = !wanted.rect() && hit && hit->GetEnabledComponent<IPointerMoveHandler>();
    return hit && !seenThrough ? hit : InputSystem::Current().WorldObjectAt(point);
}

/// Whether something that takes taps lies over it, such as the dimming behind a dialog. The surface that pans the
/// camera lies under everything.
bool IsBehindAnother(const SceneObject& object) {
    // Looks at the centre alone; a cover over just an edge does not count.
    const SceneObject* hit = InputSystem::Current().InterfaceAt(BoundsOf(object).Center());
    return hit && !object.IsSelfOrDescendantOf(*hit) && !hit->GetEnabledComponent<IPointerMoveHandler>();
}

}  // namespace

std::vector<SceneObject*> Named(std::string_view path) {
    std::vector<SceneObject*> found;
    Scene::Current().Visit(Inactive::Include, [&](SceneObject& object) {
        if (Matches(object, path)) found.push_back(&object);
    });
    // Stable, so that within the active and the inactive objects the scene's order is kept and the
    // first match stays predictable.
    std::ranges::stable_partition(found, &SceneObject::activeInHierarchy);
    return found;
}

Rect BoundsOf(const SceneObject& object) {
    const Vec2 origin = object.transform().position();
    // With neither rectangle nor collider this stays a rectangle of no size at the object's
    // position.
    Rect world{origin, origin};
    if (object.rect()) {
        world = object.rect()->WorldBounds();
    } else if (const auto* collider = object.GetComponentInChildren<Collider>()) {
        world = collider->WorldBounds();
    }
    return CameraView::Main().WorldToScreen().Bounds(world);
}

bool IsVisible(const SceneObject& object) {
    return VisiblePart(object).has_value();
}

std::vector<Label*> VisibleLabels() {
    std::vector<Label*> labels = Scene::Current().FindComponents<Label>();
    std::erase_if(labels, [](const Label* label) {
        return !label->isLive() || label->text().empty() || label->color.a < kFaintestAlpha ||
               !IsVisible(label->object());
    });
    return labels;
}

std::string PlainText(const Label& label) {
    std::string text = label.text();
    for (const std::string_view tag : {"<color", "</color"}) {
        for (std::size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at)) {
            // The search goes on from the same place, since the rest of the text has moved up:
            // "<color=red>5</color> gems" becomes "5</color> gems" and then "5 gems". A tag
            // without its '>' is cut to the end of the text.
            text.erase(at, std::min(text.find('>', at), text.size() - 1) - at + 1);
        }
    }
    return text;
}

std::vector<std::string> Beneath(Rect place, const SceneObject& own) {
    std::vector<std::string> found;
    const auto lies = [&](const SceneObject& object) {
        const std::optional<Rect> part = VisiblePart(object);
        return !object.IsSelfOrDescendantOf(own) && part && part->Overlaps(place);
    };
    for (const Label* label : VisibleLabels()) {
        if (lies(label->object()) && !IsBehindAnother(label->object())) found.push_back(label->object().Path());
    }
    Scene::Current().Visit(Inactive::Skip, [&](SceneObject& object) {
        if (object.rect() && object.GetEnabledComponent<IPointerClickHandler>() && lies(object) && TouchPoint(object))
            found.push_back(object.Path());
    });
    return found;
}

Rect InkOf(const Label& label) {
    return CameraView::Main().WorldToScreen().Bounds(label.transform().localToWorld().Bounds(label.LetterBounds()));
}

std::optional<Vec2> TouchPoint(SceneObject& object) {
    const std::optional<Rect> part = VisiblePart(object);
    if (!part) return std::nullopt;
    // Tries the centre first, then steps of 20 and 40 percent to either side, row by row, up to 25
    // points. A part 100 pixels wide around x = 200 is probed at 200, 220, 180, 240 and 160, so
    // never on its edge.
    for (const float down : {0.0f, 0.2f, -0.2f, 0.4f, -0.4f}) {
        for (const float across : {0.0f, 0.2f, -0.2f, 0.4f, -0.4f}) {
            const Vec2 point = part->Center() + part->Size() * Vec2(across, down);
            const SceneObject* taker = TakerAt(point, object);
            if (taker && (taker->IsSelfOrDescendantOf(object) || IsPartOf(object, *taker))) return point;
        }
    }
    return std::nullopt;
}

// Meant for when TouchPoint has found nothing: it looks at the centre only, and for an object that
// can be reached there it would name the object as its own cover.
std::string Obstacle(SceneObject& object) {
    if (!object.activeInHierarchy()) return object.Path() + " is hidden";
    const std::optional<Rect> part = VisiblePart(object);
    if (!part) return object.Path() + " is off screen, clipped away or faded out";
    const SceneObject* taker = TakerAt(part->Center(), object);
    return object.Path() + (taker ? " is covered by " + taker->Path() : " takes no taps");
}

}  // namespace Sight
