// SPDX-License-Identifier: GPL-3.0-or-later
// The run's record beside its activity log, through the real main window:
// every answer is a row with its verdict and the fact of the question it
// answered (the question given up, not the next one), whatever a paste put
// in the answer; the child's name; both files' shared name; several
// programs writing into one folder; a program killed in the middle.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <csignal>

#include "../support/Captions.h"
#include "AboutBox.h"
#include "AccountName.h"
#include "ActivityLog.h"
#include "ActivityLogFile.h"
#include "AnswerCheck.h"
#include "Fact.h"
#include "FormPrincipal.h"
#include "ProfileIni.h"
#include "Record.h"
#include "RecordFixture.h"
#include "SettingsFile.h"

namespace {

QByteArray ReadAll(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

// What a row of the record is expected to say.
struct Expected {
  QString mode, question, answer;
  Verdict verdict;
};

} // namespace

class TestRecordFile : public QObject {
  Q_OBJECT

private:
  TFormPrincipal *form = nullptr;
  std::unique_ptr<QTemporaryDir> dir;

  QString DataFolder() const { return dir->filePath(QStringLiteral("data")); }
  QString LogFolder() const { return DataFolder() + QStringLiteral("/taulescorvil"); }

  void Start() {
    form = new TFormPrincipal;
    FormPrincipal = form;
    AboutBox = new TAboutBox(form);
    form->CheckDelay = 0;
    form->SolutionDelay = 0;
    form->show();
    form->StartDefaultExercise();
  }

  void WriteSettingsText(const QByteArray &text) {
    QDir().mkpath(QFileInfo(SettingsFilePath()).absolutePath());
    QFile file(SettingsFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
  }

  ReadRecordsResult Record() const { return ReadRecordText(ReadAll(form->RecordFile.Path())); }

private slots:
  void init() {
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir->filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(DataFolder()));
  }

  void cleanup() {
    delete form;
    form = nullptr;
    FormPrincipal = nullptr;
    AboutBox = nullptr;
  }

  // Every answer of a drill, read back from the file with the record's own
  // reader: right, wrong, given up, and what a paste can bring.
  void everyAnswerIsARow() {
    WriteSettingsText("[ZOVEZA]\nNOM=Núria Puig\n");
    Start();
    std::vector<Expected> expected;
    const auto check = [&](const QString &question, const QString &pasted) {
      form->LabelOperacio->setText(question);
      form->EditResultat->clear();
      QGuiApplication::clipboard()->setText(pasted);
      form->EditResultat->paste();
      // The field keeps one line: the row has what the field held.
      const QString typed = form->EditResultat->text();
      const bool right = typed == QStringLiteral("56") || typed == QStringLiteral("+56");
      expected.push_back(
          {QStringLiteral("TM1X"), question, typed, right ? Verdict::Right : Verdict::Wrong});
      form->BitBtnDAcord->click();
    };
    check(QStringLiteral("7 x 8"), QStringLiteral("56"));
    check(QStringLiteral("7 x 8"), QStringLiteral("+56"));
    for (const QString &odd :
         {QStringLiteral("5,6"), QStringLiteral("\"56\""), QStringLiteral("'56"),
          QStringLiteral("=1+55"), QStringLiteral("@SUM(A1)"), QStringLiteral("-"),
          QStringLiteral("cinquanta-sis, \"més\" o menys"), QStringLiteral("5\n6"),
          QStringLiteral("\t56\t"), QStringLiteral("5\r\n6"), QString(), QStringLiteral("漢字"),
          QStringLiteral(" +5 6 ")})
      check(QStringLiteral("7 x 8"), odd);

    // A question drawn by the window itself, given up: the row has it, the
    // log line the next one.
    form->RadioButtonME1X->click();
    const QString givenUp = form->LabelOperacio->text();
    form->ButtonNou->click();
    expected.push_back({QStringLiteral("ME1X"), givenUp, QString(), Verdict::GaveUp});
    const QString next = form->LabelOperacio->text();
    QCOMPARE(form->LogLines().last(), GiveUpLine(next, form->QuestionCount, form->CorrectCount));
    // The same fact in its other written form, answered wrong then right.
    form->LabelOperacio->setText(QStringLiteral("(-4) . 3"));
    form->EditResultat->setText(QStringLiteral("12"));
    form->BitBtnDAcord->click();
    form->EditResultat->setText(QStringLiteral("-12"));
    form->BitBtnDAcord->click();
    expected.push_back(
        {QStringLiteral("ME1X"), QStringLiteral("(-4) . 3"), QStringLiteral("12"), Verdict::Wrong});
    expected.push_back({QStringLiteral("ME1X"), QStringLiteral("(-4) . 3"), QStringLiteral("-12"),
                        Verdict::Right});

    const ReadRecordsResult read = Record();
    QVERIFY(read.isRecord);
    QCOMPARE(read.badLines, 0);
    QCOMPARE(read.rows.size(), expected.size());
    const QDateTime now = QDateTime::currentDateTime();
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const RecordRow &row = read.rows[i];
      const Expected &want = expected[i];
      QCOMPARE(row.child, QStringLiteral("Núria Puig"));
      QCOMPARE(row.machine, form->MachineName);
      QCOMPARE(row.mode, want.mode);
      QCOMPARE(row.question, want.question);
      QCOMPARE(row.fact, FactKeyOf(want.question));
      QCOMPARE(row.answer, want.answer);
      QCOMPARE(row.verdict, want.verdict);
      QVERIFY(row.seconds >= 0);
      QVERIFY(qAbs(row.time.secsTo(now)) < 600);
    }
    QCOMPARE(read.rows.back().fact, QStringLiteral("(-4) x 3"));
    // The log beside it is what a copy of the log gives, as ever.
    QCOMPARE(ReadAll(form->LogFile.Path()), LogClipboardText(form->LogLines()).toUtf8());
  }

  // Seconds run from the question shown: a wrong answer's question, put back
  // after the wait, is timed afresh.
  void secondsFromTheQuestionShown() {
    Start();
    form->CheckDelay = 300;
    form->LabelOperacio->setText(QStringLiteral("7 x 8"));
    form->EditResultat->setText(QStringLiteral("54"));
    form->BitBtnDAcord->click(); // waits 300 ms, then shows 7 x 8 again
    form->EditResultat->setText(QStringLiteral("56"));
    form->BitBtnDAcord->click();
    const ReadRecordsResult read = Record();
    QCOMPARE(read.rows.size(), 2u);
    QVERIFY2(read.rows[1].seconds < 0.25, qPrintable(QString::number(read.rows[1].seconds)));
  }

  // Both files are one run's: the same name but for the extension, with the
  // child's and the machine's names in it.
  void filesShareTheirName() {
    WriteSettingsText("[ZOVEZA]\nNOM=Joan / Pere\n");
    Start();
    form->LabelOperacio->setText(QStringLiteral("7 x 8"));
    form->EditResultat->setText(QStringLiteral("56"));
    form->BitBtnDAcord->click();
    const QFileInfo log(form->LogFile.Path());
    const QFileInfo record(form->RecordFile.Path());
    QCOMPARE(log.absolutePath(), LogFolder());
    QCOMPARE(record.absolutePath(), LogFolder());
    QCOMPARE(record.completeBaseName(), log.completeBaseName());
    QCOMPARE(record.suffix(), QStringLiteral("csv"));
    QVERIFY2(log.fileName().endsWith(QStringLiteral("_Joan-Pere_") +
                                     FileNamePart(form->MachineName) + QStringLiteral(".txt")),
             qPrintable(log.fileName()));
    QCOMPARE(ReadAll(record.filePath()).left(RecordHeader().size() + 2),
             RecordHeader().toUtf8() + "\r\n");
  }

  void childName_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("child"); // empty: the account's name
    QTest::newRow("stored in UTF-8")
        << QByteArray("[ZOVEZA]\nNOM=Núria Puig i Soler\n") << QStringLiteral("Núria Puig i Soler");
    QTest::newRow("written by hand in Windows-1252")
        << QByteArray("[ZOVEZA]\nNOM=N\xfaria\n") << QStringLiteral("Núria");
    QTest::newRow("longer than two letters, after the choices")
        << QByteArray("[ZOVEZA]\nBOTONS=SI\nNOM=Maximilià\nLLENGUA=2\n")
        << QStringLiteral("Maximilià");
    // Cut as the name dialog cuts, and not where a character would split.
    QTest::newRow("10,000 characters")
        << "[ZOVEZA]\nNOM=x" + QByteArray("\xC3\xA0").repeated(9999) + "\n"
        << QStringLiteral("x") + QString(MaxNameLength - 1, u'\u00E0');
    QTest::newRow("empty") << QByteArray("[ZOVEZA]\nNOM=\n") << QString();
    QTest::newRow("missing") << QByteArray("[ZOVEZA]\nBOTONS=SI\n") << QString();
    QTest::newRow("no file") << QByteArray() << QString();
  }

  void childName() {
    QFETCH(QByteArray, settings);
    QFETCH(QString, child);
    if (!settings.isEmpty())
      WriteSettingsText(settings);
    Start();
    if (child.isEmpty()) {
      QVERIFY(!form->ChildName.isEmpty());
      QVERIFY(!form->ChildName.contains(QLatin1Char('\n')));
    } else {
      QCOMPARE(form->ChildName, child);
    }
    // A name the run did not change stays as it was written.
    const qsizetype nom = settings.indexOf("NOM=");
    form->close();
    if (nom >= 0) {
      const QByteArray line = settings.mid(nom, settings.indexOf('\n', nom) + 1 - nom);
      QVERIFY2(ReadAll(SettingsFilePath()).contains(line), line.left(40).constData());
    }
  }

  // "Opcions" > "Nom de l'alumne...": the next rows carry the new name, and
  // the settings file keeps it, whole, after the choices.
  void childNameFromTheMenu() {
    Start();
    QCOMPARE(ShownCaption(form->MenuNomDeLAlumne->text()), QStringLiteral("Nom de l'alumne..."));
    form->MenuCastellaClick();
    QCOMPARE(ShownCaption(form->MenuNomDeLAlumne->text()), QStringLiteral("Nombre del alumno..."));
    form->MenuCatalaClick();
    QVERIFY(form->MenuOpcions->actions().contains(form->MenuNomDeLAlumne));

    QString asked;
    std::optional<QString> answer = QStringLiteral("  Aina\tMaria\nRoca  ");
    const auto ask = [&](const QString &current) {
      asked = current;
      return answer;
    };
    form->AskChildName = ask;
    const QString before = form->ChildName;
    form->MenuNomDeLAlumne->trigger();
    QCOMPARE(asked, before);
    QCOMPARE(form->ChildName, QStringLiteral("Aina Maria Roca"));
    form->LabelOperacio->setText(QStringLiteral("7 x 8"));
    form->EditResultat->setText(QStringLiteral("56"));
    form->BitBtnDAcord->click();
    QCOMPARE(Record().rows.back().child, QStringLiteral("Aina Maria Roca"));

    answer.reset(); // cancelled: nothing changes
    form->MenuNomDeLAlumne->trigger();
    QCOMPARE(form->ChildName, QStringLiteral("Aina Maria Roca"));

    form->close();
    const QByteArray stored = ReadAll(SettingsFilePath());
    QVERIFY2(stored.endsWith("REPASSAR=NO\nNOM=Aina Maria Roca\n"), stored.constData());
    QCOMPARE(SettingText(ReadSettingText("NOM", "")), QStringLiteral("Aina Maria Roca"));

    // An empty name gives the account's back, and is kept as such.
    cleanup();
    Start();
    QCOMPARE(form->ChildName, QStringLiteral("Aina Maria Roca"));
    form->AskChildName = ask;
    answer = QStringLiteral(" ");
    form->MenuNomDeLAlumne->trigger();
    QVERIFY(!form->ChildName.trimmed().isEmpty());
    QVERIFY(form->ChildName != QStringLiteral("Aina Maria Roca"));
    form->close();
    QVERIFY(ReadAll(SettingsFilePath()).endsWith("NOM=\n"));
  }

  // Two programs started in the same second, with the same child on the same
  // machine, in one folder: four files, each pair named alike, each holding
  // its own program's answers only.
  void twoProgramsOneFolder() {
    WriteSettingsText("[ZOVEZA]\nNOM=Anna\n");
    QProcess writers[2];
    const char *tags[] = {"first", "second"};
    for (int i = 0; i < 2; ++i) {
      writers[i].setProcessEnvironment(QProcessEnvironment::systemEnvironment());
      writers[i].start(
          QStringLiteral(RECORD_WRITER),
          {QString::fromLatin1(tags[i]), QStringLiteral("40"), QStringLiteral("--same-second")});
    }
    QStringList paths[2];
    for (int i = 0; i < 2; ++i) {
      QVERIFY(writers[i].waitForFinished(60000));
      QCOMPARE(writers[i].exitCode(), 0);
      paths[i] = QString::fromLocal8Bit(writers[i].readAllStandardOutput())
                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
      QCOMPARE(paths[i].size(), 2);
      QCOMPARE(QFileInfo(paths[i][0]).completeBaseName(),
               QFileInfo(paths[i][1]).completeBaseName());
    }
    QVERIFY(paths[0][0] != paths[1][0]);
    QCOMPARE(QDir(LogFolder()).entryList(QDir::Files).size(), 4);
    for (int i = 0; i < 2; ++i) {
      const ReadRecordsResult read = ReadRecordText(ReadAll(paths[i][1]));
      QCOMPARE(read.badLines, 0);
      QCOMPARE(read.rows.size(), 40u);
      for (std::size_t row = 0; row < read.rows.size(); ++row)
        QCOMPARE(read.rows[row].answer,
                 QStringLiteral("%1-%2").arg(QLatin1String(tags[i])).arg(row + 1));
      const QByteArray log = ReadAll(paths[i][0]);
      QCOMPARE(log.count(QByteArray(tags[i]) + '-'), 40);
      QCOMPARE(log.count(QByteArray(tags[1 - i]) + '-'), 0);
    }
  }

  // A fact the child missed in an earlier run comes up within the first
  // questions of the next one when the missed facts are repeated, and not
  // because the draws happened to bring it: the same draws without the
  // option do not.
  void earlierRunsMissesComeBack() {
    QVERIFY(QDir().mkpath(LogFolder()));
    QVERIFY(WriteFile(
        LogFolder() + QStringLiteral("/2026-12-16_10-00-00_Anna_aula-3.csv"),
        RecordFileText({{"Anna", "2026-12-16", ExerciseMode::TM1X, "7 x 8", Verdict::Wrong},
                        {"Anna", "2026-12-16", ExerciseMode::TM1X, "7 x 8", Verdict::Right}})));
    const QString missed = QStringLiteral("7 x 8");
    const auto firstQuestions = [this](const QByteArray &settings) {
      WriteSettingsText(settings);
      form = new TFormPrincipal;
      FormPrincipal = form;
      AboutBox = new TAboutBox(form);
      form->CheckDelay = 0;
      form->SolutionDelay = 0;
      form->Random.FixedSeed = 1234;
      form->show();
      form->StartDefaultExercise();
      // The earlier runs are read away from the window; they come back from
      // the question after the read.
      [&] { QTRY_VERIFY(!form->PastMissesRead.Reading()); }();
      QStringList shown;
      for (int i = 0; i < 4; ++i) {
        shown << form->LabelOperacio->text();
        form->EditResultat->setText(ExpectedAnswer(form->LabelOperacio->text()));
        form->BitBtnDAcord->click();
      }
      delete form;
      form = nullptr;
      return shown;
    };
    const QStringList without = firstQuestions("[ZOVEZA]\nREPASSAR=NO\nNOM=Anna\n");
    QVERIFY2(!without.contains(missed), qPrintable(without.join(QStringLiteral(", "))));
    // The run just made left a record of right answers only: it takes
    // nothing away from the earlier miss.
    const QStringList with = firstQuestions("[ZOVEZA]\nREPASSAR=SI\nNOM=Anna\n");
    QVERIFY2(with.mid(0, 3).contains(missed), qPrintable(with.join(QStringLiteral(", "))));
    // Another child on the same machine has missed nothing.
    const QStringList other = firstQuestions("[ZOVEZA]\nREPASSAR=SI\nNOM=Pau\n");
    QCOMPARE(other, without);
  }

  // A program killed in the middle of a run leaves whole rows only: each row
  // goes to the file in one write.
  void killedInTheMiddle() {
    QProcess writer;
    writer.start(QStringLiteral(RECORD_WRITER), {QStringLiteral("killed"), QStringLiteral("0")});
    QByteArray out;
    QTRY_VERIFY_WITH_TIMEOUT((out += writer.readAllStandardOutput()).count('\n') >= 2, 60000);
    const QStringList paths =
        QString::fromLocal8Bit(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(paths.size(), 2);
    // Until it has answered a few hundred times.
    QTRY_VERIFY_WITH_TIMEOUT(ReadAll(paths[1]).count('\n') > 300, 60000);
    QCOMPARE(::kill(pid_t(writer.processId()), SIGKILL), 0);
    QVERIFY(writer.waitForFinished(10000));
    QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

    const ReadRecordsResult read = ReadRecordText(ReadAll(paths[1]));
    QVERIFY(read.isRecord);
    QCOMPARE(read.badLines, 0);
    QVERIFY(read.rows.size() > 300);
    for (std::size_t row = 0; row < read.rows.size(); ++row)
      QCOMPARE(read.rows[row].answer, QStringLiteral("killed-%1").arg(row + 1));
    // The log's lines are whole as well, the last one ended.
    QVERIFY(ReadAll(paths[0]).endsWith("\r\n"));
  }
};

QTEST_MAIN(TestRecordFile)
#include "RecordFileTest.moc"
