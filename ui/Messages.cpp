// SPDX-License-Identifier: GPL-3.0-or-later
#include "Messages.h"

#include "platform/Hooks.h"
#include "platform/Text.h"

namespace ui {

// Shows the two kinds of error message through the platform's message box hook, under one caption;
// the icon tells refused input from an unexpected failure.
void tellInputError(const QString& text) {
    platform::hooks().messageBox(text, platform::Icon::Information, QStringLiteral("Error !"));
}

void tellUnexpectedError() {
    platform::hooks().messageBox(QStringLiteral("Sorry ! An unexpected error occurred.") +
                                     platform::text::kCrLf +
                                     u"Please contact the software developer.",
                                 platform::Icon::Critical, QStringLiteral("Error !"));
}

}  // namespace ui
