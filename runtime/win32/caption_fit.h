// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/forms/form_layout.h"

#include <windows.h>

namespace runtime::win32 {

// The font that the captions of `form` are drawn in at `dpi`, its places laid
// out at `layoutDpi` (layoutDpi(dpi), which grows them with the font): the
// platform's message font, made smaller only where a caption still does not
// fit, at the size `fittingCaptionSize` finds with the captions measured in
// `window`'s device context. The caller owns it.
HFONT captionFont(HWND window, const FormDef& form, int dpi, int layoutDpi);

} // namespace runtime::win32
