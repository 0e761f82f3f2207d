// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: exercise choices, counters, question, answer field, the
// on-screen keypad and the menu, plus the drill state the window carries.
#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ActivityLogFile.h"
#include "Controls.h"
#include "Exercises.h"
#include "Fluency.h"
#include "Language.h"
#include "MainWindowLayout.h"
#include "OuterPlacement.h"
#include "PastMissesReader.h"
#include "Questions.h"
#include "Record.h"
#include "Rehearsal.h"
#include "TableChoice.h"
#include "Voice.h"
#include "VoiceOption.h"

class QAction;
class QFrame;
class QLineEdit;
class QMenu;
class QMenuBar;
class QMessageBox;
class QPlainTextEdit;
class ProgressWindow;
class QPushButton;
class QRadioButton;
class QUrl;

class TFormPrincipal : public QMainWindow {
  Q_OBJECT
  // The voice item's wiring: made before Speaker, which is its speaker.
  VoiceOption voice_{[this] { return CurrentLanguage(); }};

public:
  explicit TFormPrincipal(QWidget *parent = nullptr);
  ~TFormPrincipal() override;
  void setVisible(bool visible) override;

  // ---- Controls, in the order they are created (later ones lie above). ----
  // The client area below the menu bar; every control is placed in it.
  QWidget *ClientArea = nullptr;
  QFrame *Panel2 = nullptr;
  TAutoSizeLabel *LabelPreguntes = nullptr;
  TAutoSizeLabel *LabelCorrectes = nullptr;
  TAutoSizeLabel *LabelOperacio = nullptr;
  QPlainTextEdit *MemoCarpeta = nullptr;
  QLineEdit *EditResultat = nullptr;
  QPushButton *Button0 = nullptr;
  QPushButton *Button1 = nullptr;
  QPushButton *Button2 = nullptr;
  QPushButton *Button4 = nullptr;
  QPushButton *Button5 = nullptr;
  QPushButton *Button6 = nullptr;
  QPushButton *Button7 = nullptr;
  QPushButton *Button8 = nullptr;
  QPushButton *Button9 = nullptr;
  QPushButton *Button3 = nullptr;
  QPushButton *ButtonEsborrar = nullptr;
  QFrame *Panel1 = nullptr;
  QRadioButton *RadioButtonTS1X = nullptr;
  QRadioButton *RadioButtonTM1X = nullptr;
  QRadioButton *RadioButtonSE1X = nullptr;
  QRadioButton *RadioButtonME1X = nullptr;
  QRadioButton *RadioButtonSE2X = nullptr;
  QRadioButton *RadioButtonME2X = nullptr;
  QRadioButton *RadioButtonS3E1X = nullptr;
  QRadioButton *RadioButtonM3E1X = nullptr;
  QRadioButton *RadioButtonTD1X = nullptr;
  QRadioButton *RadioButtonTR1X = nullptr;
  QPushButton *ButtonNou = nullptr;
  QPushButton *ButtonMenys = nullptr;
  QPushButton *BitBtnDAcord = nullptr;
  // Says that the activity log cannot be written to its file.
  QLabel *LabelAvisRegistre = nullptr;
  // Says, in its place and more quietly, that ended runs' files wait for the
  // shared folder.
  QLabel *LabelRegistresPendents = nullptr;
  // Says where the logs are when their folder cannot be opened; exists only
  // while it is shown.
  QPointer<QMessageBox> AvisCarpetaDelsRegistres;

  // ---- Menu. ----
  QMenuBar *MainMenu1 = nullptr;
  QAction *MenuSortir = nullptr;
  QMenu *MenuOpcions = nullptr;
  QMenu *MenuLlengua = nullptr;
  QAction *MenuCatala = nullptr;
  QAction *MenuCastella = nullptr;
  // Every item of the language menu, in the order of the language table
  // (drill/Language.h), MenuCatala and MenuCastella among them.
  std::vector<QAction *> LanguageItems;
  QAction *MenuVeureElsBotonsNumerics = nullptr;
  QAction *MenuLlegirResultatAmbElProgramaVocari = nullptr;
  QAction *MenuLlegirEnVeuAlta = nullptr;
  QAction *MenuNomDeLAlumne = nullptr;
  QAction *N1 = nullptr;
  QAction *MenuIniciarDeNou = nullptr;
  QAction *MenuObrirLaCarpetaDelsRegistres = nullptr;
  QAction *MenuVeureElProgres = nullptr;
  QAction *MenuCopiarALaCarpeta = nullptr;
  QAction *MenuParlantDe = nullptr;
  // The teacher's two options, after the items above.
  QAction *MenuTriarLesTaules = nullptr;
  QAction *MenuRepetirLesQueCosten = nullptr;

  // ---- Drill state. ----
  std::int32_t QuestionCount = 0;
  std::int32_t CorrectCount = 0;
  QString QuestionsPrefix;
  QString CorrectPrefix;
  QString RightAnswerText;
  QString WrongAnswerText;
  QString ExerciseTitle;
  // Milliseconds; tests shorten them.
  std::int32_t CheckDelay = 1500;
  std::int32_t SolutionDelay = 4000;

  // The program's one generator of questions. Tests give it a fixed seed.
  QuestionRandom Random;
  // The tables the table exercises ask (every table unless a teacher chose),
  // and the facts missed in this run and earlier ones, scheduled to come back
  // while MenuRepetirLesQueCosten is ticked.
  TableChoice Tables;
  Rehearsal MissedFacts;
  // Reads the earlier runs' misses for MissedFacts away from the interface.
  PastMissesReader PastMissesRead;

  // When the window was made: the run's files are named after it.
  const QDateTime RunStart;
  // The run's activity log on disk.
  ActivityLogFile LogFile;
  // The run's record beside it: one CSV row per answer, for the teacher's
  // summary (drill/Record.h).
  ActivityLogFile RecordFile;
  // Who answers, on which machine: the records and both files' names carry
  // them. The child's name is kept in the settings file; by default it is
  // the account's full name, or its login.
  QString ChildName;
  QString MachineName;
  // Asks for the child's name, starting from the current one; nothing when
  // the question is cancelled. A small input window; tests put their own.
  std::function<std::optional<QString>(const QString &current)> AskChildName;
  // Asks which child of the class list sits at the machine; nothing when the
  // question is closed. A window of big buttons; tests put their own.
  std::function<std::optional<QString>(const QStringList &names)> AskClassChild;
  // The class's shared folder for the records (key REGISTRES): ended runs'
  // files move there (desktop/SharedRecords.h), and the progress window and
  // the rehearsal read from there. Empty: everything stays in the local
  // folder.
  QString SharedFolder;
  // Milliseconds between attempts to move waiting files; tests shorten it.
  std::int32_t MoveInterval = 60000;
  // Shows the desktop's file manager at the address; tests put their own.
  std::function<bool(const QUrl &)> OpenFolderUrl;

  // Outer heights with the keypad hidden and shown, and the outer width.
  static constexpr int HeightWithoutKeypad = MainWindowLayout::HeightWithoutKeypad;
  static constexpr int HeightWithKeypad = MainWindowLayout::HeightWithKeypad;
  static constexpr int OuterWidth = MainWindowLayout::OuterWidth;

  // ---- Drill operations. ----
  void SelectExercise(const QString &title, bool ask = true);
  // afterVoice: the voice says the question once the feedback or solution
  // before it has been spoken to its end, rather than cutting it off; the
  // screen shows it at once either way.
  void MakeQuestion(bool afterVoice = false);
  // The exercise whose radio button is selected.
  ExerciseMode SelectedMode() const;
  // The radio button of an exercise.
  QRadioButton &ChoiceOf(ExerciseMode mode) const;
  // Begins the drill of the exercise selected at start, as its radio button's
  // handler does.
  void StartDefaultExercise();
  // The interface language, from the ticks of the language items; none when
  // none is ticked.
  std::optional<Language> CurrentLanguage() const;
  // The language the window's texts, its messages and the voice are in: the
  // ticked one, Catalan while none is.
  Language InterfaceLanguage() const;
  // The language as the settings file keeps it (key LLENGUA), and taking it
  // from there: with no key at all the desktop's language decides.
  QByteArray LanguageSetting() const;
  void TakeLanguageSetting(const QByteArray &value);
  bool ReadingOn() const;
  bool VoiceOn() const;
  bool RehearsalOn() const;
  // Schedules the facts the child missed in earlier runs (drill/PastMisses.h).
  void RecallPastMisses();
  // The stored form of Tables, and taking it from the settings file: what
  // cannot be read means every table.
  QByteArray TablesSetting() const;
  // What the close would write for each settings key now, in row order.
  std::vector<QByteArray> SettingValues() const;
  void TakeTablesSetting(const QByteArray &value);
  // The child's name as the settings file keeps it (key NOM, in UTF-8): the
  // name chosen in the menu, empty while the account's name stands in.
  QByteArray ChildNameSetting() const;
  void TakeChildNameSetting(const QByteArray &value);
  // The fluency time (key FLUIDESA, seconds with one decimal at most).
  int FluencyTenths() const { return fluencyTenths_; }
  // The child at the machine from now on; an empty name gives the account's.
  // Once the run's files are made, a new child ends them, whole, and starts
  // a new pair named after the new child, whose misses the rehearsal
  // recalls.
  void TakeChildName(const QString &name);
  // On a machine of a class (a class list, and no name the school set for
  // this machine), asks which child sits at it. Before the drill starts.
  void AskWhichChildAtStart();
  // Where the records are read from: the shared folder when there is one.
  QString RecordsFolder() const;
  // Moves the ended runs' files waiting in the local folder to the shared
  // folder, and says in the window whether some still wait.
  void MoveRecordsToSharedFolder();
  // Ends the run's files and moves them to the shared folder; once the
  // window has closed and every handler has returned.
  void EndRunFiles();
  // Uses the tables from now on; an exercise whose questions they change
  // starts again, so its header in the log says which tables it asks.
  void ChooseTables(const TableChoice &choice);
  // What speaks when the voice is on: the desktop's speech service, made on
  // first use. Tests put their own in before that.
  std::unique_ptr<TSpeaker> &Speaker;
  TSpeaker &Voice();
  bool KeypadShown() const;
  // The activity log: its lines, each ended by "\n" (so an empty line is
  // "\n" and an empty log is ""), kept beside the hidden memo MemoCarpeta.
  // AppendLogLine keeps that form; LogLines gives the lines back.
  // Every line also goes to the run's file in the user's data folder.
  void AppendLogLine(const QString &line);
  QStringList LogLines() const;
  // Rewrites a counter label from its prefix and count.
  void WriteQuestionCount();
  void WriteCorrectCount();

  // Outer sizes include the frame the window manager publishes (caption bar
  // and borders) and the menu bar, which lies inside the window above
  // ClientArea (OuterPlacement.h).
  int OuterHeight() const;
  void SetOuterHeight(int height);

  // ---- Keypad. ----
  void FocusAnswerField();

public slots:
  void FormCreate();
  void FormClose();

  void MenuSortirClick();
  void MenuCatalaClick();
  void MenuCastellaClick();
  void MenuVeureElsBotonsNumericsClick();
  void MenuLlegirResultatAmbElProgramaVocariClick();
  void MenuLlegirEnVeuAltaClick();
  void MenuIniciarDeNouClick();
  void MenuCopiarALaCarpetaClick();
  void MenuParlantDeClick();
  void MenuObrirLaCarpetaDelsRegistresClick();
  void MenuTriarLesTaulesClick();
  void MenuRepetirLesQueCostenClick();
  void MenuNomDeLAlumneClick();
  void MenuVeureElProgresClick();

  void Button0Click();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();
  void Button6Click();
  void Button7Click();
  void Button8Click();
  void Button9Click();
  void ButtonEsborrarClick();
  void ButtonMenysClick();

  void RadioButtonTS1XClick();
  void RadioButtonTR1XClick();
  void RadioButtonTM1XClick();
  void RadioButtonTD1XClick();
  void RadioButtonSE1XClick();
  void RadioButtonS3E1XClick();
  void RadioButtonME1XClick();
  void RadioButtonM3E1XClick();
  void RadioButtonSE2XClick();
  void RadioButtonME2XClick();

  void BitBtnDAcordClick();
  void ButtonNouClick();

protected:
  void closeEvent(QCloseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void showEvent(QShowEvent *event) override;
  bool event(QEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void CreateControls();
  void CreateMenu();
  void ConnectHandlers();
  void ApplyLanguage(Language language);
  void AppendDigit(char digit);
  // Reads every settings key and applies what it keeps.
  void TakeSettings();
  void SetLogFileFailing(bool failing);
  // One row of the record for an answer to question (or a give-up), timed
  // from when the question was shown.
  void AppendRecordRow(const QString &question, const QString &typed, Verdict verdict,
                       ExerciseMode mode, qint64 shownForMs);
  // How long the question on the label has been shown, in milliseconds.
  qint64 QuestionShownForMs() const;
  // The radio button of the exercise group that Tab stops at.
  void UpdateExerciseTabStop();
  // Hands a new question, solution or feedback text to the clipboard and to
  // the voice, each when its option is on; after as for Speak.
  void HandOff(const QString &text, bool after = false);
  // Only the voice: a question that comes back after a wrong answer is heard
  // again, while the clipboard keeps the feedback.
  // After: once what is being spoken has ended, rather than cutting it off.
  void Speak(const QString &text, bool after = false);

  OuterPlacement outer_;
  bool paintedBefore_ = false;
  QString logText_; // the activity log, see AppendLogLine
  // The question on the label: since when it is shown, and the exercise it
  // was made for (an exercise chosen during a wrong answer's wait does not
  // change the question that comes back).
  QElapsedTimer questionShown_;
  ExerciseMode questionMode_ = ExerciseMode::TM1X;
  // The name chosen in the menu or read from the settings; empty while the
  // account's name stands in.
  QString chosenChildName_;
  bool logFileFailing_ = false;
  bool recordFileFailing_ = false;
  // The settings have all been taken: the child's name is known.
  bool settingsTaken_ = false;
  bool pastMissesRecalled_ = false;
  // Ended runs' files that wait for the shared folder.
  int recordsWaiting_ = 0;
  void UpdateStatusLine();
  // Disables the menu item (or menu) of a key the school locked.
  void LockSettingItem(const char *itemName);
  QPointer<ProgressWindow> ProgressWindow_;
  // The progress window's size when last closed in this run.
  QSize progressSize_;
  int fluencyTenths_ = DefaultFluencyTenths;
  // The value of each settings key as the settings file left it at creation.
  std::vector<QByteArray> valuesAtStart_;
};

extern TFormPrincipal *FormPrincipal;
