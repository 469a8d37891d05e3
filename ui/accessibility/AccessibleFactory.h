// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ui::accessibility {

// Gives assistive technology the program's own view of its screens, label buttons, drop-downs,
// progress bar and announcements, in place of Qt's. Installed once, however often it is called.
void installAccessibleFactory();

}  // namespace ui::accessibility
