/*
 * Declares the one call that registers the effect types.
 */
#pragma once

void RegisterEffectTypes();
