#include "forms/TForm1.h"
#include "forms/TForm3.h"
#include "forms/TForm6.h"
#include "forms/TQtPorts.h"
#include "platform/TSystemUhr.h"
#include "shell/TKern.h"

#include <QApplication>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"EuroVek"_s);
    QApplication::setOrganizationName(u"Zandvorm"_s);
    QApplication::setApplicationDisplayName(u"Zandvorms EuroMillion"_s);

    TKern kern(TOrte::bestimmen(QCoreApplication::applicationDirPath()));
    TForm1 form1(kern);
    TForm3 form3(&form1);
    TForm6 form6(kern, &form1);

    TQtDialoge dialoge(&form1);
    TQtShell shell;
    TQtKlang klang;
    TQtEreignisse ereignisse;
    TSystemUhr uhr;
    TPorts ports;
    ports.dialoge = &dialoge;
    ports.shell = &shell;
    ports.klang = &klang;
    ports.ereignisse = &ereignisse;
    ports.uhr = &uhr;
    ports.ziehungsEingabe = &form3;
    ports.zahlenwahl = &form6;
    kern.setPorts(ports);

    form1.show();
    return app.exec();
}
