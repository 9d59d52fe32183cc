#pragma once

/// Every kind of plant, each with a tea of the same name. A new kind is one line here, and its content.
// clang-format off
#define VSK_PLANT_KINDS(KIND) \
    KIND(Appiscus) \
    KIND(Apple) \
    KIND(Applime) \
    KIND(Appron) \
    KIND(Apricapple) \
    KIND(Apricot) \
    KIND(Aprilime) \
    KIND(Chamapple) \
    KIND(Chamender) \
    KIND(Chamomile) \
    KIND(Chamricot) \
    KIND(Chamron) \
    KIND(Hiberry) \
    KIND(Hibiscus) \
    KIND(Lavender) \
    KIND(Lavint) \
    KIND(Lime) \
    KIND(Limerry) \
    KIND(Limescus) \
    KIND(Limint) \
    KIND(Mint) \
    KIND(Mintiscus) \
    KIND(Mintquince) \
    KIND(Quince) \
    KIND(Quincham) \
    KIND(Quinerry) \
    KIND(Saffender) \
    KIND(Saffron) \
    KIND(Safricot) \
    KIND(Simple) \
    KIND(SourCherry)
// clang-format on
