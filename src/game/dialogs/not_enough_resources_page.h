#pragma once

#include <string>

#include "corvane/navigator/page_view.h"
#include "game/namespaces.h"

namespace VSK {

/// Says that a purchase fell short, and offers the way to the shop.
class NotEnoughResourcesPage final : public Page {
public:
    static void Describe(Type<NotEnoughResourcesPage>& type);

    explicit NotEnoughResourcesPage(std::string text) : message(std::move(text)) {}

    std::string message;  ///< A text key.

    void Shop();
    void Ok() { PopPage(); }
    void Back() { PopPage(); }

    void OnContext() override;
};

class NotEnoughResourcesPageView final : public PageViewOf<NotEnoughResourcesPage> {};

}  // namespace VSK
