// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommonDialog.h"

#include "Hooks.h"

#include <utility>

namespace hooks {

// Holds the Save dialog's settings and last file name, and leaves the asking to whichever hooks
// are installed when it is shown.
CommonDialog::CommonDialog(QString title, QString filter, QObject* parent)
    : QObject(parent), title_(std::move(title)), filter_(std::move(filter)) {}

void CommonDialog::showSave() {
    const QString chosen = current().saveFileName(title_, filter_, fileName_);
    if (!chosen.isEmpty()) {
        fileName_ = chosen;
    }
}

}  // namespace hooks
