// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QFile>
#include <QSessionManager>

#include <cstdio>
#include <string>

#include "AboutBox.h"
#include "ClassReport.h"
#include "CommandLine.h"
#include "Delay.h"
#include "FormPrincipal.h"
#include "PdfReport.h"
#include "SessionEnd.h"
#include "SettingsFile.h"

int main(int argc, char *argv[]) {
  // A mistyped option is said as such, display or not.
  if (const char *unknown = UnknownArgument(argc, argv)) {
    std::fputs(UnknownArgumentText(unknown).c_str(), stderr);
    return 2;
  }
  // Answered before QApplication exists, so they need no display.
  std::string reportFolder;
  std::optional<std::string> pdfFile;
  const CommandLineRequest request = ReadCommandLine(argc, argv, &reportFolder, &pdfFile);
  if (pdfFile && request == CommandLineRequest::Run) {
    std::fputs("taulescorvil: --pdf goes with --report FOLDER (see --help)\n", stderr);
    return 2;
  }
  switch (request) {
  case CommandLineRequest::Help: {
    const std::string text = HelpText(argc > 0 && argv[0] ? argv[0] : "taulescorvil");
    std::fputs(text.c_str(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  case CommandLineRequest::Version:
    std::fputs(VersionText(TAULES_VERSION).c_str(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  case CommandLineRequest::Report:
    if (reportFolder.empty()) {
      std::fputs("taulescorvil: --report needs a folder (see --help)\n", stderr);
      return 2;
    }
    {
      // The school's fluency time, as the progress window counts it.
      const int fluency =
          ParseFluencyTime(ReadSettingText("FLUIDESA", "3")).value_or(DefaultFluencyTenths);
      const QString folder = QFile::decodeName(reportFolder.c_str());
      if (!pdfFile)
        return WriteClassReport(folder, stdout, stderr, fluency);
      if (pdfFile->empty()) {
        std::fputs("taulescorvil: --pdf needs a file (see --help)\n", stderr);
        return 2;
      }
      // Pages are drawn with fonts, which need Qt's GUI, but no display.
      static char platform[] = "-platform";
      static char offscreen[] = "offscreen";
      char *guiArgv[] = {argv[0], platform, offscreen, nullptr};
      int guiArgc = 3;
      // Only the report's own messages: not Qt's remarks on the session.
      qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
          std::fprintf(stderr, "taulescorvil: %s\n", qPrintable(text));
      });
      QGuiApplication gui(guiArgc, guiArgv);
      // The language the window would open in: the stored one, or the
      // desktop's while none is stored.
      const QByteArray stored = ReadSetting("LLENGUA", "\n");
      const Language language =
          stored == "\n"
              ? DesktopLanguage(LocaleVariablesOfEnvironment()).value_or(Language::Catalan)
              : LanguageFromSetting(QString::fromLatin1(stored));
      return WritePdfReport(folder, QFile::decodeName(pdfFile->c_str()), language, fluency, stderr);
    }
  case CommandLineRequest::Run:
    break;
  }
  // Without a display QApplication would abort the program with a message
  // about reinstalling it; one line that names the display tried says more.
  if (const std::string problem = DisplayProblem(argc, argv, DisplayEnvironment::OfThisProcess());
      !problem.empty()) {
    std::fputs(problem.c_str(), stderr);
    return 1;
  }

  QApplication app(argc, argv);
  // The desktop entry this program is: the desktop matches its windows to the
  // entry's name and icon with it.
  QGuiApplication::setDesktopFileName(QStringLiteral(TAULES_APP_ID));

  // The session ending (log-out, shut-down, SIGTERM, SIGHUP, or the session
  // manager asking for the program's data) closes the program as its close
  // button does. A wait under way ends at once, so the handler waiting
  // writes its lines and the program is gone within the time the desktop
  // gives it before it kills.
  SessionEnd sessionEnd;
  const auto endSession = [] {
    EndWaits();
    if (FormPrincipal && FormPrincipal->isVisible())
      FormPrincipal->close();
    QCoreApplication::quit();
  };
  QObject::connect(&sessionEnd, &SessionEnd::Requested, &app, endSession);
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &app,
                   [endSession](QSessionManager &) { endSession(); });

  // Created first, so it is the window whose closing ends the program.
  FormPrincipal = new TFormPrincipal;
  AboutBox = new TAboutBox(FormPrincipal);
  FormPrincipal->show();
  AboutBox->ShowAsSplash();
  // Not once the session has ended during the splash.
  if (FormPrincipal->isVisible())
    FormPrincipal->AskWhichChildAtStart();
  FormPrincipal->StartDefaultExercise();

  // A window closed during the splash has already asked to quit, before the
  // loop ran; entering the loop then would wait for ever with no window.
  int result = 0;
  if (FormPrincipal->isVisible())
    result = app.exec();
  FormPrincipal->EndRunFiles();

  delete FormPrincipal;
  return result;
}
