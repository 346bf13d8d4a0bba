// The program itself, started as a user starts it: without any display it says so and fails,
// instead of letting the toolkit abort.

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

namespace {

// The acfee program of the same build tree: <build>/app/acfee beside <build>/tests/ui/.
QString program_path() {
  return QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/../../app/acfee"))
      .absoluteFilePath();
}

}  // namespace

class ProgramStartTest : public QObject {
  Q_OBJECT

 private slots:
  void without_a_display_it_explains_and_fails_data() {
    QTest::addColumn<QString>("kept");  // a display variable left set, but empty
    QTest::newRow("none set") << QString();
    QTest::newRow("DISPLAY empty") << QStringLiteral("DISPLAY");
    QTest::newRow("WAYLAND_DISPLAY empty") << QStringLiteral("WAYLAND_DISPLAY");
  }
  void without_a_display_it_explains_and_fails() {
    QFETCH(QString, kept);
    const QString path = program_path();
    if (!QFileInfo(path).isExecutable()) QSKIP("acfee is not built in this build tree");

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
      environment.remove(QString::fromLatin1(name));
    if (!kept.isEmpty()) environment.insert(kept, QString());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(path, {});
    QVERIFY(program.waitForStarted());
    if (!program.waitForFinished(30000)) {
      program.kill();
      program.waitForFinished();
      QFAIL("acfee kept running without a display");
    }
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);  // not aborted by the toolkit
    QCOMPARE(program.exitCode(), 1);
    const QString said = QString::fromUtf8(program.readAllStandardError());
    QVERIFY2(said.contains(QStringLiteral("DISPLAY")), qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("xvfb-run")), qPrintable(said));
    QVERIFY(program.readAllStandardOutput().isEmpty());
  }
};

QTEST_GUILESS_MAIN(ProgramStartTest)
#include "program_start_test.moc"
