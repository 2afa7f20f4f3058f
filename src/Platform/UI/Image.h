#pragma once

#include "Platform/Graphics/Painter.h"
#include "Platform/UI/Graphic.h"

namespace engine {

/// A sprite over the node's rectangle, sliced if the sprite has borders; a plain fill when it has no sprite.
class Image : public Graphic {
public:
    explicit Image(Sprite picture = {}, Color tint = Color::White) : Graphic(tint), sprite(std::move(picture)) {}

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    /// Gives the node the sprite's natural size.
    void SetNativeSize();

    Sprite sprite;
    Fill::Method fillMethod = Fill::Method::Horizontal;
    /// Fits the sprite into the middle of the rectangle without distorting it.
    bool preserveAspect = false;
    Blend blend = Blend::Normal;

protected:
    void Draw(Painter& painter, Color color) override;

private:
    float _fillAmount = 1;
};

} // namespace engine
