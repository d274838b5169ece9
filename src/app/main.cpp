#include "forms/TAnwendung.h"
#include "forms/TForm1.h"
#include "kern/TKern.h"
#include "shell/IEinstellungsSpeicher.h"

#include <QApplication>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"EuroVek"_s);
    QApplication::setOrganizationName(u"Zandvorm"_s);
    QApplication::setApplicationDisplayName(u"Zandvorms EuroMillion"_s);
    // Lets the desktop match the window to the installed desktop entry and its icon.
    QApplication::setDesktopFileName(u"de.zandvorm.eurovek"_s);

    TKern kern(TOrte::bestimmen(QCoreApplication::applicationDirPath()));
    const std::unique_ptr<IEinstellungsSpeicher> speicher = IEinstellungsSpeicher::fuerDiesesSystem();
    TAnwendung anwendung(kern, *speicher);
    anwendung.form1().show();
    return app.exec();
}
