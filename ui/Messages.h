// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;

namespace ui {

// Input a command refuses: an information box captioned "Error !".
void tellInputError(const QString& text);

// What each request's error trap shows for any failure inside it.
void tellUnexpectedError();

}  // namespace ui
