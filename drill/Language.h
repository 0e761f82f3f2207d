// SPDX-License-Identifier: GPL-3.0-or-later
// The two interface languages.
#pragma once

enum class Language { Catalan, Spanish };
