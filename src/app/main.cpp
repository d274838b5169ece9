#include "forms/TAbgabeForm.h"
#include "forms/TForm1.h"
#include "forms/TForm3.h"
#include "forms/TForm5.h"
#include "forms/TForm6.h"
#include "forms/TForm8.h"
#include "forms/TQtPorts.h"
#include "forms/TZKSForm.h"
#include "output/TAutomat.h"
#include "platform/TKeychainGeheimnisse.h"
#include "platform/TQtHttp.h"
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

    // The windows in the order the translation files visit them. The dialogs have no
    // parent object, so a control name is looked up in its own window only.
    TForm1 form1(kern);
    TForm3 form3;
    TForm5 form5;
    TForm6 form6(kern);
    TForm8 form8;
    TAbgabeForm abgabeForm;
    TZKSForm zksForm;

    TQtDialoge dialoge(&form1);
    TQtShell shell;
    TQtKlang klang;
    TQtEreignisse ereignisse;
    TSystemUhr uhr;
    TQtHttp http;
    TKeychainGeheimnisse geheimnisse(u"EuroVek"_s);
    TPorts ports;
    ports.dialoge = &dialoge;
    ports.shell = &shell;
    ports.klang = &klang;
    ports.ereignisse = &ereignisse;
    ports.uhr = &uhr;
    ports.hauptfenster = &form1;
    ports.ziehungsEingabe = &form3;
    ports.zahlenwahl = &form6;
    ports.http = &http;
    ports.geheimnisse = &geheimnisse;
    ports.scriptDialog = &zksForm;
    kern.setPorts(ports);
    abgabeForm.binden(kern.automat().abgabe());

    form1.show();
    return app.exec();
}
