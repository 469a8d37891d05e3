// SPDX-License-Identifier: GPL-3.0-or-later
// Compiles only where a screen's headers are within reach.
#include "search/screen/Form1.h"
