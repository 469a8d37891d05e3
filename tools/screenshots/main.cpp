// Renders each screen of the real program, offscreen, after a typical request:
//   QT_QPA_PLATFORM=offscreen build/bin/mirvane-screenshots docs
#include "SilentHooks.h"
#include "app/Form3.h"
#include "app/Program.h"
#include "reader/Form2.h"
#include "search/Form1.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTextStream>

namespace {

bool save(QWidget* screen, const QString& path) {
    QCoreApplication::processEvents();
    return screen->grab().save(path);
}

QWidget* child(QWidget* screen, const char* name) {
    return screen->findChild<QWidget*>(QLatin1String(name));
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: mirvane-screenshots <output folder>\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    SilentHooks hooks;
    app::Program program(hooks);
    program.start();
    QWidget* const form1 = program.searchScreen();
    QWidget* const form2 = program.readerScreen();
    QWidget* const form3 = program.mainMenu();

    QTest::mouseMove(form3, child(form3, "CommandButton_0")->geometry().center());
    bool ok = save(form3, out.filePath(QStringLiteral("main-menu.png")));

    QTest::mouseClick(child(form3, "CommandButton_0"), Qt::LeftButton);
    QTest::keyClicks(child(form1, "txtSearchText"), QStringLiteral("mercy"));
    QTest::mouseClick(child(form1, "CommandButton_0"), Qt::LeftButton);
    ok = save(form1, out.filePath(QStringLiteral("search-screen.png"))) && ok;

    QTest::mouseClick(child(form1, "CommandButton_2"), Qt::LeftButton);
    QTest::mouseClick(child(form3, "CommandButton_1"), Qt::LeftButton);
    static_cast<QListWidget*>(child(form2, "SuratList"))->setCurrentRow(0);
    QTest::mouseClick(child(form2, "CommandButton_0"), Qt::LeftButton);
    ok = save(form2, out.filePath(QStringLiteral("reader-screen.png"))) && ok;

    return ok ? 0 : 1;
}
