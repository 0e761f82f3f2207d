// SPDX-License-Identifier: GPL-3.0-or-later
// The drill's action handlers: checking an answer, giving up, and copying the
// activity log.
#include "FormPrincipal.h"

// Placeholders: the check, the give-up and the copy come next.
void TFormPrincipal::BitBtnDAcordClick() {}

void TFormPrincipal::ButtonNouClick() {}

void TFormPrincipal::MenuCopiarALaCarpetaClick() {}
