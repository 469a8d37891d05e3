// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReaderFixture.h"

namespace testsupport::screens {

// Loads and shows the reader form with callbacks that count their runs. quitProgram is looked up
// when Exit runs, so a test may set it after construction or leave it empty.
ReaderFixture::ReaderFixture(const QByteArray& databaseBytes)
    : DatabaseFixture(databaseBytes),
      form(
          database(), [this] { ++gotoMainScreenRuns; },
          [this] {
              ++quitRuns;
              if (quitProgram) {
                  quitProgram();
              }
          },
          noBackups) {
    form.load();
    form.show();
}

}  // namespace testsupport::screens
