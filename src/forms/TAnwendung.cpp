#include "forms/TAnwendung.h"

#include "base/TMeldungen.h"
#include "forms/TAbgabeForm.h"
#include "forms/TAktionen.h"
#include "forms/TErzeugungsFolge.h"
#include "forms/TForm1.h"
#include "forms/TForm3.h"
#include "forms/TForm5.h"
#include "forms/TForm6.h"
#include "forms/TForm8.h"
#include "forms/TQtKomponenten.h"
#include "forms/TQtPorts.h"
#include "forms/TZKSForm.h"
#include "forms/TZufallForm.h"
#include "kern/TKern.h"
#include "kern/TStart.h"
#include "output/TAutomat.h"
#include "platform/TKeychainGeheimnisse.h"
#include "platform/TQtHttp.h"
#include "platform/TSystemUhr.h"
#include "shell/IEinstellungsSpeicher.h"
#include "shell/TSprachen.h"

#include <QAction>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

struct TAnwendung::TQtPortSatz
{
    TQtPortSatz(QWidget* form1, std::function<QList<QWidget*>()> fenster)
        : dialoge(form1), komponenten(std::move(fenster))
    {}
    TQtDialoge dialoge;
    TQtKomponenten komponenten;
    TQtShell shell;
    TQtKlang klang;
    TQtEreignisse ereignisse;
    TSystemUhr uhr;
    TQtHttp http;
    TKeychainGeheimnisse geheimnisse{QStringLiteral("EuroVek")};
};

TAnwendung::TAnwendung(TKern& kern, IEinstellungsSpeicher& speicher, const TPorts& vorgaben)
    : m_kern(kern), m_folge(std::make_unique<TErzeugungsFolge>())
{
    m_kern.setSpeicher(&speicher);
    m_form1 = std::make_unique<TForm1>(kern);
    m_ports = std::make_unique<TQtPortSatz>(m_form1.get(), [this] { return fenster(); });
    TPorts ports;
    ports.dialoge = &m_ports->dialoge;
    ports.shell = &m_ports->shell;
    ports.klang = &m_ports->klang;
    ports.ereignisse = &m_ports->ereignisse;
    ports.uhr = &m_ports->uhr;
    ports.http = &m_ports->http;
    ports.hauptfenster = m_form1.get();
    ports.komponenten = &m_ports->komponenten;
    auto vorgabe = [](auto* ersatz, auto* eigen) { return ersatz ? ersatz : eigen; };
    ports.dialoge = vorgabe(vorgaben.dialoge, ports.dialoge);
    ports.shell = vorgabe(vorgaben.shell, ports.shell);
    ports.klang = vorgabe(vorgaben.klang, ports.klang);
    ports.ereignisse = vorgabe(vorgaben.ereignisse, ports.ereignisse);
    ports.uhr = vorgabe(vorgaben.uhr, ports.uhr);
    ports.http = vorgabe(vorgaben.http, ports.http);
    ports.geheimnisse = vorgabe(vorgaben.geheimnisse, static_cast<IGeheimnisse*>(&m_ports->geheimnisse));
    ports.komponenten = vorgabe(vorgaben.komponenten, ports.komponenten);
    m_kern.setPorts(ports);

    // The main window's creation restores the settings before the dialogs exist.
    m_kern.start().FormCreate();
    TAktionen::verbinden(m_form1.get(), m_kern);

    m_form3 = std::make_unique<TForm3>();
    m_form5 = std::make_unique<TForm5>();
    m_form6 = std::make_unique<TForm6>(kern);
    m_form8 = std::make_unique<TForm8>();
    m_abgabeForm = std::make_unique<TAbgabeForm>();
    m_zksForm = std::make_unique<TZKSForm>();
    m_zufallForm = std::make_unique<TZufallForm>(kern, m_form1.get());
    if (QAction* zufall = m_form1->findChild<QAction*>(QStringLiteral("Zufall1")))
        QObject::connect(zufall, &QAction::triggered, m_zufallForm.get(), [this] {
            m_zufallForm->show();
            m_zufallForm->raise();
            m_zufallForm->activateWindow();
        });
    ports.ziehungsEingabe = vorgabe(vorgaben.ziehungsEingabe, static_cast<IZiehungsEingabe*>(m_form3.get()));
    ports.zahlenwahl = vorgabe(vorgaben.zahlenwahl, static_cast<IZahlenwahlDialog*>(m_form6.get()));
    ports.scriptDialog = vorgabe(vorgaben.scriptDialog, static_cast<IScriptDialog*>(m_zksForm.get()));
    m_kern.setPorts(ports);
    m_abgabeForm->binden(m_kern.automat().abgabe());

    m_qtTexte = std::make_unique<QTranslator>();
    qtTexteLaden();
    // A language's messages are applied last: by then its locale is known.
    QObject::connect(&m_kern.meldungen(), &TMeldungen::geaendert, m_form1.get(), [this] { qtTexteLaden(); });
    m_kern.start().SpracheSetzen();
    m_form1->spracheMarkieren(m_kern.felder().sprache);
}

void TAnwendung::qtTexteLaden()
{
    QCoreApplication::removeTranslator(m_qtTexte.get());
    // Where Qt ships no translation of a language its dialogs stay English.
    if (m_qtTexte->load(m_kern.sprachen().gebietsschema(), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(m_qtTexte.get());
}

TAnwendung::~TAnwendung()
{
    if (m_qtTexte)
        QCoreApplication::removeTranslator(m_qtTexte.get());
    // The core keeps pointers to the ports: take them back before they go.
    m_kern.setPorts({});
}

QList<QWidget*> TAnwendung::fenster() const
{
    return {m_form1.get(), m_form3.get(),      m_form5.get(),   m_form6.get(),
            m_form8.get(), m_abgabeForm.get(), m_zksForm.get(), m_zufallForm.get()};
}
