// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/PrivateFolder.h"
#include "platform/widgets/RichTextBox.h"

#include <QCoreApplication>
#include <QTest>

#include <stdexcept>

namespace bench {

// A screen of the benchmark's own, loaded and shown, worked through the tests' driver for it.
template <typename Form, typename Driver>
class ShownScreen {
public:
    ShownScreen() : form_([] {}, [] {}, noBackups_) {
        form_.load();
        form_.show();
        if (!QTest::qWaitForWindowExposed(&form_)) {
            throw std::runtime_error("a screen never showed");
        }
    }

    [[nodiscard]] const Driver& driver() const { return driver_; }

    // Empties the results box and lets the events that follow run, as on a screen just opened.
    void clearResults() const {
        driver_.results()->setText(QString());
        QCoreApplication::processEvents();
    }

private:
    // Its saves replace a file of one name by a rename, which needs no backup.
    const platform::PrivateFolder noBackups_;
    Form form_;
    Driver driver_{form_};
};

}  // namespace bench
