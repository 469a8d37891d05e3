// SPDX-License-Identifier: GPL-3.0-or-later
#include "Messages.h"

#include "hooks/Hooks.h"
#include "text/Text.h"

namespace ui {

// Both notices go through the message box of the current hooks, under the same caption; they
// differ in icon and in whether the caller supplies the text.
void tellInputError(const QString& text) {
    hooks::current().messageBox(text, hooks::Icon::Information, QStringLiteral("Error !"));
}

void tellUnexpectedError() {
    hooks::current().messageBox(QStringLiteral("Sorry ! An unexpected error occurred.") +
                                    text::kCrLf + u"Please contact the software developer.",
                                hooks::Icon::Critical, QStringLiteral("Error !"));
}

}  // namespace ui
