// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace draw {

// A picture of width × height points at scale pixels to the point, filled with the screen's
// pale-blue background, for the heading and the banner to be painted on at 1x.
QImage canvas(int width, int height, int scale);

}  // namespace draw
