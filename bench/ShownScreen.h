// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Database.h"
#include "platform/PrivateFolder.h"
#include "widgets/RichTextBox.h"

#include <QCoreApplication>
#include <QTest>

#include <stdexcept>

namespace bench {

// A screen of the benchmark's own, loaded and shown, worked through the tests' driver for it.
template <typename Form, typename Driver>
class ShownScreen {
public:
    ShownScreen()
        : form_(
              database_, [] {}, [] {}, noBackups_) {
        form_.load();
        form_.show();
        if (!QTest::qWaitForWindowExposed(&form_)) {
            throw std::runtime_error("a screen never showed");
        }
    }

    [[nodiscard]] const Driver& driver() const { return driver_; }
    // The screen's requests read the database at path from now on.
    void useDatabase(const QString& path) const { database_ = data::Database(path); }

    // Empties the results box and lets the events that follow run, as on a screen just opened.
    void clearResults() const {
        driver_.results()->setText(QString());
        QCoreApplication::processEvents();
    }

private:
    // What the screen reads; the benchmarks of one shown screen each point it at their own.
    mutable data::Database database_{QString()};
    // Its saves replace a file of one name by a rename, which needs no backup.
    const platform::PrivateFolder noBackups_;
    Form form_;
    Driver driver_{form_};
};

}  // namespace bench
