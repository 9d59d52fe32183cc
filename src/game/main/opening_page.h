#pragma once

#include "corvane/navigator/page_view.h"
#include "game/namespaces.h"

namespace VSK {

/// Greets a returning player for `GameConfig::openingTime`, then pops itself.
class OpeningPage final : public Page {
public:
    void OnContext() override;

private:
    Task<> PopAfter(double seconds);
};

class OpeningPageView final : public PageViewOf<OpeningPage> {};

}  // namespace VSK
