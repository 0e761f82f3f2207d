// SPDX-License-Identifier: GPL-3.0-or-later
// The spoken form: a question or a solution with its signs written out as
// words of the interface language, for a separate text-reading program.
#pragma once

#include <QString>

#include "Language.h"

// Questions have no "="; solutions have it replaced too ("igual").
// Without a language the text comes back unchanged.
QString SpokenQuestion(const QString &question, const Language *language);
QString SpokenSolution(const QString &solution, const Language *language);
