// SPDX-License-Identifier: GPL-3.0-or-later
#include "Look.h"

#include "widgets/ScriptFamilies.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QPalette>
#include <QScrollBar>

namespace ui::look {

namespace {

// Where Arial and Verdana are missing, use the look-alikes Debian ships (fonts-liberation,
// fonts-dejavu-core) rather than whatever the system would pick.
void substituteMissingFonts() {
    // The initialiser of a static runs once, so the lists are registered at the first call and
    // later calls cost next to nothing. arial and verdanaBold call this before they make their
    // font.
    static const bool done = [] {
        QFont::insertSubstitutions(QStringLiteral("Arial"), widgets::arialLookAlikes());
        QFont::insertSubstitutions(
            QStringLiteral("Verdana"),
            {QStringLiteral("DejaVu Sans"), QStringLiteral("Bitstream Vera Sans")});
        return true;
    }();
    Q_UNUSED(done)
}

}  // namespace

QIcon windowIcon() {
    QIcon icon(QStringLiteral(":/mirvane/mirvane.ico"));
    for (const int size : {48, 128, 256}) {
        // Each file adds a size to the same icon, from which Qt picks one to suit the place where
        // it is drawn.
        icon.addFile(QStringLiteral(":/mirvane/mirvane-%1.png").arg(size));
    }
    return icon;
}

QFont arial(double points, bool bold) {
    substituteMissingFonts();
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont resultsFont(double points) {
    QFont font = arial(points);
    // Replaces the Arial family set by arial but keeps its size and weight. Qt tries the families
    // in order, so a script missing from one can come from a later one.
    font.setFamilies(widgets::scriptFamilies());
    return font;
}

QFont verdanaBold(double points) {
    substituteMissingFonts();
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(points);
    font.setWeight(QFont::Bold);
    return font;
}

QLabel* makeLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    QPalette palette = label->palette();
    // QLabel draws its text in the WindowText role, so this is the entry that colours it. The
    // palette is changed as a copy and has to be set back.
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    label->setAutoFillBackground(false);
    return label;
}

void setBackground(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    // A child widget does not paint its Window colour by itself; without this the parent would
    // show through and the colour would have no effect.
    widget->setAutoFillBackground(true);
}

// The names are copied at the time of the call, so a box that is renamed later needs another call
// to bring its viewport and bars into line.
void nameScrollingBox(QAbstractScrollArea* box, const QString& name) {
    box->setAccessibleName(name);
    box->viewport()->setAccessibleName(name);
    const struct {
        QScrollBar* bar;
        const char16_t* kind;
    } bars[] = {{box->horizontalScrollBar(), u" horizontal scroll bar"},
                {box->verticalScrollBar(), u" vertical scroll bar"}};
    for (const auto& [bar, kind] : bars) {
        // The kind begins with a space, so a box named "Results" gets a bar named "Results
        // vertical scroll bar".
        const QString barName = name + QStringView(kind);
        bar->setAccessibleName(barName);
        // Each bar sits in a holder of the box's own, listed in its place.
        bar->parentWidget()->setAccessibleName(barName);
    }
}

}  // namespace ui::look
