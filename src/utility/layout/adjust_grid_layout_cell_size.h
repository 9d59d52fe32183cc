#pragma once

#include "engine/ui/layout.h"

/// Stretches the cells of the grid on its object so that `count` of them fill the width or the height.
class AdjustGridLayoutCellSize final : public Engine::Component, public Engine::IRectSizeListener {
public:
    enum class Axis { X, Y };
    enum class RatioMode { Free, Fixed };

    static void Describe(Engine::Type<AdjustGridLayoutCellSize>& type);

    Axis expand = Axis::X;
    RatioMode ratioMode = RatioMode::Free;
    float cellRatio = 1;  ///< When fixed: the other side of a cell over the stretched one.
    int count = 1;

    void UpdateCellSize();

    void OnEditorValidate() override;
    void OnHostFirstFrame() override { UpdateCellSize(); }
    void OnRectSizeChanged() override { UpdateCellSize(); }
};
