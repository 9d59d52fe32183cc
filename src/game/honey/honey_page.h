/*
 * Declares the page for one honey pot and the view that draws it. The page holds the values to
 * show and passes the claim on to the pot.
 */
#pragma once

#include <memory>
#include <string>

#include "corvane/langer/langer_text.h"
#include "corvane/navigator/page_view.h"
#include "game/namespaces.h"

namespace VSK {

class AdButtonViewable;
class Honey;

class HoneyPage final : public Page {
public:
    static void Describe(Type<HoneyPage>& type);

    explicit HoneyPage(Honey& shown);

    // Not owned: the pot must outlive the page. Declared first, as the selectors below read it.
    Honey& honey;
    std::shared_ptr<AdButtonViewable> adButton;
    StateSelector<std::string> price;  ///< Of one jar, as it was when the page opened.
    StateSelector<std::string> totalPrice;
    std::string adMultiplier;
    StateSelector<bool> isReady;
    StateSelector<bool> isNotReady;
    // Must stay declared above `isNotNoAd`, which is initialised from it.
    bool isNoAd;
    bool isNotNoAd;

    void Claim();
    void Back() { PopPage(); }

    void OnContext() override;

private:
    void OnPageOpen() override;
};

class HoneyPageView final : public PageViewOf<HoneyPage> {
public:
    static void Describe(Type<HoneyPageView>& type);

    LangerTextMember count;

private:
    void OnRender() override;
};

}  // namespace VSK
