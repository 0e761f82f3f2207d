// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormPrincipal.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QColor>
#include <QDateTime>
#include <QFileInfo>
#include <QFont>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSysInfo>
#include <QTimer>
#include <QUrl>
#include <QValidator>

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "AboutBox.h"
#include "AccountName.h"
#include "Alert.h"
#include "AnswerInput.h"
#include "ChildNameDialog.h"
#include "ClassListDialog.h"
#include "Clipboard.h"
#include "Fact.h"
#include "FolderMessage.h"
#include "Languages.h"
#include "LogMemo.h"
#include "Look.h"
#include "MainWindowLayout.h"
#include "OpenAddress.h"
#include "ProgressWindow.h"
#include "QtTexts.h"
#include "SettingsFile.h"
#include "SharedRecords.h"
#include "SpokenForm.h"
#include "TablesDialog.h"
#include "TextTools.h"
#include "WindowFrame.h"

TFormPrincipal *FormPrincipal = nullptr;

namespace {

// A screen reader announces the exercise panel as the group of the ten
// choices, with its name, rather than as a bare frame.
QAccessibleInterface *ExercisePanelAccessible(const QString &className, QObject *object) {
  if (className == QLatin1String("QFrame") && object->objectName() == QLatin1String("Panel1"))
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Grouping);
  return nullptr;
}

// The face the window's layout was fitted to.
const QString WindowFace = QStringLiteral("MS Sans Serif");

// The "D'acord" glyph.
constexpr CheckMarkShape CheckMark{20, 3.5, {{2.5, 10.5}, {8, 16}, {17.5, 4}}};

QPushButton *MakeButton(QWidget *parent, const char *name, const QString &caption,
                        const QRect &geometry, const QFont &font) {
  auto *button = new QPushButton(caption, parent);
  button->setObjectName(QLatin1String(name));
  button->setGeometry(geometry);
  button->setFont(font);
  // A focused push button takes Enter for itself, as on the original desktop.
  button->setAutoDefault(true);
  return button;
}

QRadioButton *MakeRadio(QWidget *parent, const QString &name, const QRect &geometry) {
  auto *radio = new QRadioButton(parent);
  radio->setObjectName(name);
  radio->setGeometry(geometry);
  return radio;
}

TAutoSizeLabel *MakeLabel(QWidget *parent, const char *name, const QRect &geometry,
                          const QFont &font) {
  auto *label = new TAutoSizeLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(geometry);
  label->setFont(font);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setTextFormat(Qt::PlainText);
  return label;
}

// Keeps the answer field one line of plain characters whatever reaches it:
// typing, pasting, dropping or setting its text. The child's own characters
// pass unchanged, so a typed answer is logged exactly as typed.
class OneLineValidator : public QValidator {
public:
  using QValidator::QValidator;
  State validate(QString &input, int &pos) const override {
    input = OneLineAnswer(input, &pos);
    return Acceptable;
  }
};

using Handler = void (TFormPrincipal::*)();

namespace Layout = MainWindowLayout;

// What the window keeps of each key of the layout: the member that holds it
// and the handler of its click.
struct KeypadKey {
  const Layout::Key &place;
  QPushButton *TFormPrincipal::*member;
  Handler handler;
};

// clang-format off
constexpr KeypadKey KeypadKeys[] = {
    {Layout::KeyNamed("Button0"),        &TFormPrincipal::Button0,        &TFormPrincipal::Button0Click},
    {Layout::KeyNamed("Button1"),        &TFormPrincipal::Button1,        &TFormPrincipal::Button1Click},
    {Layout::KeyNamed("Button2"),        &TFormPrincipal::Button2,        &TFormPrincipal::Button2Click},
    {Layout::KeyNamed("Button4"),        &TFormPrincipal::Button4,        &TFormPrincipal::Button4Click},
    {Layout::KeyNamed("Button5"),        &TFormPrincipal::Button5,        &TFormPrincipal::Button5Click},
    {Layout::KeyNamed("Button6"),        &TFormPrincipal::Button6,        &TFormPrincipal::Button6Click},
    {Layout::KeyNamed("Button7"),        &TFormPrincipal::Button7,        &TFormPrincipal::Button7Click},
    {Layout::KeyNamed("Button8"),        &TFormPrincipal::Button8,        &TFormPrincipal::Button8Click},
    {Layout::KeyNamed("Button9"),        &TFormPrincipal::Button9,        &TFormPrincipal::Button9Click},
    {Layout::KeyNamed("Button3"),        &TFormPrincipal::Button3,        &TFormPrincipal::Button3Click},
    {Layout::KeyNamed("ButtonEsborrar"), &TFormPrincipal::ButtonEsborrar, &TFormPrincipal::ButtonEsborrarClick},
    {Layout::KeyNamed("ButtonMenys"),    &TFormPrincipal::ButtonMenys,    &TFormPrincipal::ButtonMenysClick},
};
// clang-format on
constexpr std::size_t KeysBeforePanel = Layout::KeysBeforePanel;

// The same for each exercise choice.
struct ExerciseChoice {
  const Layout::Choice &place;
  QRadioButton *TFormPrincipal::*member;
  Handler handler;
};

// clang-format off
constexpr ExerciseChoice ExerciseChoices[] = {
    {Layout::ChoiceOf(ExerciseMode::TS1X),  &TFormPrincipal::RadioButtonTS1X,  &TFormPrincipal::RadioButtonTS1XClick},
    {Layout::ChoiceOf(ExerciseMode::TM1X),  &TFormPrincipal::RadioButtonTM1X,  &TFormPrincipal::RadioButtonTM1XClick},
    {Layout::ChoiceOf(ExerciseMode::SE1X),  &TFormPrincipal::RadioButtonSE1X,  &TFormPrincipal::RadioButtonSE1XClick},
    {Layout::ChoiceOf(ExerciseMode::ME1X),  &TFormPrincipal::RadioButtonME1X,  &TFormPrincipal::RadioButtonME1XClick},
    {Layout::ChoiceOf(ExerciseMode::SE2X),  &TFormPrincipal::RadioButtonSE2X,  &TFormPrincipal::RadioButtonSE2XClick},
    {Layout::ChoiceOf(ExerciseMode::ME2X),  &TFormPrincipal::RadioButtonME2X,  &TFormPrincipal::RadioButtonME2XClick},
    {Layout::ChoiceOf(ExerciseMode::S3E1X), &TFormPrincipal::RadioButtonS3E1X, &TFormPrincipal::RadioButtonS3E1XClick},
    {Layout::ChoiceOf(ExerciseMode::M3E1X), &TFormPrincipal::RadioButtonM3E1X, &TFormPrincipal::RadioButtonM3E1XClick},
    {Layout::ChoiceOf(ExerciseMode::TD1X),  &TFormPrincipal::RadioButtonTD1X,  &TFormPrincipal::RadioButtonTD1XClick},
    {Layout::ChoiceOf(ExerciseMode::TR1X),  &TFormPrincipal::RadioButtonTR1X,  &TFormPrincipal::RadioButtonTR1XClick},
};
// clang-format on

// The rows above keep the layout's order, the order the window makes its
// controls in.
constexpr bool RowForRow() {
  if (std::size(KeypadKeys) != std::size(Layout::KeypadKeys) ||
      std::size(ExerciseChoices) != std::size(Layout::ExerciseChoices))
    return false;
  for (std::size_t i = 0; i < std::size(KeypadKeys); ++i)
    if (&KeypadKeys[i].place != &Layout::KeypadKeys[i])
      return false;
  for (std::size_t i = 0; i < std::size(ExerciseChoices); ++i)
    if (&ExerciseChoices[i].place != &Layout::ExerciseChoices[i])
      return false;
  return true;
}
static_assert(RowForRow());

} // namespace

TFormPrincipal::TFormPrincipal(QWidget *parent)
    : QMainWindow(parent), RunStart(QDateTime::currentDateTime()),
      LogFile(ActivityLogFolder(), RunStart),
      RecordFile(ActivityLogFolder(), RunStart, QStringLiteral(".csv"), RecordHeader()),
      AskChildName([this](const QString &current) {
        return AskChildNameInWindow(this, InterfaceLanguage(), current);
      }),
      AskClassChild([this](const QStringList &names) {
        return AskWhichChild(this, InterfaceLanguage(), names);
      }),
      OpenFolderUrl([](const QUrl &folder) { return OpenAddress(folder); }),
      Speaker(voice_.Speaker), outer_(this, OuterWidth, HeightWithKeypad) {
  setObjectName(QStringLiteral("FormPrincipal"));
  // The window itself was made with the desktop's palette, before the
  // program's own became the application's.
  UseProgramLook();
  setPalette(LightPalette());
  WatchFrameChanges();
  // The window's own default face, which the menu bar takes as well.
  setFont(ProgramFont(WindowFace, 11));
  CreateControls();
  CreateMenu();
  ConnectHandlers();
  voice_.SetItem(MenuLlegirEnVeuAlta);
  resize(OuterWidth, HeightWithKeypad);
  // A smallest size of the program's own, so the layout never sets one: each
  // new one reaches the window manager as new size hints, which at a scale
  // factor bring back Qt's resize steps, and the window manager would fit the
  // window to them again.
  setMinimumSize(1, 1);
  FormCreate();
}

TFormPrincipal::~TFormPrincipal() {
  // The controls go before the window's QObject part does: no focus change
  // during their destruction may reach the default-button look.
  disconnect(qApp, nullptr, this, nullptr);
  if (FormPrincipal == this)
    FormPrincipal = nullptr;
}

void TFormPrincipal::CreateControls() {
  const QFont digitFont = ProgramFont(WindowFace, 32);
  const QFont captionFont = ProgramFont(WindowFace, 24, true);

  ClientArea = new QWidget(this);
  ClientArea->setObjectName(QStringLiteral("ClientArea"));
  ClientArea->setFont(ProgramFont(WindowFace, 11));
  setCentralWidget(ClientArea);
  // Only the background panel follows the client area when the window is
  // resized; every other control keeps its place.
  ClientArea->installEventFilter(this);

  Panel2 = new QFrame(ClientArea);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel2->installEventFilter(this);
  Panel2->setGeometry(Layout::Panel2.geometry);

  LabelPreguntes = MakeLabel(Panel2, Layout::LabelPreguntes.name, Layout::LabelPreguntes.geometry,
                             ProgramFont(WindowFace, 24));
  LabelCorrectes = MakeLabel(Panel2, Layout::LabelCorrectes.name, Layout::LabelCorrectes.geometry,
                             ProgramFont(WindowFace, 24));
  LabelOperacio =
      MakeLabel(Panel2, Layout::LabelOperacio.name, Layout::LabelOperacio.geometry, digitFont);
  QPalette blue = LabelOperacio->palette();
  blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
  LabelOperacio->setPalette(blue);

  MemoCarpeta = new QPlainTextEdit(ClientArea);
  MemoCarpeta->setObjectName(QStringLiteral("MemoCarpeta"));
  MemoCarpeta->setGeometry(Layout::MemoCarpeta.geometry);
  MemoCarpeta->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Never shown, and the log's lines are kept beside it: nothing of it may
  // grow with a long session.
  MemoCarpeta->setUndoRedoEnabled(false);
  MemoCarpeta->setVisible(false);

  EditResultat = new QLineEdit(ClientArea);
  EditResultat->setObjectName(QStringLiteral("EditResultat"));
  EditResultat->setGeometry(Layout::EditResultat.geometry);
  EditResultat->setFont(digitFont);
  // An answer of any length: Qt's default would silently cut it at 32767.
  EditResultat->setMaxLength(std::numeric_limits<int>::max());
  // A pasted line break or tab would split or shift the answer's log line.
  EditResultat->setValidator(new OneLineValidator(EditResultat));

  const auto makeKey = [&](const KeypadKey &key) {
    const bool digit = key.place.caption != nullptr;
    this->*key.member =
        MakeButton(ClientArea, key.place.name, QString::fromLatin1(key.place.caption),
                   key.place.geometry, digit ? digitFont : captionFont);
  };
  for (std::size_t i = 0; i < KeysBeforePanel; ++i)
    makeKey(KeypadKeys[i]);

  static const bool panelFactoryInstalled = [] {
    QAccessible::installFactory(ExercisePanelAccessible);
    return true;
  }();
  Q_UNUSED(panelFactoryInstalled);
  Panel1 = new QFrame(ClientArea);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setGeometry(Layout::Panel1.geometry);

  for (const ExerciseChoice &choice : ExerciseChoices)
    this->*choice.member = MakeRadio(
        Panel1, QStringLiteral("RadioButton") + QLatin1String(ExerciseOf(choice.place.mode).name),
        choice.place.geometry);
  ChoiceOf(DefaultExercise).setChecked(true);
  UpdateExerciseTabStop();

  ButtonNou = MakeButton(ClientArea, Layout::ButtonNou.name, QString(), Layout::ButtonNou.geometry,
                         captionFont);
  makeKey(KeypadKeys[KeysBeforePanel]);
  BitBtnDAcord = MakeButton(ClientArea, Layout::BitBtnDAcord.name, QString(),
                            Layout::BitBtnDAcord.geometry, captionFont);
  BitBtnDAcord->setIcon(OkGlyph(CheckMark));
  BitBtnDAcord->setIconSize(QSize(20, 20));
  BitBtnDAcord->setDefault(true);

  // The status line, in the free strip below the action buttons and above
  // the keypad; shown only while the log cannot reach its file.
  LabelAvisRegistre = new QLabel(Panel2);
  LabelAvisRegistre->setObjectName(QStringLiteral("LabelAvisRegistre"));
  LabelAvisRegistre->setGeometry(Layout::LabelAvisRegistre.geometry);
  LabelAvisRegistre->setWordWrap(true);
  LabelAvisRegistre->setTextFormat(Qt::PlainText);
  QPalette red = LabelAvisRegistre->palette();
  red.setColor(QPalette::WindowText, QColor(192, 0, 0));
  LabelAvisRegistre->setPalette(red);
  LabelAvisRegistre->setVisible(false);

  LabelRegistresPendents = new QLabel(Panel2);
  LabelRegistresPendents->setObjectName(QStringLiteral("LabelRegistresPendents"));
  LabelRegistresPendents->setGeometry(Layout::LabelAvisRegistre.geometry);
  LabelRegistresPendents->setTextFormat(Qt::PlainText);
  QPalette grey = LabelRegistresPendents->palette();
  grey.setColor(QPalette::WindowText, QColor(96, 96, 96));
  LabelRegistresPendents->setPalette(grey);
  LabelRegistresPendents->setVisible(false);

  // Tab order among the window's controls, then inside the exercise panel:
  // the order they are made in.
  std::vector<QWidget *> order{EditResultat};
  for (std::size_t i = 0; i < KeysBeforePanel; ++i)
    order.push_back(this->*KeypadKeys[i].member);
  for (const ExerciseChoice &choice : ExerciseChoices)
    order.push_back(this->*choice.member);
  order.insert(order.end(),
               {ButtonNou, this->*KeypadKeys[KeysBeforePanel].member, BitBtnDAcord, MemoCarpeta});
  for (std::size_t i = 1; i < order.size(); ++i)
    setTabOrder(order[i - 1], order[i]);

  // The answer field comes first in the tab order, so it holds the focus when
  // the window opens.
  EditResultat->setFocus();
}

void TFormPrincipal::CreateMenu() {
  MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

  MenuSortir = MainMenu1->addAction(QString());
  MenuSortir->setObjectName(QStringLiteral("MenuSortir"));

  MenuOpcions = MainMenu1->addMenu(QString());
  MenuOpcions->setObjectName(QStringLiteral("MenuOpcions"));
  MenuLlengua = MenuOpcions->addMenu(QString());
  MenuLlengua->setObjectName(QStringLiteral("MenuLlengua"));
  // Popup menus are windows of their own and take no face from this one.
  MenuOpcions->setFont(font());
  MenuLlengua->setFont(font());
  // Each language is named in itself, whatever the interface language.
  for (const LanguageRow &row : LanguageRows()) {
    QAction *item = MenuLlengua->addAction(QString::fromUtf16(row.menuCaption));
    item->setObjectName(QString::fromLatin1(row.menuItem));
    item->setCheckable(true);
    LanguageItems.push_back(item);
    if (row.language == Language::Catalan)
      MenuCatala = item;
    else if (row.language == Language::Spanish)
      MenuCastella = item;
  }
  MenuCatala->setChecked(true);

  MenuVeureElsBotonsNumerics = MenuOpcions->addAction(QString());
  MenuVeureElsBotonsNumerics->setObjectName(QStringLiteral("MenuVeureElsBotonsNumerics"));
  MenuVeureElsBotonsNumerics->setCheckable(true);
  MenuVeureElsBotonsNumerics->setChecked(true);
  MenuLlegirResultatAmbElProgramaVocari = MenuOpcions->addAction(QString());
  MenuLlegirResultatAmbElProgramaVocari->setObjectName(
      QStringLiteral("MenuLlegirResultatAmbElProgramaVocari"));
  MenuLlegirResultatAmbElProgramaVocari->setCheckable(true);
  MenuLlegirEnVeuAlta = MenuOpcions->addAction(QString());
  MenuLlegirEnVeuAlta->setObjectName(QStringLiteral("MenuLlegirEnVeuAlta"));
  MenuLlegirEnVeuAlta->setCheckable(true);
  MenuNomDeLAlumne = MenuOpcions->addAction(QString());
  MenuNomDeLAlumne->setObjectName(QStringLiteral("MenuNomDeLAlumne"));
  // The hint of a disabled item says what to install.
  MenuOpcions->setToolTipsVisible(true);
  N1 = MenuOpcions->addSeparator();
  N1->setObjectName(QStringLiteral("N1"));
  MenuIniciarDeNou = MenuOpcions->addAction(QString());
  MenuIniciarDeNou->setObjectName(QStringLiteral("MenuIniciarDeNou"));
  MenuObrirLaCarpetaDelsRegistres = MenuOpcions->addAction(QString());
  MenuObrirLaCarpetaDelsRegistres->setObjectName(QStringLiteral("MenuObrirLaCarpetaDelsRegistres"));
  MenuVeureElProgres = MenuOpcions->addAction(QString());
  MenuVeureElProgres->setObjectName(QStringLiteral("MenuVeureElProgres"));
  MenuTriarLesTaules = MenuOpcions->addAction(QString());
  MenuTriarLesTaules->setObjectName(QStringLiteral("MenuTriarLesTaules"));
  MenuRepetirLesQueCosten = MenuOpcions->addAction(QString());
  MenuRepetirLesQueCosten->setObjectName(QStringLiteral("MenuRepetirLesQueCosten"));
  MenuRepetirLesQueCosten->setCheckable(true);

  MenuCopiarALaCarpeta = MainMenu1->addAction(QString());
  MenuCopiarALaCarpeta->setObjectName(QStringLiteral("MenuCopiarALaCarpeta"));
  MenuParlantDe = MainMenu1->addAction(QString());
  MenuParlantDe->setObjectName(QStringLiteral("MenuParlantDe"));
}

void TFormPrincipal::ConnectHandlers() {
  // The handlers own the check marks (they invert or set them), so the tick
  // that the menu flips by itself on a click is put back before they run.
  const auto menuItem = [this](QAction *item, Handler handler) {
    connect(item, &QAction::triggered, this, [this, item, handler] {
      if (item->isCheckable())
        item->setChecked(!item->isChecked());
      (this->*handler)();
    });
  };
  menuItem(MenuSortir, &TFormPrincipal::MenuSortirClick);
  menuItem(MenuCatala, &TFormPrincipal::MenuCatalaClick);
  menuItem(MenuCastella, &TFormPrincipal::MenuCastellaClick);
  // The other languages have no handler of their own.
  for (std::size_t i = 0; i < LanguageItems.size(); ++i) {
    QAction *item = LanguageItems[i];
    const Language language = LanguageRows()[i].language;
    if (item == MenuCatala || item == MenuCastella)
      continue;
    connect(item, &QAction::triggered, this, [this, item, language] {
      item->setChecked(!item->isChecked());
      ApplyLanguage(language);
    });
  }
  menuItem(MenuVeureElsBotonsNumerics, &TFormPrincipal::MenuVeureElsBotonsNumericsClick);
  menuItem(MenuLlegirResultatAmbElProgramaVocari,
           &TFormPrincipal::MenuLlegirResultatAmbElProgramaVocariClick);
  menuItem(MenuLlegirEnVeuAlta, &TFormPrincipal::MenuLlegirEnVeuAltaClick);
  menuItem(MenuIniciarDeNou, &TFormPrincipal::MenuIniciarDeNouClick);
  menuItem(MenuCopiarALaCarpeta, &TFormPrincipal::MenuCopiarALaCarpetaClick);
  menuItem(MenuParlantDe, &TFormPrincipal::MenuParlantDeClick);
  menuItem(MenuObrirLaCarpetaDelsRegistres, &TFormPrincipal::MenuObrirLaCarpetaDelsRegistresClick);
  menuItem(MenuTriarLesTaules, &TFormPrincipal::MenuTriarLesTaulesClick);
  menuItem(MenuRepetirLesQueCosten, &TFormPrincipal::MenuRepetirLesQueCostenClick);
  menuItem(MenuNomDeLAlumne, &TFormPrincipal::MenuNomDeLAlumneClick);
  menuItem(MenuVeureElProgres, &TFormPrincipal::MenuVeureElProgresClick);

  for (const KeypadKey &key : KeypadKeys)
    connect(this->*key.member, &QPushButton::clicked, this, key.handler);
  connect(ButtonNou, &QPushButton::clicked, this, &TFormPrincipal::ButtonNouClick);
  connect(BitBtnDAcord, &QPushButton::clicked, this, &TFormPrincipal::BitBtnDAcordClick);

  // A radio button's handler runs only when it becomes selected: choosing the
  // exercise already selected runs nothing.
  for (const ExerciseChoice &choice : ExerciseChoices)
    connect(this->*choice.member, &QRadioButton::toggled, this,
            [this, handler = choice.handler](bool selected) {
              if (!selected)
                return;
              UpdateExerciseTabStop();
              (this->*handler)();
            });

  // "D'acord" looks like the default button except while another push button
  // has the focus and would take Enter itself (that one looks so instead).
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
    if (!now || now->window() != this)
      return;
    BitBtnDAcord->setDefault(now == BitBtnDAcord || !qobject_cast<QPushButton *>(now));
  });
}

// ---- Creation and closing. ----

void TFormPrincipal::FormCreate() {
  QuestionCount = 0;
  CorrectCount = 0;
  CheckDelay = 1500;
  SolutionDelay = 4000;
  Random.SeedFromClock();
  EditResultat->clear();
  // The keypad is laid out shown; this first toggle hides it.
  MenuVeureElsBotonsNumericsClick();
  TakeSettings();
  SharedFolder = SettingText(ReadSettingText("REGISTRES", "")).trimmed();
  MachineName = StorableText(QSysInfo::machineHostName(), MaxNameLength);
  // Before either file is made: they are made with the first line.
  LogFile.SetNameTail(RunNameTail(ChildName, MachineName));
  RecordFile.SetNameTail(RunNameTail(ChildName, MachineName));
  RecordFile.ShareNameWith(&LogFile);
  valuesAtStart_ = SettingValues();
  // Read only, never written back: a school sets it for every child, and a
  // value that is not a time means the usual one.
  fluencyTenths_ =
      ParseFluencyTime(ReadSettingText("FLUIDESA", "3")).value_or(DefaultFluencyTenths);
  // The rehearsal's key is read before the child's name.
  settingsTaken_ = true;
  if (RehearsalOn())
    RecallPastMisses();
  if (!SharedFolder.isEmpty()) {
    // Runs that ended while the shared folder was away go first; then again
    // now and then, as it may come back during the run.
    MoveRecordsToSharedFolder();
    auto *retry = new QTimer(this);
    connect(retry, &QTimer::timeout, this, [this, retry] {
      MoveRecordsToSharedFolder();
      retry->setInterval(MoveInterval);
    });
    retry->start(MoveInterval);
  }
}

void TFormPrincipal::LockSettingItem(const char *itemName) {
  // Shown with the school's value, which no click changes.
  QAction *item = findChild<QAction *>(QLatin1String(itemName));
  if (item == nullptr)
    if (auto *menu = findChild<QMenu *>(QLatin1String(itemName)))
      item = menu->menuAction();
  if (item == nullptr)
    return;
  item->setEnabled(false);
  // The voice's item follows the speech service otherwise.
  if (item == MenuLlegirEnVeuAlta)
    voice_.Lock();
}

QString TFormPrincipal::RecordsFolder() const {
  return SharedFolder.isEmpty() ? ActivityLogFolder() : SharedFolder;
}

void TFormPrincipal::MoveRecordsToSharedFolder() {
  if (SharedFolder.isEmpty())
    return;
  const SharedMove move = MoveEndedRuns(ActivityLogFolder(), SharedFolder);
  recordsWaiting_ = move.waiting;
  // The run's own files will wait too while the folder is away.
  if (move.unreachable)
    recordsWaiting_ += int(!LogFile.Path().isEmpty()) + int(!RecordFile.Path().isEmpty());
  UpdateStatusLine();
}

void TFormPrincipal::EndRunFiles() {
  if (SharedFolder.isEmpty())
    return;
  const QDateTime now = QDateTime::currentDateTime();
  LogFile.EndAndStartAgain(now, {});
  RecordFile.EndAndStartAgain(now, {});
  MoveRecordsToSharedFolder();
}

void TFormPrincipal::AskWhichChildAtStart() {
  // A name the school wrote for this machine is who sits here.
  if (SettingSetSystemWide("NOM"))
    return;
  QFile list(FindClassList(SharedFolder));
  if (list.fileName().isEmpty() || !list.open(QIODevice::ReadOnly))
    return;
  const QStringList names = ClassListNames(list.read(MaxClassListBytes), MaxNameLength);
  if (names.isEmpty())
    return;
  if (const std::optional<QString> name = AskClassChild(names))
    TakeChildName(*name);
}

void TFormPrincipal::TakeChildName(const QString &name) {
  const QString before = ChildName;
  chosenChildName_ = StorableText(name, MaxNameLength);
  ChildName = chosenChildName_.isEmpty() ? AccountName() : chosenChildName_;
  if (ChildName == before)
    return;
  const QString tail = RunNameTail(ChildName, MachineName);
  const bool begun = !LogFile.Path().isEmpty() || !RecordFile.Path().isEmpty();
  if (begun) {
    // The files so far are the other child's, whole; the new pair is named
    // from now, and the record shares the log's name again.
    const QDateTime now = QDateTime::currentDateTime();
    LogFile.EndAndStartAgain(now, tail);
    RecordFile.EndAndStartAgain(now, tail);
    MoveRecordsToSharedFolder();
  } else {
    LogFile.SetNameTail(tail);
    RecordFile.SetNameTail(tail);
  }
  // The rehearsal is the new child's: the other's misses go.
  MissedFacts = Rehearsal();
  pastMissesRecalled_ = false;
  if (settingsTaken_ && RehearsalOn())
    RecallPastMisses();
  // The new log begins as a run's does, with the exercise's header. During a
  // check's or a give-up's wait the question that ends the wait is the new
  // run's first: one shown now would be gone before it could be answered.
  if (begun)
    SelectExercise(ExerciseTitle, /*ask=*/BitBtnDAcord->isEnabled());
}

void TFormPrincipal::closeEvent(QCloseEvent *event) {
  // A read of earlier runs still going is of no more use.
  PastMissesRead.Cancel();
  FormClose();
  QMainWindow::closeEvent(event);
}

void TFormPrincipal::MenuSortirClick() {
  close();
}

void TFormPrincipal::MenuParlantDeClick() {
  if (AboutBox)
    AboutBox->exec();
}

// ---- Window size and place. ----

int TFormPrincipal::OuterHeight() const {
  return outer_.OuterHeight();
}

void TFormPrincipal::SetOuterHeight(int height) {
  outer_.SetOuterHeight(height);
}

void TFormPrincipal::showEvent(QShowEvent *event) {
  QMainWindow::showEvent(event);
  outer_.Shown(event->spontaneous());
}

void TFormPrincipal::setVisible(bool visible) {
  const bool first = visible && !outer_.ShownBefore();
  if (first)
    ShowDrawingOwnFrame(this, [this] { QMainWindow::setVisible(true); });
  else
    QMainWindow::setVisible(visible);
  outer_.AfterSetVisible(first);
}

bool TFormPrincipal::event(QEvent *event) {
  return outer_.Event(event) || QMainWindow::event(event);
}

bool TFormPrincipal::eventFilter(QObject *watched, QEvent *event) {
  if (watched == ClientArea && event->type() == QEvent::Resize)
    Panel2->setGeometry(ClientArea->rect());
  if (watched == Panel2 && event->type() == QEvent::Paint && !paintedBefore_) {
    paintedBefore_ = true;
    // After this paint pass, so start-up pays nothing for the voice.
    QTimer::singleShot(0, &voice_, &VoiceOption::PrepareIfOn);
  }
  return QMainWindow::eventFilter(watched, event);
}

// ---- The default button. ----

void TFormPrincipal::keyPressEvent(QKeyEvent *event) {
  // Enter reaches the window only when the focused control did not take it:
  // the answer field and the radio buttons pass it on, a focused push button
  // clicks itself. A disabled "D'acord" swallows it.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (enter && modifiers == Qt::NoModifier) {
    if (BitBtnDAcord->isVisible() && BitBtnDAcord->isEnabled())
      BitBtnDAcord->click();
    event->accept();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

// ---- Keypad. ----

void TFormPrincipal::FocusAnswerField() {
  // A disabled field (while an answer is being checked) cannot take the
  // focus; setFocus then leaves it where it is.
  EditResultat->setFocus();
  EditResultat->setCursorPosition(static_cast<int>(EditResultat->text().size()));
}

void TFormPrincipal::AppendDigit(char digit) {
  EditResultat->setText(EditResultat->text() + QLatin1Char(digit));
  FocusAnswerField();
}

void TFormPrincipal::Button0Click() {
  AppendDigit('0');
}
void TFormPrincipal::Button1Click() {
  AppendDigit('1');
}
void TFormPrincipal::Button2Click() {
  AppendDigit('2');
}
void TFormPrincipal::Button3Click() {
  AppendDigit('3');
}
void TFormPrincipal::Button4Click() {
  AppendDigit('4');
}
void TFormPrincipal::Button5Click() {
  AppendDigit('5');
}
void TFormPrincipal::Button6Click() {
  AppendDigit('6');
}
void TFormPrincipal::Button7Click() {
  AppendDigit('7');
}
void TFormPrincipal::Button8Click() {
  AppendDigit('8');
}
void TFormPrincipal::Button9Click() {
  AppendDigit('9');
}

void TFormPrincipal::ButtonEsborrarClick() {
  EditResultat->clear();
  FocusAnswerField();
}

void TFormPrincipal::ButtonMenysClick() {
  // Only the first character counts: a minus further in, or behind a space,
  // is left alone.
  const QString text = EditResultat->text();
  if (text.startsWith(QLatin1Char('-')))
    EditResultat->setText(text.mid(1));
  else
    EditResultat->setText(QLatin1Char('-') + text);
  FocusAnswerField();
}

bool TFormPrincipal::KeypadShown() const {
  return MenuVeureElsBotonsNumerics->isChecked();
}

void TFormPrincipal::MenuVeureElsBotonsNumericsClick() {
  MenuVeureElsBotonsNumerics->setChecked(!MenuVeureElsBotonsNumerics->isChecked());
  const bool shown = KeypadShown();
  for (const KeypadKey &key : KeypadKeys)
    (this->*key.member)->setVisible(shown);
  SetOuterHeight(shown ? HeightWithKeypad : HeightWithoutKeypad);
}

// ---- Reading option and languages. ----

bool TFormPrincipal::ReadingOn() const {
  return MenuLlegirResultatAmbElProgramaVocari->isChecked();
}

void TFormPrincipal::MenuLlegirResultatAmbElProgramaVocariClick() {
  MenuLlegirResultatAmbElProgramaVocari->setChecked(
      !MenuLlegirResultatAmbElProgramaVocari->isChecked());
}

bool TFormPrincipal::RehearsalOn() const {
  return MenuRepetirLesQueCosten->isChecked();
}

void TFormPrincipal::MenuRepetirLesQueCostenClick() {
  MenuRepetirLesQueCosten->setChecked(!MenuRepetirLesQueCosten->isChecked());
  if (settingsTaken_ && RehearsalOn())
    RecallPastMisses();
}

void TFormPrincipal::RecallPastMisses() {
  // Once a run: facts already answered away must not come back because the
  // option was switched off and on again.
  if (pastMissesRecalled_)
    return;
  pastMissesRecalled_ = true;
  // Not this run's own record: its misses are scheduled as they happen. The
  // child answers meanwhile; the facts come back from the next question on.
  // The shared folder's runs are older than those still waiting here.
  QStringList folders;
  if (!SharedFolder.isEmpty())
    folders << SharedFolder;
  folders << ActivityLogFolder();
  PastMissesRead.Start(folders, ChildName, QFileInfo(RecordFile.Path()).fileName(),
                       [this](const std::vector<PastMiss> &misses) { MissedFacts.Recall(misses); });
}

void TFormPrincipal::MenuTriarLesTaulesClick() {
  // Opened without a loop of its own, like any window: the drill's waits and
  // the tests carry on meanwhile; the main window takes no input until it
  // closes.
  auto *dialog = new TTablesDialog(InterfaceLanguage(), Tables, this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QDialog::accepted, this, [this, dialog] { ChooseTables(dialog->Choice()); });
  dialog->open();
}

void TFormPrincipal::ChooseTables(const TableChoice &choice) {
  const ExerciseMode mode = SelectedMode();
  const bool changesQuestions = choice.TablesOf(mode) != Tables.TablesOf(mode);
  Tables = choice;
  if (changesQuestions)
    SelectExercise(ExerciseTitle);
}

bool TFormPrincipal::VoiceOn() const {
  return MenuLlegirEnVeuAlta->isChecked();
}

TSpeaker &TFormPrincipal::Voice() {
  return voice_.Voice();
}

void TFormPrincipal::MenuLlegirEnVeuAltaClick() {
  MenuLlegirEnVeuAlta->setChecked(!MenuLlegirEnVeuAlta->isChecked());
  // Turned on from the settings file at creation, the voice waits for the
  // first paint to get ready.
  if (paintedBefore_)
    voice_.PrepareIfOn();
}

void TFormPrincipal::HandOff(const QString &text, bool after) {
  if (ReadingOn())
    CopyTextToClipboard(text);
  Speak(text, after);
}

void TFormPrincipal::Speak(const QString &text, bool after) {
  // Spoken as the clipboard gets it: cut and decoded the same way.
  voice_.Say(HandOffText(text), after);
}

std::optional<Language> TFormPrincipal::CurrentLanguage() const {
  for (std::size_t i = 0; i < LanguageItems.size(); ++i)
    if (LanguageItems[i]->isChecked())
      return LanguageRows()[i].language;
  return std::nullopt;
}

Language TFormPrincipal::InterfaceLanguage() const {
  return ::InterfaceLanguage(CurrentLanguage());
}

void TFormPrincipal::MenuCatalaClick() {
  ApplyLanguage(Language::Catalan);
}

void TFormPrincipal::MenuCastellaClick() {
  ApplyLanguage(Language::Spanish);
}

void TFormPrincipal::ApplyLanguage(Language language) {
  const auto text = [language](TextKey key) { return Text(language, key); };

  for (std::size_t i = 0; i < LanguageItems.size(); ++i)
    LanguageItems[i]->setChecked(LanguageRows()[i].language == language);
  // Qt's own dialogs and menus speak the language too.
  UseQtTexts(language);

  setWindowTitle(text(TextKey::WindowTitle));

  MenuSortir->setText(text(TextKey::MenuSortir));
  MenuOpcions->setTitle(text(TextKey::MenuOpcions));
  MenuLlengua->setTitle(text(TextKey::MenuLlengua));
  MenuVeureElsBotonsNumerics->setText(text(TextKey::MenuVeureElsBotonsNumerics));
  MenuLlegirResultatAmbElProgramaVocari->setText(
      text(TextKey::MenuLlegirResultatAmbElProgramaVocari));
  MenuLlegirEnVeuAlta->setText(text(TextKey::MenuLlegirEnVeuAlta));
  MenuIniciarDeNou->setText(text(TextKey::MenuIniciarDeNou));
  MenuCopiarALaCarpeta->setText(text(TextKey::MenuCopiarALaCarpeta));
  MenuParlantDe->setText(text(TextKey::MenuParlantDe));
  MenuObrirLaCarpetaDelsRegistres->setText(text(TextKey::MenuObrirLaCarpetaDelsRegistres));
  MenuTriarLesTaules->setText(text(TextKey::MenuTriarLesTaules));
  MenuRepetirLesQueCosten->setText(text(TextKey::MenuRepetirLesQueCosten));
  MenuVeureElProgres->setText(text(TextKey::MenuVeureElProgres));
  LabelAvisRegistre->setText(text(TextKey::LabelAvisRegistre));
  UpdateStatusLine();
  MenuNomDeLAlumne->setText(text(TextKey::MenuNomDeLAlumne));

  ButtonEsborrar->setText(text(TextKey::ButtonEsborrar));
  BitBtnDAcord->setText(text(TextKey::BitBtnDAcord));
  ButtonNou->setText(text(TextKey::ButtonNou));

  for (const ExerciseChoice &choice : ExerciseChoices)
    (this->*choice.member)->setText(text(choice.place.caption));

  QuestionsPrefix = text(TextKey::QuestionsPrefix);
  CorrectPrefix = text(TextKey::CorrectPrefix);
  RightAnswerText = text(TextKey::RightAnswerText);
  WrongAnswerText = text(TextKey::WrongAnswerText);

  // The minus key is named with the word the spoken form uses for "-".
  EditResultat->setAccessibleName(text(TextKey::AnswerFieldName));
  ButtonMenys->setAccessibleName(SpokenQuestion(QStringLiteral("-"), &language));
  ButtonEsborrar->setAccessibleName(text(TextKey::ClearKeyName));
  Panel1->setAccessibleName(text(TextKey::ExercisesGroupName));

  // The voice follows the language; a language without a voice disables it.
  voice_.LanguageChanged();

  WriteQuestionCount();
  WriteCorrectCount();
}

void TFormPrincipal::WriteQuestionCount() {
  LabelPreguntes->setText(QuestionsPrefix + QStringLiteral(": ") + QString::number(QuestionCount));
}

void TFormPrincipal::WriteCorrectCount() {
  LabelCorrectes->setText(CorrectPrefix + QStringLiteral(": ") + QString::number(CorrectCount));
}

// ---- Activity log. ----

void TFormPrincipal::AppendLogLine(const QString &line) {
  ::AppendLogLine(logText_, line);
  logFileFailing_ = !LogFile.Append(line);
  SetLogFileFailing(logFileFailing_ || recordFileFailing_);
}

qint64 TFormPrincipal::QuestionShownForMs() const {
  return questionShown_.isValid() ? questionShown_.elapsed() : 0;
}

void TFormPrincipal::AppendRecordRow(const QString &question, const QString &typed, Verdict verdict,
                                     ExerciseMode mode, qint64 shownForMs) {
  RecordRow row;
  row.fact = FactKeyOf(question);
  // Only questions of the drill's own: nothing else has a fact to count.
  if (row.fact.isEmpty())
    return;
  row.time = QDateTime::currentDateTime();
  row.child = ChildName;
  row.machine = MachineName;
  row.mode = QLatin1String(ExerciseOf(mode).name);
  row.question = question;
  row.answer = typed;
  row.verdict = verdict;
  row.seconds = shownForMs / 1000.0;
  recordFileFailing_ = !RecordFile.Append(RecordLine(row));
  SetLogFileFailing(logFileFailing_ || recordFileFailing_);
}

void TFormPrincipal::MenuNomDeLAlumneClick() {
  const std::optional<QString> answer = AskChildName(ChildName);
  if (!answer)
    return;
  TakeChildName(*answer);
}

void TFormPrincipal::SetLogFileFailing(bool failing) {
  // Said once, in the window's status line, until the file can be written
  // again; the drill goes on meanwhile.
  if (failing != LabelAvisRegistre->isVisibleTo(this)) {
    LabelAvisRegistre->setVisible(failing);
    UpdateStatusLine();
  }
}

void TFormPrincipal::UpdateStatusLine() {
  // The red line, when there is one, says more: the quiet one waits.
  const bool waiting = recordsWaiting_ > 0 && !LabelAvisRegistre->isVisibleTo(this);
  LabelRegistresPendents->setText(
      Text(InterfaceLanguage(), TextKey::RecordsWaiting).arg(recordsWaiting_));
  if (waiting != LabelRegistresPendents->isVisibleTo(this))
    LabelRegistresPendents->setVisible(waiting);
}

void TFormPrincipal::MenuObrirLaCarpetaDelsRegistresClick() {
  const QString folder = RecordsFolder();
  if ((folder != ActivityLogFolder() || MakeActivityLogFolder(folder)) &&
      OpenFolderUrl(QUrl::fromLocalFile(folder)))
    return;
  // No file manager, or none that takes folders: one message at a time says
  // where the logs are.
  delete AvisCarpetaDelsRegistres;
  AvisCarpetaDelsRegistres = ShowFolderNotOpened(this, InterfaceLanguage(), folder);
}

void TFormPrincipal::MenuVeureElProgresClick() {
  // One window at a time; asked again, it comes to the front.
  if (!ProgressWindow_) {
    MoveRecordsToSharedFolder();
    ProgressWindow_ = new ProgressWindow(RecordsFolder(), InterfaceLanguage(), this, progressSize_,
                                         fluencyTenths_);
    ProgressWindow_->setAttribute(Qt::WA_DeleteOnClose);
    connect(ProgressWindow_, &ProgressWindow::Closing, this,
            [this](QSize size) { progressSize_ = size; });
  }
  ProgressWindow_->show();
  ProgressWindow_->raise();
  ProgressWindow_->activateWindow();
}

QStringList TFormPrincipal::LogLines() const {
  return LogLinesOf(logText_);
}

// ---- Exercises and questions. ----

ExerciseMode TFormPrincipal::SelectedMode() const {
  for (const ExerciseChoice &choice : ExerciseChoices)
    if ((this->*choice.member)->isChecked())
      return choice.place.mode;
  // The panel's buttons are exclusive and one starts selected, so this is
  // never reached.
  return DefaultExercise;
}

QRadioButton &TFormPrincipal::ChoiceOf(ExerciseMode mode) const {
  for (const ExerciseChoice &choice : ExerciseChoices)
    if (choice.place.mode == mode)
      return *(this->*choice.member);
  // Every mode has its row.
  Q_UNREACHABLE();
}

void TFormPrincipal::StartDefaultExercise() {
  for (const ExerciseChoice &choice : ExerciseChoices)
    if (choice.place.mode == DefaultExercise)
      (this->*choice.handler)();
}

void TFormPrincipal::UpdateExerciseTabStop() {
  // As in any radio group, Tab enters the exercises at the selected one and
  // leaves them at the next control; the arrow keys move the selection.
  for (const ExerciseChoice &choice : ExerciseChoices) {
    QRadioButton *radio = this->*choice.member;
    radio->setFocusPolicy(radio->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

void TFormPrincipal::MakeQuestion(bool afterVoice) {
  // With every table and no rehearsal, exactly the questions and draws of
  // QuestionText.
  questionMode_ = SelectedMode();
  LabelOperacio->setText(
      NextQuestion(questionMode_, Tables, RehearsalOn() ? &MissedFacts : nullptr, Random));
  questionShown_.start();
  const std::optional<Language> language = CurrentLanguage();
  HandOff(SpokenQuestion(LabelOperacio->text(), language ? &*language : nullptr), afterVoice);
  EditResultat->setFocus();
}

void TFormPrincipal::SelectExercise(const QString &title, bool ask) {
  // The title may be ExerciseTitle itself ("Iniciar de nou").
  const QString recorded = title;
  QuestionCount = 0;
  CorrectCount = 0;
  Random.SeedFromClock();
  WriteQuestionCount();
  WriteCorrectCount();
  AppendLogLine(QString());
  AppendLogLine(TimeOfDay());
  if (ask) {
    EditResultat->clear();
    MakeQuestion();
  }
  AppendLogLine(recorded);
  // The header's line stays as it is; a teacher's choice of tables that
  // narrows this exercise follows it on a line of its own.
  const ExerciseMode mode = SelectedMode();
  if (Tables.Restricts(mode)) {
    QStringList tables;
    for (int table : Tables.TablesOf(mode))
      tables << QString::number(table);
    AppendLogLine(
        Text(InterfaceLanguage(), TextKey::TablesLogLine).arg(tables.join(QStringLiteral(", "))));
  }
  ExerciseTitle = recorded;
}

void TFormPrincipal::MenuIniciarDeNouClick() {
  SoundAlert();
  MemoCarpeta->clear();
  logText_.clear();
  SelectExercise(ExerciseTitle);
}

void TFormPrincipal::RadioButtonTS1XClick() {
  SelectExercise(RadioButtonTS1X->text());
}
void TFormPrincipal::RadioButtonTR1XClick() {
  SelectExercise(RadioButtonTR1X->text());
}
void TFormPrincipal::RadioButtonTM1XClick() {
  SelectExercise(RadioButtonTM1X->text());
}
void TFormPrincipal::RadioButtonTD1XClick() {
  SelectExercise(RadioButtonTD1X->text());
}
void TFormPrincipal::RadioButtonSE1XClick() {
  SelectExercise(RadioButtonSE1X->text());
}
void TFormPrincipal::RadioButtonS3E1XClick() {
  SelectExercise(RadioButtonS3E1X->text());
}
void TFormPrincipal::RadioButtonME1XClick() {
  SelectExercise(RadioButtonME1X->text());
}
void TFormPrincipal::RadioButtonM3E1XClick() {
  SelectExercise(RadioButtonM3E1X->text());
}
void TFormPrincipal::RadioButtonSE2XClick() {
  SelectExercise(RadioButtonSE2X->text());
}
void TFormPrincipal::RadioButtonME2XClick() {
  SelectExercise(RadioButtonME2X->text());
}
