// SPDX-License-Identifier: GPL-3.0-or-later
// Compiles only where Qt Widgets' headers are within reach.
#include <QtWidgets/QWidget>
