// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up under faults: a lock left by a killed copy, copies started together, and a lock that
// cannot be taken. Each copy of the program runs in a process of its own.
#include "AppFixture.h"
#include "ProgramCopy.h"
#include "platform/InstanceLock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kRefused =
    QStringLiteral("Error ! | Sorry ! Another instance of this application is already running.");
const QString kEnded = QStringLiteral("ended (exit code 1)");
const QString kStarted = QStringLiteral("started");

}  // namespace

class StartupFaultsTest : public QObject {
    Q_OBJECT

private slots:
    void staleLockOfAKilledCopy_isTakenOver() {
        AppFixture fixture;
        fixture.writeDatabase("001.001 x#");
        ProgramCopy first(fixture.hooks);
        QCOMPARE(first.outcome(), QStringList{kStarted});
        ProgramCopy whileItRuns(fixture.hooks);
        QCOMPARE(whileItRuns.outcome(), (QStringList{kRefused, kEnded}));

        first.kill();
        QVERIFY(QFile::exists(
            platform::InstanceLock::fileIn(fixture.hooks.privateDir())));  // left behind
        ProgramCopy next(fixture.hooks);
        QCOMPARE(next.outcome(), QStringList{kStarted});
    }

    // Both copies are let go by the closing of one pipe, so they ask for the lock at the same
    // moment; the round is repeated to give a race a chance to show.
    void copiesStartedTogether_exactlyOneRuns() {
        AppFixture fixture;
        fixture.writeDatabase("001.001 x#");
        for (int round = 0; round < 10; ++round) {
            int gate[2];
            QVERIFY(::pipe(gate) == 0);
            ProgramCopy one(fixture.hooks, {}, gate);
            ProgramCopy other(fixture.hooks, {}, gate);
            ::close(gate[1]);
            ::close(gate[0]);
            QStringList outcomes{one.outcome().join(u" / "), other.outcome().join(u" / ")};
            outcomes.sort();
            QCOMPARE(outcomes, (QStringList{kRefused + u" / " + kEnded, kStarted}));
        }
    }

    void lockCannotBeTaken_data() {
        QTest::addColumn<QString>("planted");  // what stands where the lock would be
        QTest::newRow("no private folder") << "";
        QTest::newRow("a fifo") << "fifo";
        QTest::newRow("a link") << "link";
    }
    // Where no lock can be taken the program starts, both copies of it: a refusal is only ever
    // shown when another copy really holds the lock, and nothing there is waited on or followed.
    void lockCannotBeTaken() {
        QFETCH(QString, planted);
        AppFixture fixture;
        fixture.writeDatabase("001.001 x#");
        const QString lock = platform::InstanceLock::fileIn(fixture.hooks.privateDir());
        const QString target = fixture.hooks.privateDir() + u"/target";
        if (planted.isEmpty()) {
            fixture.hooks.setPrivateFolder({});
        } else if (planted == u"fifo") {
            QVERIFY(::mkfifo(QFile::encodeName(lock).constData(), 0600) == 0);
        } else {
            QVERIFY(QFile::link(target, lock));
        }
        ProgramCopy first(fixture.hooks);
        QCOMPARE(first.outcome(), QStringList{kStarted});
        ProgramCopy second(fixture.hooks);
        QCOMPARE(second.outcome(), QStringList{kStarted});
        QVERIFY(!QFile::exists(target));
    }
};

QTEST_MAIN(StartupFaultsTest)
#include "tst_startupfaults.moc"
