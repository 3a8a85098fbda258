/*
 * Attaches the click that hides the About window; tk must outlive it.
 */
#pragma once
#include "forms/toolkit.h"

namespace zemlok {

void RegisterAboutBoxHandlers(forms::Toolkit& tk);

}  // namespace zemlok
