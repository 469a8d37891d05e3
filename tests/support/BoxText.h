// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FakeHooks.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace testsupport {

// A box as "caption | icon | text", so that a comparison that fails shows what was seen.
[[nodiscard]] QString describe(const Box& box);
[[nodiscard]] QStringList describe(const QList<Box>& boxes);

// Lets QCOMPARE show a box that differs.
char* toString(const Box& box);

}  // namespace testsupport
