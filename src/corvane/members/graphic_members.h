#pragma once

#include <concepts>

#include "corvane/binding/crew.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"

namespace Corvane {

/// Colours graphics of one kind.
template <std::derived_from<Engine::Graphic> T>
class GraphicMemberOf : public MemberOf<T> {
public:
    Engine::Color color() const { return this->first() ? this->first()->color : Engine::Color(); }
    float hue() const { return color().ToHsv().h; }
    float saturation() const { return color().ToHsv().s; }
    float colorValue() const { return color().ToHsv().v; }
    float alpha() const { return color().a; }

    void SetColor(Engine::Color color) const {
        for (T* graphic : this->comps) graphic->color = color;
    }
    void SetAlpha(float alpha) const {
        for (T* graphic : this->comps) graphic->color.a = alpha;
    }

    /// Each graphic keeps the other two parts of its own colour, and becomes opaque.
    void SetHue(float hue) const { SetHsvPart(&Engine::Hsv::h, hue); }
    void SetSaturation(float saturation) const { SetHsvPart(&Engine::Hsv::s, saturation); }
    void SetColorValue(float value) const { SetHsvPart(&Engine::Hsv::v, value); }

private:
    void SetHsvPart(float Engine::Hsv::* part, float value) const {
        for (T* graphic : this->comps) {
            Engine::Hsv hsv = graphic->color.ToHsv();
            hsv.*part = value;
            graphic->color = Engine::Color::FromHsv(hsv);
        }
    }
};

using GraphicMember = GraphicMemberOf<Engine::Graphic>;

/// Puts a sprite into images. Rendering no sprite leaves the one they show.
class ImageMember final : public GraphicMemberOf<Engine::Image> {
public:
    const Engine::Sprite* sprite() const { return first() ? first()->sprite : nullptr; }
    void SetSprite(const Engine::Sprite* sprite) const {
        for (Engine::Image* image : comps) image->sprite = sprite;
    }
    void CrewRender(const Engine::Sprite* sprite) const {
        if (sprite) SetSprite(sprite);
    }
};

/// Puts a texture into raw images. Rendering no texture leaves the one they show.
class RawImageMember final : public GraphicMemberOf<Engine::RawImage> {
public:
    const Engine::Texture* texture() const { return first() ? first()->texture : nullptr; }
    void SetTexture(const Engine::Texture* texture) const {
        for (Engine::RawImage* image : comps) image->texture = texture;
    }
    void CrewRender(const Engine::Texture* texture) const {
        if (texture) SetTexture(texture);
    }
};

/// Switches the input of buttons and other selectables on and off.
class SelectableMember final : public MemberOf<Engine::Selectable> {
public:
    bool interactable() const { return first() && first()->interactable(); }
    void SetInteractable(bool interactable) const {
        for (Engine::Selectable* selectable : comps) selectable->SetInteractable(interactable);
    }
    void CrewRender(std::same_as<bool> auto interactable) const { SetInteractable(interactable); }
};

using ImageCrewAttribute = CrewAttribute<ImageMember>;
using RawImageCrewAttribute = CrewAttribute<RawImageMember>;
using SelectableCrewAttribute = CrewAttribute<SelectableMember>;

}  // namespace Corvane
