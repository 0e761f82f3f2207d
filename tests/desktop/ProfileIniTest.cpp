// SPDX-License-Identifier: GPL-3.0-or-later
// The profile layer on bytes: what a read finds and what a write changes.
#include "ProfileIni.h"

#include <QtTest>

// Tests the profile functions on bytes in memory. ProfileReadValue takes the file, section, key,
// default and a buffer size and returns the bytes a read would find. ProfileWithValue returns the
// whole file after one write, or a null QByteArray when the write is refused.
class TestProfile : public QObject {
  Q_OBJECT
private slots:
  void readValue_data();
  void readValue();
  void withValue_data();
  void withValue();
  void withValueRejectsWhatCannotBeOneLine_data();
  void withValueRejectsWhatCannotBeOneLine();
  void writtenValueReadsBack_data();
  void writtenValueReadsBack();
  void randomFilesKeepOtherKeys();
};

// The buffer size counts one byte for the end, as a C string would. Section and key names match
// regardless of case and are trimmed of blanks, while values keep their bytes. The first matching
// key wins, and a section named twice is searched in both places.
void TestProfile::readValue_data() {
  QTest::addColumn<QByteArray>("file");
  QTest::addColumn<QByteArray>("key");
  QTest::addColumn<QByteArray>("defaultValue");
  QTest::addColumn<int>("bufferSize");
  QTest::addColumn<QByteArray>("expected");

  // A three-key file shared by several cases, with ZOVEZA as the only section.
  const QByteArray plain = "[ZOVEZA]\nBOTONS=SI\nLLEGIR=NO\nLLENGUA=2\n";
  QTest::newRow("empty file") << QByteArray() << QByteArray("BOTONS") << QByteArray("NO") << 3
                              << QByteArray("NO");
  QTest::newRow("found") << plain << QByteArray("LLENGUA") << QByteArray("1") << 3
                         << QByteArray("2");
  QTest::newRow("key missing") << plain << QByteArray("ALTRA") << QByteArray("NO") << 3
                               << QByteArray("NO");
  QTest::newRow("section missing") << QByteArray("[ALTRA]\nBOTONS=SI\n") << QByteArray("BOTONS")
                                   << QByteArray("NO") << 3 << QByteArray("NO");
  QTest::newRow("names ignore case") << QByteArray("[zoVEza]\nbotons=SI\n") << QByteArray("BOTONS")
                                     << QByteArray("NO") << 3 << QByteArray("SI");
  // The value is bytes: case is kept for the caller to compare.
  QTest::newRow("value keeps case") << QByteArray("[ZOVEZA]\nBOTONS=si\n") << QByteArray("BOTONS")
                                    << QByteArray("NO") << 3 << QByteArray("si");
  // Size 3 leaves room for two bytes, so "SIX" is returned as "SI". With size 1 only the end byte
  // fits and the result is empty.
  QTest::newRow("cut to buffer") << QByteArray("[ZOVEZA]\nBOTONS=SIX\n") << QByteArray("BOTONS")
                                 << QByteArray("NO") << 3 << QByteArray("SI");
  QTest::newRow("two characters fit")
      << QByteArray("[ZOVEZA]\nLLENGUA=22\n") << QByteArray("LLENGUA") << QByteArray("1") << 3
      << QByteArray("22");
  // The default is cut to the buffer the same way a found value is: "NOPE" becomes "NO".
  QTest::newRow("default cut too")
      << QByteArray() << QByteArray("BOTONS") << QByteArray("NOPE") << 3 << QByteArray("NO");
  QTest::newRow("no room at all") << plain << QByteArray("BOTONS") << QByteArray("NO") << 1
                                  << QByteArray("");
  QTest::newRow("empty value") << QByteArray("[ZOVEZA]\nBOTONS=\n") << QByteArray("BOTONS")
                               << QByteArray("NO") << 3 << QByteArray("");
  QTest::newRow("blanks around names and value")
      << QByteArray("  [ ZOVEZA ]  \n\t BOTONS \t=  SI \t\n") << QByteArray("BOTONS")
      << QByteArray("NO") << 3 << QByteArray("SI");
  QTest::newRow("CR LF line ends")
      << QByteArray("[ZOVEZA]\r\nBOTONS=S\r\nLLEGIR=SI\r\n") << QByteArray("BOTONS")
      << QByteArray("NO") << 3 << QByteArray("S");
  QTest::newRow("last line without line end")
      << QByteArray("[ZOVEZA]\nLLENGUA=2") << QByteArray("LLENGUA") << QByteArray("1") << 3
      << QByteArray("2");
  // BOTONS exists only under ALTRA, so it is not found, and ZOVEZA's own keys do not help.
  QTest::newRow("key of another section")
      << QByteArray("[ALTRA]\nBOTONS=SI\n[ZOVEZA]\nLLEGIR=SI\n") << QByteArray("BOTONS")
      << QByteArray("NO") << 3 << QByteArray("NO");
  // A key above every header belongs to no section.
  QTest::newRow("key before any section")
      << QByteArray("BOTONS=SI\n[ZOVEZA]\n") << QByteArray("BOTONS") << QByteArray("NO") << 3
      << QByteArray("NO");
  QTest::newRow("first of two") << QByteArray("[ZOVEZA]\nBOTONS=SI\nBOTONS=NO\n")
                                << QByteArray("BOTONS") << QByteArray("NO") << 3
                                << QByteArray("SI");
  // The second [ZOVEZA] block is read as part of the same section, so its BOTONS is found even
  // though [A] comes between.
  QTest::newRow("section named twice")
      << QByteArray("[ZOVEZA]\nLLEGIR=SI\n[A]\n[ZOVEZA]\nBOTONS=SI\n") << QByteArray("BOTONS")
      << QByteArray("NO") << 3 << QByteArray("SI");
  QTest::newRow("comment is no key") << QByteArray("[ZOVEZA]\n;BOTONS=SI\n") << QByteArray("BOTONS")
                                     << QByteArray("NO") << 3 << QByteArray("NO");
  QTest::newRow("line without equals")
      << QByteArray("[ZOVEZA]\nBOTONS\nBOTONS SI\n") << QByteArray("BOTONS") << QByteArray("NO")
      << 3 << QByteArray("NO");
  // The byte-order mark is skipped, so the header on the first line is still recognised.
  QTest::newRow("UTF-8 byte-order mark")
      << QByteArray("\xEF\xBB\xBF[ZOVEZA]\nBOTONS=SI\n") << QByteArray("BOTONS") << QByteArray("NO")
      << 3 << QByteArray("SI");
  QTest::newRow("only a byte-order mark") << QByteArray("\xEF\xBB\xBF") << QByteArray("BOTONS")
                                          << QByteArray("NO") << 3 << QByteArray("NO");
  // The explicit length keeps the zero bytes, which a plain C-string constructor would stop at.
  QTest::newRow("binary junk") << QByteArray("\x00\xff[\x01=\x00\n\xfe\r\r\n=\n]\n[", 17)
                               << QByteArray("BOTONS") << QByteArray("NO") << 3 << QByteArray("NO");
  // A zero byte is kept as data and counts toward the buffer: size 3 gives the zero and "S".
  QTest::newRow("zero bytes in the value")
      << QByteArray("[ZOVEZA]\nBOTONS=\x00SI\n", 19) << QByteArray("BOTONS") << QByteArray("NO")
      << 3 << QByteArray("\x00S", 2);
}

void TestProfile::readValue() {
  QFETCH(QByteArray, file);
  QFETCH(QByteArray, key);
  QFETCH(QByteArray, defaultValue);
  QFETCH(int, bufferSize);
  QFETCH(QByteArray, expected);
  QCOMPARE(ProfileReadValue(file, "ZOVEZA", key, defaultValue, bufferSize), expected);
}

// A replaced value goes right after '=' with the old blanks gone, while the key's spelling and the
// blanks before '=' stay. A new key goes after the section's last key line, before any blank line,
// using the file's CR LF or LF line end. A new section goes at the end after one blank line, and a
// missing last line end is added first.
void TestProfile::withValue_data() {
  QTest::addColumn<QByteArray>("before");
  QTest::addColumn<QByteArray>("key");
  QTest::addColumn<QByteArray>("value");
  QTest::addColumn<QByteArray>("after");

  QTest::newRow("new file") << QByteArray() << QByteArray("BOTONS") << QByteArray("NO")
                            << QByteArray("[ZOVEZA]\nBOTONS=NO\n");
  QTest::newRow("value replaced") << QByteArray("[ZOVEZA]\nBOTONS=NO\nLLEGIR=NO\n")
                                  << QByteArray("BOTONS") << QByteArray("SI")
                                  << QByteArray("[ZOVEZA]\nBOTONS=SI\nLLEGIR=NO\n");
  QTest::newRow("longer value replaced")
      << QByteArray("[ZOVEZA]\nBOTONS=SIX\n") << QByteArray("BOTONS") << QByteArray("SI")
      << QByteArray("[ZOVEZA]\nBOTONS=SI\n");
  QTest::newRow("key's own spelling kept")
      << QByteArray("[zoveza]\r\n Botons = si \r\n") << QByteArray("BOTONS") << QByteArray("NO")
      << QByteArray("[zoveza]\r\n Botons =NO\r\n");
  QTest::newRow("key added at the end of its section")
      << QByteArray("; settings\r\n[ZOVEZA]\r\nBOTONS=SI\r\n\r\n[ALTRA]\r\nA=1\r\n")
      << QByteArray("LLENGUA") << QByteArray("2")
      << QByteArray("; settings\r\n[ZOVEZA]\r\nBOTONS=SI\r\nLLENGUA=2\r\n\r\n[ALTRA]\r\nA=1\r\n");
  QTest::newRow("key added after a last line without line end")
      << QByteArray("[ZOVEZA]\r\nBOTONS=SI") << QByteArray("LLEGIR") << QByteArray("NO")
      << QByteArray("[ZOVEZA]\r\nBOTONS=SI\r\nLLEGIR=NO\r\n");
  QTest::newRow("section added after the others")
      << QByteArray("[ALTRA]\r\nBOTONS=SI\r\n") << QByteArray("BOTONS") << QByteArray("NO")
      << QByteArray("[ALTRA]\r\nBOTONS=SI\r\n\r\n[ZOVEZA]\r\nBOTONS=NO\r\n");
  QTest::newRow("section added after a line without line end")
      << QByteArray("; nota") << QByteArray("BOTONS") << QByteArray("NO")
      << QByteArray("; nota\n\n[ZOVEZA]\nBOTONS=NO\n");
  QTest::newRow("section added after a blank line")
      << QByteArray("A=1\n\n") << QByteArray("BOTONS") << QByteArray("NO")
      << QByteArray("A=1\n\n[ZOVEZA]\nBOTONS=NO\n");
  QTest::newRow("byte-order mark kept")
      << QByteArray("\xEF\xBB\xBF[ZOVEZA]\nBOTONS=NO\n") << QByteArray("BOTONS") << QByteArray("SI")
      << QByteArray("\xEF\xBB\xBF[ZOVEZA]\nBOTONS=SI\n");
  // ";BOTONS=old" is a comment and is not replaced. The new BOTONS line goes after LLEGIR=SI,
  // before the blank line that precedes [B].
  QTest::newRow("comments, junk and other sections kept")
      << QByteArray("[A]\nBOTONS=x\n\x01\xff junk\n[ZOVEZA]\n;BOTONS=old\nno "
                    "equals\nLLEGIR=SI\n\n[B]\nBOTONS=y\n")
      << QByteArray("BOTONS") << QByteArray("SI")
      << QByteArray("[A]\nBOTONS=x\n\x01\xff junk\n[ZOVEZA]\n;BOTONS=old\nno "
                    "equals\nLLEGIR=SI\nBOTONS=SI\n\n[B]\nBOTONS=y\n");
}

void TestProfile::withValue() {
  QFETCH(QByteArray, before);
  QFETCH(QByteArray, key);
  QFETCH(QByteArray, value);
  QFETCH(QByteArray, after);
  // Reading back with a 100-byte buffer and an unlikely default checks that the write is what a
  // later read finds.
  const QByteArray result = ProfileWithValue(before, "ZOVEZA", key, value);
  QCOMPARE(result, after);
  QCOMPARE(ProfileReadValue(result, "ZOVEZA", key, "?", 100), value);
}

// Each case would need a line break, a misplaced '=' or ']', or an empty name, which no single
// line could hold. A section of only a blank also counts as empty.
void TestProfile::withValueRejectsWhatCannotBeOneLine_data() {
  QTest::addColumn<QByteArray>("section");
  QTest::addColumn<QByteArray>("key");
  QTest::addColumn<QByteArray>("value");
  QTest::newRow("line end in value")
      << QByteArray("ZOVEZA") << QByteArray("BOTONS") << QByteArray("SI\n[X]");
  QTest::newRow("carriage return in key")
      << QByteArray("ZOVEZA") << QByteArray("BO\rTONS") << QByteArray("SI");
  QTest::newRow("equals in key") << QByteArray("ZOVEZA") << QByteArray("A=B") << QByteArray("SI");
  QTest::newRow("empty key") << QByteArray("ZOVEZA") << QByteArray("") << QByteArray("SI");
  QTest::newRow("bracket in section")
      << QByteArray("ZO]VEZA") << QByteArray("BOTONS") << QByteArray("SI");
  QTest::newRow("empty section") << QByteArray(" ") << QByteArray("BOTONS") << QByteArray("SI");
}

void TestProfile::withValueRejectsWhatCannotBeOneLine() {
  QFETCH(QByteArray, section);
  QFETCH(QByteArray, key);
  QFETCH(QByteArray, value);
  // Refusal is a null QByteArray, not just an empty one, so callers can tell it from an empty
  // file.
  QVERIFY(ProfileWithValue("[ZOVEZA]\nBOTONS=NO\n", section, key, value).isNull());
}

// Writing into junk must still give a file from which the value reads back.
void TestProfile::writtenValueReadsBack_data() {
  // Inputs whose lines a reader cannot use as they stand: zero and high bytes, a header with no
  // ']', lone CRs, and blank lines only.
  QTest::addColumn<QByteArray>("before");
  QTest::newRow("binary junk") << QByteArray("\x00\xff[\x01=\x00\n\xfe\r\r\n=\n]\n[", 17);
  QTest::newRow("unclosed section header") << QByteArray("[ZOVEZA\nBOTONS=NO");
  QTest::newRow("lone carriage returns") << QByteArray("[ZOVEZA]\rBOTONS=NO\r");
  QTest::newRow("only line ends") << QByteArray("\r\n\r\n\n");
}

void TestProfile::writtenValueReadsBack() {
  QFETCH(QByteArray, before);
  QByteArray file = before;
  // Each write is fed the previous result, so the second and third writes meet what the first one
  // added.
  for (const char *key : {"BOTONS", "LLEGIR", "LLENGUA"}) {
    file = ProfileWithValue(file, "ZOVEZA", key, "SI");
    QVERIFY(!file.isNull());
  }
  // The original bytes are still the prefix, so nothing in the junk was changed and the three keys
  // were only appended.
  QVERIFY(file.startsWith(before));
  for (const char *key : {"BOTONS", "LLEGIR", "LLENGUA"})
    QCOMPARE(ProfileReadValue(file, "ZOVEZA", key, "NO", 3), QByteArray("SI"));
}

// Files pieced together from the bytes that matter to the format: a write
// never breaks what it does not touch, and what it writes reads back.
void TestProfile::randomFilesKeepOtherKeys() {
  // Pieces that matter to the format: brackets, '=', the three line ends, a blank, the comment
  // sign, names in both cases, values, a byte-order mark, a zero byte (built with QByteArray(1,
  // '\0') because a literal would be empty) and 0xff.
  const QList<QByteArray> pieces = {"[",
                                    "]",
                                    "=",
                                    "\n",
                                    "\r\n",
                                    "\r",
                                    " ",
                                    ";",
                                    "ZOVEZA",
                                    "zoveza",
                                    "BOTONS",
                                    "LLEGIR",
                                    "Altres",
                                    "SI",
                                    "2",
                                    "\xEF\xBB\xBF",
                                    QByteArray(1, '\0'),
                                    "\xff"};
  // A fixed seed makes every run build the same 3000 files, so a failure repeats.
  QRandomGenerator random(20121107);
  for (int round = 0; round < 3000; ++round) {
    QByteArray file;
    // From 0 to 39 pieces, so the empty file is among the cases.
    const int length = random.bounded(40);
    for (int i = 0; i < length; ++i)
      file += pieces[random.bounded(pieces.size())];
    // Before writing, reads another key of the same section and the same key in another section.
    // Both must be unchanged after the write.
    const QByteArray otherBefore = ProfileReadValue(file, "ZOVEZA", "LLEGIR", "<none>", 100);
    const QByteArray elsewhereBefore = ProfileReadValue(file, "Altres", "BOTONS", "<none>", 100);
    const QByteArray written = ProfileWithValue(file, "ZOVEZA", "BOTONS", "NO");
    // The file is printed percent-encoded so its zero and control bytes show in the failure
    // message.
    QVERIFY2(!written.isNull(), file.toPercentEncoding().constData());
    QCOMPARE(ProfileReadValue(written, "ZOVEZA", "BOTONS", "<none>", 100), QByteArray("NO"));
    QCOMPARE(ProfileReadValue(written, "ZOVEZA", "LLEGIR", "<none>", 100), otherBefore);
    QCOMPARE(ProfileReadValue(written, "Altres", "BOTONS", "<none>", 100), elsewhereBefore);
    // Writing the same again changes nothing more.
    QCOMPARE(ProfileWithValue(written, "ZOVEZA", "BOTONS", "NO"), written);
  }
}

// Runs the tests under a QCoreApplication, with no GUI, since everything here works on bytes.
QTEST_GUILESS_MAIN(TestProfile)
#include "ProfileIniTest.moc"
