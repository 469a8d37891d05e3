// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace widgets {
class RichTextBox;
}

namespace bench {

// Checks the results box as last painted for term: every occurrence in the blocks on view lies
// within a highlight, and the highlight colour is on screen. Returns what is wrong, or nothing.
QString checkPaintedHits(widgets::RichTextBox& box, const QString& term, Qt::CaseSensitivity cs);

}  // namespace bench
