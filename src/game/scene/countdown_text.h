#pragma once

#include <chrono>
#include <optional>

#include "game/numbers/number.h"

namespace VSK {

/// For a label that shows a timer every frame: the text is made only when the second that it shows changes.
class CountdownText {
public:
    /// `label` is a text member or a text adapter.
    void Show(auto& label, TimeSpan span) {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(span);
        if (std::exchange(shown_, seconds) != seconds) label.SetText(NumberExtensions::Format(seconds));
    }

private:
    std::optional<std::chrono::seconds> shown_;
};

}  // namespace VSK
