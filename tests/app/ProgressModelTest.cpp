// SPDX-License-Identifier: GPL-3.0-or-later
// The progress grid's cells as a teacher and a screen reader see them, and
// the signed exercises' table, over small sets of records.
#include "ProgressModel.h"
#include "RecordFixture.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>

using V = Verdict;

// Test slots for the progress grid model, the standing colours and the per-mode summary model;
// each slot builds its own records, so none depends on another having run first.
class TestProgressModel : public QObject {
  Q_OBJECT
private slots:
  // Each row names the table, the language, the cell's row and column, and the texts and standing
  // expected there; every row reads the same records from Multiplications.
  void cells_data();
  void cells();
  void cellsNoQuestionReaches();
  void standingsApartWithoutColour();
  void signedExercises();
};

namespace {

// WCAG contrast ratio of two colours, from 1 to 21.
double ContrastRatio(const QColor &a, const QColor &b) {
  // Relative luminance: each channel is linearised, then weighted 0.2126, 0.7152 and 0.0722, so
  // green counts most; white gives 1 and black 0.
  const auto luminance = [](const QColor &c) {
    const auto channel = [](double v) {
      // At or below 0.03928 a channel is scaled linearly; above it the gamma curve applies, so 0.5
      // becomes about 0.214.
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  // The lighter over the darker, each plus 0.05, so argument order does not matter: white on black
  // gives 1.05 / 0.05 = 21, and a colour on itself gives 1.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// 7 x 8 (and 8 x 7, its own cell) of one child, over two days.
QByteArray Multiplications() {
  // One child's answers; the last number of each row is the answer's time in seconds. The division
  // and subtraction rows use other modes, so they land in other tables' grids.
  return RecordFileText({
      {"Anna", "2026-03-02", ExerciseMode::TM1X, "7 x 8", V::Right, 3},
      {"Anna", "2026-03-02", ExerciseMode::TM1X, "7 x 8", V::Wrong, 9},
      {"Anna", "2026-03-02", ExerciseMode::TM1X, "7 x 8", V::GaveUp, 20},
      {"Anna", "2026-03-03", ExerciseMode::TM1X, "7 x 8", V::Right, 4},
      {"Anna", "2026-03-03", ExerciseMode::TM1X, "7 x 8", V::Right, 5},
      {"Anna", "2026-03-03", ExerciseMode::TM1X, "8 x 7", V::Right, 2},
      {"Anna", "2026-03-03", ExerciseMode::TM1X, "8 x 7", V::Right, 2},
      {"Anna", "2026-03-03", ExerciseMode::TM1X, "8 x 7", V::Right, 2},
      {"Anna", "2026-03-03", ExerciseMode::TM1X, "8 x 7", V::Wrong, 2},
      {"Anna", "2026-03-03", ExerciseMode::TM1X, "6 x 6", V::Wrong, 2},
      {"Anna", "2026-03-03", ExerciseMode::TM1X, "6 x 6", V::GaveUp, 2},
      {"Anna", "2026-03-03", ExerciseMode::TM1X, "6 x 6", V::Right, 2},
      {"Anna", "2026-03-03", ExerciseMode::TM1X, "5 x 5", V::Right, 9},
      {"Anna", "2026-03-03", ExerciseMode::TM1X, "5 x 5", V::Right, 3.3},
      {"Anna", "2026-03-03", ExerciseMode::TD1X, "56 / 8", V::Right, 2},
      {"Anna", "2026-03-03", ExerciseMode::TR1X, "15 - 8", V::Wrong, 2},
  });
}

// Parses record-file text into a fresh ClassRecords and builds a Summary over all of it, so each
// test starts from the same parse.
Summary SummaryOf(const QByteArray &text) {
  ClassRecords records;
  AddRecords(records, text);
  return Summary(records);
}

} // namespace

void TestProgressModel::cells_data() {
  QTest::addColumn<ExerciseMode>("table");
  QTest::addColumn<Language>("language");
  QTest::addColumn<int>("row");
  QTest::addColumn<int>("column");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<QString>("spoken");
  QTest::addColumn<Standing>("standing");
  QTest::addColumn<QString>("tip");

  // With an even count the median is the mean of the middle two times: 5 x 5's 9 and 3.3 s give
  // 6.15, shown as 6,2.
  const auto M = ExerciseMode::TM1X;
  const auto C = Language::Catalan;
  const auto S = Language::Spanish;
  // 7 x 8 has five answers, taking 3, 9, 20, 4 and 5 s: three right, one wrong, one given up. Only
  // the 3 s answer is within the fluency time, and the median, 5,0 s, is the middle of all five
  // times, not only of the right ones.
  QTest::newRow("some right") << M << C << 7 << 8 << "3/5"
                              << "7 x 8: 3 de 5 bé" << Standing::Sometimes
                              << "7 x 8: 3 de 5 bé\n1 malament, 1 sense resposta\n"
                                 "1 bé en 3 s o menys\nMediana: 5,0 s\nA vegades bé";
  // Only the words change with the language; the median keeps its decimal comma in Spanish as
  // well.
  QTest::newRow("some right, Spanish")
      << M << S << 7 << 8 << "3/5"
      << "7 x 8: 3 de 5 bien" << Standing::Sometimes
      << "7 x 8: 3 de 5 bien\n1 mal, 1 sin respuesta\n1 bien en 3 s o menos\nMediana: 5,0 s\n"
         "A veces bien";
  // The other order is another cell: a child may know one and not the other.
  QTest::newRow("three in four") << M << C << 8 << 7 << "3/4"
                                 << "8 x 7: 3 de 4 bé" << Standing::Fluent
                                 << "8 x 7: 3 de 4 bé\n1 malament, 0 sense resposta\n"
                                    "3 bé en 3 s o menys\nMediana: 2,0 s\nBé i ràpid";
  // Right every time, never within the fluency time (3.3 s is past 3).
  QTest::newRow("right but slow") << M << C << 5 << 5 << "2/2"
                                  << "5 x 5: 2 de 2 bé" << Standing::RightButSlow
                                  << "5 x 5: 2 de 2 bé\n0 malament, 0 sense resposta\n"
                                     "0 bé en 3 s o menys\nMediana: 6,2 s\nBé però lent";
  // 6 x 6 is answered wrong, then given up, then right, each in 2 s: its one fluent right answer
  // out of three still leaves it MostlyMissed.
  QTest::newRow("one in three") << M << C << 6 << 6 << "1/3"
                                << "6 x 6: 1 de 3 bé" << Standing::MostlyMissed
                                << "6 x 6: 1 de 3 bé\n1 malament, 1 sense resposta\n"
                                   "1 bé en 3 s o menys\nMediana: 2,0 s\nQuasi sempre malament";
  // A fact with no record shows an empty cell, yet it still has spoken text and a tip, so a screen
  // reader hears every cell; row 0 is part of the grid.
  QTest::newRow("never asked") << M << C << 0 << 9 << ""
                               << "0 x 9: cap resposta" << Standing::NeverAsked
                               << "0 x 9: cap resposta\nCap resposta";
  // Row and column 9 are the grid's last, as the 10 by 10 size checked in cells implies.
  QTest::newRow("never asked, Spanish") << M << S << 9 << 9 << ""
                                        << "9 x 9: ninguna respuesta" << Standing::NeverAsked
                                        << "9 x 9: ninguna respuesta\nNinguna respuesta";
  // Division and subtraction cells are named by their quotient or
  // difference's row and the divisor's or subtrahend's column.
  QTest::newRow("division") << ExerciseMode::TD1X << C << 7 << 8 << "1/1"
                            << "56 / 8: 1 de 1 bé" << Standing::Fluent
                            << "56 / 8: 1 de 1 bé\n0 malament, 0 sense resposta\n"
                               "1 bé en 3 s o menys\nMediana: 2,0 s\nBé i ràpid";
  // 15 - 8 was answered wrong once: 0 of 1 gives the same standing as 1 of 3.
  QTest::newRow("subtraction") << ExerciseMode::TR1X << C << 7 << 8 << "0/1"
                               << "15 - 8: 0 de 1 bé" << Standing::MostlyMissed
                               << "15 - 8: 0 de 1 bé\n1 malament, 0 sense resposta\n"
                                  "0 bé en 3 s o menys\nMediana: 2,0 s\nQuasi sempre malament";
  // The same row and column in the addition table stay empty, because answers are matched by mode
  // as well as by their numbers.
  QTest::newRow("another table's fact")
      << ExerciseMode::TS1X << C << 7 << 8 << ""
      << "7 + 8: cap resposta" << Standing::NeverAsked << "7 + 8: cap resposta\nCap resposta";
}

// Builds one child's grid for one table, then checks every role a cell answers: display text,
// accessible text, tooltip, the model's own standing role, and a background that is exactly the
// standing's colour.
void TestProgressModel::cells() {
  QFETCH(ExerciseMode, table);
  QFETCH(Language, language);
  QFETCH(int, row);
  QFETCH(int, column);
  const Summary summary = SummaryOf(Multiplications());
  ProgressModel model(table, language);
  // The model takes its table and language when it is made and its figures from SetGrid; the size
  // stays 10 by 10 however few facts the records hold.
  model.SetGrid(summary.TableGrid(QStringLiteral("Anna"), table));
  QCOMPARE(model.rowCount(), 10);
  QCOMPARE(model.columnCount(), 10);
  const QModelIndex cell = model.index(row, column);
  QTEST(cell.data(Qt::DisplayRole).toString(), "shown");
  QTEST(cell.data(Qt::AccessibleTextRole).toString(), "spoken");
  QTEST(cell.data(Qt::ToolTipRole).toString(), "tip");
  QFETCH(Standing, standing);
  // The standing comes back as an int in the model's own role and is cast back to the enum.
  QCOMPARE(static_cast<Standing>(cell.data(ProgressModel::StandingRole).toInt()), standing);
  // Compared with StandingColour, so a cell's background is the same colour whose contrast
  // standingsApartWithoutColour checks.
  QCOMPARE(cell.data(Qt::BackgroundRole).value<QBrush>().color(), StandingColour(standing));
  QVERIFY(cell.flags() & Qt::ItemIsEnabled);
}

// In the division table, column 0 is a divisor of 0; its ten cells carry no flags at all, so they
// are neither enabled nor selectable, and they give no text or standing.
void TestProgressModel::cellsNoQuestionReaches() {
  // Nothing is divided by 0: that column has no cells to speak of.
  ProgressModel model(ExerciseMode::TD1X, Language::Catalan);
  model.SetGrid(SummaryOf(Multiplications()).TableGrid(QStringLiteral("Anna"), ExerciseMode::TD1X));
  for (int row = 0; row < 10; ++row) {
    const QModelIndex cell = model.index(row, 0);
    QCOMPARE(cell.flags(), Qt::NoItemFlags);
    QVERIFY(!cell.data(Qt::AccessibleTextRole).isValid());
    QVERIFY(!cell.data(ProgressModel::StandingRole).isValid());
  }
}

void TestProgressModel::standingsApartWithoutColour() {
  // Each standing's cell is told from every other even in grey, as a
  // teacher who sees no hue at all would see it, and its text stays
  // readable on it.
  const Standing all[] = {Standing::NeverAsked, Standing::MostlyMissed, Standing::Sometimes,
                          Standing::RightButSlow, Standing::Fluent};
  std::vector<QImage> greys;
  for (const Standing standing : all) {
    // A cell-sized image, 46 by 26, painted once per standing.
    QImage image(46, 26, QImage::Format_RGB32);
    QPainter painter(&image);
    PaintStanding(painter, image.rect(), standing);
    painter.end();
    // Converting to 8-bit grey removes hue, so the images can only differ through lightness or
    // pattern.
    greys.push_back(image.convertToFormat(QImage::Format_Grayscale8));
    // Black text on each colour needs a ratio of at least 7, which with black's luminance of 0
    // means a luminance of at least 0.3, since (0.3 + 0.05) / 0.05 = 7.
    QVERIFY2(ContrastRatio(StandingColour(standing), Qt::black) >= 7,
             qPrintable(StandingColour(standing).name()));
  }
  // Each pair is compared once, a before b: five standings give ten comparisons, and a failure
  // names both indices into all.
  for (std::size_t a = 0; a < greys.size(); ++a)
    for (std::size_t b = a + 1; b < greys.size(); ++b)
      QVERIFY2(greys[a] != greys[b], qPrintable(QStringLiteral("%1 and %2").arg(a).arg(b)));
}

// Three ME1X answers, one each right, wrong and given up, and one SE2X answer, all from one child.
void TestProgressModel::signedExercises() {
  // Both signs of multiplication are one fact; every fact of a mode is
  // summed in its row.
  const Summary summary = SummaryOf(RecordFileText({
      {"Biel", "2026-03-02", ExerciseMode::ME1X, "(-4) . 3", V::Right, 2},
      {"Biel", "2026-03-02", ExerciseMode::ME1X, "(-4) x 3", V::Wrong, 3},
      {"Biel", "2026-03-02", ExerciseMode::ME1X, "(+2) x (-5)", V::GaveUp, 7},
      {"Biel", "2026-03-02", ExerciseMode::SE2X, "(-14) + 30", V::Right, 4},
  }));
  // The same numbers are expected in both languages; only the header words differ.
  for (const Language language : {Language::Catalan, Language::Spanish}) {
    ModeSummaryModel model(language);
    model.SetSummary(summary, QStringLiteral("Biel"));
    // One row per signed mode, six in all, including the modes with no answers.
    QCOMPARE(model.rowCount(), 6);
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
      QStringList cells;
      // Column 0 is skipped; the rest of each row is joined with spaces so that a whole row
      // compares as one string.
      for (int column = 1; column < model.columnCount(); ++column)
        cells << model.index(row, column).data().toString();
      rows << cells.join(QLatin1Char(' '));
    }
    // Row 2 sums ME1X: 3 asked, 1 each right, wrong and given up, and a median of 3,0 from times
    // of 2, 3 and 7 s; row 4 is the SE2X answer. Rows without answers have an empty median, hence
    // their trailing space.
    QCOMPARE(rows, QStringList({"0 0 0 0 ", "0 0 0 0 ", "3 1 1 1 3,0", "0 0 0 0 ", "1 1 0 0 4,0",
                                "0 0 0 0 "}));
    // Header 4 is the given-up column, in the window's language.
    QCOMPARE(model.headerData(4, Qt::Horizontal).toString(),
             language == Language::Catalan ? "Sense resposta" : "Sin respuesta");
  }
}

QTEST_MAIN(TestProgressModel)
#include "ProgressModelTest.moc"
